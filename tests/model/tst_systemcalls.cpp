/*
 * Tests moves and reads under faults by swapping the table of system calls that the file services
 * go through. Each test copies the native table, replaces some entries with lambdas that fail,
 * shorten, record or let another program strike first, and installs the copy through a
 * SystemCallsOverride. Then it runs moveItem or the readers and checks the result and the files
 * really on disk. The lambdas capture local variables by reference, so the override must go before
 * those variables do.
 */
#include "model/fileservices.h"
#include "model/systemcalls.h"

#include "support/testtree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace FileServices;

namespace {

// The step of a move at which a fault or another program strikes.
enum class Step { none, lstat, link, rename, write, fsync, read, unlink };

// Gives the path in the bytes that the system calls receive, so it can be compared with their
// arguments. Keep the result in a variable while its constData is in use.
QByteArray bytesOf(const QString& path)
{
    return QFile::encodeName(path);
}

// Another program that makes a file at the path, as careful programs do, with O_EXCL; true when
// it got the name. Goes to the system directly, past the table under test.
bool intrude(const char* path)
{
    // O_EXCL makes the call fail when anything already has the name, even an empty placeholder.
    // That is how a test learns whether the move had claimed the destination in time.
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, "INTRUDER", 8) == 8;
    ::close(fd);
    return written;
}

// Names that a move may leave behind when it fails half-way.
QStringList leftovers(const QString& root)
{
    QStringList found;
    for (const QString& file : TestTree::relativeFiles(root)) {
        if (QFileInfo(file).fileName().startsWith(u".tessarin-move-"_s))
            found << file;
    }
    return found;
}

// Imitates a failed system call: errno set and -1 returned. The -1 also suits the entries that
// return ssize_t.
int failWith(int error)
{
    errno = error;
    return -1;
}

} // namespace

class TestSystemCalls : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void noReplaceFallback_data();
    void noReplaceFallback();
    void crossFileSystemCopy_data();
    void crossFileSystemCopy();
    void readsSurviveInterruptions();
    void crossFileSystemFlushesBeforeTheSourceGoes();
};

void TestSystemCalls::initTestCase()
{
    // Expected errors are compared as English system messages. The variable covers a later
    // setlocale that reads the environment, and the direct call changes the process that is
    // already running.
    qputenv("LC_ALL", "C");
    setlocale(LC_ALL, "C");
}

void TestSystemCalls::noReplaceFallback_data()
{
    // The intruder strikes just before the named call, and the failing call gives EIO. An empty
    // error means that the move must succeed.
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("linkRefused");
    QTest::addColumn<Step>("intruderAt");
    QTest::addColumn<Step>("failAt");
    QTest::addColumn<QString>("error");

    // renameat2 refuses RENAME_NOREPLACE with EINVAL in every row, as FUSE exFAT does.
    QTest::newRow("hard link instead") << false << false << Step::none << Step::none << QString();
    QTest::newRow("links refused too: claimed, then renamed") << false << true << Step::none << Step::none << QString();
    QTest::newRow("intruder before the link") << false << false << Step::link << Step::none << u"File exists"_s;
    QTest::newRow("intruder before the claim") << false << true << Step::lstat << Step::none << u"File exists"_s;
    // By now the move has claimed the name, so the intruder's O_EXCL open must fail and the move
    // succeeds. Without the claim the intruder would get the name and the rename would overwrite
    // its file; the content check would then miss INTRUDER.
    QTest::newRow("intruder right before the rename") << false << true << Step::rename << Step::none << QString();
    QTest::newRow("folder, intruder right before the rename")
        << true << true << Step::rename << Step::none << QString();
    QTest::newRow("folder, intruder before the claim") << true << true << Step::lstat << Step::none << u"File exists"_s;
    QTest::newRow("rename fails after the claim")
        << false << true << Step::none << Step::rename << u"Input/output error"_s;
    // The link is made, then the old name cannot be removed: the new name goes again.
    QTest::newRow("source not removed after the link")
        << false << false << Step::none << Step::unlink << u"Input/output error"_s;
}

void TestSystemCalls::noReplaceFallback()
{
    QFETCH(bool, folder);
    QFETCH(bool, linkRefused);
    QFETCH(Step, intruderAt);
    QFETCH(Step, failAt);
    QFETCH(QString, error);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString from = folder ? dir.filePath(u"Album"_s) : dir.filePath(u"a.flac"_s);
    const QString to = folder ? dir.filePath(u"Renamed"_s) : dir.filePath(u"b.flac"_s);
    if (folder)
        TestTree::write(from, u"a.flac"_s, "SOURCE");
    else
        TestTree::write(dir.path(), u"a.flac"_s, "SOURCE");
    const QByteArray target = bytesOf(to);

    bool intruded = false;
    const auto strike = [&](Step step) {
        // Strikes at most once. If intrude gets the name, intruded becomes true; if not, the comma
        // expression disarms intruderAt and yields false, so a later call of the same kind does
        // not try again.
        if (step == intruderAt && !intruded)
            intruded = intrude(target.constData()) || (intruderAt = Step::none, false);
    };
    const SystemCalls native = nativeSystemCalls();
    SystemCalls calls = native;
    calls.renameat2 = [](const char*, const char*, unsigned int) { return failWith(EINVAL); };
    calls.lstat = [&](const char* path, struct stat* st) {
        // The intruder acts before the native call, so the move already sees its file. Any path
        // counts here: the first lstat of the move sets it off.
        strike(Step::lstat);
        return native.lstat(path, st);
    };
    calls.link = [&](const char* a, const char* b) {
        strike(Step::link);
        // EPERM is what link gives on file systems without hard links; it pushes the move on to
        // claiming the name and renaming.
        return linkRefused ? failWith(EPERM) : native.link(a, b);
    };
    calls.rename = [&](const char* a, const char* b) {
        strike(Step::rename);
        return failAt == Step::rename ? failWith(EIO) : native.rename(a, b);
    };
    const QByteArray source = bytesOf(from);
    calls.unlink = [&](const char* path) {
        // Only removing the source fails. Other names can still be removed, which the move needs
        // to take back the new link. The comparison is by content, not by pointer.
        return failAt == Step::unlink && source == path ? failWith(EIO) : native.unlink(path);
    };

    Outcome outcome;
    {
        // The block ends the override before the checks, so they run on the native calls again.
        const SystemCallsOverride faults(calls);
        outcome = moveItem(from, to);
    }
    QCOMPARE(outcome.error, error);

    // Nothing lost, and nothing under two names: the source's bytes are there once, and so are the intruder's when it
    // got the name.
    QMap<QByteArray, int> expected { { "SOURCE", 1 } };
    if (intruded)
        expected.insert("INTRUDER", 1);
    QCOMPARE(TestTree::contentCounts(dir.path()), expected);
    QCOMPARE(leftovers(dir.path()), QStringList());
    // A folder moves as a whole, so its file keeps its name below the new folder.
    const QString movedFile = folder ? QDir(to).filePath(u"a.flac"_s) : to;
    const QString sourceFile = folder ? QDir(from).filePath(u"a.flac"_s) : from;
    if (outcome.ok()) {
        QVERIFY(!QFileInfo::exists(from));
        QVERIFY(QFileInfo(movedFile).isFile());
    } else {
        QVERIFY(QFileInfo(sourceFile).isFile());
        // A failed move leaves no placeholder of its own at the destination.
        QCOMPARE(QFileInfo::exists(to), intruded);
    }
}

void TestSystemCalls::crossFileSystemCopy_data()
{
    // The failure column holds the errno that the failing step reports, and 0 where no step fails.
    QTest::addColumn<Step>("failAt");
    QTest::addColumn<int>("failure");
    QTest::addColumn<bool>("intruder");
    QTest::addColumn<QString>("error");

    QTest::newRow("copied") << Step::none << 0 << false << QString();
    QTest::newRow("disk full while writing") << Step::write << ENOSPC << false << u"No space left on device"_s;
    QTest::newRow("disk full on flush") << Step::fsync << ENOSPC << false << u"No space left on device"_s;
    QTest::newRow("read error") << Step::read << EIO << false << u"Input/output error"_s;
    QTest::newRow("intruder before the copy is put in place") << Step::none << 0 << true << u"File exists"_s;
    // Here the copy is complete but the old file cannot go. The checks expect the new file to be
    // taken away again, so that the content does not stay under two names.
    QTest::newRow("source cannot be removed") << Step::unlink << EBUSY << false << u"Device or resource busy"_s;
}

void TestSystemCalls::crossFileSystemCopy()
{
    QFETCH(Step, failAt);
    QFETCH(int, failure);
    QFETCH(bool, intruder);
    QFETCH(QString, error);

    // One file system, told apart by the seam: the first rename of the source says EXDEV.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The size is 3145733 bytes. With the 512 KiB limit on writes below, that takes at least seven
    // calls, the last for the five odd bytes.
    const QByteArray content(3 * 1024 * 1024 + 5, 'c'); // more than one copy chunk
    const QString from = TestTree::write(dir.path(), u"in/a.flac"_s, content);
    QVERIFY(QDir(dir.path()).mkpath(u"out"_s));
    const QString to = dir.filePath(u"out/a.flac"_s);
    const QByteArray source = bytesOf(from);
    const QByteArray target = bytesOf(to);
    // The mode of a newly written file depends on the umask of the run, so it is set outright
    // before the copy's mode is compared with it.
    QCOMPARE(::chmod(source.constData(), 0644), 0);
    const mode_t oldMask = ::umask(077); // the copy must not take its bits from the umask
    // The umask belongs to the whole process, and a failing QCOMPARE returns early; the guard puts
    // it back on every way out.
    const auto restoreMask = qScopeGuard([oldMask] { ::umask(oldMask); });

    bool intruded = false;
    int writes = 0;
    const SystemCalls native = nativeSystemCalls();
    SystemCalls calls = native;
    calls.renameat2 = [&](const char* a, const char* b, unsigned int flags) {
        // Only the rename of the source itself claims to cross file systems. The later rename that
        // puts the copy in place goes through, with the intruder making its file at the target
        // just before. The flags are passed on unchanged, since they decide whether that file may
        // be replaced.
        if (std::strcmp(a, source.constData()) == 0)
            return failWith(EXDEV);
        if (intruder && std::strcmp(b, target.constData()) == 0)
            intruded = intrude(b);
        return native.renameat2(a, b, flags);
    };
    calls.write = [&](int fd, const void* buffer, size_t count) -> ssize_t {
        // Short writes, as a pipe or a full quota gives them; the third call finds the disk full.
        if (failAt == Step::write && ++writes == 3)
            return failWith(failure);
        // At most 512 KiB is accepted per call, so the copy has to go on from the count returned.
        // In the disk full row two calls get through first, which leaves up to 1 MiB of an
        // unfinished copy to clean up.
        return native.write(fd, buffer, std::min<size_t>(count, 512 * 1024));
    };
    calls.fsync = [&](int fd) { return failAt == Step::fsync ? failWith(failure) : native.fsync(fd); };
    calls.read = [&](int fd, void* buffer, size_t count) -> ssize_t {
        return failAt == Step::read ? failWith(failure) : native.read(fd, buffer, count);
    };
    calls.unlink = [&](const char* path) {
        // Limited to the source, so that the move can still remove its own copy.
        if (failAt == Step::unlink && std::strcmp(path, source.constData()) == 0)
            return failWith(failure);
        return native.unlink(path);
    };

    Outcome outcome;
    {
        const SystemCallsOverride faults(calls);
        outcome = moveItem(from, to);
    }
    QCOMPARE(outcome.error, error);

    // The same map serves success and failure: the content must exist exactly once, at the new
    // place or at the old one.
    QMap<QByteArray, int> expected { { content, 1 } };
    if (intruded)
        expected.insert("INTRUDER", 1);
    QCOMPARE(TestTree::contentCounts(dir.path()), expected);
    QCOMPARE(leftovers(dir.path()), QStringList());
    if (outcome.ok()) {
        QVERIFY(!QFileInfo::exists(from));
        struct stat st;
        QCOMPARE(::stat(target.constData(), &st), 0);
        // The mask drops the file type and keeps the permission bits. A mode cut down by the umask
        // of 077 would be 0600 here.
        QCOMPARE(st.st_mode & 07777, mode_t(0644));
    } else {
        QVERIFY(QFileInfo(from).isFile());
        QCOMPARE(QFileInfo::exists(to), intruded);
    }
}

// The copy's new name reaches the disk (an fsync of its folder) before the source is removed, so
// that a power cut between the two cannot lose both.
void TestSystemCalls::crossFileSystemFlushesBeforeTheSourceGoes()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString from = TestTree::write(dir.path(), u"in/a.flac"_s, "SOURCE");
    QVERIFY(QDir(dir.path()).mkpath(u"out"_s));
    const QByteArray source = bytesOf(from);
    const QByteArray outFolder = bytesOf(dir.filePath(u"out"_s));

    QStringList calls; // the folder flushes and the source's removal, in order
    QHash<int, QByteArray> folders; // open folders by descriptor
    const SystemCalls native = nativeSystemCalls();
    SystemCalls table = native;
    table.renameat2 = [&](const char* a, const char* b, unsigned int flags) {
        return source == a ? failWith(EXDEV) : native.renameat2(a, b, flags);
    };
    table.open = [&](const char* path, int flags, mode_t mode) {
        const int fd = native.open(path, flags, mode);
        // O_DIRECTORY tells folder opens from file opens. Remembering the path by descriptor lets
        // fsync, which gets nothing but a number, know which folder it flushes.
        if (fd >= 0 && (flags & O_DIRECTORY))
            folders.insert(fd, path);
        return fd;
    };
    table.close = [&](int fd) {
        // The system hands out closed descriptor numbers again; a stale entry would make the flush
        // of some file look like the folder's.
        folders.remove(fd);
        return native.close(fd);
    };
    table.fsync = [&](int fd) {
        // An unknown descriptor gives an empty array, which does not match the folder. The move
        // must open the folder under exactly this path for the flush to be counted.
        if (folders.value(fd) == outFolder)
            calls << u"flush destination folder"_s;
        return native.fsync(fd);
    };
    table.unlink = [&](const char* path) {
        if (source == path)
            calls << u"remove source"_s;
        return native.unlink(path);
    };
    Outcome outcome;
    {
        const SystemCallsOverride recording(table);
        outcome = moveItem(from, dir.filePath(u"out/a.flac"_s));
    }
    QVERIFY2(outcome.ok(), qPrintable(outcome.error));
    // The whole list is compared, so a missing flush, a second one or the reverse order fails.
    QCOMPARE(calls, (QStringList { u"flush destination folder"_s, u"remove source"_s }));
}

void TestSystemCalls::readsSurviveInterruptions()
{
    // Every other read is interrupted by a signal; the readers try again and miss nothing.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray content(5 * 1024 * 1024 + 3, '\0');
    // The bytes run 0, 7, 14 and so on, repeating after 256, so most lost or shifted pieces change
    // the content; the length shows the others.
    for (qsizetype i = 0; i < content.size(); ++i)
        content[i] = char(i * 7);
    const QString a = TestTree::write(dir.path(), u"a.mp3"_s, content);
    const QString b = TestTree::write(dir.path(), u"b.mp3"_s, content);

    // Open and read share this flag. The first open fails with EINTR and the second succeeds,
    // which leaves the flag false, so the next call of either kind fails first again. Every
    // operation thus needs exactly one retry.
    bool interrupt = false;
    const SystemCalls native = nativeSystemCalls();
    SystemCalls calls = native;
    calls.read = [&](int fd, void* buffer, size_t count) -> ssize_t {
        interrupt = !interrupt;
        return interrupt ? failWith(EINTR) : native.read(fd, buffer, count);
    };
    calls.open = [&](const char* path, int flags, mode_t mode) {
        interrupt = !interrupt;
        return interrupt ? failWith(EINTR) : native.open(path, flags, mode);
    };
    // Declared after the lambdas' variables and before the handle, so the handle goes first, then
    // the override, then what the lambdas refer to.
    const SystemCallsOverride faults(calls);
    ReadHandle handle;
    QVERIFY(handle.open(a));
    // Asks for ten bytes more than there are: reaching the end must return what was read, not an
    // error.
    QCOMPARE(handle.read(content.size() + 10), std::optional<QByteArray>(content));
    QVERIFY(contentsEqual(a, b));
}

QTEST_GUILESS_MAIN(TestSystemCalls)
#include "tst_systemcalls.moc"
