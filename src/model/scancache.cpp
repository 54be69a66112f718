/*
 * Keeps results computed about files in an SQLite table with one row per path, and hands them back
 * only while the file's stat values still match. Callers take a key from keyOf(), ask find(), and
 * pass what they computed to store(), which merges it with the row find() returns. The constructor
 * opens the database, rebuilds it if damaged, and prunes it. When opening, a lookup or a store
 * fails, bypass() gives up the connection for the rest of the object's life. m_lock guards the
 * connection and the note between threads, while info() and clear() work on connections of their
 * own.
 */
#include "model/scancache.h"

#include "model/fileservices.h"
#include "model/paths.h"
#include "model/posixsupport.h"
#include "model/systemcalls.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QMutexLocker>
#include <QtEndian>
#include <sqlite3.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// How long a lookup waits for another program's write before the cache is bypassed.
constexpr int busyMilliseconds = 2000;

// IF NOT EXISTS leaves a table already on disk as it is, so a column added here does not reach
// existing databases; find() would then fail to prepare its SELECT and bypass the cache. The index
// on seen serves both deletions in dropOld().
const char* const schema = R"(
CREATE TABLE IF NOT EXISTS entries (
    path BLOB PRIMARY KEY NOT NULL,
    device INTEGER NOT NULL, inode INTEGER NOT NULL, size INTEGER NOT NULL,
    modified INTEGER NOT NULL, changed INTEGER NOT NULL,
    sha256 BLOB, payload BLOB, fingerprint BLOB, duration REAL, peak INTEGER, properties BLOB,
    seen INTEGER NOT NULL
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS entries_seen ON entries(seen);
)";

qint64 nowSeconds()
{
    return QDateTime::currentSecsSinceEpoch();
}

// One prepared statement, finalised when it goes out of scope.
class Statement {
public:
    // A failed prepare leaves m_statement null, which sqlite3_finalize accepts, so the destructor
    // needs no check.
    Statement(sqlite3* db, const char* sql) { m_result = sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr); }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return m_result == SQLITE_OK; }
    int prepareResult() const { return m_result; }
    void bind(int index, qint64 value) { sqlite3_bind_int64(m_statement, index, value); }
    void bind(int index, double value) { sqlite3_bind_double(m_statement, index, value); }
    // Binds the bytes, or null for none.
    void bind(int index, const QByteArray& bytes)
    {
        // Empty bytes become NULL, and bytes() turns NULL back into an empty array, so "not
        // computed" survives the round trip. SQLITE_TRANSIENT makes SQLite copy the data, which
        // lets callers bind a temporary.
        if (bytes.isEmpty())
            sqlite3_bind_null(m_statement, index);
        else
            sqlite3_bind_blob64(m_statement, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
    }
    int step() { return sqlite3_step(m_statement); }
    qint64 integer(int column) const { return sqlite3_column_int64(m_statement, column); }
    double real(int column) const { return sqlite3_column_double(m_statement, column); }
    QByteArray bytes(int column) const
    {
        const void* data = sqlite3_column_blob(m_statement, column);
        // The bytes are copied because SQLite's pointer is valid only until the statement steps
        // again or is finalised.
        return data ? QByteArray(static_cast<const char*>(data), sqlite3_column_bytes(m_statement, column))
                    : QByteArray();
    }

private:
    sqlite3_stmt* m_statement = nullptr;
    int m_result = SQLITE_ERROR;
};

QByteArray fingerprintBytes(const std::vector<quint32>& items)
{
    // Four bytes per item in a fixed byte order, so the blob does not depend on the machine: {1,
    // 258} becomes 01 00 00 00 02 01 00 00.
    QByteArray bytes(qsizetype(items.size() * 4), Qt::Uninitialized);
    for (size_t i = 0; i < items.size(); ++i)
        qToLittleEndian(items[i], bytes.data() + i * 4);
    return bytes;
}

std::vector<quint32> fingerprintItems(const QByteArray& bytes)
{
    // The division rounds down, so bytes after the last full group of four are ignored: 10 bytes
    // give 2 items.
    std::vector<quint32> items(size_t(bytes.size() / 4));
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = qFromLittleEndian<quint32>(bytes.constData() + i * 4);
    return items;
}

bool damaged(int code)
{
    // Extended result codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779,
    // and 779 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool locked(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

QString sqliteText(sqlite3* db, int code)
{
    // sqlite3_errmsg describes the connection's latest failure, so this must run before the
    // connection is used again or closed. Without a connection only the code's general text is
    // left.
    return QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
}

QString damagedText()
{
    return QCoreApplication::translate("ScanCache", "it is damaged");
}

QString inUseText()
{
    return QCoreApplication::translate("ScanCache", "another program is using it");
}

// The database and the files SQLite keeps beside it.
QStringList databaseFiles(const QString& path)
{
    return { path, path + u"-wal"_s, path + u"-shm"_s, path + u"-journal"_s };
}

} // namespace

QString ScanCache::defaultPath()
{
    // An unset variable gives an empty string, which fails the same test as a relative path and
    // leads to the home folder.
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    // A relative value is invalid and ignored.
    if (!cache.startsWith(u'/'))
        cache = Paths::appending(QDir::homePath(), u".cache"_s);
    return Paths::appending(Paths::appending(cache, u"tessarin"_s), u"cache.sqlite"_s);
}

std::optional<ScanCache::Key> ScanCache::keyOf(const QString& path)
{
    // lstat does not follow symbolic links, so a link gets no key even when it points to a regular
    // file.
    const QByteArray bytes = FileServices::Posix::encoded(path);
    struct stat st { };
    if (FileServices::systemCalls().lstat(bytes.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    Key key;
    key.device = quint64(st.st_dev);
    key.inode = quint64(st.st_ino);
    key.size = qint64(st.st_size);
    // The seconds are widened to 64 bits before multiplying; 1,700,000,000 s and 5 ns give
    // 1,700,000,000,000,000,005.
    key.modifiedNs = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    key.changedNs = qint64(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
    key.path = bytes;
    return key;
}

ScanCache::ScanCache(const QString& path)
    : m_path(path)
{
    // No lock is taken here, since no other thread can know the object yet. After Damaged, m_db is
    // null and the files are closed, so they can be removed; after Bypassed, open() has already
    // set the note.
    OpenResult opened = open();
    if (opened == OpenResult::Damaged) {
        // A damaged database is removed and made anew; what it held is computed again.
        for (const QString& file : databaseFiles(m_path))
            (void)FileServices::removeItem(file);
        opened = open();
        if (opened == OpenResult::Opened)
            m_note = QCoreApplication::translate("ScanCache", "The scan cache was damaged and has been rebuilt.");
        else if (opened == OpenResult::Damaged)
            bypass(QCoreApplication::translate("ScanCache", "it is damaged and cannot be rebuilt"));
    }
    if (opened == OpenResult::Opened)
        dropOld();
}

ScanCache::~ScanCache()
{
    sqlite3_close(m_db);
}

ScanCache::OpenResult ScanCache::open()
{
    // SQLite creates a missing database file but not the folders above it.
    if (!FileServices::createFolder(Paths::parent(m_path)).ok()) {
        bypass(QCoreApplication::translate("ScanCache", "its folder cannot be made"));
        return OpenResult::Bypassed;
    }
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(FileServices::Posix::encoded(m_path).constData(), &db,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (code == SQLITE_OK) {
        // The timeout is set first because changing the journal mode and creating the table may
        // already have to wait for locks.
        sqlite3_busy_timeout(db, busyMilliseconds);
        // WAL lets the window and the command line use the cache at the same time.
        code = sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
        if (code == SQLITE_OK)
            code = sqlite3_exec(db, schema, nullptr, nullptr, nullptr);
        if (code == SQLITE_OK) {
            // A quick look at the table catches a damaged file that opened without complaint.
            Statement probe(db, "SELECT count(*) FROM (SELECT 1 FROM entries LIMIT 1)");
            // count(*) yields a row even for an empty table, so SQLITE_ROW is the success here,
            // and the inner LIMIT keeps the cost the same for any table size. The probe is
            // finalised at the end of this block, before the connection may be closed.
            code = probe.ok() ? probe.step() : probe.prepareResult();
            if (code == SQLITE_ROW)
                code = SQLITE_OK;
        }
    }
    if (code == SQLITE_OK) {
        m_db = db;
        return OpenResult::Opened;
    }
    // The handle is closed without being stored in m_db, and no note is set: the constructor
    // decides whether a rebuild follows.
    if (damaged(code)) {
        sqlite3_close(db);
        return OpenResult::Damaged;
    }
    m_db = db; // closed by bypass()
    bypass(locked(code) ? inUseText() : sqliteText(db, code));
    return OpenResult::Bypassed;
}

void ScanCache::bypass(const QString& why)
{
    // Callers hold m_lock or are still constructing the object; locking here would deadlock, as
    // the mutex is not recursive. The reason must be a finished string, because SQLite's own error
    // text goes away with the connection.
    sqlite3_close(m_db);
    m_db = nullptr;
    //: %1 says why, e.g. "another program is using it"
    m_note = QCoreApplication::translate("ScanCache", "The scan cache is not used: %1.").arg(why);
}

bool ScanCache::isUsable() const
{
    const QMutexLocker locker(&m_lock);
    return m_db != nullptr;
}

QString ScanCache::note() const
{
    const QMutexLocker locker(&m_lock);
    return m_note;
}

void ScanCache::dropOld()
{
    Statement old(m_db, "DELETE FROM entries WHERE seen < ?");
    // 90 days are 7,776,000 seconds; rows last seen before that point go.
    old.bind(1, nowSeconds() - qint64(keepDays) * 86400);
    old.step();
    Statement excess(
        m_db, "DELETE FROM entries WHERE path IN (SELECT path FROM entries ORDER BY seen DESC LIMIT -1 OFFSET ?)");
    // The offset skips the most recently seen rows and LIMIT -1 takes all the rest: of 1,000,003
    // rows, the 3 seen longest ago are deleted.
    excess.bind(1, maxEntries);
    excess.step();
}

std::optional<ScanCache::Entry> ScanCache::find(const Key& key)
{
    const QMutexLocker locker(&m_lock);
    if (!m_db)
        return std::nullopt;
    Statement select(m_db,
        "SELECT sha256, payload, fingerprint, duration, peak, properties, seen FROM entries "
        "WHERE path = ? AND device = ? AND inode = ? AND size = ? AND modified = ? AND changed = ?");
    if (!select.ok()) {
        bypass(sqliteText(m_db, select.prepareResult()));
        return std::nullopt;
    }
    select.bind(1, key.path);
    // SQLite integers are signed, so a value above the signed range turns negative, in store() as
    // well, and the comparison still holds.
    select.bind(2, qint64(key.device));
    select.bind(3, qint64(key.inode));
    select.bind(4, key.size);
    select.bind(5, key.modifiedNs);
    select.bind(6, key.changedNs);
    const int code = select.step();
    // SQLITE_DONE means no matching row, an ordinary miss; other codes are failures and end the
    // use of the cache.
    if (code != SQLITE_ROW) {
        if (code != SQLITE_DONE)
            bypass(damaged(code) ? damagedText() : sqliteText(m_db, code));
        return std::nullopt;
    }
    Entry entry;
    entry.sha256 = select.bytes(0);
    entry.payloadDigest = select.bytes(1);
    entry.fingerprint = fingerprintItems(select.bytes(2));
    entry.durationSeconds = select.real(3);
    entry.peak = int(select.integer(4));
    entry.audioProperties = select.bytes(5);
    // Marking the entry as seen costs a write: once a day is enough to keep it from ageing out.
    if (select.integer(6) < nowSeconds() - 86400) {
        // The path alone picks the row, being the primary key. The result is not checked: the
        // entry is already read, and a failure only leaves the older time.
        Statement touch(m_db, "UPDATE entries SET seen = ? WHERE path = ?");
        touch.bind(1, nowSeconds());
        touch.bind(2, key.path);
        touch.step();
    }
    return entry;
}

void ScanCache::store(const Key& key, const Entry& entry)
{
    // find() takes m_lock itself, so it has to return before this method locks. It may also bypass
    // the cache, which is why m_db is tested only after that.
    Entry merged = entry;
    // Fields stored earlier under the same key are kept when this entry leaves them empty; an
    // entry of the path under another key describes other content and is replaced whole.
    if (const std::optional<Entry> earlier = find(key)) {
        if (merged.sha256.isEmpty())
            merged.sha256 = earlier->sha256;
        if (merged.payloadDigest.isEmpty())
            merged.payloadDigest = earlier->payloadDigest;
        // Duration and peak belong to the fingerprint and move with it, so values from two
        // computations are never mixed.
        if (merged.fingerprint.empty()) {
            merged.fingerprint = earlier->fingerprint;
            merged.durationSeconds = earlier->durationSeconds;
            merged.peak = earlier->peak;
        }
        if (merged.audioProperties.isEmpty())
            merged.audioProperties = earlier->audioProperties;
    }
    const QMutexLocker locker(&m_lock);
    if (!m_db)
        return;
    // REPLACE deletes the path's old row and writes all columns anew, so whatever was not merged
    // above is lost.
    Statement replace(m_db,
        "INSERT OR REPLACE INTO entries (path, device, inode, size, modified, changed, sha256, payload, fingerprint, "
        "duration, peak, properties, seen) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    if (!replace.ok()) {
        bypass(sqliteText(m_db, replace.prepareResult()));
        return;
    }
    replace.bind(1, key.path);
    replace.bind(2, qint64(key.device));
    replace.bind(3, qint64(key.inode));
    replace.bind(4, key.size);
    replace.bind(5, key.modifiedNs);
    replace.bind(6, key.changedNs);
    replace.bind(7, merged.sha256);
    replace.bind(8, merged.payloadDigest);
    replace.bind(9, fingerprintBytes(merged.fingerprint));
    replace.bind(10, merged.durationSeconds);
    replace.bind(11, qint64(merged.peak));
    replace.bind(12, merged.audioProperties);
    replace.bind(13, nowSeconds());
    const int code = replace.step();
    if (code != SQLITE_DONE)
        bypass(damaged(code) ? damagedText() : locked(code) ? inUseText() : sqliteText(m_db, code));
}

ScanCache::Info ScanCache::info(const QString& path)
{
    Info result;
    result.path = path;
    for (const QString& file : databaseFiles(path)) {
        if (const std::optional<FileServices::ItemInfo> item = FileServices::itemInfo(file))
            result.bytes += item->fileSize;
    }
    // Without this file the entry count stays 0, though bytes may already include files left
    // beside it.
    if (!FileServices::itemExists(path))
        return result;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(FileServices::Posix::encoded(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr)
        == SQLITE_OK) {
        sqlite3_busy_timeout(db, busyMilliseconds);
        Statement count(db, "SELECT count(*) FROM entries");
        if (count.ok() && count.step() == SQLITE_ROW)
            result.entries = count.integer(0);
    }
    // SQLite usually hands back a connection even when opening fails, so it is closed on both
    // paths; null is accepted.
    sqlite3_close(db);
    return result;
}

QString ScanCache::clear(const QString& path)
{
    if (!FileServices::itemExists(path))
        return {};
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(FileServices::Posix::encoded(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_busy_timeout(db, busyMilliseconds);
        // sqlite3_exec stops at the first error, so VACUUM, which shrinks the file, runs only
        // after the deletion succeeded.
        code = sqlite3_exec(db, "DELETE FROM entries; VACUUM;", nullptr, nullptr, nullptr);
    }
    QString error;
    // The text is fetched before the connection closes. Damage is left out because removing the
    // files below settles it.
    if (code != SQLITE_OK && !damaged(code))
        error = sqliteText(db, code);
    sqlite3_close(db);
    if (damaged(code)) {
        // A damaged database holds nothing worth keeping: it goes.
        for (const QString& file : databaseFiles(path)) {
            // A failed removal counts only if the file is still there, so an absent companion file
            // is no error.
            const FileServices::Outcome removed = FileServices::removeItem(file);
            if (!removed.ok() && FileServices::itemExists(file))
                return removed.error;
        }
    }
    return error;
}
