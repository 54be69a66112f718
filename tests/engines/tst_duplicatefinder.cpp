#include "engines/duplicatefinder.h"
#include "model/audioscan.h"
#include "model/fileservices.h"
#include "model/systemcalls.h"
#include "support/testtree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <mutex>
#include <sys/stat.h>
#include <thread>

using DuplicateFinder::Group;
using namespace Qt::StringLiterals;

namespace {

// Two real encoded files with different contents.
const QString mp3Fixture = QStringLiteral("tagged.mp3");
const QString flacFixture = QStringLiteral("tagged.flac");

QByteArray fixtureBytes(const QString& name)
{
    QFile file(TestTree::fixturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// The fixture with one byte in the middle changed: same size, different content.
QByteArray oneByteChanged(const QString& name)
{
    QByteArray bytes = fixtureBytes(name);
    bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x5a);
    return bytes;
}

struct ProgressLog {
    QList<QPair<int, int>> calls;
    DuplicateFinder::Progress callback()
    {
        return [this](int index, int total) { calls.append({ index, total }); };
    }
};

QStringList absolute(const QString& root, const QStringList& relative)
{
    QStringList out;
    for (const QString& path : relative)
        out << QDir(root).filePath(path);
    return out;
}

// The files as a scan lists them: each with its identity now, no identity (and so no size) for
// what is not a regular file.
QList<AudioFile> listed(const QStringList& paths)
{
    QList<AudioFile> files;
    for (const QString& path : paths) {
        const auto info = FileServices::itemInfo(path);
        files.append({ path, info && info->isRegularFile ? info->identity : FileIdentity() });
    }
    return files;
}

// Larger than a read piece at both ends together, so that it has a middle that neither end
// covers.
constexpr qsizetype variantSize = 300 * 1024 + 7;

// One content per letter: "A", and others that differ from it in one byte: "B" and "C" in the
// middle, "D" in the first byte, "E" in the last, "G" in the first byte past the first 64 KiB,
// "H" in the last byte before the last 64 KiB.
QByteArray variant(QChar letter)
{
    QByteArray bytes(variantSize, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 31 + i / 251);
    const QHash<QChar, qsizetype> changedAt { { u'B', variantSize / 2 }, { u'C', variantSize / 2 + 1000 }, { u'D', 0 },
        { u'E', variantSize - 1 }, { u'G', 64 * 1024 }, { u'H', variantSize - 64 * 1024 - 1 } };
    const qsizetype at = changedAt.value(letter, -1);
    if (at >= 0)
        bytes[at] = char(~bytes[at]);
    return bytes;
}

// Files named by their place in the list, so that the keeper of each set is its first file.
QStringList writeVariants(const QString& root, const QString& letters)
{
    QStringList paths;
    for (qsizetype i = 0; i < letters.size(); ++i)
        paths << TestTree::write(
            root, u"Music/%1 %2.mp3"_s.arg(i, 2, 10, QChar(u'0')).arg(letters[i]), variant(letters[i]));
    return paths;
}

// Each group as its keeper followed by its duplicates.
QList<QStringList> members(const QList<Group>& groups)
{
    QList<QStringList> out;
    for (const Group& group : groups)
        out << QStringList { group.keeper } + group.duplicates;
    return out;
}

// The progress calls that announce count candidates in order.
QList<QPair<int, int>> announcements(int count)
{
    QList<QPair<int, int>> calls;
    for (int index = 1; index <= count; ++index)
        calls.append({ index, count });
    return calls;
}

// The system calls, with whatever a test puts in before each open of a file, counted by path.
class OpenWatch {
public:
    using BeforeOpen = std::function<void(const QString& path, int opened)>;

    explicit OpenWatch(BeforeOpen beforeOpen)
        : m_beforeOpen(std::move(beforeOpen))
    {
        const FileServices::SystemCalls native = FileServices::nativeSystemCalls();
        m_calls = native;
        m_calls.open = [this, native](const char* name, int flags, mode_t mode) {
            const QString path = QFile::decodeName(name);
            int opened = 0;
            {
                const std::lock_guard lock(m_mutex);
                opened = ++m_opens[path];
            }
            if (m_beforeOpen)
                m_beforeOpen(path, opened);
            const int fd = native.open(name, flags, mode);
            if (fd >= 0) {
                const std::lock_guard lock(m_mutex);
                m_pathOfFd[fd] = path;
            }
            return fd;
        };
        m_calls.read = [this, native](int fd, void* buffer, size_t count) {
            const ssize_t got = native.read(fd, buffer, count);
            if (got > 0) {
                const std::lock_guard lock(m_mutex);
                m_bytesRead[m_pathOfFd.value(fd)] += got;
            }
            return got;
        };
    }

    const FileServices::SystemCalls& calls() const { return m_calls; }
    qint64 bytesRead(const QString& path) const { return m_bytesRead.value(path); }

private:
    BeforeOpen m_beforeOpen;
    FileServices::SystemCalls m_calls;
    std::mutex m_mutex;
    QHash<QString, int> m_opens;
    QHash<int, QString> m_pathOfFd;
    QHash<QString, qint64> m_bytesRead;
};

} // namespace

class TestDuplicateFinder : public QObject {
    Q_OBJECT

private slots:
    void keeperRule_data();
    void keeperRule();
    void nothingToCompare_data();
    void nothingToCompare();
    void twoOfOneSize_data();
    void twoOfOneSize();
    void threeOfOneSizeTwoIdentical();
    void filesOfOneSize_data();
    void filesOfOneSize();
    void copiesAreReadInFullOnce();
    void changedBetweenPasses_data();
    void changedBetweenPasses();
    void locatedContents_data();
    void locatedContents();
    void unopenableCandidateStillCounted();
    void progressInOrderOverManySizes();
    void groupsSortedByKeeper();
    void groupsAreFresh();
    void linkAndTargetNeverGrouped();
    void oneFileUnderTwoNames_data();
    void oneFileUnderTwoNames();
    void identitiesAreTheListings();
    void listedPathsQueriedWhenSearched();
    void trashMovesIntoHomeTrash();
    void trashReportsVanishedFile();
    void trashEmptyList();
    void stopEndsTheSearch_data();
    void stopEndsTheSearch();
    void stopInTheMiddleOfAFile();
    void bytesFollowTheReading_data();
    void bytesFollowTheReading();
};

void TestDuplicateFinder::keeperRule_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("keeper");
    QTest::addColumn<QStringList>("duplicates");

    QTest::newRow("shorter path, not shallower folder") << QStringList { u"Music/Sub/a.mp3"_s, u"Music/a.mp3"_s }
                                                        << u"Music/a.mp3"_s << QStringList { u"Music/Sub/a.mp3"_s };
    QTest::newRow("only length counts, not depth") << QStringList { u"Music/long name.mp3"_s, u"Music/S/a.mp3"_s }
                                                   << u"Music/S/a.mp3"_s << QStringList { u"Music/long name.mp3"_s };
    QTest::newRow("equal length: upper case before lower case")
        << QStringList { u"Music/a.mp3"_s, u"Music/B.mp3"_s } << u"Music/B.mp3"_s << QStringList { u"Music/a.mp3"_s };
    QTest::newRow("duplicates follow the keeper order")
        << QStringList { u"Music/ccc.mp3"_s, u"Music/b.mp3"_s, u"Music/aa.mp3"_s, u"Music/a.mp3"_s } << u"Music/a.mp3"_s
        << QStringList { u"Music/b.mp3"_s, u"Music/aa.mp3"_s, u"Music/ccc.mp3"_s };
    // "e" + combining acute is one character but two code units.
    QTest::newRow("length in user-perceived characters") << QStringList { u"Music/ab.mp3"_s, u"Music/e\u0301.mp3"_s }
                                                         << u"Music/e\u0301.mp3"_s << QStringList { u"Music/ab.mp3"_s };
    // Composed, "é" (U+00E9) sorts after "f"; its decomposed form would sort before.
    QTest::newRow("compared in composed form") << QStringList { u"Music/e\u0301z.mp3"_s, u"Music/fa.mp3"_s }
                                               << u"Music/fa.mp3"_s << QStringList { u"Music/e\u0301z.mp3"_s };
    // U+1F3B5 is stored as surrogates (D83C DFB5), which sort before U+FF21 as code units.
    QTest::newRow("code points, not UTF-16 units")
        << QStringList { u"Music/\U0001F3B5.mp3"_s, u"Music/\uFF21.mp3"_s } << u"Music/\uFF21.mp3"_s
        << QStringList { u"Music/\U0001F3B5.mp3"_s };
}

void TestDuplicateFinder::keeperRule()
{
    QFETCH(QStringList, paths);
    QFETCH(QString, keeper);
    QFETCH(QStringList, duplicates);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString& path : paths)
        TestTree::copyFixture(mp3Fixture, dir.path(), path);

    const QList<Group> groups = DuplicateFinder::findDuplicates(listed(absolute(dir.path(), paths)), {});
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups[0].keeper, QDir(dir.path()).filePath(keeper));
    QCOMPARE(groups[0].duplicates, absolute(dir.path(), duplicates));
    QCOMPARE(groups[0].fileSize, QFileInfo(TestTree::fixturePath(mp3Fixture)).size());
    QVERIFY(!groups[0].id.isNull());
}

void TestDuplicateFinder::nothingToCompare_data()
{
    // Relative path -> contents; every row must give no group and no progress call. A path that
    // begins with "gone" is removed again, "fifo" becomes a named pipe and "folder" a folder.
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QList<QByteArray>>("contents");

    QTest::newRow("empty list") << QStringList {} << QList<QByteArray> {};
    QTest::newRow("all sizes differ") << QStringList { u"a.mp3"_s, u"b.flac"_s }
                                      << QList<QByteArray> { fixtureBytes(mp3Fixture), fixtureBytes(flacFixture) };
    QTest::newRow("empty files are identical but never reported")
        << QStringList { u"a.mp3"_s, u"b.mp3"_s, u"Sub/c.mp3"_s } << QList<QByteArray> { {}, {}, {} };
    QTest::newRow("a path that does not exist")
        << QStringList { u"a.mp3"_s, u"gone.mp3"_s } << QList<QByteArray> { fixtureBytes(mp3Fixture), {} };
    // Opening a pipe would wait for a writer for ever; two folders have the same size.
    QTest::newRow("pipes and folders handed over are not read") << QStringList { u"fifo a.mp3"_s, u"fifo b.mp3"_s,
        u"folder a.mp3"_s, u"folder b.mp3"_s } << QList<QByteArray> { {}, {}, {}, {} };
}

void TestDuplicateFinder::nothingToCompare()
{
    QFETCH(QStringList, paths);
    QFETCH(QList<QByteArray>, contents);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString path = TestTree::write(dir.path(), paths[i], contents[i]);
        if (paths[i].startsWith(u"gone") || paths[i].startsWith(u"fifo") || paths[i].startsWith(u"folder"))
            QVERIFY(QFile::remove(path));
        if (paths[i].startsWith(u"fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (paths[i].startsWith(u"folder"))
            QVERIFY(QDir().mkdir(path));
    }
    ProgressLog log;
    QVERIFY(DuplicateFinder::findDuplicates(listed(absolute(dir.path(), paths)), log.callback()).isEmpty());
    QCOMPARE(log.calls.size(), 0);
}

void TestDuplicateFinder::twoOfOneSize_data()
{
    // Two files of one size, larger than one read, are read side by side where they are a small
    // share of all candidates. What happens to the second after the listing; -1 leaves it as it
    // is, a position changes the byte there.
    QTest::addColumn<qsizetype>("changedAt");
    QTest::addColumn<QByteArray>("appended");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<bool>("grouped");

    constexpr qsizetype size = 200 * 1024 + 7;
    QTest::newRow("identical") << qsizetype(-1) << QByteArray() << false << true;
    QTest::newRow("first byte differs") << qsizetype(0) << QByteArray() << false << false;
    QTest::newRow("a byte past the first read differs") << qsizetype(64 * 1024 + 1) << QByteArray() << false << false;
    QTest::newRow("last byte differs") << size - 1 << QByteArray() << false << false;
    QTest::newRow("second grew since the listing") << qsizetype(-1) << QByteArray("tail") << false << false;
    QTest::newRow("second gone since the listing") << qsizetype(-1) << QByteArray() << true << false;
}

void TestDuplicateFinder::twoOfOneSize()
{
    QFETCH(qsizetype, changedAt);
    QFETCH(QByteArray, appended);
    QFETCH(bool, removed);
    QFETCH(bool, grouped);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray content(200 * 1024 + 7, Qt::Uninitialized);
    for (qsizetype i = 0; i < content.size(); ++i)
        content[i] = char(i * 31 + i / 251);
    const QString first = TestTree::write(dir.path(), u"Music/a.mp3"_s, content);
    const QString second = TestTree::write(dir.path(), u"Music/Sub/b.mp3"_s, content);
    // Three larger files of another size, so that the pair is a small share of all bytes.
    const QStringList others = {
        TestTree::write(dir.path(), u"Other/x.mp3"_s, QByteArray(1024 * 1024, 'x')),
        TestTree::write(dir.path(), u"Other/y.mp3"_s, QByteArray(1024 * 1024, 'x')),
        TestTree::write(dir.path(), u"Other/z.mp3"_s, QByteArray(1024 * 1024, 'x')),
    };
    const QList<AudioFile> files = listed(QStringList { first, second } + others);
    if (changedAt >= 0)
        content[changedAt] = char(~content[changedAt]);
    TestTree::write(dir.path(), u"Music/Sub/b.mp3"_s, content + appended);
    if (removed)
        QVERIFY(QFile::remove(second));

    ProgressLog log;
    const QList<Group> groups = DuplicateFinder::findDuplicates(files, log.callback());
    QCOMPARE(log.calls, (QList<QPair<int, int>> { { 1, 5 }, { 2, 5 }, { 3, 5 }, { 4, 5 }, { 5, 5 } }));
    QCOMPARE(groups.size(), grouped ? 2 : 1);
    QCOMPARE(groups.last().keeper, others[0]);
    if (grouped) {
        QCOMPARE(groups[0].keeper, first);
        QCOMPARE(groups[0].duplicates, QStringList { second });
        QCOMPARE(groups[0].fileSize, qint64(content.size()));
    }
}

void TestDuplicateFinder::threeOfOneSizeTwoIdentical()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString a = TestTree::copyFixture(mp3Fixture, dir.path(), u"Music/a.mp3"_s);
    const QString changed = TestTree::write(dir.path(), u"Music/b.mp3"_s, oneByteChanged(mp3Fixture));
    const QString c = TestTree::copyFixture(mp3Fixture, dir.path(), u"Music/Sub/c.mp3"_s);
    const QString other = TestTree::copyFixture(flacFixture, dir.path(), u"Music/d.flac"_s);

    ProgressLog log;
    const QList<Group> groups = DuplicateFinder::findDuplicates(listed({ a, changed, other, c }), log.callback());
    QCOMPARE(log.calls, (QList<QPair<int, int>> { { 1, 3 }, { 2, 3 }, { 3, 3 } }));
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups[0].keeper, a);
    QCOMPARE(groups[0].duplicates, QStringList { c });
}

void TestDuplicateFinder::filesOfOneSize_data()
{
    // One letter per file, in list order, for its content (see variant): the files of one letter
    // are one group, a letter that occurs once is no copy of anything.
    QTest::addColumn<QString>("letters");

    QTest::newRow("all the same") << u"AAAA"_s;
    QTest::newRow("first byte of the first file differs") << u"DAA"_s;
    QTest::newRow("middle byte of the first file differs") << u"BAA"_s;
    QTest::newRow("middle byte of a file in the middle differs") << u"ABA"_s;
    QTest::newRow("last byte of the last file differs") << u"AAE"_s;
    QTest::newRow("five files, one differs in the middle") << u"AAABA"_s;
    QTest::newRow("first byte past the first 64 KiB differs") << u"AGA"_s;
    QTest::newRow("last byte before the last 64 KiB differs") << u"AAH"_s;
    QTest::newRow("two sets that part in the middle") << u"BAAB"_s;
    QTest::newRow("three sets that part in the middle, interleaved") << u"ABCCBA"_s;
    QTest::newRow("all differ in the middle") << u"ABC"_s;
    QTest::newRow("each end of a set differs") << u"DAEA"_s;
    // More files than are read side by side at once: files of one content in different turns
    // are found again, the set that leads one turn parts from the other in the next, and a file
    // alone in its turn still has its copy in another.
    QString many;
    for (int i = 0; i < 40; ++i)
        many += i == 5 || i == 33 ? u'C' : (i < 20) == (i % 2 == 0) ? u'A' : u'B';
    QTest::newRow("forty files in three sets") << many;
}

void TestDuplicateFinder::filesOfOneSize()
{
    QFETCH(QString, letters);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList paths = writeVariants(dir.path(), letters);
    QMap<QChar, QStringList> byContent;
    for (qsizetype i = 0; i < letters.size(); ++i)
        byContent[letters[i]] << paths[i];
    QList<QStringList> expected;
    for (const QStringList& same : std::as_const(byContent)) {
        if (same.size() > 1)
            expected << same;
    }
    std::sort(expected.begin(), expected.end());

    ProgressLog log;
    const QList<Group> groups = DuplicateFinder::findDuplicates(listed(paths), log.callback());
    QCOMPARE(log.calls, announcements(int(letters.size())));
    QCOMPARE(members(groups), expected);
    for (const Group& group : groups) {
        QCOMPARE(group.fileSize, qint64(variantSize));
        QCOMPARE(group.contentSize, qint64(variantSize));
    }
}

void TestDuplicateFinder::copiesAreReadInFullOnce()
{
    // Five copies and a file that differs from them in its middle: each copy is read once for
    // its digest and the comparison, beside its ends before that.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList paths = writeVariants(dir.path(), u"AABAAA"_s);
    OpenWatch watch({});
    QList<Group> groups;
    {
        const FileServices::SystemCallsOverride counted(watch.calls());
        groups = DuplicateFinder::findDuplicates(listed(paths), {});
    }
    QCOMPARE(members(groups), (QList<QStringList> { { paths[0], paths[1], paths[3], paths[4], paths[5] } }));
    for (const QString& path : { paths[0], paths[1], paths[3], paths[4], paths[5] }) {
        QVERIFY2(watch.bytesRead(path) >= variantSize, qPrintable(path));
        QVERIFY2(watch.bytesRead(path) <= variantSize + 2 * 64 * 1024, qPrintable(path));
    }
}

void TestDuplicateFinder::changedBetweenPasses_data()
{
    // Four copies; one of them changes after its ends were read and before it is read in full.
    QTest::addColumn<int>("changed"); // its place in the list
    QTest::addColumn<int>("how"); // a TestTree::Change, or -1: removed

    for (int changed : { 0, 2 }) {
        const QByteArray place = changed == 0 ? "the first file " : "a later file ";
        QTest::newRow(place + "removed") << changed << -1;
        QTest::newRow(place + "rewritten at the same size") << changed << int(TestTree::Change::rewritten);
        QTest::newRow(place + "grown") << changed << int(TestTree::Change::grown);
        QTest::newRow(place + "replaced") << changed << int(TestTree::Change::replaced);
    }
}

void TestDuplicateFinder::changedBetweenPasses()
{
    QFETCH(int, changed);
    QFETCH(int, how);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList paths = writeVariants(dir.path(), u"AAAA"_s);
    const QList<AudioFile> files = listed(paths);
    OpenWatch watch([&](const QString& path, int opened) {
        if (path != paths[changed] || opened != 2)
            return;
        if (how < 0)
            QFile::remove(path);
        else
            TestTree::change(path, TestTree::Change(how));
    });
    ProgressLog log;
    QList<Group> groups;
    {
        const FileServices::SystemCallsOverride changing(watch.calls());
        groups = DuplicateFinder::findDuplicates(files, log.callback());
    }
    QCOMPARE(log.calls, announcements(4));
    QStringList unchanged = paths;
    unchanged.removeAt(changed);
    QCOMPARE(members(groups), QList<QStringList> { unchanged });
    QCOMPARE(groups[0].keeperIdentity, files[changed == 0 ? 1 : 0].identity);
}

void TestDuplicateFinder::locatedContents_data()
{
    // Each file is written from its parts, in order: "tN" is N bytes of tag data of its own, a
    // letter is that content (see variant), and "A<" and "A>" are the two halves of A, cut in an
    // odd place. The locator names the runs of the letters; a file whose parts start with "!"
    // gets a run past its end instead, and one that starts with "-" gets no runs.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("locatedGroups"); // the files of each group by their places
    QTest::addColumn<QStringList>("wholeGroups"); // the same without the locator

    QTest::newRow("same content, other tags and sizes")
        << QStringList { u"t100 A t7"_s, u"t3001 A"_s } << QStringList { u"0 1"_s } << QStringList {};
    QTest::newRow("same content, tags of the same size")
        << QStringList { u"t100 A t7"_s, u"t100 A t7"_s } << QStringList { u"0 1"_s } << QStringList {};
    QTest::newRow("contents differ in the middle, same tags")
        << QStringList { u"t100 A"_s, u"t100 B"_s } << QStringList {} << QStringList {};
    QTest::newRow("content in two runs") << QStringList { u"t10 A< t99 A>"_s, u"A"_s, u"t1 A t1"_s }
                                         << QStringList { u"0 1 2"_s } << QStringList {};
    QTest::newRow("three with tags, one differs in the middle")
        << QStringList { u"t10 A"_s, u"t20 B"_s, u"t30 A t5"_s } << QStringList { u"0 2"_s } << QStringList {};
    QTest::newRow("the whole file against the content of another")
        << QStringList { u"A"_s, u"t50 A"_s } << QStringList { u"0 1"_s } << QStringList {};
    QTest::newRow("a run past the end: the whole file counts")
        << QStringList { u"!A"_s, u"t10 A"_s } << QStringList { u"0 1"_s } << QStringList {};
    QTest::newRow("a run past the end: its tags count too")
        << QStringList { u"!t10 A"_s, u"t10 A"_s, u"A"_s } << QStringList { u"1 2"_s } << QStringList {};
    QTest::newRow("no runs: never reported")
        << QStringList { u"-A"_s, u"-A"_s } << QStringList {} << QStringList { u"0 1"_s };
}

void TestDuplicateFinder::locatedContents()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, locatedGroups);
    QFETCH(QStringList, wholeGroups);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    constexpr qsizetype cut = 100'003;
    QStringList paths;
    QHash<QString, FileExtents> runsOf;
    for (qsizetype f = 0; f < files.size(); ++f) {
        QString parts = files[f];
        QByteArray bytes;
        FileExtents runs;
        const bool outside = parts.startsWith(u'!');
        const bool none = parts.startsWith(u'-');
        if (outside || none)
            parts.remove(0, 1);
        for (const QString& part : parts.split(u' ')) {
            if (part.startsWith(u't')) {
                bytes += QByteArray(part.mid(1).toInt(), char('a' + f));
                continue;
            }
            const QByteArray content = variant(part[0]);
            const QByteArray piece = part.endsWith(u'<') ? content.left(cut)
                : part.endsWith(u'>')                    ? content.mid(cut)
                                                         : content;
            runs.append({ bytes.size(), piece.size() });
            bytes += piece;
        }
        if (outside)
            runs = { { bytes.size() - 5, 10 } };
        if (none)
            runs.clear();
        paths << TestTree::write(dir.path(), u"f%1.mp3"_s.arg(f), bytes);
        runsOf.insert(paths.last(), runs);
    }
    const auto expected = [&](const QStringList& groups) {
        QList<QStringList> out;
        for (const QString& group : groups) {
            QStringList same;
            for (const QString& place : group.split(u' '))
                same << paths[place.toInt()];
            out << same;
        }
        return out;
    };

    QList<QPair<QString, qint64>> located;
    const DuplicateFinder::ContentLocator locate = [&](const QString& path, qint64 size) {
        located.append({ path, size });
        return runsOf.value(path);
    };
    ProgressLog log;
    const QList<Group> groups = DuplicateFinder::findDuplicates(listed(paths), log.callback(), {}, locate);
    QCOMPARE(members(groups), expected(locatedGroups));
    QList<QPair<QString, qint64>> everyFile;
    for (const QString& path : paths)
        everyFile.append({ path, QFileInfo(path).size() });
    QCOMPARE(located, everyFile);
    for (const Group& group : groups) {
        QCOMPARE(group.fileSize, QFileInfo(group.keeper).size());
        QCOMPARE(group.contentSize, qint64(variantSize));
    }

    const QList<Group> whole = DuplicateFinder::findDuplicates(listed(paths), {});
    QCOMPARE(members(whole), expected(wholeGroups));
    for (const Group& group : whole)
        QCOMPARE(group.contentSize, group.fileSize);
}

void TestDuplicateFinder::unopenableCandidateStillCounted()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList files = {
        TestTree::copyFixture(mp3Fixture, dir.path(), u"a.mp3"_s),
        TestTree::copyFixture(mp3Fixture, dir.path(), u"b.mp3"_s),
        TestTree::copyFixture(mp3Fixture, dir.path(), u"c.mp3"_s),
    };
    // b.mp3 is listed, then gone before the search starts: it cannot be opened at all, and is
    // still announced.
    const QList<AudioFile> scanned = listed(files);
    QVERIFY(QFile::remove(files[1]));
    ProgressLog log;
    const QList<Group> groups = DuplicateFinder::findDuplicates(scanned, log.callback());
    QCOMPARE(log.calls, (QList<QPair<int, int>> { { 1, 3 }, { 2, 3 }, { 3, 3 } }));
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups[0].keeper, files[0]);
    QCOMPARE(groups[0].duplicates, QStringList { files[2] });
}

void TestDuplicateFinder::progressInOrderOverManySizes()
{
    // Files are hashed two at a time; the announcements must still run 1..total in order.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList files;
    const QByteArray audio = fixtureBytes(mp3Fixture);
    for (int size = 0; size < 12; ++size) {
        for (int copy = 0; copy < 3; ++copy)
            files << TestTree::write(
                dir.path(), u"Size %1/Copy %2.mp3"_s.arg(size).arg(copy), audio.left(audio.size() - size));
    }
    ProgressLog log;
    const QList<Group> groups = DuplicateFinder::findDuplicates(listed(files), log.callback());
    QList<QPair<int, int>> expected;
    for (int index = 1; index <= 36; ++index)
        expected.append({ index, 36 });
    QCOMPARE(log.calls, expected);
    QCOMPARE(groups.size(), 12);
    for (const Group& group : groups)
        QCOMPARE(group.duplicates.size(), 2);
}

void TestDuplicateFinder::groupsSortedByKeeper()
{
    // The process runs under LC_ALL=C (see main): numbers by value and case ignored all the same.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList files = {
        TestTree::copyFixture(mp3Fixture, dir.path(), u"Music/Track 10.mp3"_s),
        TestTree::copyFixture(mp3Fixture, dir.path(), u"Music/Track 10 copy.mp3"_s),
        TestTree::copyFixture(flacFixture, dir.path(), u"Music/track 2.flac"_s),
        TestTree::copyFixture(flacFixture, dir.path(), u"Music/track 2 copy.flac"_s),
        TestTree::write(dir.path(), u"Music/Track 3.mp3"_s, oneByteChanged(mp3Fixture)),
        TestTree::write(dir.path(), u"Music/Track 3 again.mp3"_s, oneByteChanged(mp3Fixture)),
    };
    const QList<Group> groups = DuplicateFinder::findDuplicates(listed(files), {});
    QStringList keepers;
    for (const Group& group : groups)
        keepers << QDir(dir.path()).relativeFilePath(group.keeper);
    QCOMPARE(keepers, (QStringList { u"Music/track 2.flac"_s, u"Music/Track 3.mp3"_s, u"Music/Track 10.mp3"_s }));
}

void TestDuplicateFinder::groupsAreFresh()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList files = {
        TestTree::copyFixture(mp3Fixture, dir.path(), u"a.mp3"_s),
        TestTree::copyFixture(mp3Fixture, dir.path(), u"b.mp3"_s),
        TestTree::copyFixture(flacFixture, dir.path(), u"c.flac"_s),
        TestTree::copyFixture(flacFixture, dir.path(), u"d.flac"_s),
    };
    const QList<Group> first = DuplicateFinder::findDuplicates(listed(files), {});
    const QList<Group> second = DuplicateFinder::findDuplicates(listed(files), {});
    QCOMPARE(first.size(), 2);
    QCOMPARE(second.size(), 2);
    QSet<QUuid> ids;
    for (const Group& group : first + second)
        ids.insert(group.id);
    QCOMPARE(ids.size(), 4);
}

void TestDuplicateFinder::linkAndTargetNeverGrouped()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = TestTree::copyFixture(mp3Fixture, dir.path(), u"Music/a.mp3"_s);
    const QString fileLink = QDir(dir.path()).filePath(u"Music/link.mp3"_s);
    QVERIFY(QFile::link(target, fileLink));
    QVERIFY(QFile::link(QDir(dir.path()).filePath(u"Music"_s), QDir(dir.path()).filePath(u"Music/Loop"_s)));

    QVERIFY(DuplicateFinder::findDuplicates(audioFiles(dir.path()), {}).isEmpty());
}

void TestDuplicateFinder::oneFileUnderTwoNames_data()
{
    // Names in list order; "=" gives a name to the file of the name before it (a hard link).
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("keeper");
    QTest::addColumn<QStringList>("duplicates");

    QTest::newRow("two names of one file") << QStringList { u"a.mp3"_s, u"=b.mp3"_s } << QString() << QStringList();
    QTest::newRow("two names and a real copy")
        << QStringList { u"a.mp3"_s, u"=b.mp3"_s, u"Sub/c.mp3"_s } << u"a.mp3"_s << QStringList { u"Sub/c.mp3"_s };
    // The first name in list order stands for the file, even when a later name would keep.
    QTest::newRow("the first name counts") << QStringList { u"Copies/long.mp3"_s, u"=k.mp3"_s, u"Sub/c.mp3"_s }
                                           << u"Sub/c.mp3"_s << QStringList { u"Copies/long.mp3"_s };
}

void TestDuplicateFinder::oneFileUnderTwoNames()
{
    QFETCH(QStringList, names);
    QFETCH(QString, keeper);
    QFETCH(QStringList, duplicates);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList paths;
    for (const QString& name : names) {
        if (name.startsWith(u'=')) {
            paths << dir.filePath(name.mid(1));
            QCOMPARE(::link(QFile::encodeName(paths.at(paths.size() - 2)).constData(),
                         QFile::encodeName(paths.last()).constData()),
                0);
        } else {
            paths << TestTree::copyFixture(mp3Fixture, dir.path(), name);
        }
    }
    const QList<AudioFile> files = listed(paths);
    ProgressLog log;
    const QList<Group> groups = DuplicateFinder::findDuplicates(files, log.callback());
    // Only the files that are read count as candidates.
    QCOMPARE(log.calls.size(), keeper.isEmpty() ? 0 : 2);
    if (keeper.isEmpty()) {
        QCOMPARE(groups.size(), 0);
        return;
    }
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups[0].keeper, dir.filePath(keeper));
    QCOMPARE(groups[0].duplicates, absolute(dir.path(), duplicates));
}

void TestDuplicateFinder::identitiesAreTheListings()
{
    // The groups carry what the listing saw, not what the files say later.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QList<AudioFile> files = listed({
        TestTree::copyFixture(mp3Fixture, dir.path(), u"a.mp3"_s),
        TestTree::copyFixture(mp3Fixture, dir.path(), u"Sub/b.mp3"_s),
        TestTree::copyFixture(mp3Fixture, dir.path(), u"Sub/cc.mp3"_s),
    });
    for (qsizetype i = 0; i < files.size(); ++i)
        files[i].identity.modifiedNs = 1000 + i;
    const QList<Group> groups = DuplicateFinder::findDuplicates(files, {});
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups[0].keeperIdentity, files[0].identity);
    QCOMPARE(groups[0].duplicateIdentities, (QList<FileIdentity> { files[1].identity, files[2].identity }));
}

void TestDuplicateFinder::listedPathsQueriedWhenSearched()
{
    // A listing knows paths only. What became of each path since is what counts: a path that is
    // now a link or gone is passed over, and each group carries the identities seen then.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList paths = {
        TestTree::copyFixture(mp3Fixture, dir.path(), u"a.mp3"_s),
        TestTree::copyFixture(mp3Fixture, dir.path(), u"b.mp3"_s),
        TestTree::copyFixture(mp3Fixture, dir.path(), u"c.mp3"_s),
        TestTree::copyFixture(mp3Fixture, dir.path(), u"d.mp3"_s),
    };
    QCOMPARE(audioFiles(dir.path()), paths);
    QVERIFY(QFile::remove(paths[1]));
    QVERIFY(QFile::link(paths[0], paths[1]));
    QVERIFY(QFile::remove(paths[2]));

    ProgressLog log;
    const QList<Group> groups = DuplicateFinder::findDuplicates(paths, log.callback());
    QCOMPARE(log.calls, (QList<QPair<int, int>> { { 1, 2 }, { 2, 2 } }));
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups[0].keeper, paths[0]);
    QCOMPARE(groups[0].duplicates, QStringList { paths[3] });
    QCOMPARE(std::optional<FileIdentity>(groups[0].keeperIdentity), FileServices::identityOf(paths[0]));
    QCOMPARE(groups[0].duplicateIdentities, (QList<FileIdentity> { *FileServices::identityOf(paths[3]) }));
}

void TestDuplicateFinder::trashMovesIntoHomeTrash()
{
    // The test runs with a private HOME and XDG_DATA_HOME; the tree lives on the same file system.
    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QVERIFY(dir.isValid());
    const QString keeper = TestTree::copyFixture(mp3Fixture, dir.path(), u"a.mp3"_s);
    const QString copy = TestTree::copyFixture(mp3Fixture, dir.path(), u"Sub/a copy.mp3"_s);

    const DuplicateFinder::TrashResult result = DuplicateFinder::trash({ copy });
    QCOMPARE(result.count, 1);
    QVERIFY(result.failures.isEmpty());
    QVERIFY(!QFileInfo::exists(copy));
    QVERIFY(QFileInfo::exists(keeper));

    const QString trash = QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(u"Trash"_s);
    QFile trashed(trash + u"/files/a copy.mp3"_s);
    QVERIFY(trashed.open(QIODevice::ReadOnly));
    QCOMPARE(trashed.readAll(), fixtureBytes(mp3Fixture));
    QFile info(trash + u"/info/a copy.mp3.trashinfo"_s);
    QVERIFY(info.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(info.readAll());
    QVERIFY(text.startsWith(u"[Trash Info]\n"));
    const QString encoded = QString::fromUtf8(QUrl::toPercentEncoding(copy, "/"));
    QVERIFY2(text.contains(u"\nPath="_s + encoded + u"\n"_s), qPrintable(text));
    QVERIFY(text.contains(u"\nDeletionDate="));
}

void TestDuplicateFinder::trashReportsVanishedFile()
{
    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QVERIFY(dir.isValid());
    const QString first = TestTree::copyFixture(mp3Fixture, dir.path(), u"one.mp3"_s);
    const QString gone = TestTree::copyFixture(mp3Fixture, dir.path(), u"gone.mp3"_s);
    const QString last = TestTree::copyFixture(mp3Fixture, dir.path(), u"three.mp3"_s);
    QVERIFY(QFile::remove(gone));

    const DuplicateFinder::TrashResult result = DuplicateFinder::trash({ first, gone, last });
    QCOMPARE(result.count, 2);
    QCOMPARE(result.failures.size(), 1);
    QVERIFY2(result.failures[0].startsWith(u"gone.mp3: "), qPrintable(result.failures[0]));
    QVERIFY(result.failures[0].size() > int(qstrlen("gone.mp3: ")));
    QVERIFY(!QFileInfo::exists(first));
    QVERIFY(!QFileInfo::exists(last));
}

void TestDuplicateFinder::trashEmptyList()
{
    const DuplicateFinder::TrashResult result = DuplicateFinder::trash({});
    QCOMPARE(result.count, 0);
    QVERIFY(result.failures.isEmpty());
}

void TestDuplicateFinder::stopEndsTheSearch_data()
{
    QTest::addColumn<int>("stopAt"); // the candidate whose announcement raises the stop; 0: raised before
    QTest::newRow("before the search") << 0;
    QTest::newRow("at the first candidate") << 1;
    QTest::newRow("at the fourth of six") << 4;
}

void TestDuplicateFinder::stopEndsTheSearch()
{
    QFETCH(int, stopAt);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList files;
    for (const QString& name : { u"a"_s, u"b"_s, u"c"_s }) {
        files << TestTree::copyFixture(mp3Fixture, dir.path(), name + u".mp3"_s);
        files << TestTree::copyFixture(flacFixture, dir.path(), name + u".flac"_s);
    }
    QCOMPARE(DuplicateFinder::findDuplicates(listed(files), {}).size(), 2);

    const StopToken stop = StopToken::create();
    if (stopAt == 0)
        stop.requestStop();
    QList<int> announced;
    const QList<Group> groups = DuplicateFinder::findDuplicates(
        listed(files),
        [&](int index, int) {
            announced << index;
            if (index == stopAt)
                stop.requestStop();
        },
        stop);
    QVERIFY(groups.isEmpty());
    QCOMPARE(announced.size(), stopAt); // no candidate is taken up after the stop
}

void TestDuplicateFinder::bytesFollowTheReading_data()
{
    QTest::addColumn<QString>("letters"); // the candidates, as variants
    QTest::addColumn<bool>("loneSize"); // one more file, of a size no other has
    QTest::addColumn<bool>("readWithin"); // the count moves within the files' contents
    QTest::newRow("two copies") << u"AA"_s << false << true;
    QTest::newRow("two that part in the middle") << u"AB"_s << false << true;
    QTest::newRow("two that differ at the first byte") << u"AD"_s << false << false;
    QTest::newRow("two copies and one that parts") << u"AAC"_s << false << true;
    QTest::newRow("a file of its own size is no candidate") << u"AA"_s << true << true;
}

void TestDuplicateFinder::bytesFollowTheReading()
{
    QFETCH(QString, letters);
    QFETCH(bool, loneSize);
    QFETCH(bool, readWithin);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList paths = writeVariants(dir.path(), letters);
    if (loneSize)
        paths << TestTree::write(dir.path(), u"Music/lone.mp3"_s, QByteArray(1000, 'x'));

    QList<QPair<qint64, qint64>> calls;
    const DuplicateFinder::ByteProgress bytes = [&calls](qint64 done, qint64 total) { calls.append({ done, total }); };
    DuplicateFinder::findDuplicates(listed(paths), {}, {}, {}, bytes);

    // Every candidate's content counts once, read or passed over; the count only rises and ends
    // at the total.
    const qint64 total = variantSize * letters.size();
    QVERIFY(!calls.isEmpty());
    for (qsizetype i = 0; i < calls.size(); ++i) {
        QCOMPARE(calls.at(i).second, total);
        QVERIFY(calls.at(i).first > (i > 0 ? calls.at(i - 1).first : 0));
    }
    QCOMPARE(calls.last().first, total);
    // Within a content: a count that is no whole number of contents.
    const bool within = std::any_of(
        calls.cbegin(), calls.cend(), [](const QPair<qint64, qint64>& call) { return call.first % variantSize != 0; });
    QCOMPARE(within, readWithin);
}

void TestDuplicateFinder::stopInTheMiddleOfAFile()
{
    // Two identical files of 10 GB that take no room: hashing them takes seconds, and the stop
    // comes a moment after the first one is taken up.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList files;
    for (const QString& name : { u"a.mp3"_s, u"b.mp3"_s }) {
        files << dir.filePath(name);
        QFile file(files.last());
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(10) << 30));
    }
    const StopToken stop = StopToken::create();
    std::thread raiser;
    QElapsedTimer clock;
    const QList<Group> groups = DuplicateFinder::findDuplicates(
        listed(files),
        [&](int index, int) {
            if (index == 1) {
                clock.start();
                raiser = std::thread([stop] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    stop.requestStop();
                });
            }
        },
        stop);
    const qint64 elapsed = clock.elapsed();
    raiser.join();
    QVERIFY(groups.isEmpty());
    // Reading both files to the end takes several seconds even on the fastest disks and cores.
    QVERIFY2(elapsed < 2000, qPrintable(QString::number(elapsed)));
}

int main(int argc, char** argv)
{
    // The ordering must hold under the C locale, which CI uses.
    qputenv("LC_ALL", "C");
    QCoreApplication app(argc, argv);
    TestDuplicateFinder test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_duplicatefinder.moc"
