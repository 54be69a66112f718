#include "model/fileservices.h"
#include "model/posixsupport.h"
#include "support/testtree.h"
#include "workflows/duplicatesviewmodel.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <sys/stat.h>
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

// Rewrites the file in place with new bytes of the same size and moves its time on, or puts a
// new file in its place.
void change(const QByteArray& path, const QByteArray& content, bool replace)
{
    if (replace) {
        const qsizetype slash = path.lastIndexOf('/');
        writeRaw(path.left(slash), "new", content);
        QCOMPARE(::rename((path.left(slash) + "/new").constData(), path.constData()), 0);
        return;
    }
    struct stat before;
    QCOMPARE(::stat(path.constData(), &before), 0);
    QCOMPARE(qint64(content.size()), qint64(before.st_size));
    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, content.constData(), size_t(content.size())), ssize_t(content.size()));
    // A clock tick may not have passed since the scan; the time moves on as it would later.
    struct timespec times[2] = { before.st_atim, before.st_mtim };
    times[1].tv_sec += 2;
    QCOMPARE(::futimens(fd, times), 0);
    ::close(fd);
}

} // namespace

// Faults of real disks around finding and trashing copies: names that are not UTF-8, one file
// under two names, and files changed between the scan and the confirmation. After each, every
// byte under the folder is accounted for.
class TestDuplicatesFaults : public QObject {
    Q_OBJECT

private slots:
    void faults_data();
    void faults();
};

void TestDuplicatesFaults::faults_data()
{
    QTest::addColumn<QByteArrayList>("tree");
    QTest::addColumn<int>("groups");
    QTest::addColumn<QByteArray>("changed"); // a name changed after the scan, or empty
    QTest::addColumn<QByteArray>("newContent");
    QTest::addColumn<bool>("replaced"); // a new file in its place rather than rewritten
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("failures");
    QTest::addColumn<Counts>("after"); // the contents under the folder after the confirmation

    const QByteArray a = track('a');
    const QByteArray b = track('b');

    QTest::newRow("non-UTF-8 name beside its U+FFFD twin")
        << QByteArrayList { "Beyonc\xE9 - Halo.mp3=" + a, "Beyonc\xEF\xBF\xBD - Halo.mp3=" + b } << 0 << QByteArray()
        << QByteArray() << false << QString() << QStringList() << Counts { { a, 1 }, { b, 1 } };
    QTest::newRow("copies under non-UTF-8 names, one trashed")
        << QByteArrayList { "Caf\xE9/a.mp3=" + a, "Caf\xE9/Sub/\xFF.mp3=" + a } << 1 << QByteArray() << QByteArray()
        << false << u"Moved 1 duplicate file to the Trash. One copy of each track was kept in place."_s << QStringList()
        << Counts { { a, 1 } };
    QTest::newRow("a hard link is not a copy")
        << QByteArrayList { "a.mp3=" + a, "b.mp3@a.mp3" } << 0 << QByteArray() << QByteArray() << false << QString()
        << QStringList() << Counts { { a, 2 } };
    QTest::newRow("a hard link beside a real copy")
        << QByteArrayList { "a.mp3=" + a, "b.mp3@a.mp3", "Sub/c.mp3=" + a } << 1 << QByteArray() << QByteArray()
        << false << u"Moved 1 duplicate file to the Trash. One copy of each track was kept in place."_s << QStringList()
        << Counts { { a, 2 } };
    QTest::newRow("keeper rewritten at the same size")
        << QByteArrayList { "a.mp3=" + a, "Sub/a.mp3=" + a } << 1 << QByteArray("a.mp3") << b << false
        << u"Moved 0 to Trash, 1 failed."_s << QStringList { u"a.mp3: the kept copy changed since the scan"_s }
        << Counts { { a, 1 }, { b, 1 } };
    QTest::newRow("copy rewritten at the same size")
        << QByteArrayList { "a.mp3=" + a, "Sub/a.mp3=" + a } << 1 << QByteArray("Sub/a.mp3") << b << false
        << u"Moved 0 to Trash, 1 failed."_s << QStringList { u"a.mp3: changed since the scan"_s }
        << Counts { { a, 1 }, { b, 1 } };
    QTest::newRow("keeper replaced by a small file")
        << QByteArrayList { "a.mp3=" + a, "Sub/b.mp3=" + a, "Sub/c.mp3=" + a, "Sub/d.mp3=" + a } << 1
        << QByteArray("a.mp3") << QByteArray("12345") << true << u"Moved 0 to Trash, 3 failed."_s
        << QStringList { u"b.mp3: the kept copy changed since the scan"_s,
               u"c.mp3: the kept copy changed since the scan"_s, u"d.mp3: the kept copy changed since the scan"_s }
        << Counts { { "12345", 1 }, { a, 3 } };
    QTest::newRow("non-UTF-8 copy replaced, named with U+FFFD")
        << QByteArrayList { "a.mp3=" + a, "Sub/\xE9.mp3=" + a } << 1 << QByteArray("Sub/\xE9.mp3") << b << true
        << u"Moved 0 to Trash, 1 failed."_s << QStringList { u"\uFFFD.mp3: changed since the scan"_s }
        << Counts { { a, 1 }, { b, 1 } };
}

void TestDuplicatesFaults::faults()
{
    QFETCH(QByteArrayList, tree);
    QFETCH(int, groups);
    QFETCH(QByteArray, changed);
    QFETCH(QByteArray, newContent);
    QFETCH(bool, replaced);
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
        change(root + '/' + changed, newContent, replaced);
    model.trashSelected();
    QCOMPARE(model.resultMessage(), message);
    QCOMPARE(model.failures(), failures);
    QCOMPARE(TestTree::contentCounts(dir.path()), after);
}

QTEST_GUILESS_MAIN(TestDuplicatesFaults)
#include "tst_duplicatesfaults.moc"
