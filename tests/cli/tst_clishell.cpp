#include "helpers/clirun.h"
#include "model/bytecount.h"
#include "model/textdecoding.h"
#include "support/bindfsmount.h"
#include "support/testtree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// How the command line fits into a shell: names that would break a line,
// paths that are not UTF-8 in JSON, what the Trash really frees and where it is, and counts.
class TestCliShell : public QObject {
    Q_OBJECT

private slots:
    void homeTrashThatCannotBeUsed_data();
    void homeTrashThatCannotBeUsed();
    void volumeTrashIsNamed();
    void reclaimableCountsWhatTrashingFrees_data();
    void reclaimableCountsWhatTrashingFrees();
    void namesThatBreakLinesAreQuoted_data();
    void namesThatBreakLinesAreQuoted();
    void jsonPathsThatAreNotUtf8_data();
    void jsonPathsThatAreNotUtf8();
    void skippedFilesInJson_data();
    void skippedFilesInJson();
    void countsOfOne_data();
    void countsOfOne();
};

namespace {

QStringList lines(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts);
}

QByteArray fixtureBytes(const QString& name)
{
    QFile file(TestTree::fixturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the fixture %s", qPrintable(name));
    return file.readAll();
}

// Writes bytes to a path given as the file system's bytes, which need not be UTF-8.
bool writeBytes(const QByteArray& path, const QByteArray& bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == ssize_t(bytes.size());
    ::close(fd);
    return written;
}

bool existsAsBytes(const QByteArray& path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0;
}

// The path as the JSON output writes one whose bytes are not UTF-8.
QString encodedPath(const QByteArray& bytes)
{
    return u'~' + QString::fromLatin1(bytes.toBase64());
}

// A pair of identical files below root, the copy in Copies/; the size of each.
qint64 writePair(const QString& root)
{
    TestTree::copyFixture(u"tagged.mp3"_s, root, u"A/x.mp3"_s);
    TestTree::copyFixture(u"tagged.mp3"_s, root, u"Copies/x copy.mp3"_s);
    return QFileInfo(root + u"/A/x.mp3"_s).size();
}

// The entries of a snapshot that are not inside a Trash folder.
QMap<QString, QString> outsideTheTrash(QMap<QString, QString> entries)
{
    entries.removeIf([](const auto& entry) { return entry.key().startsWith(u".Trash"_s); });
    return entries;
}

} // namespace

void TestCliShell::homeTrashThatCannotBeUsed_data()
{
    QTest::addColumn<QString>("home"); // "" for the test's own; TMP stands for a temporary folder
    QTest::addColumn<QString>("dataHome"); // "" for the test's own
    QTest::addColumn<QString>("blocked"); // the path the failure names
    QTest::addColumn<QString>("reason");

    QTest::newRow("no home folder") << u"TMP/gone"_s << QString() << u"TMP/gone"_s << u"No such file or directory"_s;
    QTest::newRow("a file where the Trash would be")
        << QString() << u"TMP/file/share"_s << u"TMP/file/share/Trash"_s << u"Not a directory"_s;
}

// When the home Trash cannot be made, nothing moves, and each failure line says that the home
// Trash cannot be used and why, rather than GIO's bare "No such file or directory".
void TestCliShell::homeTrashThatCannotBeUsed()
{
    QFETCH(QString, home);
    QFETCH(QString, dataHome);
    QFETCH(QString, blocked);
    QFETCH(QString, reason);

    // Below the private home, so that the home Trash is the one that would take the copy.
    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    writePair(root);
    QTemporaryDir elsewhere(QDir::home().filePath(u"elsewhere-XXXXXX"_s));
    QVERIFY(elsewhere.isValid());
    TestTree::write(elsewhere.path(), u"file"_s, "not a folder");
    const auto fill = [&](QString text) { return text.replace(u"TMP"_s, elsewhere.path()); };
    QProcessEnvironment environment = CliRun::environment();
    if (!home.isEmpty())
        environment.insert(u"HOME"_s, fill(home));
    if (!dataHome.isEmpty())
        environment.insert(u"XDG_DATA_HOME"_s, fill(dataHome));
    const auto before = CliRun::snapshot(root);
    const QStringList trashed = CliRun::trashedNames();

    const CliRun::Result run = CliRun::run({ u"duplicates"_s, root, u"--apply"_s }, environment);
    QCOMPARE(run.status, 1);
    QVERIFY2(lines(run.out).contains(u"Moved 0 to Trash, 1 failed."_s), run.out.constData());
    QCOMPARE(lines(run.err),
        QStringList { u"x copy.mp3: the home Trash cannot be used (%1: %2)"_s.arg(fill(blocked), reason) });
    QCOMPARE(CliRun::snapshot(root), before);
    QCOMPARE(CliRun::trashedNames(), trashed);
}

// Copies on another file system go to that volume's own Trash, as the desktop puts them there;
// the result names it, and undo brings the copy back from it. The volume is a FUSE view (bindfs)
// of a folder, mounted below the home folder: GIO refuses the Trash on a tmpfs.
void TestCliShell::volumeTrashIsNamed()
{
    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QVERIFY(dir.isValid());
    const QString disk = dir.path() + u"/Disk"_s;
    const QString volume = dir.path() + u"/Volume"_s;
    writePair(disk);
    const BindfsMount mount(disk, volume);
    if (!mount.isMounted())
        QSKIP(qPrintable(mount.whyNot() + u": no second file system to trash on"_s));
    const auto before = CliRun::snapshot(volume);
    const QStringList homeTrash = CliRun::trashedNames();
    const QString volumeTrash = volume + u"/.Trash-"_s + QString::number(::getuid());

    for (const bool json : { false, true }) {
        QStringList arguments { u"duplicates"_s, volume, u"--apply"_s };
        if (json)
            arguments << u"--json"_s;
        const CliRun::Result run = CliRun::run(arguments);
        QVERIFY2(run.status == 0, run.err.constData());
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        const QString message
            = u"Moved 1 duplicate file to the Trash. One copy of each track was kept in place. The copies on %1 went "
              u"to its own Trash, %2, not to the home Trash."_s.arg(volume, volumeTrash);
        if (json)
            QCOMPARE(run.json().value(u"result"_s).toObject().value(u"message"_s).toString(), message);
        else
            QVERIFY2(lines(run.out).contains(message), run.out.constData());
        QCOMPARE(QDir(volumeTrash + u"/files"_s).entryList(QDir::Files), QStringList { u"x copy.mp3"_s });
        QCOMPARE(CliRun::trashedNames(), homeTrash);

        const CliRun::Result undone = CliRun::run({ u"undo"_s });
        QVERIFY2(undone.status == 0, undone.err.constData());
        QCOMPARE(outsideTheTrash(CliRun::snapshot(volume)), before);
    }
}

void TestCliShell::reclaimableCountsWhatTrashingFrees_data()
{
    QTest::addColumn<QStringList>("links"); // "existing=new" hard links made below the test folder
    QTest::addColumn<bool>("frees"); // whether trashing the copy frees its bytes

    QTest::newRow("a copy of its own") << QStringList {} << true;
    QTest::newRow("the copy has a name outside the folder")
        << QStringList { u"Music/Copies/x copy.mp3=Snapshot/x copy.mp3"_s } << false;
    QTest::newRow("a cp -al snapshot inside the folder") << QStringList { u"Music/A/x.mp3=Music/Snapshot/A/x.mp3"_s,
        u"Music/Copies/x copy.mp3=Music/Snapshot/Copies/x copy.mp3"_s }
                                                         << false;
    QTest::newRow("only the kept file has another name") << QStringList { u"Music/A/x.mp3=Snapshot/A/x.mp3"_s } << true;
}

// The reclaimable bytes count a file once, and not at all while it keeps a name that does not go:
// a hard link, as in a cp -al snapshot, keeps the bytes on the disk.
void TestCliShell::reclaimableCountsWhatTrashingFrees()
{
    QFETCH(QStringList, links);
    QFETCH(bool, frees);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString music = dir.path() + u"/Music"_s;
    const qint64 size = writePair(music);
    for (const QString& link : std::as_const(links)) {
        const QStringList names = link.split(u'=');
        const QString target = dir.path() + u'/' + names.at(1);
        QVERIFY(QDir().mkpath(QFileInfo(target).path()));
        QCOMPARE(::link(QFile::encodeName(dir.path() + u'/' + names.at(0)).constData(),
                     QFile::encodeName(target).constData()),
            0);
    }
    const qint64 freed = frees ? size : 0;

    const CliRun::Result json = CliRun::run({ u"duplicates"_s, music, u"--json"_s });
    QCOMPARE(json.status, 0);
    const QJsonObject document = json.json();
    QCOMPARE(document.value(u"duplicates"_s).toInt(), 1);
    QCOMPARE(document.value(u"reclaimableBytes"_s).toInteger(-1), freed);

    const CliRun::Result text = CliRun::run({ u"duplicates"_s, music });
    QCOMPARE(text.status, 0);
    QVERIFY2(lines(text.out).contains(u"1 duplicate file in 1 group · %1 reclaimable"_s.arg(formattedByteCount(freed))),
        text.out.constData());
}

void TestCliShell::namesThatBreakLinesAreQuoted_data()
{
    QTest::addColumn<QByteArray>("name"); // the file's name as bytes
    QTest::addColumn<QString>("shown"); // as ls --quoting-style=shell-escape shows it

    QTest::newRow("a new line") << QByteArray("a\nb.mp3") << u"'a'$'\\n''b.mp3'"_s;
    QTest::newRow("a new line first") << QByteArray("\nb.mp3") << u"''$'\\n''b.mp3'"_s;
    QTest::newRow("two new lines") << QByteArray("a\n\nb.mp3") << u"'a'$'\\n\\n''b.mp3'"_s;
    QTest::newRow("a carriage return") << QByteArray("a\rb.mp3") << u"'a'$'\\r''b.mp3'"_s;
    QTest::newRow("a tab") << QByteArray("a\tb.mp3") << u"'a'$'\\t''b.mp3'"_s;
    QTest::newRow("an escape sequence") << QByteArray("a\x1b[31mb.mp3") << u"'a'$'\\033''[31mb.mp3'"_s;
    QTest::newRow("delete") << QByteArray("a\x7f"
                                          "b.mp3")
                            << u"'a'$'\\177''b.mp3'"_s;
    QTest::newRow("a quote and a new line") << QByteArray("it's\nb.mp3") << u"'it'\\''s'$'\\n''b.mp3'"_s;
    QTest::newRow("a quote after a new line") << QByteArray("a\n'b.mp3") << u"'a'$'\\n'\\''b.mp3'"_s;
    QTest::newRow("a line separator") << QByteArray("a\u2028b.mp3") << u"'a'$'\\342\\200\\250''b.mp3'"_s;
    QTest::newRow("a byte that is not UTF-8") << QByteArray("caf\xe9.mp3") << u"'caf'$'\\351''.mp3'"_s;
    QTest::newRow("a space only") << QByteArray("a b.mp3") << u"a b.mp3"_s;
    QTest::newRow("letters only") << QByteArray("Café ok.mp3") << u"Café ok.mp3"_s;
}

// A name with a control character is quoted the way ls quotes it, so that each change of the
// preview stays one line; the same name anywhere else is shown as it is.
void TestCliShell::namesThatBreakLinesAreQuoted()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray root = QFile::encodeName(dir.path());
    QVERIFY(writeBytes(root + '/' + name, fixtureBytes(u"tagged.mp3"_s)));

    // ls itself, in a UTF-8 locale, for a name that needs quoting (ls also quotes a space).
    QProcess ls;
    QProcessEnvironment lsEnvironment = QProcessEnvironment::systemEnvironment();
    lsEnvironment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    ls.setProcessEnvironment(lsEnvironment);
    ls.setWorkingDirectory(dir.path());
    ls.start(u"ls"_s, { u"--quoting-style=shell-escape"_s, u"-1"_s });
    if (shown != QString::fromUtf8(name) && ls.waitForFinished(10000) && ls.exitCode() == 0)
        QCOMPARE(QString::fromUtf8(ls.readAllStandardOutput()).trimmed(), shown);

    const CliRun::Result rename = CliRun::run({ u"rename"_s, dir.path() });
    QCOMPARE(rename.status, 0);
    QCOMPARE(lines(rename.out),
        (QStringList { shown + u" → Tagged Title - Tagged Artist.mp3"_s, u"1 file can be renamed"_s,
            u"0 skipped (no usable metadata or already named correctly)"_s }));

    // In the duplicates preview too, as the copy that goes and as the one that stays.
    QVERIFY(writeBytes(root + "/0.mp3", fixtureBytes(u"tagged.mp3"_s)));
    QVERIFY(writeBytes(root + "/1.mp3", fixtureBytes(u"tagged.mp3"_s)));
    const CliRun::Result duplicates = CliRun::run({ u"duplicates"_s, dir.path() });
    QCOMPARE(duplicates.status, 0);
    const QStringList printed = lines(duplicates.out);
    QVERIFY2(
        printed.contains(u"trash  "_s + shown) || printed.contains(u"keep   "_s + shown), duplicates.out.constData());
    QCOMPARE(printed.size(), 4); // the kept file, two copies and the summary: nothing broken in two
}

void TestCliShell::jsonPathsThatAreNotUtf8_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("rename") << u"rename"_s;
    QTest::newRow("restructure") << u"restructure"_s;
    QTest::newRow("duplicates") << u"duplicates"_s;
}

// A path whose bytes are not UTF-8 is "~" and the base64 of its bytes, as in the journal, and so
// is a relative path that starts with "~"; the document is valid UTF-8 without surrogate escapes,
// and each path decodes to the bytes of an item on disk.
void TestCliShell::jsonPathsThatAreNotUtf8()
{
    QFETCH(QString, command);

    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QVERIFY(dir.isValid());
    const QByteArray root = QFile::encodeName(dir.path()) + "/Mus\xefque";
    QCOMPARE(::mkdir(root.constData(), 0755), 0);
    QCOMPARE(::mkdir((root + "/caf\xe9").constData(), 0755), 0);
    QVERIFY(writeBytes(root + "/caf\xe9/\xe9t\xe9.mp3", fixtureBytes(u"tagged.mp3"_s)));
    QVERIFY(writeBytes(root + "/~copy.mp3", fixtureBytes(u"tagged.mp3"_s)));

    // The root is given as bytes through the shell: $1 is the test folder.
    const CliRun::Result run = CliRun::runWith(u"sh"_s,
        { u"-c"_s, u"exec \"$0\" %1 \"$(printf '%s/Mus\\357que' \"$1\")\" --json --apply"_s.arg(command),
            CliRun::program(), dir.path() });
    QVERIFY2(run.status == 0, run.err.constData());
    QVERIFY(TextDecoding::isUtf8(run.out));
    QVERIFY2(!run.out.contains("\\ud"), run.out.constData());
    const QJsonObject document = run.json();
    QCOMPARE(document.value(u"folder"_s).toString(), encodedPath(root));

    // Every path of the document, decoded, was a file below the root before the command.
    const QStringList expected { encodedPath("caf\xe9/\xe9t\xe9.mp3"), encodedPath("~copy.mp3") };
    QStringList from;
    if (command == u"duplicates"_s) {
        const QJsonObject group = document.value(u"groups"_s).toArray().first().toObject();
        from << group.value(u"keeper"_s).toString()
             << group.value(u"copies"_s).toArray().first().toObject().value(u"from"_s).toString();
    } else {
        for (const QJsonValue& change : document.value(u"changes"_s).toArray())
            from << change.toObject().value(u"from"_s).toString();
    }
    from.sort();
    QStringList sortedExpected = expected;
    sortedExpected.sort();
    QCOMPARE(from, sortedExpected);

    // The history and undo name the folder the same way, and undo brings every file back.
    const QJsonArray batches = CliRun::run({ u"history"_s, u"--json"_s }).json().value(u"batches"_s).toArray();
    QCOMPARE(batches.first().toObject().value(u"folder"_s).toString(), encodedPath(root));
    const CliRun::Result undone = CliRun::run({ u"undo"_s, u"--json"_s });
    QCOMPARE(undone.status, 0);
    QCOMPARE(undone.json().value(u"folder"_s).toString(), encodedPath(root));
    QVERIFY(existsAsBytes(root + "/caf\xe9/\xe9t\xe9.mp3"));
    QVERIFY(existsAsBytes(root + "/~copy.mp3"));
}

void TestCliShell::skippedFilesInJson_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("skipped"); // "path: reason", in the scan's order

    QTest::newRow("rename from tags") << QStringList { u"rename"_s, u"ROOT"_s }
                                      << QStringList {
                                             u"Done/Tagged Title - Tagged Artist.mp3: already named correctly"_s,
                                             u"u.mp3: its tags could not be read or are empty"_s
                                         };
    QTest::newRow("rename from a csv")
        << QStringList { u"rename"_s, u"ROOT"_s, u"--csv"_s, u"ROOT/playlist.csv"_s }
        << QStringList { u"Done/Tagged Title - Tagged Artist.mp3: no row of the playlist matched its name"_s,
               u"In/x.mp3: no row of the playlist matched its name"_s,
               u"Tagged Artist/y.mp3: no row of the playlist matched its name"_s,
               u"u.mp3: no row of the playlist matched its name"_s };
    QTest::newRow("restructure by artist") << QStringList { u"restructure"_s, u"ROOT"_s, u"--by"_s, u"artist"_s }
                                           << QStringList { u"Tagged Artist/y.mp3: already in place"_s,
                                                  u"u.mp3: its tags could not be read or are empty"_s };
}

// The preview's JSON lists each skipped file with why it got no change.
void TestCliShell::skippedFilesInJson()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, skipped);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    TestTree::copyFixture(u"tagged.mp3"_s, root, u"In/x.mp3"_s);
    TestTree::copyFixture(u"tagged.mp3"_s, root, u"Done/Tagged Title - Tagged Artist.mp3"_s);
    TestTree::copyFixture(u"tagged.mp3"_s, root, u"Tagged Artist/y.mp3"_s);
    TestTree::copyFixture(u"untagged.mp3"_s, root, u"u.mp3"_s);
    TestTree::write(root, u"playlist.csv"_s, "Track Name,Artist Name(s)\nSomething Else,Nobody\n");
    for (QString& argument : arguments)
        argument.replace(u"ROOT"_s, root);

    const CliRun::Result run = CliRun::run(arguments << u"--json"_s);
    QCOMPARE(run.status, 0);
    const QJsonObject document = run.json();
    QStringList listed;
    for (const QJsonValue& value : document.value(u"skippedFiles"_s).toArray()) {
        const QJsonObject file = value.toObject();
        listed << file.value(u"path"_s).toString() + u": "_s + file.value(u"reason"_s).toString();
    }
    QCOMPARE(listed, skipped);
    QCOMPARE(document.value(u"skipped"_s).toInt(), int(skipped.size()));
}

void TestCliShell::countsOfOne_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");

    QTest::newRow("rename") << QStringList { u"rename"_s, u"ROOT"_s } << u"1 file can be renamed"_s;
    QTest::newRow("restructure") << QStringList { u"restructure"_s, u"ROOT"_s } << u"1 file will be moved"_s;
    QTest::newRow("rename, applied") << QStringList { u"rename"_s, u"ROOT"_s, u"--apply"_s }
                                     << u"Renamed 1 file. All files stayed in their original folders."_s;
}

// A count of one takes the singular: "1 file", never "1 files".
void TestCliShell::countsOfOne()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TestTree::copyFixture(u"tagged.mp3"_s, dir.path(), u"In/x.mp3"_s);
    for (QString& argument : arguments)
        argument.replace(u"ROOT"_s, dir.path());
    const CliRun::Result run = CliRun::run(arguments);
    QCOMPARE(run.status, 0);
    QVERIFY2(lines(run.out).contains(line), run.out.constData());
    QVERIFY2(!run.out.contains(" 1 files") && !run.out.startsWith("1 files"), run.out.constData());
}

QTEST_GUILESS_MAIN(TestCliShell)
#include "tst_clishell.moc"
