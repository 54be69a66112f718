/*
 * Builds small folder trees in temporary directories, runs audioFiles() over them and compares the
 * returned paths, order included. Where a real file system would not show a case on demand, a test
 * replaces some of the system calls the walk goes through and puts the changed set in force before
 * it lists. The permission test needs a process without root's rights, so it may run the listing
 * in a forked child that sends the paths back as text. A Qt Test main at the end runs the slots,
 * with rows from the matching _data functions.
 */
#include "model/audioscan.h"
#include "model/collation.h"
#include "model/fileservices.h"
#include "model/systemcalls.h"

#include "support/testtree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// Qt Test runs these slots in the order they are declared. A slot with a partner ending in _data
// runs once for each row that the partner adds.
class TestAudioScan : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void listsAudioFilesInBrowserOrder_data();
    void listsAudioFilesInBrowserOrder();
    void extensions_data();
    void extensions();
    void nothingToList_data();
    void nothingToList();
    void unreadableFoldersArePassedOver();
    void unreadablePathsAreSaid_data();
    void unreadablePathsAreSaid();
    void stoppedListingIsEmpty();
    void longListingInBrowserOrder();
};

namespace {

// Runs the listing as an unprivileged user when we are root, since root reads every folder
// whatever its permission bits; the result comes back through a pipe.
std::optional<QStringList> audioFilesAsUnprivilegedUser(const QString& folder)
{
    // For an ordinary user the permission bits already count, so no second process is needed.
    if (geteuid() != 0)
        return audioFiles(folder);
    int fds[2];
    if (pipe(fds) != 0)
        return std::nullopt;
    // If the fork fails, child is -1 and the block below is skipped. The parent then closes the
    // only write end, reads nothing, and returns no value at the status check.
    const pid_t child = fork();
    if (child == 0) {
        ::close(fds[0]);
        // The group must go first: after setuid the process no longer has the right to change its
        // group. A refusal ends the child with status 2, which the caller sees as no result.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(2);
        // The names in the trees listed here hold no newline, so it can separate the paths.
        const QByteArray out = audioFiles(folder).join(u'\n').toUtf8();
        // A short write counts as a failure, so a cut list is never taken for a whole one.
        const bool written = write(fds[1], out.constData(), size_t(out.size())) == out.size();
        // _exit ends the child here, so it never returns into its copy of the test, whose end
        // would delete the temporary folder the parent still uses.
        _exit(written ? 0 : 3);
    }
    ::close(fds[1]);
    // Everything is read before waitpid. With the order reversed, a list larger than the pipe
    // holds would block the child in write while the parent waits for it to end.
    QByteArray out;
    char buffer[4096];
    // The loop ends when read returns 0, which happens only once every write end is closed, the
    // parent's own copy above included.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    // No value means that the listing could not be run, which the caller must keep apart from an
    // empty listing.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    // Splitting an empty string gives a list with one empty string, so no output has to be turned
    // into an empty list separately.
    return out.isEmpty() ? QStringList() : QString::fromUtf8(out).split(u'\n');
}

// readdir as a file system gives it that does not record the kind of each item.
dirent* readdirWithoutKinds(DIR* dir)
{
    // The returned pointer has to outlive this call. One buffer serves all folders, so an entry
    // holds only until the next call, whichever folder that is for.
    static dirent unknown;
    const dirent* entry = ::readdir(dir);
    if (!entry)
        return nullptr;
    // Copies the fields before the name, then the name with its terminator, 5 + 1 bytes for
    // "a.mp3". A whole dirent could reach past the end of the entry, which may be shorter than the
    // declared type.
    std::memcpy(&unknown, entry, offsetof(dirent, d_name) + std::strlen(entry->d_name) + 1);
    // Set after the copy, which would otherwise bring back the real kind.
    unknown.d_type = DT_UNKNOWN;
    return &unknown;
}

} // namespace

void TestAudioScan::initTestCase()
{
    // Qt Test calls this slot before the test functions. LC_ALL takes precedence over LANG and the
    // other LC_ variables.
    qputenv("LC_ALL", "C");
}

void TestAudioScan::listsAudioFilesInBrowserOrder_data()
{
    QTest::addColumn<bool>("kindsListed");

    QTest::newRow("the listing gives each kind") << true;
    // Some file systems leave the kind out of the listing; every item is then queried.
    QTest::newRow("the listing leaves kinds unknown") << false;
}

void TestAudioScan::listsAudioFilesInBrowserOrder()
{
    QFETCH(bool, kindsListed);

    QTemporaryDir outside;
    QTemporaryDir dir;
    QVERIFY(dir.isValid() && outside.isValid());
    const QString root = dir.path();

    // A plain byte comparison would put "Track 10" before "Track 2" and "B.mp3" before "a.flac".
    // The expected list has both the other way round, so numbers must compare by value and letter
    // case must not decide.
    TestTree::copyFixture(u"untagged.mp3"_s, root, u"Track 10.mp3"_s);
    TestTree::copyFixture(u"untagged.mp3"_s, root, u"Track 2.mp3"_s);
    TestTree::copyFixture(u"untagged.flac"_s, root, u"a.flac"_s);
    TestTree::copyFixture(u"untagged.mp3"_s, root, u"B.mp3"_s);
    // A folder whose name looks like an audio file is walked, not listed.
    TestTree::copyFixture(u"untagged.ogg"_s, root, u"music.mp3/inner.ogg"_s);
    TestTree::copyFixture(u"untagged.wav"_s, root, u"sub/Disc 10/z.wav"_s);
    TestTree::copyFixture(u"untagged.wav"_s, root, u"sub/Disc 9/z.wav"_s);
    // Hidden items and everything in hidden folders stay out.
    TestTree::copyFixture(u"untagged.mp3"_s, root, u".hidden.mp3"_s);
    TestTree::copyFixture(u"untagged.mp3"_s, root, u".cache/in.mp3"_s);
    TestTree::copyFixture(u"untagged.mp3"_s, root, u"sub/.git/deep/in.mp3"_s);
    // Links never count, whether to a file or to a folder inside or outside the tree.
    TestTree::copyFixture(u"untagged.mp3"_s, outside.path(), u"elsewhere.mp3"_s);
    QVERIFY(QFile::link(root + u"/Track 2.mp3"_s, root + u"/link.mp3"_s));
    QVERIFY(QFile::link(root + u"/sub"_s, root + u"/linked sub"_s));
    QVERIFY(QFile::link(outside.path(), root + u"/outside"_s));
    // A link back to the root, from inside it: a walk that followed links would go round in
    // circles here.
    QVERIFY(QFile::link(root, root + u"/sub/loop"_s));
    // A fifo, a socket and other names are passed over without being opened.
    QCOMPARE(mkfifo(QFile::encodeName(root + u"/pipe.mp3"_s).constData(), 0644), 0);
    // Binding creates the socket's file, and it stays open to the end of the test. Its name ends
    // in .flac, so only its kind can keep it out of the list.
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(sock >= 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(root + u"/socket.flac"_s);
    // sun_path is an array of fixed size. The strict comparison leaves room for the terminator
    // that qstrcpy adds.
    QVERIFY(size_t(socketPath.size()) < sizeof address.sun_path);
    qstrcpy(address.sun_path, socketPath.constData());
    QCOMPARE(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    TestTree::write(root, u"notes.txt"_s, "text");

    // Folders are sorted in among the files by name, not ahead of them: music.mp3 and sub stand
    // between B.mp3 and Track 2.mp3. Inside sub, Disc 9 comes before Disc 10.
    const QStringList expected {
        root + u"/a.flac"_s,
        root + u"/B.mp3"_s,
        root + u"/music.mp3/inner.ogg"_s,
        root + u"/sub/Disc 9/z.wav"_s,
        root + u"/sub/Disc 10/z.wav"_s,
        root + u"/Track 2.mp3"_s,
        root + u"/Track 10.mp3"_s,
    };
    FileServices::SystemCalls calls = FileServices::nativeSystemCalls();
    if (!kindsListed) {
        calls.readdir = readdirWithoutKinds;
    }
    // Made before the two listings below, so that both go through the chosen calls.
    const FileServices::SystemCallsOverride listing(calls);
    QCOMPARE(audioFiles(root), expected);
    // A trailing slash on the folder changes nothing.
    QCOMPARE(audioFiles(root + u'/'), expected);
    ::close(sock);
}

void TestAudioScan::extensions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("listed");

    // Each of the twelve extensions gives two rows, such as x.mp3 and x.MP3.
    for (const char* ext :
        { "mp3", "flac", "wav", "aiff", "aif", "m4a", "aac", "ogg", "opus", "wma", "alac", "aifc" }) {
        const QString e = QString::fromLatin1(ext);
        QTest::addRow("%s", ext) << u"x."_s + e << true;
        QTest::addRow("%s in capitals", ext) << u"x."_s + e.toUpper() << true;
    }
    QTest::newRow("mixed case") << u"x.FlAc"_s << true;
    QTest::newRow("m4b") << u"x.m4b"_s << false;
    QTest::newRow("mid") << u"x.mid"_s << false;
    QTest::newRow("mp4") << u"x.mp4"_s << false;
    // Only the part after the last dot counts, which here is "part". In the trailing dot row it is
    // empty, and the row before that has no dot at all.
    QTest::newRow("partial download") << u"song.mp3.part"_s << false;
    QTest::newRow("no extension") << u"mp3"_s << false;
    QTest::newRow("trailing dot") << u"song.mp3."_s << false;
}

void TestAudioScan::extensions()
{
    QFETCH(QString, name);
    QFETCH(bool, listed);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Whatever the name, the content is that of the same MP3 fixture. A file named x.flac is
    // listed all the same, so the name decides and not the data.
    const QString path = TestTree::copyFixture(u"untagged.mp3"_s, dir.path(), name);
    QCOMPARE(audioFiles(dir.path()), listed ? QStringList { path } : QStringList());
}

void TestAudioScan::nothingToList_data()
{
    QTest::addColumn<QString>("relative");

    QTest::newRow("missing folder") << u"missing"_s;
    QTest::newRow("a file, not a folder") << u"file.mp3"_s;
    QTest::newRow("folder without audio") << u"empty"_s;
}

void TestAudioScan::nothingToList()
{
    QFETCH(QString, relative);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TestTree::copyFixture(u"untagged.mp3"_s, dir.path(), u"file.mp3"_s);
    // The folder named "empty" holds a text file and an inner folder, so the walk has something to
    // pass over before it comes back with nothing.
    TestTree::write(dir.path(), u"empty/readme.txt"_s, "x");
    QVERIFY(QDir(dir.path()).mkpath(u"empty/inner"_s));
    QVERIFY(audioFiles(dir.path() + u'/' + relative).isEmpty());
}

void TestAudioScan::unreadableFoldersArePassedOver()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    const QString readable = TestTree::copyFixture(u"untagged.mp3"_s, root, u"open/a.mp3"_s);
    TestTree::copyFixture(u"untagged.mp3"_s, root, u"closed/b.mp3"_s);
    TestTree::copyFixture(u"untagged.mp3"_s, root, u"open/closed too/c.mp3"_s);
    // QTemporaryDir makes its folder for the owner alone. Others need to read and enter the root
    // and "open", or the unprivileged child would not even reach a.mp3.
    QVERIFY(QFile::setPermissions(root,
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
            | QFileDevice::ExeOther));
    QVERIFY(QFile::setPermissions(root + u"/open"_s,
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
            | QFileDevice::ExeOther));
    // Taking every permission away shuts out the owner too, so the result is the same whether the
    // listing runs in this process or in the child.
    QVERIFY(QFile::setPermissions(root + u"/closed"_s, QFileDevice::Permissions()));
    QVERIFY(QFile::setPermissions(root + u"/open/closed too"_s, QFileDevice::Permissions()));

    const std::optional<QStringList> listed = audioFilesAsUnprivilegedUser(root);
    // The closed folder as the starting point must give an empty list, not a failure.
    const std::optional<QStringList> listedInClosed = audioFilesAsUnprivilegedUser(root + u"/closed"_s);
    // Permissions come back before any check, because QSKIP and a failing QCOMPARE leave the
    // function at once and QTemporaryDir could then not delete the closed folders.
    QFile::setPermissions(
        root + u"/closed"_s, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(
        root + u"/open/closed too"_s, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!listed || !listedInClosed)
        QSKIP("cannot run the listing as an unprivileged user here");
    QCOMPARE(*listed, QStringList { readable });
    QCOMPARE(*listedInClosed, QStringList());
}

// Each system call of the walk that fails for one folder or file makes that path reported with
// the system's reason, and the walk goes on with the rest. A folder that vanished meanwhile is
// no unreadable folder.
void TestAudioScan::unreadablePathsAreSaid_data()
{
    QTest::addColumn<QString>("call"); // the call that fails
    QTest::addColumn<QString>("target"); // for what, relative to the root ("" for the root)
    QTest::addColumn<int>("error");
    QTest::addColumn<QStringList>("listed"); // relative to the root
    QTest::addColumn<QStringList>("unreadable"); // "{relative path}: {reason}"

    // Taken from strerror at run time, so the rows hold whatever wording the system uses.
    const QString denied = QString::fromLocal8Bit(std::strerror(EACCES));
    const QString io = QString::fromLocal8Bit(std::strerror(EIO));
    const QStringList openOnly { u"open/a.mp3"_s };
    QTest::newRow("folder cannot be opened")
        << u"open"_s << u"closed"_s << EACCES << openOnly << QStringList { u"closed: "_s + denied };
    // Only the inner folder fails, so b.mp3 beside it is still listed.
    QTest::newRow("folder below it cannot be opened")
        << u"open"_s << u"closed/deeper"_s << EIO << QStringList { u"closed/b.mp3"_s, u"open/a.mp3"_s }
        << QStringList { u"closed/deeper: "_s + io };
    QTest::newRow("listing cannot start")
        << u"fdopendir"_s << u"closed"_s << EIO << openOnly << QStringList { u"closed: "_s + io };
    // The very first readdir on the folder fails, so neither b.mp3 nor anything in deeper is
    // found.
    QTest::newRow("listing breaks off") << u"readdir"_s << u"closed"_s << EIO << openOnly
                                        << QStringList { u"closed: "_s + io };
    QTest::newRow("file cannot be queried")
        << u"fstatat"_s << u"closed/b.mp3"_s << EIO << QStringList { u"closed/deeper/c.mp3"_s, u"open/a.mp3"_s }
        << QStringList { u"closed/b.mp3: "_s + io };
    // The test writes the root as an empty relative path, so its line starts with the colon.
    QTest::newRow("root cannot be opened")
        << u"open"_s << QString() << EACCES << QStringList {} << QStringList { u": "_s + denied };
    QTest::newRow("folder vanished") << u"open"_s << u"closed"_s << ENOENT << openOnly << QStringList {};
}

void TestAudioScan::unreadablePathsAreSaid()
{
    QFETCH(QString, call);
    QFETCH(QString, target);
    QFETCH(int, error);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, unreadable);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    TestTree::copyFixture(u"untagged.mp3"_s, root, u"open/a.mp3"_s);
    TestTree::copyFixture(u"untagged.mp3"_s, root, u"closed/b.mp3"_s);
    TestTree::copyFixture(u"untagged.mp3"_s, root, u"closed/deeper/c.mp3"_s);
    // The replaced open compares this with the path it is given, byte for byte, so both must be
    // spelled alike: the root, a slash, then the target.
    const QByteArray targetPath = QFile::encodeName(target.isEmpty() ? root : root + u'/' + target);

    // The calls find their folder through the descriptor and the listing they were opened for.
    auto targetFd = std::make_shared<int>(-1);
    // The lambdas copy what they capture, so shared pointers carry the state between them: open
    // stores the descriptor, fdopendir recognises it and stores the stream, and readdir recognises
    // that.
    auto targetDir = std::make_shared<DIR*>(nullptr);
    FileServices::SystemCalls calls = FileServices::nativeSystemCalls();
    calls.open = [=](const char* path, int flags, mode_t mode) {
        if (call == u"open"_s && targetPath == path) {
            // errno is set before the failing return, as the real call does, since the reported
            // reason comes from it.
            errno = error;
            return -1;
        }
        const int fd = ::open(path, flags, mode);
        if (targetPath == path)
            *targetFd = fd;
        return fd;
    };
    calls.fdopendir = [=](int fd) -> DIR* {
        // Until the target is opened the stored descriptor is -1, which no open folder has.
        if (fd == *targetFd && call == u"fdopendir"_s) {
            errno = error;
            return nullptr;
        }
        DIR* opened = ::fdopendir(fd);
        if (fd == *targetFd)
            *targetDir = opened;
        return opened;
    };
    calls.readdir = [=](DIR* folder) -> dirent* {
        // A null result means both the end and a failure; a changed errno is what tells them
        // apart.
        if (folder == *targetDir && call == u"readdir"_s) {
            errno = error;
            return nullptr;
        }
        // The kind left open, so that every item is queried.
        return readdirWithoutKinds(folder);
    };
    calls.fstatat = [=](int folderFd, const char* name, struct stat* st, int flags) {
        // fstatat gets only a name inside a folder, so the end of the target path is compared. The
        // added slash makes the whole last part match: "/b.mp3" fits "closed/b.mp3". This relies
        // on the three files having different names.
        if (call == u"fstatat"_s && targetPath.endsWith(QByteArray("/") + name)) {
            errno = error;
            return -1;
        }
        return ::fstatat(folderFd, name, st, flags);
    };
    const FileServices::SystemCallsOverride failing(calls);

    QList<UnreadablePath> found;
    const QStringList files = audioFiles(root, {}, &found);
    QStringList relativeFiles;
    for (const QString& file : files)
        relativeFiles << QDir(root).relativeFilePath(file);
    QCOMPARE(relativeFiles, listed);
    QStringList lines;
    // relativeFilePath gives "." for the root itself, so the root is turned into the empty string
    // that the rows use.
    for (const UnreadablePath& path : std::as_const(found))
        lines << (path.path == root ? QString() : QDir(root).relativeFilePath(path.path)) + u": "_s + path.reason;
    QCOMPARE(lines, unreadable);
}

void TestAudioScan::stoppedListingIsEmpty()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TestTree::copyFixture(u"tagged.mp3"_s, dir.path(), u"a.mp3"_s);
    TestTree::copyFixture(u"tagged.mp3"_s, dir.path(), u"Sub/b.mp3"_s);
    // Shows that there are two files to find, so the empty list below can only come from the stop.
    QCOMPARE(audioFiles(dir.path()).size(), 2);
    const StopToken stop = StopToken::create();
    // The stop is requested before the listing starts, so the result does not depend on timing.
    stop.requestStop();
    QVERIFY(audioFiles(dir.path(), stop).isEmpty());
}

void TestAudioScan::longListingInBrowserOrder()
{
    // Enough files for the sort keys to be shared between threads; the order must not change.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList written;
    // Gives 12 folders of 500 files. Track numbers run down from 6000 to 1 and none repeats, so
    // the files are made far from their sorted order and no two paths tie.
    for (int i = 0; i < 6000; ++i) {
        const QString path = dir.filePath(u"CD %1/Track %2.mp3"_s.arg(i % 12).arg(6000 - i));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        // Empty files are enough, as the listing goes by name.
        QVERIFY(file.open(QIODevice::WriteOnly));
        written << path;
    }
    // Whole paths are sorted with the comparison from the collation header, and the walk through
    // the folders must end in the same order.
    std::stable_sort(written.begin(), written.end(), localizedStandardLess);
    QCOMPARE(audioFiles(dir.path()), written);
}

QTEST_GUILESS_MAIN(TestAudioScan)
#include "tst_audioscan.moc"
