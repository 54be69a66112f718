/*
 * Tests the on-disk scan cache through its public interface, using real files and a real SQLite
 * database in a temporary folder. Before each test a fresh 4000-byte file is written and the cache
 * folder removed, so tests start with no database. A typical test takes a key with keyOf, stores
 * an entry under it, changes something, and checks what find returns. Several tests close one
 * ScanCache and open another on the same path, so that the answer must come from the database. The
 * rest damage, lock or block the database and check isUsable and note as well.
 */
#include "model/scancache.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// QVERIFY and QCOMPARE return only from this helper: a failed write marks the test as failed, but
// the caller carries on. Truncate rewrites an existing file in place, so it keeps its inode; the
// rewrite case in changesInvalidate depends on that.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Sets the file's modification time back to what it was.
void setModified(const QString& path, const struct timespec& when)
{
    // UTIME_OMIT leaves the access time alone. The kernel still moves the change time to the
    // present on this call, and no call can put that one back.
    const struct timespec times[2] = { { 0, UTIME_OMIT }, when };
    QCOMPARE(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

struct timespec modifiedOf(const QString& path)
{
    struct stat st { };
    if (stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return st.st_mtim;
}

ScanCache::Entry sampleEntry(quint32 seed)
{
    ScanCache::Entry entry;
    // The seed makes entries tell apart: seed 3 gives 32 bytes of 3, then 32 bytes of 4, and a
    // fingerprint starting 3, 21. The largest 32-bit value is in the fingerprint so that storage
    // narrower than that, or signed, would show up in the comparison.
    entry.sha256 = QByteArray(32, char(seed));
    entry.payloadDigest = QByteArray(32, char(seed + 1));
    entry.fingerprint = { seed, seed * 7, 0xffffffffu, 627964279u };
    entry.durationSeconds = 181.5;
    entry.peak = 12000;
    entry.audioProperties = "flac 44100 16 2";
    return entry;
}

} // namespace

class TestScanCache : public QObject {
    Q_OBJECT

private slots:
    void init();
    void storesAndFinds();
    void defaultPathFollowsXdgCacheHome();
    void changesInvalidate_data();
    void changesInvalidate();
    void laterStoresKeepEarlierFields();
    void corruptDatabaseIsRebuilt_data();
    void corruptDatabaseIsRebuilt();
    void lockedDatabaseIsBypassed();
    void unwritablePlaceIsBypassed();
    void interruptedScanKeepsWhatWasStored();
    void infoAndClear();

private:
    // Lives as long as the test object, so files that one test leaves here are still there for the
    // next; init only resets song.flac and the cache folder.
    QTemporaryDir m_dir;
    QString m_file;
    QString m_db;
};

// Qt Test runs this before each test function and before each data row. The cache folder is
// removed and not made again, so opening a ScanCache also has to create the folders above the
// database.
void TestScanCache::init()
{
    QVERIFY(m_dir.isValid());
    m_file = m_dir.filePath(u"song.flac"_s);
    writeFile(m_file, QByteArray(4000, 'a'));
    m_db = m_dir.filePath(u"cache/tessarin/cache.sqlite"_s);
    QVERIFY(QDir(m_dir.filePath(u"cache"_s)).removeRecursively());
}

void TestScanCache::storesAndFinds()
{
    const std::optional<ScanCache::Key> key = ScanCache::keyOf(m_file);
    QVERIFY(key);
    QCOMPARE(key->size, 4000);
    {
        // The inner block closes this cache before the next one opens, so the second find cannot
        // be answered from the first object's memory.
        ScanCache cache(m_db);
        QVERIFY(cache.isUsable());
        QVERIFY(cache.note().isEmpty());
        QVERIFY(!cache.find(*key));
        cache.store(*key, sampleEntry(3));
    }
    ScanCache reopened(m_db);
    QCOMPARE(reopened.find(*key), sampleEntry(3));
    // A path that does not exist and a path that is a folder both give no key.
    QVERIFY(!ScanCache::keyOf(m_dir.filePath(u"missing"_s)));
    QVERIFY(!ScanCache::keyOf(m_dir.path()));
}

void TestScanCache::defaultPathFollowsXdgCacheHome()
{
    // The run has to set XDG_CACHE_HOME beforehand: an unset variable reads as an empty string,
    // and the expected path would then start at the root.
    QCOMPARE(ScanCache::defaultPath(), qEnvironmentVariable("XDG_CACHE_HOME") + u"/tessarin/cache.sqlite"_s);
}

void TestScanCache::changesInvalidate_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("found");
    QTest::newRow("nothing") << u"nothing"_s << true;
    QTest::newRow("read only") << u"read"_s << true;
    QTest::newRow("rewritten, same size, time put back") << u"rewrite"_s << false;
    QTest::newRow("renamed") << u"rename"_s << false;
    QTest::newRow("replaced by a new inode, same bytes and time") << u"newInode"_s << false;
    QTest::newRow("grown") << u"append"_s << false;
}

// The entry of a file is found only while the file is the same file with the same content.
void TestScanCache::changesInvalidate()
{
    QFETCH(QString, change);
    QFETCH(bool, found);
    const std::optional<ScanCache::Key> before = ScanCache::keyOf(m_file);
    QVERIFY(before);
    ScanCache cache(m_db);
    cache.store(*before, sampleEntry(5));
    // Taken before the change, so that the rewritten or replaced file can be given exactly the old
    // modification time.
    const struct timespec modified = modifiedOf(m_file);
    QString path = m_file;
    usleep(20000); // so that a change time set now differs from the first one
    if (change == u"read"_s) {
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().size(), 4000);
    } else if (change == u"rewrite"_s) {
        // Inode, size and modification time all end up as before; what still differs is the change
        // time.
        writeFile(m_file, QByteArray(4000, 'b'));
        setModified(m_file, modified);
    } else if (change == u"rename"_s) {
        path = m_dir.filePath(u"renamed.flac"_s);
        // QFile::rename refuses an existing target, so renamed.flac must not be there yet; this
        // works because just one row uses that name.
        QVERIFY(QFile::rename(m_file, path));
    } else if (change == u"newInode"_s) {
        const QString fresh = m_dir.filePath(u"fresh.flac"_s);
        writeFile(fresh, QByteArray(4000, 'a'));
        setModified(fresh, modified);
        // The system's rename replaces an existing target, which QFile::rename does not. Both
        // files exist until then, so the new one is sure to have another inode.
        QVERIFY(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(m_file).constData()) == 0);
    } else if (change == u"append"_s) {
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::Append));
        file.write("x");
    }
    const std::optional<ScanCache::Key> after = ScanCache::keyOf(path);
    QVERIFY(after);
    // Except in the grown row, which compares the value with itself, the modification time must be
    // unchanged. This proves that a miss was not caused by the modification time.
    QCOMPARE(after->modifiedNs, change == u"append"_s ? after->modifiedNs : before->modifiedNs);
    QCOMPARE(cache.find(*after).has_value(), found);
}

void TestScanCache::laterStoresKeepEarlierFields()
{
    const ScanCache::Key key = *ScanCache::keyOf(m_file);
    ScanCache cache(m_db);
    // Each of the two entries fills different fields. The second store leaves sha256 empty, and
    // that must not wipe the digest stored first.
    ScanCache::Entry digests;
    digests.sha256 = QByteArray(32, 'd');
    cache.store(key, digests);
    ScanCache::Entry print;
    print.fingerprint = { 1, 2, 3 };
    print.durationSeconds = 12;
    print.peak = 9;
    cache.store(key, print);
    ScanCache::Entry both = print;
    both.sha256 = digests.sha256;
    QCOMPARE(cache.find(key), both);

    // The same path with other content starts afresh.
    ScanCache::Key changed = key;
    // One nanosecond of change time is enough to make another key. The old key then finds nothing,
    // so the new entry has taken the place of the old one for this path.
    changed.changedNs += 1;
    cache.store(changed, digests);
    QCOMPARE(cache.find(changed), digests);
    QVERIFY(!cache.find(key));
}

void TestScanCache::corruptDatabaseIsRebuilt_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("random bytes") << QByteArray(8192, '\x6b');
    QByteArray header("SQLite format 3");
    // The terminating zero belongs to SQLite's 16-byte file header but is not copied from the
    // literal, so it is added by hand. With the 4080 bytes after it the file is 4096 bytes long.
    header.append('\0');
    header.append(QByteArray(4080, '\xff'));
    QTest::newRow("header, then garbage") << header;
    QTest::newRow("truncated") << QByteArray("SQLite format 3");
}

void TestScanCache::corruptDatabaseIsRebuilt()
{
    QFETCH(QByteArray, contents);
    const ScanCache::Key key = *ScanCache::keyOf(m_file);
    // init removed the folder and writeFile makes none, so it has to be created before the damaged
    // file can be written.
    QVERIFY(QDir().mkpath(QFileInfo(m_db).path()));
    writeFile(m_db, contents);
    ScanCache cache(m_db);
    QVERIFY(cache.isUsable());
    QCOMPARE(cache.note(), u"The scan cache was damaged and has been rebuilt."_s);
    QVERIFY(!cache.find(key));
    cache.store(key, sampleEntry(8));
    QCOMPARE(cache.find(key), sampleEntry(8));
}

// Another program holding the database: the scan goes on without it, in bounded time.
void TestScanCache::lockedDatabaseIsBypassed()
{
    const ScanCache::Key key = *ScanCache::keyOf(m_file);
    {
        ScanCache cache(m_db);
        cache.store(key, sampleEntry(2));
    }
    sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(m_db).constData(), &other), SQLITE_OK);
    // The database must already exist with its table, hence the store above. In WAL mode BEGIN
    // EXCLUSIVE alone would still let others read; the locking mode shuts readers out too. The
    // delete stays uncommitted until the rollback.
    QCOMPARE(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; DELETE FROM entries;", nullptr,
                 nullptr, nullptr),
        SQLITE_OK);
    ScanCache cache(m_db);
    QVERIFY(!cache.isUsable());
    QCOMPARE(cache.note(), u"The scan cache is not used: another program is using it."_s);
    QVERIFY(!cache.find(key));
    cache.store(key, sampleEntry(4)); // does nothing, and does not fail
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The other program's work never reached the file, and neither did the bypassed store.
    ScanCache later(m_db);
    QCOMPARE(later.find(key), sampleEntry(2));
}

void TestScanCache::unwritablePlaceIsBypassed()
{
    // A file where the cache folder should be: no folder can be made there, even as root.
    writeFile(m_dir.filePath(u"blocked"_s), "x");
    // The rest of the note is left open; the check below compares only its beginning.
    ScanCache cache(m_dir.filePath(u"blocked/tessarin/cache.sqlite"_s));
    QVERIFY(!cache.isUsable());
    QVERIFY(cache.note().startsWith(u"The scan cache is not used: "_s));
    QVERIFY(!cache.find(*ScanCache::keyOf(m_file)));
}

// A scan stopped halfway leaves the entries it stored, and only those, for the next scan.
void TestScanCache::interruptedScanKeepsWhatWasStored()
{
    QList<ScanCache::Key> keys;
    for (int i = 0; i < 10; ++i) {
        const QString path = m_dir.filePath(u"track%1.mp3"_s.arg(i));
        writeFile(path, QByteArray(100 + i, 'c'));
        keys << *ScanCache::keyOf(path);
    }
    {
        ScanCache cache(m_db);
        for (int i = 0; i < 5; ++i)
            cache.store(keys[i], sampleEntry(quint32(i)));
    } // stopped here
    ScanCache next(m_db);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(next.find(keys[i]).has_value(), i < 5);
    QCOMPARE(ScanCache::info(m_db).entries, 5);
}

void TestScanCache::infoAndClear()
{
    // Asking about a database that does not exist yet gives zeros instead of an error.
    QCOMPARE(ScanCache::info(m_db).entries, 0);
    QCOMPARE(ScanCache::info(m_db).bytes, 0);
    {
        ScanCache cache(m_db);
        cache.store(*ScanCache::keyOf(m_file), sampleEntry(1));
    }
    const ScanCache::Info info = ScanCache::info(m_db);
    QCOMPARE(info.path, m_db);
    QCOMPARE(info.entries, 1);
    QVERIFY(info.bytes > 0);
    // An empty string from clear means that it succeeded.
    QCOMPARE(ScanCache::clear(m_db), QString());
    QCOMPARE(ScanCache::info(m_db).entries, 0);
    ScanCache cache(m_db);
    QVERIFY(!cache.find(*ScanCache::keyOf(m_file)));
}

QTEST_GUILESS_MAIN(TestScanCache)
#include "tst_scancache.moc"
