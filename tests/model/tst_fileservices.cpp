/*
 * Runs the file operations on real temporary folders and checks both the reported outcome and what
 * is left on disk. Most cases take one path: build() makes a tree from short text items, one
 * operation runs, and describe() reads the tree back in the same notation for comparison with the
 * expected list. Failures are compared by the system's error text, so the language is pinned
 * before the first case. The Trash cases instead use the data folder named by the environment and
 * empty it first, and the cases on stopping share a stop token with the running operation.
 */
#include "model/fileservices.h"

#include "support/testtree.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <clocale>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace FileServices;

namespace {

// Builds a tree from "path=content" (file), "path/" (folder) and "path@target" (symbolic link).
void build(const QString& root, const QStringList& items)
{
    // The order of the tests decides what an item is: a final slash makes a folder, then an '@'
    // after the first character makes a link, and the rest are files split at their first '='. A
    // file path therefore cannot hold an '@', nor can file content.
    for (const QString& item : items) {
        if (item.endsWith(u'/')) {
            QVERIFY(QDir(root).mkpath(item));
        } else if (const qsizetype at = item.indexOf(u'@'); at > 0) {
            // The target is stored as written, so it is relative to the folder of the link and
            // need not exist: "b@missing" makes a dangling link.
            QVERIFY(QFile::link(item.mid(at + 1), root + u'/' + item.left(at)));
        } else {
            const qsizetype eq = item.indexOf(u'=');
            TestTree::write(root, item.left(eq), item.mid(eq + 1).toUtf8());
        }
    }
}

// The tree below root in the same notation, sorted.
QStringList describe(const QString& root)
{
    QStringList items;
    // Hidden brings in names such as .DS_Store, and System brings in dangling links, which would
    // otherwise be left out. Links are not followed, so a link to a folder is listed once and
    // nothing is listed below it.
    QDirIterator it(
        root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        const QFileInfo info = it.fileInfo();
        // Links are tested first because isDir() follows them: a link to a folder would otherwise
        // be described as "l/" instead of "l@d".
        if (info.isSymLink()) {
            char target[4096];
            // readlink gives the stored text, where Qt would give an absolute path. It adds no
            // closing NUL byte, so its result is used as the length, and the -1 of a failure
            // becomes an empty target.
            const ssize_t n = readlink(QFile::encodeName(path).constData(), target, sizeof target);
            items << relative + u'@' + QFile::decodeName(QByteArray(target, qMax<ssize_t>(n, 0)));
        } else if (info.isDir()) {
            items << relative + u'/';
        } else {
            QFile file(path);
            (void)file.open(QIODevice::ReadOnly);
            items << relative + u'=' + QString::fromUtf8(file.readAll());
        }
    }
    // The iterator promises no order. Sorting makes the result comparable, and it means that
    // expected lists must be written in sorted order too, as in "d/" before "d/x=X".
    items.sort();
    return items;
}

// Tells whether two paths lie on one file system: equal numbers mean the same one. A path that
// cannot be examined gives 0.
dev_t deviceOf(const QString& path)
{
    struct stat st;
    return stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_dev : dev_t(0);
}

} // namespace

class TestFileServices : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void moveItem_data();
    void moveItem();
    void moveBetweenNamesOfOneFileNeverReplaces();
    void moveAcrossFileSystems_data();
    void moveAcrossFileSystems();
    void trashLandsInTheUsersTrash();
    void trashMissingItemFails();
    void trashFailureKeepsTheFile();
    void createFolder_data();
    void createFolder();
    void createFolderFollowsTheUmask_data();
    void createFolderFollowsTheUmask();
    void removeItem_data();
    void removeItem();
    void contentsEqual_data();
    void contentsEqual();
    void contentsEqualOverRuns_data();
    void contentsEqualOverRuns();
    void readText_data();
    void readText();
    void walkReportsWithoutFollowing();
    void listFolder();
    void itemInfoOfLinks();
    void readHandle();
    void readHandleRefusesAFifo();
    void walkEndsWhenStopped();
    void contentsEqualEndsWhenStopped_data();
    void contentsEqualEndsWhenStopped();
};

void TestFileServices::initTestCase()
{
    // Error texts are the system's; pin its language.
    qputenv("LC_ALL", "C");
    // The variable alone is read only when a locale is next set, so the running process is
    // switched here as well.
    setlocale(LC_ALL, "C");
}

// Each row gives the tree before, the two names relative to it, the expected error (empty for
// success) and the whole tree afterwards. Failing rows list the same tree twice, since a refused
// move must change nothing.
void TestFileServices::moveItem_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("after");

    // One more than the 255 bytes that common Linux file systems allow for a name.
    const QString longName = QString(256, u'n');
    QTest::newRow("rename in place") << QStringList { u"a.mp3=A"_s } << u"a.mp3"_s << u"b.mp3"_s << QString()
                                     << QStringList { u"b.mp3=A"_s };
    QTest::newRow("into another folder") << QStringList { u"a.mp3=A"_s, u"d/"_s } << u"a.mp3"_s << u"d/a.mp3"_s
                                         << QString() << QStringList { u"d/"_s, u"d/a.mp3=A"_s };
    QTest::newRow("letter case only") << QStringList { u"Song.mp3=A"_s } << u"Song.mp3"_s << u"song.mp3"_s << QString()
                                      << QStringList { u"song.mp3=A"_s };
    QTest::newRow("a folder") << QStringList { u"d/x=X"_s } << u"d"_s << u"e"_s << QString()
                              << QStringList { u"e/"_s, u"e/x=X"_s };
    QTest::newRow("same path") << QStringList { u"a=A"_s } << u"a"_s << u"a"_s << QString() << QStringList { u"a=A"_s };
    QTest::newRow("file in the way") << QStringList { u"a.mp3=A"_s, u"b.mp3=B"_s } << u"a.mp3"_s << u"b.mp3"_s
                                     << u"File exists"_s << QStringList { u"a.mp3=A"_s, u"b.mp3=B"_s };
    // A plain POSIX rename would replace an empty folder with the moved one, so this row holds
    // only if the move refuses any taken name.
    QTest::newRow("empty folder in the way of a folder") << QStringList { u"d/x=X"_s,
        u"e/"_s } << u"d"_s << u"e"_s << u"File exists"_s << QStringList { u"d/"_s, u"d/x=X"_s, u"e/"_s };
    // A check that follows links would take this name for free, as the target is missing, and the
    // link would be lost.
    QTest::newRow("dangling link in the way") << QStringList { u"a=A"_s, u"b@missing"_s } << u"a"_s << u"b"_s
                                              << u"File exists"_s << QStringList { u"a=A"_s, u"b@missing"_s };
    QTest::newRow("missing source") << QStringList { u"b=B"_s } << u"a"_s << u"c"_s << u"No such file or directory"_s
                                    << QStringList { u"b=B"_s };
    QTest::newRow("missing destination folder") << QStringList { u"a=A"_s } << u"a"_s << u"no/a"_s
                                                << u"No such file or directory"_s << QStringList { u"a=A"_s };
    QTest::newRow("name too long") << QStringList { u"a=A"_s } << u"a"_s << longName << u"File name too long"_s
                                   << QStringList { u"a=A"_s };
    QTest::newRow("link moved, not its target")
        << QStringList { u"a=A"_s, u"l@a"_s } << u"l"_s << u"m"_s << QString() << QStringList { u"a=A"_s, u"m@a"_s };
}

void TestFileServices::moveItem()
{
    QFETCH(QStringList, before);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, error);
    QFETCH(QStringList, after);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    build(dir.path(), before);
    const Outcome outcome = FileServices::moveItem(dir.filePath(from), dir.filePath(to));
    QCOMPARE(outcome.error, error);
    QCOMPARE(outcome.ok(), error.isEmpty());
    // The whole tree is compared, hidden names included, so a temporary name left behind would
    // fail the row as surely as a lost file.
    QCOMPARE(describe(dir.path()), after);
}

void TestFileServices::moveBetweenNamesOfOneFileNeverReplaces()
{
    // Two names of one file look like a case-insensitive mount's two spellings: the move goes
    // through a temporary name, finds the destination taken and puts everything back.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    build(dir.path(), { u"a=A"_s });
    // A hard link gives one file two names. A plain POSIX rename between them does nothing and
    // still reports success, which is why the error below is worth checking.
    QCOMPARE(
        link(QFile::encodeName(dir.filePath(u"a"_s)).constData(), QFile::encodeName(dir.filePath(u"b"_s)).constData()),
        0);
    const Outcome outcome = FileServices::moveItem(dir.filePath(u"a"_s), dir.filePath(u"b"_s));
    QCOMPARE(outcome.error, u"File exists"_s);
    QCOMPARE(describe(dir.path()), (QStringList { u"a=A"_s, u"b=A"_s }));
}

// The source is the same in every row: a.flac with content A, and the folder dir holding x. Only
// the destination tree and the two names vary, and both trees are listed as they should be
// afterwards.
void TestFileServices::moveAcrossFileSystems_data()
{
    QTest::addColumn<QStringList>("destinationBefore");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("sourceAfter");
    QTest::addColumn<QStringList>("destinationAfter");

    QTest::newRow("file moved") << QStringList { u"d/"_s } << u"a.flac"_s << u"d/a.flac"_s << QString()
                                << QStringList { u"dir/"_s, u"dir/x=X"_s } << QStringList { u"d/"_s, u"d/a.flac=A"_s };
    QTest::newRow("destination taken") << QStringList { u"a.flac=B"_s } << u"a.flac"_s << u"a.flac"_s
                                       << u"File exists"_s << QStringList { u"a.flac=A"_s, u"dir/"_s, u"dir/x=X"_s }
                                       << QStringList { u"a.flac=B"_s };
    QTest::newRow("destination folder missing")
        << QStringList() << u"a.flac"_s << u"no/a.flac"_s << u"No such file or directory"_s
        << QStringList { u"a.flac=A"_s, u"dir/"_s, u"dir/x=X"_s } << QStringList();
    // A rename cannot cross file systems, so the error for a folder is the one that the rename
    // itself gives; both sides stay as they were.
    QTest::newRow("folders are not copied") << QStringList() << u"dir"_s << u"dir"_s << u"Invalid cross-device link"_s
                                            << QStringList { u"a.flac=A"_s, u"dir/"_s, u"dir/x=X"_s } << QStringList();
}

// Moves from the usual temporary folder to one in /dev/shm, which is often a file system of its
// own held in memory. There a rename cannot do the work, so the content has to be copied and the
// source removed.
void TestFileServices::moveAcrossFileSystems()
{
    QFETCH(QStringList, destinationBefore);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, error);
    QFETCH(QStringList, sourceAfter);
    QFETCH(QStringList, destinationAfter);

    QTemporaryDir source;
    QVERIFY(source.isValid());
    // On a single file system the move would be an ordinary rename and the case would prove
    // nothing, so it is skipped rather than passed.
    if (!QFileInfo(u"/dev/shm"_s).isDir() || deviceOf(u"/dev/shm"_s) == deviceOf(source.path()))
        QSKIP("/dev/shm is not a separate file system here, so no second file system is reachable");
    QTemporaryDir destination(u"/dev/shm/tessarin-XXXXXX"_s);
    if (!destination.isValid())
        QSKIP("cannot create a folder in /dev/shm");

    build(source.path(), { u"a.flac=A"_s, u"dir/x=X"_s });
    build(destination.path(), destinationBefore);
    // A time far in the past cannot be mistaken for the moment of the copy, and whole seconds
    // survive file systems that store no finer time.
    const QDateTime modified = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    {
        // The time can be set only through an open file; the block closes the file before the move
        // starts.
        QFile file(source.filePath(u"a.flac"_s));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }

    const Outcome outcome = FileServices::moveItem(source.filePath(from), destination.filePath(to));
    QCOMPARE(outcome.error, error);
    // No partial copy is ever left beside the destination, and the source goes only on success.
    QCOMPARE(describe(source.path()), sourceAfter);
    QCOMPARE(describe(destination.path()), destinationAfter);
    // A copy would normally carry the present time, so this holds only if the move passes the old
    // time on.
    if (outcome.ok())
        QCOMPARE(QFileInfo(destination.filePath(to)).lastModified().toUTC(), modified);
}

void TestFileServices::trashLandsInTheUsersTrash()
{
    // The harness points HOME and XDG_DATA_HOME at a private folder; start without any data folder.
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // The next step deletes the whole data folder, so the case stops here unless that path begins
    // with the home path and the home is not /root.
    QVERIFY2(dataHome.startsWith(QDir::homePath()) && QDir::homePath() != QDir(u"/root"_s).path(),
        "the test needs a private HOME and XDG_DATA_HOME");
    QVERIFY(QDir(dataHome).removeRecursively());

    // The folder is made under the home folder because an item from another mount may go to a
    // Trash on that mount instead of the one looked at below.
    QTemporaryDir dir(QDir::homePath() + u"/trash-XXXXXX"_s);
    QVERIFY(dir.isValid());
    // Letters outside ASCII, spaces and '#' make the name differ from its percent-encoded form, so
    // the Path line is tested on more than plain text.
    const QString name = u"M\u00F6tley Cr\u00FCe #1.mp3"_s;
    const QString path = TestTree::copyFixture(u"untagged.mp3"_s, dir.path(), name);
    // The content is read before the move, as the path no longer exists afterwards.
    const QByteArray bytes = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // The recorded date has whole seconds only, so it can lie up to a second before the real
    // moment. Two seconds of slack on each side allow for that.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);

    const Outcome outcome = trashItem(path);
    QVERIFY2(outcome.ok(), qPrintable(outcome.error));
    QVERIFY(!QFileInfo::exists(path));

    // The Trash started out empty, so nothing forces another name on the item, and the info file
    // has the same name with .trashinfo added.
    QFile trashed(dataHome + u"/Trash/files/"_s + name);
    QVERIFY(trashed.open(QIODevice::ReadOnly));
    QCOMPARE(trashed.readAll(), bytes);

    QFile info(dataHome + u"/Trash/info/"_s + name + u".trashinfo"_s);
    QVERIFY(info.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(info.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.value(0), u"[Trash Info]"_s);
    const QStringList pathLines = lines.filter(QRegularExpression(u"^Path="_s));
    const QStringList dateLines = lines.filter(QRegularExpression(u"^DeletionDate="_s));
    QCOMPARE(pathLines.size(), 1);
    QCOMPARE(dateLines.size(), 1);
    // 5 is the length of "Path=", and 13 below is the length of "DeletionDate=". What remains is
    // decoded and must be the full path the item came from.
    QCOMPARE(QUrl::fromPercentEncoding(pathLines.first().mid(5).toUtf8()), path);
    const QDateTime deleted = QDateTime::fromString(dateLines.first().mid(13), Qt::ISODate);
    QVERIFY(deleted.isValid());
    QVERIFY(deleted >= before && deleted <= QDateTime::currentDateTime().addSecs(2));
}

void TestFileServices::trashMissingItemFails()
{
    QTemporaryDir dir(QDir::homePath() + u"/trash-XXXXXX"_s);
    QVERIFY(dir.isValid());
    const Outcome outcome = trashItem(dir.filePath(u"gone.mp3"_s));
    QVERIFY(!outcome.ok());
    // The text is searched for and not compared whole, so the message may say more than the
    // system's reason.
    QVERIFY(outcome.error.contains(u"No such file or directory"_s));
}

void TestFileServices::trashFailureKeepsTheFile()
{
    // A file in the way of the Trash folder: the Trash cannot be made, so the move fails, and the
    // file must then stay where it was rather than be deleted.
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    QVERIFY2(dataHome.startsWith(QDir::homePath()) && QDir::homePath() != QDir(u"/root"_s).path(),
        "the test needs a private HOME and XDG_DATA_HOME");
    QVERIFY(QDir(dataHome).removeRecursively());
    // A regular file now has the name that the Trash folder needs, so no folder can be made there.
    TestTree::write(dataHome, u"Trash"_s, "not a folder");
    // A failed check returns from the function at once. The guard still removes the blocking file
    // then, so that it cannot spoil a later use of the Trash.
    const auto restore = qScopeGuard([&] { QDir(dataHome).removeRecursively(); });

    QTemporaryDir dir(QDir::homePath() + u"/trash-XXXXXX"_s);
    QVERIFY(dir.isValid());
    const QString path = TestTree::write(dir.path(), u"only copy.mp3"_s, "ONLY COPY");
    const Outcome outcome = trashItem(path);
    QVERIFY(!outcome.ok());
    QVERIFY(!outcome.error.isEmpty());
    // The content must still be present exactly once: 0 would mean it was lost, and 2 that a copy
    // was left behind.
    QCOMPARE(TestTree::contentCounts(dir.path()), (QMap<QByteArray, int> { { "ONLY COPY", 1 } }));
}

void TestFileServices::createFolder_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("error");

    QTest::newRow("with intermediates") << QStringList() << u"a/b/c"_s << QString();
    // Asking for a folder that exists is a success, so callers need not look first; a file of that
    // name is still an error, as a later row shows.
    QTest::newRow("already there") << QStringList { u"a/b/"_s } << u"a/b"_s << QString();
    QTest::newRow("through a link to a folder") << QStringList { u"real/"_s, u"l@real"_s } << u"l/b"_s << QString();
    QTest::newRow("file in the way") << QStringList { u"a/b=B"_s } << u"a/b"_s << u"File exists"_s;
    // The system would answer "Not a directory" for a path that leads through a file. The expected
    // text names the obstacle itself, the same as when the file is in the last place.
    QTest::newRow("file in the way of a parent") << QStringList { u"a=A"_s } << u"a/b/c"_s << u"File exists"_s;
}

void TestFileServices::createFolder()
{
    QFETCH(QStringList, before);
    QFETCH(QString, folder);
    QFETCH(QString, error);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    build(dir.path(), before);
    const Outcome outcome = FileServices::createFolder(dir.filePath(folder));
    QCOMPARE(outcome.error, error);
    // isDir() follows links, so the row through a link checks the folder that was really made in
    // "real".
    QCOMPARE(QFileInfo(dir.filePath(folder)).isDir(), error.isEmpty());
}

void TestFileServices::createFolderFollowsTheUmask_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("mode");

    // The expected mode is 0777 without the bits of the mask: 0777 without 022 is 0755, and
    // without 027 it is 0750.
    QTest::newRow("022") << 022 << 0755;
    QTest::newRow("027") << 027 << 0750;
    QTest::newRow("002") << 002 << 0775;
}

void TestFileServices::createFolderFollowsTheUmask()
{
    QFETCH(int, mask);
    QFETCH(int, mode);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The mask belongs to the whole process and the call returns the old one. The guard puts that
    // back even when a check fails, or later cases would create their files under this mask.
    const mode_t oldMask = ::umask(mode_t(mask));
    const auto restoreMask = qScopeGuard([oldMask] { ::umask(oldMask); });
    QVERIFY(FileServices::createFolder(dir.filePath(u"Artist/Album"_s)).ok());
    // The parent made along the way must follow the mask just like the last folder.
    for (const QString& folder : { u"Artist"_s, u"Artist/Album"_s }) {
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(dir.filePath(folder)).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), mode);
    }
}

void TestFileServices::removeItem_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("file") << QStringList { u"a=A"_s, u"b=B"_s } << u"a"_s << QString() << QStringList { u"b=B"_s };
    QTest::newRow("empty folder") << QStringList { u"d/"_s } << u"d"_s << QString() << QStringList();
    // A hidden file counts as content too. Removal never empties a folder, so one forgotten file
    // is enough to keep it.
    QTest::newRow("folder with a file stays")
        << QStringList { u"d/.DS_Store=x"_s } << u"d"_s << u"Directory not empty"_s
        << QStringList { u"d/"_s, u"d/.DS_Store=x"_s };
    // The link is removed as an item of its own; treated as the folder it points to, it would fail
    // as not empty.
    QTest::newRow("link to a folder: only the link goes")
        << QStringList { u"d/x=X"_s, u"l@d"_s } << u"l"_s << QString() << QStringList { u"d/"_s, u"d/x=X"_s };
    QTest::newRow("missing") << QStringList() << u"a"_s << u"No such file or directory"_s << QStringList();
}

void TestFileServices::removeItem()
{
    QFETCH(QStringList, before);
    QFETCH(QString, item);
    QFETCH(QString, error);
    QFETCH(QStringList, after);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    build(dir.path(), before);
    QCOMPARE(FileServices::removeItem(dir.filePath(item)).error, error);
    QCOMPARE(describe(dir.path()), after);
}

void TestFileServices::contentsEqual_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("equal");

    // The 17 bytes past 3 MiB keep the size from being a multiple of a round buffer size, so the
    // last read comes up short.
    const QByteArray big = QByteArray(3 * 1024 * 1024 + 17, 'x');
    QByteArray bigChangedAtEnd = big;
    // The copies share their bytes until one is written to; this assignment gives the changed
    // array its own, and big stays as it was.
    bigChangedAtEnd[bigChangedAtEnd.size() - 1] = 'y';
    QByteArray bigChangedAtChunk = big;
    // Index 1048576 is the first byte after a full mebibyte, where an error of one in stepping
    // between pieces would show.
    bigChangedAtChunk[1024 * 1024] = 'y';

    QTest::newRow("same bytes") << QByteArray("abc") << QByteArray("abc") << true;
    QTest::newRow("same size, one byte differs") << QByteArray("abc") << QByteArray("abd") << false;
    QTest::newRow("one is a prefix") << QByteArray("abc") << QByteArray("abcd") << false;
    QTest::newRow("both empty") << QByteArray() << QByteArray() << true;
    QTest::newRow("large and equal") << big << big << true;
    QTest::newRow("large, last byte differs") << big << bigChangedAtEnd << false;
    QTest::newRow("large, differs at a chunk boundary") << big << bigChangedAtChunk << false;
}

void TestFileServices::contentsEqual()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, equal);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pathA = TestTree::write(dir.path(), u"a"_s, a);
    const QString pathB = TestTree::write(dir.path(), u"b"_s, b);
    QCOMPARE(FileServices::contentsEqual(pathA, pathB), equal);
    // Swapping the files must not change the answer, which matters most when one is a prefix of
    // the other.
    QCOMPARE(FileServices::contentsEqual(pathB, pathA), equal);
    QVERIFY(FileServices::contentsEqual(pathA, pathA));
    // A file that cannot be read is never equal to anything, and a folder is not equal even to
    // itself. A caller may thus take true as proof that both were read.
    QVERIFY(!FileServices::contentsEqual(pathA, dir.filePath(u"missing"_s)));
    QVERIFY(!FileServices::contentsEqual(dir.path(), dir.path()));
}

void TestFileServices::contentsEqualOverRuns_data()
{
    // The runs of each file as "offset+length" separated by commas; "whole" for the whole file.
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QString>("runsA");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<QString>("runsB");
    QTest::addColumn<bool>("equal");

    // The i / 509 term shifts the pattern slowly, so bytes 65536 apart always differ, and a piece
    // read from the wrong place is noticed.
    QByteArray big(200 * 1024 + 3, Qt::Uninitialized);
    for (qsizetype i = 0; i < big.size(); ++i)
        big[i] = char(i * 7 + i / 509);
    // The content is cut in two inside a frame: 4 bytes of "head", 70001 bytes, 6 bytes of
    // "middle", then the rest. The second run therefore starts at 4 + 70001 + 6 = 70011 and has
    // 204803 - 70001 = 134802 bytes.
    const QByteArray framed = "head" + big.left(70'001) + "middle" + big.mid(70'001) + "tail";
    QByteArray framedChanged = framed;
    // The last 4 bytes are "tail", outside the runs, so the tenth byte from the end is still
    // inside the second run, six bytes from its end.
    framedChanged[framed.size() - 10] = char(~framedChanged[framed.size() - 10]);
    const QString bigRuns = u"4+70001,70011+%1"_s.arg(big.size() - 70'001);

    QTest::newRow("same bytes at other offsets")
        << QByteArray("xxABCyy") << u"2+3"_s << QByteArray("ABC") << u"0+3"_s << true;
    QTest::newRow("bytes outside the runs differ")
        << QByteArray("1ABC2") << u"1+3"_s << QByteArray("3ABC4") << u"1+3"_s << true;
    // Runs are joined in the order given, not by offset: 3+3 yields ABC and 0+3 then yields DEF.
    QTest::newRow("runs read in their order")
        << QByteArray("DEFABC") << u"3+3,0+3"_s << QByteArray("ABCDEF") << u"whole"_s << true;
    // The run 2+0 adds nothing and must not be taken for the end of the content; 3+2 still
    // supplies CD.
    QTest::newRow("empty runs are passed over")
        << QByteArray("ABxCD") << u"0+2,2+0,3+2"_s << QByteArray("ABCD") << u"whole"_s << true;
    QTest::newRow("one byte differs in a run")
        << QByteArray("xxABCyy") << u"2+3"_s << QByteArray("ABD") << u"0+3"_s << false;
    QTest::newRow("contents of other sizes")
        << QByteArray("xxABCyy") << u"2+4"_s << QByteArray("ABC") << u"0+3"_s << false;
    // The run would end at offset 4 in a file of 3 bytes. The two bytes that exist match the other
    // file, yet a run that cannot be read in full makes the answer false.
    QTest::newRow("a run past the end of the file")
        << QByteArray("ABC") << u"1+3"_s << QByteArray("BC") << u"0+2"_s << false;
    QTest::newRow("a run before the start of the file")
        << QByteArray("ABC") << u"-1+2"_s << QByteArray("AB") << u"0+2"_s << false;
    QTest::newRow("runs across the read pieces") << framed << bigRuns << big << u"whole"_s << true;
    QTest::newRow("runs across the read pieces, a late byte differs")
        << framedChanged << bigRuns << big << u"whole"_s << false;
}

void TestFileServices::contentsEqualOverRuns()
{
    QFETCH(QByteArray, a);
    QFETCH(QString, runsA);
    QFETCH(QByteArray, b);
    QFETCH(QString, runsB);
    QFETCH(bool, equal);

    // Turns the table's notation into the argument: "whole" becomes no value, and "3+3,0+3"
    // becomes two extents of offset and length, kept in that order.
    const auto runs = [](const QString& text) -> std::optional<FileExtents> {
        if (text == u"whole")
            return std::nullopt;
        FileExtents out;
        for (const QString& run : text.split(u','))
            out.append({ run.section(u'+', 0, 0).toLongLong(), run.section(u'+', 1, 1).toLongLong() });
        return out;
    };
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pathA = TestTree::write(dir.path(), u"a"_s, a);
    const QString pathB = TestTree::write(dir.path(), u"b"_s, b);
    QCOMPARE(FileServices::contentsEqual(pathA, runs(runsA), pathB, runs(runsB)), equal);
    QCOMPARE(FileServices::contentsEqual(pathB, runs(runsB), pathA, runs(runsA)), equal);
}

// Bytes that are valid UTF-8 are read as such; otherwise the whole text is read as Windows-1252,
// one character for each byte.
void TestFileServices::readText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("UTF-8") << QByteArray("M\xC3\xB6tley,\xE2\x80\x94") << u"M\u00F6tley,\u2014"_s;
    QTest::newRow("Latin-1 letters") << QByteArray("M\xF6tley,\xE9") << u"M\u00F6tley,\u00E9"_s;
    QTest::newRow("Windows-1252 punctuation")
        << QByteArray("Don\x92t \x93Stop\x94 \x96 \x85\x80") << u"Don\u2019t \u201CStop\u201D \u2013 \u2026\u20AC"_s;
    // Five of the six bytes have no character in Windows-1252 and keep their value as a code
    // point, so no input is refused. The last one, 0x9F, is defined and becomes U+0178.
    QTest::newRow("bytes Windows-1252 leaves undefined are C1 controls")
        << QByteArray("\x81\x8D\x8F\x90\x9D\x9F") << u"\u0081\u008D\u008F\u0090\u009D\u0178"_s;
    QTest::newRow("overlong UTF-8 is Windows-1252") << QByteArray("a\xC0\xAF") << u"a\u00C0\u00AF"_s;
    QTest::newRow("UTF-8 cut in a character is Windows-1252") << QByteArray("ab\xC3") << u"ab\u00C3"_s;
    QTest::newRow("UTF-8 surrogate is Windows-1252") << QByteArray("\xED\xA0\x80") << u"\u00ED\u00A0\u20AC"_s;
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestFileServices::readText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::optional<QString> read = FileServices::readText(TestTree::write(dir.path(), u"list.csv"_s, bytes));
    QVERIFY(read.has_value());
    QCOMPARE(*read, text);
    // A file that cannot be read gives no value, which keeps it apart from an empty file, whose
    // text is merely empty.
    QVERIFY(!FileServices::readText(dir.filePath(u"missing.csv"_s)));
    QVERIFY(!FileServices::readText(dir.path()));
}

void TestFileServices::walkReportsWithoutFollowing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    // The link "loop" points to the folder that holds it, so a walk that followed links would go
    // round in it.
    build(root, { u"a=AB"_s, u".h/x=X"_s, u"d/e/f=F"_s, u"l@d"_s, u"loop@."_s });
    // A fifo is neither file, folder nor link; it must still be reported, and shows as "?" below.
    QCOMPARE(mkfifo(QFile::encodeName(root + u"/fifo"_s).constData(), 0644), 0);

    for (bool skipHidden : { false, true }) {
        QStringList seen;
        // The start value of -1 cannot be a size, so the final check also proves that "a" was
        // visited.
        qint64 sizeOfA = -1;
        const bool opened = walk(root, { skipHidden }, [&](const QString& path, const ItemInfo& info) {
            QString kind = info.isSymLink ? u"@"_s : info.isDirectory ? u"/"_s : info.isRegularFile ? u""_s : u"?"_s;
            seen << path.mid(root.size() + 1) + kind;
            if (path.endsWith(u"/a"_s))
                sizeOfA = info.fileSize;
        });
        QVERIFY(opened);
        seen.sort();
        // The links appear without anything below them, and d/e/f appears only under its real
        // path.
        QStringList expected { u"a"_s, u"d/"_s, u"d/e/"_s, u"d/e/f"_s, u"fifo?"_s, u"l@"_s, u"loop@"_s };
        // Skipping a hidden folder skips its content as well, although x itself has no leading
        // dot.
        if (!skipHidden)
            expected << u".h/"_s << u".h/x"_s;
        expected.sort();
        QCOMPARE(seen, expected);
        QCOMPARE(sizeOfA, 2);
    }
    // The result tells whether the root could be opened as a folder, so a missing root and a root
    // that is a file both give false.
    QVERIFY(!walk(root + u"/missing"_s, {}, [](const QString&, const ItemInfo&) {}));
    QVERIFY(!walk(root + u"/a"_s, {}, [](const QString&, const ItemInfo&) {}));
}

void TestFileServices::listFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    build(dir.path(), { u".DS_Store=x"_s, u"a=A"_s, u"sub/deep=D"_s });
    std::optional<QStringList> names = FileServices::listFolder(dir.path());
    QVERIFY(names.has_value());
    names->sort();
    // Only direct entries are named: "sub" is there and "deep" is not. Hidden names are included,
    // unlike in a walk that skips them.
    QCOMPARE(*names, (QStringList { u".DS_Store"_s, u"a"_s, u"sub"_s }));

    QString error;
    QVERIFY(!FileServices::listFolder(dir.filePath(u"missing"_s), &error));
    QCOMPARE(error, u"No such file or directory"_s);
    // The same string is passed again, so the new reason must replace the old one and not be added
    // to it.
    QVERIFY(!FileServices::listFolder(dir.filePath(u"a"_s), &error));
    QCOMPARE(error, u"Not a directory"_s);
}

void TestFileServices::itemInfoOfLinks()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    build(dir.path(), { u"a=ABC"_s, u"d/"_s, u"to-a@a"_s, u"to-d@d"_s, u"dangling@missing"_s });

    const auto file = itemInfo(dir.filePath(u"a"_s));
    QVERIFY(file && file->isRegularFile && !file->isDirectory && !file->isSymLink);
    QCOMPARE(file->fileSize, 3);
    const auto folder = itemInfo(dir.filePath(u"d"_s));
    QVERIFY(folder && folder->isDirectory && !folder->isRegularFile);
    // The info describes the link itself and not its target. A dangling link therefore exists,
    // which matters to code that asks whether a name is free.
    for (const QString& name : { u"to-a"_s, u"to-d"_s, u"dangling"_s }) {
        const auto link = itemInfo(dir.filePath(name));
        QVERIFY(link && link->isSymLink && !link->isRegularFile && !link->isDirectory);
        QVERIFY(itemExists(dir.filePath(name)));
    }
    QVERIFY(!itemInfo(dir.filePath(u"missing"_s)));
    QVERIFY(!itemExists(dir.filePath(u"missing"_s)));
}

void TestFileServices::readHandle()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = TestTree::write(dir.path(), u"f"_s, "0123456789");

    ReadHandle handle;
    QVERIFY(!handle.isOpen());
    // Reading from a closed handle gives no value, unlike reading at the end of the file, which
    // gives an empty array.
    QVERIFY(!handle.read(1));
    QVERIFY(handle.open(path));
    handle.adviseSequential();
    QCOMPARE(handle.read(4), QByteArray("0123"));
    QCOMPARE(handle.offset(), 4);
    QVERIFY(handle.seek(8));
    // Four bytes are asked for at offset 8 of a 10-byte file, so a short result is normal near the
    // end. The next read finds nothing and is still not a failure.
    QCOMPARE(handle.read(4), QByteArray("89"));
    QCOMPARE(handle.read(4), QByteArray());
    QVERIFY(handle.seek(1));
    char buffer[3];
    QCOMPARE(handle.readInto(buffer, 3), 3);
    QCOMPARE(QByteArray(buffer, 3), QByteArray("123"));
    // A refused seek leaves the position alone: it stays at 4, after the three bytes read from
    // offset 1.
    QVERIFY(!handle.seek(-1));

    // Moving hands over the open file together with its position, so the next two bytes are "45",
    // and the old handle is left closed.
    ReadHandle moved(std::move(handle));
    QVERIFY(!handle.isOpen());
    QVERIFY(moved.isOpen());
    QCOMPARE(moved.read(2), QByteArray("45"));
    moved.close();
    QVERIFY(!moved.isOpen());
    QCOMPARE(moved.offset(), -1);

    // The handle that was moved from can be used again; these attempts fail because of the paths,
    // as a folder cannot be opened for reading either.
    QVERIFY(!handle.open(dir.filePath(u"missing"_s)));
    QVERIFY(!handle.open(dir.path()));
}

void TestFileServices::readHandleRefusesAFifo()
{
    // Nobody writes to the fifo: opening it must not wait for a writer.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(u"pipe.flac"_s);
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    ReadHandle handle;
    // Opening a fifo for reading normally waits until someone opens it for writing, so a mistake
    // here would hang the run and not just fail a check.
    QVERIFY(!handle.open(fifo));
    QVERIFY(!FileServices::readText(fifo));
    QVERIFY(!FileServices::contentsEqual(fifo, fifo));
}

void TestFileServices::walkEndsWhenStopped()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    build(dir.path(), { u"a=A"_s, u"b=B"_s, u"d/c=C"_s, u"d/e/f=F"_s, u"g=G"_s });
    int all = 0;
    QVERIFY(walk(dir.path(), {}, [&](const QString&, const ItemInfo&) { ++all; }));
    // Folders count as well: a, b, d, d/c, d/e, d/e/f and g make 7.
    QCOMPARE(all, 7);

    const StopToken stop = StopToken::create();
    int seen = 0;
    // A stopped walk still returns true, because the root was opened. A caller who needs to know
    // whether the walk was complete has to ask the token.
    QVERIFY(walk(
        dir.path(), {},
        [&](const QString&, const ItemInfo&) {
            if (++seen == 3)
                stop.requestStop();
        },
        stop));
    // No item is reported after the request, not even one in a folder already being read, whatever
    // order the items come in.
    QCOMPARE(seen, 3);
}

void TestFileServices::contentsEqualEndsWhenStopped_data()
{
    QTest::addColumn<bool>("duringComparison");
    QTest::newRow("stopped before") << false;
    QTest::newRow("stopped while comparing") << true;
}

void TestFileServices::contentsEqualEndsWhenStopped()
{
    QFETCH(bool, duringComparison);
    // Two identical files of 20 GB that take no room: comparing them in full takes seconds, so
    // an answer of false means the comparison ended early.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString& name : { u"a"_s, u"b"_s }) {
        QFile file(dir.filePath(name));
        // Growing an empty file leaves a hole that reads as zeros. The cast comes before the shift
        // because 20 << 30 does not fit in an int.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(20) << 30));
    }
    const StopToken stop = StopToken::create();
    std::thread raiser;
    // The token is captured by value; its copies share one state, so a request made in the thread
    // reaches the comparison.
    if (duringComparison)
        raiser = std::thread([stop] {
            // The pause gives the comparison time to start, so that the stop meets it at work and
            // not at its first check.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            stop.requestStop();
        });
    else
        stop.requestStop();
    QVERIFY(!FileServices::contentsEqual(dir.filePath(u"a"_s), dir.filePath(u"b"_s), stop));
    // Only the row that stops during the comparison started a thread; in the other there is
    // nothing to join.
    if (raiser.joinable())
        raiser.join();
}

QTEST_GUILESS_MAIN(TestFileServices)
#include "tst_fileservices.moc"
