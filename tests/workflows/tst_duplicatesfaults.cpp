#include "model/batchjournal.h"
#include "model/fileservices.h"
#include "model/posixsupport.h"
#include "model/systemcalls.h"
#include "support/testtree.h"
#include "workflows/duplicatesviewmodel.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using FileServices::Posix::decoded;
using FileServices::Posix::encoded;

namespace {

using Counts = QMap<QByteArray, int>;

// The content of a track: the same size for every letter.
QByteArray track(char letter)
{
    return QByteArray(4096, letter);
}

// Writes bytes to a file named by raw bytes below root, making folders on the way.
void writeRaw(const QByteArray& root, const QByteArray& name, const QByteArray& content)
{
    const QByteArray path = root + '/' + name;
    for (qsizetype slash = path.indexOf('/', root.size() + 1); slash > 0; slash = path.indexOf('/', slash + 1))
        ::mkdir(path.left(slash).constData(), 0755);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    QVERIFY2(fd >= 0, path.constData());
    QCOMPARE(::write(fd, content.constData(), size_t(content.size())), ssize_t(content.size()));
    ::close(fd);
}

// Builds a tree from "name=content" (a file) and "name@other" (another name of the file other).
void build(const QByteArray& root, const QByteArrayList& items)
{
    for (const QByteArray& item : items) {
        const qsizetype at = item.indexOf('@');
        const qsizetype eq = item.indexOf('=');
        if (at > 0 && (eq < 0 || at < eq))
            QCOMPARE(::link((root + '/' + item.mid(at + 1)).constData(), (root + '/' + item.left(at)).constData()), 0);
        else
            writeRaw(root, item.left(eq), item.mid(eq + 1));
    }
}

// How a file changes after the scan.
enum class How {
    rewritten, // new bytes of the same size, a later modification time
    rewrittenKeepingTime, // new bytes of the same size, the modification time put back
    replaced, // a new file in its place
};

// Changes the file in that way.
void change(const QByteArray& path, const QByteArray& content, How how)
{
    if (how == How::replaced) {
        const qsizetype slash = path.lastIndexOf('/');
        writeRaw(path.left(slash), "new", content);
        QCOMPARE(::rename((path.left(slash) + "/new").constData(), path.constData()), 0);
        return;
    }
    // The system stamps the change time from a clock that moves in ticks of a few milliseconds;
    // a tick passes since the file was made, as it does before anyone confirms.
    QTest::qSleep(20);
    struct stat before;
    QCOMPARE(::stat(path.constData(), &before), 0);
    QCOMPARE(qint64(content.size()), qint64(before.st_size));
    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, content.constData(), size_t(content.size())), ssize_t(content.size()));
    // A clock tick may not have passed since the scan; the time moves on as it would later, or is
    // put back to the nanosecond as a tag editor that keeps time stamps does.
    struct timespec times[2] = { before.st_atim, before.st_mtim };
    if (how == How::rewritten)
        times[1].tv_sec += 2;
    QCOMPARE(::futimens(fd, times), 0);
    ::close(fd);
}

} // namespace

Q_DECLARE_METATYPE(How)

// Faults of real disks around finding and trashing copies: names that are not UTF-8, one file
// under two names, and files changed between the scan and the confirmation. After each, every
// byte under the folder is accounted for.
class TestDuplicatesFaults : public QObject {
    Q_OBJECT

private slots:
    void faults_data();
    void faults();
    void keptCopyLostAfterTrash_data();
    void keptCopyLostAfterTrash();
    void unreliableTimesCompareBytes_data();
    void unreliableTimesCompareBytes();
};

void TestDuplicatesFaults::faults_data()
{
    QTest::addColumn<QByteArrayList>("tree");
    QTest::addColumn<int>("groups");
    QTest::addColumn<QByteArray>("changed"); // a name changed after the scan, or empty
    QTest::addColumn<QByteArray>("newContent");
    QTest::addColumn<How>("how");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("failures");
    QTest::addColumn<Counts>("after"); // the contents under the folder after the confirmation

    const QByteArray a = track('a');
    const QByteArray b = track('b');

    QTest::newRow("non-UTF-8 name beside its U+FFFD twin")
        << QByteArrayList { "Beyonc\xE9 - Halo.mp3=" + a, "Beyonc\xEF\xBF\xBD - Halo.mp3=" + b } << 0 << QByteArray()
        << QByteArray() << How::rewritten << QString() << QStringList() << Counts { { a, 1 }, { b, 1 } };
    QTest::newRow("copies under non-UTF-8 names, one trashed")
        << QByteArrayList { "Caf\xE9/a.mp3=" + a, "Caf\xE9/Sub/\xFF.mp3=" + a } << 1 << QByteArray() << QByteArray()
        << How::rewritten << u"Moved 1 duplicate file to the Trash. One copy of each track was kept in place."_s
        << QStringList() << Counts { { a, 1 } };
    QTest::newRow("a hard link is not a copy")
        << QByteArrayList { "a.mp3=" + a, "b.mp3@a.mp3" } << 0 << QByteArray() << QByteArray() << How::rewritten
        << QString() << QStringList() << Counts { { a, 2 } };
    QTest::newRow("a hard link beside a real copy")
        << QByteArrayList { "a.mp3=" + a, "b.mp3@a.mp3", "Sub/c.mp3=" + a } << 1 << QByteArray() << QByteArray()
        << How::rewritten << u"Moved 1 duplicate file to the Trash. One copy of each track was kept in place."_s
        << QStringList() << Counts { { a, 2 } };
    QTest::newRow("keeper rewritten at the same size")
        << QByteArrayList { "a.mp3=" + a, "Sub/a.mp3=" + a } << 1 << QByteArray("a.mp3") << b << How::rewritten
        << u"Moved 0 to Trash, 1 failed."_s << QStringList { u"a.mp3: the kept copy changed since the scan"_s }
        << Counts { { a, 1 }, { b, 1 } };
    QTest::newRow("copy rewritten at the same size")
        << QByteArrayList { "a.mp3=" + a, "Sub/a.mp3=" + a } << 1 << QByteArray("Sub/a.mp3") << b << How::rewritten
        << u"Moved 0 to Trash, 1 failed."_s << QStringList { u"a.mp3: changed since the scan"_s }
        << Counts { { a, 1 }, { b, 1 } };
    QTest::newRow("keeper rewritten, size and modification time kept")
        << QByteArrayList { "a.mp3=" + a, "Sub/a.mp3=" + a } << 1 << QByteArray("a.mp3") << b
        << How::rewrittenKeepingTime << u"Moved 0 to Trash, 1 failed."_s
        << QStringList { u"a.mp3: the kept copy changed since the scan"_s } << Counts { { a, 1 }, { b, 1 } };
    QTest::newRow("copy rewritten, size and modification time kept")
        << QByteArrayList { "a.mp3=" + a, "Sub/a.mp3=" + a } << 1 << QByteArray("Sub/a.mp3") << b
        << How::rewrittenKeepingTime << u"Moved 0 to Trash, 1 failed."_s
        << QStringList { u"a.mp3: changed since the scan"_s } << Counts { { a, 1 }, { b, 1 } };
    QTest::newRow("keeper replaced by a small file")
        << QByteArrayList { "a.mp3=" + a, "Sub/b.mp3=" + a, "Sub/c.mp3=" + a, "Sub/d.mp3=" + a } << 1
        << QByteArray("a.mp3") << QByteArray("12345") << How::replaced << u"Moved 0 to Trash, 3 failed."_s
        << QStringList { u"b.mp3: the kept copy changed since the scan"_s,
               u"c.mp3: the kept copy changed since the scan"_s, u"d.mp3: the kept copy changed since the scan"_s }
        << Counts { { "12345", 1 }, { a, 3 } };
    QTest::newRow("non-UTF-8 copy replaced, named with U+FFFD")
        << QByteArrayList { "a.mp3=" + a, "Sub/\xE9.mp3=" + a } << 1 << QByteArray("Sub/\xE9.mp3") << b << How::replaced
        << u"Moved 0 to Trash, 1 failed."_s << QStringList { u"\uFFFD.mp3: changed since the scan"_s }
        << Counts { { a, 1 }, { b, 1 } };
}

void TestDuplicatesFaults::faults()
{
    QFETCH(QByteArrayList, tree);
    QFETCH(int, groups);
    QFETCH(QByteArray, changed);
    QFETCH(QByteArray, newContent);
    QFETCH(How, how);
    QFETCH(QString, message);
    QFETCH(QStringList, failures);
    QFETCH(Counts, after);

    // Inside the private home, so that the Trash is on the same file system.
    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QVERIFY(dir.isValid());
    const QByteArray root = encoded(dir.path());
    build(root, tree);
    const Counts before = TestTree::contentCounts(dir.path());

    DuplicatesViewModel model;
    model.setFolder(dir.path());
    model.scan();
    QVERIFY(QTest::qWaitFor([&] { return model.scanned(); }, 10000));
    QCOMPARE(model.groups().size(), groups);
    // Every selected copy and keeper exists under the exact path the scan gave it.
    for (const DuplicateFinder::Group& group : model.groups()) {
        QVERIFY(FileServices::itemExists(group.keeper));
        for (const QString& copy : group.duplicates)
            QVERIFY(FileServices::itemExists(copy));
    }
    QCOMPARE(TestTree::contentCounts(dir.path()), before); // a scan changes nothing

    if (!changed.isEmpty())
        change(root + '/' + changed, newContent, how);
    model.trashSelected();
    QCOMPARE(model.resultMessage(), message);
    QCOMPARE(model.failures(), failures);
    QCOMPARE(TestTree::contentCounts(dir.path()), after);
}

namespace {

// What takes the kept copy from its place while a copy of it goes to the Trash, as a bind mount
// or a second view of one share does when the two paths are one file, or another program.
enum class Loss {
    movedAway, // the kept copy is gone from its path
    replaced, // another file of the same size stands at its path
    rewritten, // the same file, new bytes of the same size
};

// Takes the kept copy from its place in that way; one moved away goes into the folder away.
void takeAway(Loss loss, const QByteArray& keeper, const QByteArray& away)
{
    const QByteArray other = track('o');
    switch (loss) {
    case Loss::movedAway:
        QCOMPARE(::rename(keeper.constData(), (away + "/a.mp3").constData()), 0);
        return;
    case Loss::replaced:
        change(keeper, other, How::replaced);
        return;
    case Loss::rewritten:
        change(keeper, other, How::rewrittenKeepingTime);
        return;
    }
}

} // namespace

Q_DECLARE_METATYPE(Loss)

void TestDuplicatesFaults::keptCopyLostAfterTrash_data()
{
    QTest::addColumn<Loss>("loss");
    QTest::newRow("kept copy gone") << Loss::movedAway;
    QTest::newRow("kept copy replaced") << Loss::replaced;
    QTest::newRow("kept copy rewritten") << Loss::rewritten;
}

// When the kept copy is not in place right after a copy went to the Trash, that copy comes back
// from the Trash at once, its item fails saying so, no further copy of the group is touched, and
// the other groups go on. The journal records the copy as not trashed, so undo leaves it alone.
void TestDuplicatesFaults::keptCopyLostAfterTrash()
{
    QFETCH(Loss, loss);

    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QTemporaryDir away(QDir::home().filePath(u"away-XXXXXX"_s));
    QVERIFY(dir.isValid() && away.isValid());
    const QByteArray root = encoded(dir.path());
    const QByteArray a = track('a');
    const QByteArray b = track('b');
    build(root, { "a.mp3=" + a, "Sub/a.mp3=" + a, "Sub2/a.mp3=" + a, "b.mp3=" + b, "Sub/b.mp3=" + b });

    DuplicatesViewModel model;
    model.setFolder(dir.path());
    model.scan();
    QVERIFY(QTest::qWaitFor([&] { return model.scanned(); }, 10000));
    QCOMPARE(model.groups().size(), 2);
    QCOMPARE(model.groups().at(0).keeper, dir.path() + u"/a.mp3"_s);

    // The first look at the kept copy after its first copy has left takes the kept copy away,
    // for real, before the look is answered.
    const QByteArray keeper = root + "/a.mp3";
    const QByteArray firstCopy = root + "/Sub/a.mp3";
    FileServices::SystemCalls calls = FileServices::systemCalls();
    calls.lstat = [&, done = false, native = calls.lstat](const char* path, struct stat* st) mutable {
        struct stat probe;
        if (!done && keeper == path && ::lstat(firstCopy.constData(), &probe) != 0) {
            done = true;
            takeAway(loss, keeper, encoded(away.path()));
        }
        return native(path, st);
    };
    {
        const FileServices::SystemCallsOverride fault(calls);
        model.trashSelected();
    }

    QCOMPARE(model.resultMessage(), u"Moved 1 to Trash, 2 failed."_s);
    QCOMPARE(model.failures(),
        QStringList({ u"a.mp3: the kept copy was no longer in place after this copy went to the Trash; this copy "
                      u"was put back"_s,
            u"a.mp3: left in place: the kept copy of its group was not in place after another copy went to the "
            u"Trash"_s }));
    QFile back(dir.path() + u"/Sub/a.mp3"_s);
    QVERIFY(back.open(QIODevice::ReadOnly));
    QCOMPARE(back.readAll(), a);
    QVERIFY(FileServices::itemExists(dir.path() + u"/Sub2/a.mp3"_s));
    QVERIFY(!FileServices::itemExists(dir.path() + u"/Sub/b.mp3"_s));
    QVERIFY(FileServices::itemExists(dir.path() + u"/b.mp3"_s));

    const std::optional<BatchJournal::Batch> batch = BatchJournal::read(BatchJournal::pathOf(model.lastBatch()));
    QVERIFY(batch);
    QCOMPARE(batch->outcomes.size(), 3);
    QVERIFY(batch->outcomes.at(0) && !batch->outcomes.at(0)->done);
    QVERIFY(batch->outcomes.at(1) && !batch->outcomes.at(1)->done);
    QVERIFY(batch->outcomes.at(2) && batch->outcomes.at(2)->done);
}

void TestDuplicatesFaults::unreliableTimesCompareBytes_data()
{
    QTest::addColumn<qint64>("magic");
    QTest::newRow("FAT") << qint64(0x4d44);
    QTest::newRow("exFAT") << qint64(0x2011BAB0);
    QTest::newRow("NTFS") << qint64(0x7366746e);
    QTest::newRow("FUSE") << qint64(0x65735546);
    QTest::newRow("NFS") << qint64(0x6969);
    QTest::newRow("SMB") << qint64(0xFE534D42);
}

// On a volume whose time stamps cannot be trusted, a rewrite of a copy may leave its size, times
// and all as the scan saw them. The copy and the kept copy are compared byte for byte again just
// before the copy would go, and a copy that no longer matches stays.
void TestDuplicatesFaults::unreliableTimesCompareBytes()
{
    QFETCH(qint64, magic);

    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QVERIFY(dir.isValid());
    const QByteArray root = encoded(dir.path());
    const QByteArray a = track('a');
    const QByteArray b = track('b');
    build(root, { "a.mp3=" + a, "Sub/a.mp3=" + a });

    DuplicatesViewModel model;
    model.setFolder(dir.path());
    model.scan();
    QVERIFY(QTest::qWaitFor([&] { return model.scanned(); }, 10000));
    QCOMPARE(model.groups().size(), 1);

    // The volume reports the copy's times as they were before the rewrite.
    const QByteArray copy = root + "/Sub/a.mp3";
    struct stat seen;
    QCOMPARE(::lstat(copy.constData(), &seen), 0);
    change(copy, b, How::rewrittenKeepingTime);
    FileServices::SystemCalls calls = FileServices::systemCalls();
    calls.lstat = [&, native = calls.lstat](const char* path, struct stat* st) {
        if (copy == path) {
            *st = seen;
            return 0;
        }
        return native(path, st);
    };
    calls.statfs = [magic, native = calls.statfs](const char* path, struct statfs* info) {
        const int result = native(path, info);
        info->f_type = decltype(info->f_type)(magic);
        return result;
    };
    {
        const FileServices::SystemCallsOverride volume(calls);
        model.trashSelected();
    }

    QCOMPARE(model.resultMessage(), u"Moved 0 to Trash, 1 failed."_s);
    QCOMPARE(model.failures(), QStringList { u"a.mp3: no longer identical to the kept copy"_s });
    QCOMPARE(TestTree::contentCounts(dir.path()), Counts({ { a, 1 }, { b, 1 } }));
}

QTEST_GUILESS_MAIN(TestDuplicatesFaults)
#include "tst_duplicatesfaults.moc"
