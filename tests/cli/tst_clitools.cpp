/*
 * Runs the real command-line program as a child process and judges it from outside, by exit
 * status, both output streams, its JSON and what is left on disk. A typical case fills a temporary
 * folder, takes a snapshot of it, runs a preview or an --apply, and compares the snapshots; many
 * then run undo and expect the first snapshot back. The table-driven cases write ROOT for a folder
 * that does not exist yet, and the test swaps in the real path per row. The runs of a case share a
 * batch journal and a Trash that nothing here empties, so checks compare with what was there
 * before or look at the newest batches. A bare undo relies on the batch just applied being the
 * newest one not undone, which is why apply and undo follow each other directly.
 */
#include "helpers/clirun.h"
#include "support/testtree.h"
#include "support/tmpfsmount.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The library every case starts from: four tagged files in their own folders (one a copy of
// another), an untagged one, a text file and nested empty folders.
void buildLibrary(const QString& root)
{
    // The expected counts elsewhere rest on this set: 5 audio files, of which 4 have tags and
    // u.mp3 has none, so renaming gives 4 changes and 1 skipped. Adding a file here shifts those
    // numbers. The tagged files share one title and artist, and separate folders keep their new
    // names, such as A/Tagged Title - Tagged Artist.mp3, from colliding.
    TestTree::copyFixture(u"tagged.mp3"_s, root, u"A/x.mp3"_s);
    TestTree::copyFixture(u"tagged.flac"_s, root, u"B/y.flac"_s);
    TestTree::copyFixture(u"tagged.ogg"_s, root, u"C/z.ogg"_s);
    // Byte for byte the same as A/x.mp3, which makes the one duplicate pair of this library. Its
    // longer path matters too: without --keep-in, A/x.mp3 is the one kept.
    TestTree::copyFixture(u"tagged.mp3"_s, root, u"Copies/x copy.mp3"_s);
    TestTree::copyFixture(u"untagged.mp3"_s, root, u"u.mp3"_s);
    TestTree::write(root, u"notes.txt"_s, "not audio");
    // A failed QVERIFY in a helper returns from the helper alone. The failure is recorded, but the
    // calling case goes on with whatever was built so far.
    QVERIFY(QDir(root).mkpath(u"Empty/Inner"_s));
}

// An Exportify export with one row, and a file whose name matches it.
QString buildCsvLibrary(const QString& root)
{
    // Both files come from the untagged fixture, so a name or folder made for them can only come
    // from the playlist. Together with u.mp3 of the other library they are three identical files,
    // which form a second group when both libraries are built in one root.
    TestTree::copyFixture(u"untagged.mp3"_s, root, u"Downloads/blue monday.mp3"_s);
    TestTree::copyFixture(u"untagged.mp3"_s, root, u"Downloads/unknown song.mp3"_s);
    // The quoted field holds two artists, and the cases expect the first alone: "New Order, Other"
    // becomes New Order in both file and folder names. The lower-case file name has to match the
    // row's "Blue Monday" regardless of case.
    return TestTree::write(root, u"playlist.csv"_s,
        "Track URI,Track Name,Artist Name(s),Album Name,Release Date,Tempo\n"
        "spotify:track:1,Blue Monday,\"New Order, Other\",Power Corruption,1983-03-07,130.2\n");
}

// Splits output into lines and drops the blank ones, so "a\n\nb\n" gives a and b. Checks on the
// number of lines therefore count lines with text, and blank lines may come and go unnoticed.
QStringList lines(const QString& text)
{
    return text.split(u'\n', Qt::SkipEmptyParts);
}

// The arguments of a data row, with "ROOT" standing for the library's folder.
QStringList withRoot(QStringList arguments, const QString& root)
{
    // Replaces the word anywhere in an argument, so ROOT/playlist.csv becomes a path below the
    // folder. The list is taken by value, which leaves the fetched row as it was; json still reads
    // the command name from it afterwards, and noJournalNoBatch expands it twice.
    for (QString& argument : arguments)
        argument.replace(u"ROOT"_s, root);
    return arguments;
}

// Runs the program through the shell, so that its arguments and working folder can be bytes that
// are not UTF-8. In the script, $0 is the program and $1 the root.
CliRun::Result runInShell(const QString& script, const QString& root)
{
    // With sh -c, the first argument after the script becomes $0 and the next one $1. The root
    // reaches the script as an ordinary argument, and the script itself appends the bytes that a
    // QString could not carry.
    return CliRun::runWith(u"sh"_s, { u"-c"_s, script, CliRun::program(), root });
}

// Tells whether something is at a path given as raw bytes, which QFile cannot be asked for once
// the name is not valid UTF-8. lstat does not follow links, so a dangling link counts as present;
// every failure of the call, not just a missing file, reads as absent.
bool existsAsBytes(const QByteArray& path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0;
}

// The id of the batch that an --apply run with --json recorded.
QString appliedBatch(const QStringList& arguments)
{
    // Each step of this chain yields an empty value when the one before it is missing, so a failed
    // run or a document without a result ends as an empty id. The exit status is not looked at
    // here, and callers have to check that the id is not empty.
    return CliRun::run(QStringList(arguments) << u"--apply"_s << u"--json"_s)
        .json()
        .value(u"result"_s)
        .toObject()
        .value(u"batch"_s)
        .toString();
}

} // namespace

// QtTest runs the private slots in the order they are declared and calls a slot once per row of
// the slot with the same name plus _data. A case must be declared here to run at all, and a _data
// slot whose name does not match feeds nothing.
class TestCliTools : public QObject {
    Q_OBJECT

private slots:
    void preview_data();
    void preview();
    void applyThenUndo_data();
    void applyThenUndo();
    void undoNamedBatchAndHistory();
    void json_data();
    void json();
    void exitStatus_data();
    void exitStatus();
    void someFailed_data();
    void someFailed();
    void progressOnlyOnATerminal();
    void keepInPriority_data();
    void keepInPriority();
    void audioMatch();
    void folderNameNotUtf8_data();
    void folderNameNotUtf8();
    void unreadableFoldersAreSaid_data();
    void unreadableFoldersAreSaid();
    void cleanUpStaysOnTheRootsFileSystem();
    void bareUndoTakesTheNewestNotUndone();
    void undoThatCannotFinishIsTakenUpAgain();
    void olderBatchIsNotUndoneBeforeTheNewer();
    void noJournalNoBatch_data();
    void noJournalNoBatch();
};

// These rows run against both libraries in one root, which makes 7 audio files: 4 tagged and 3
// untagged. With tags as the source that gives 4 changes and 3 skipped; with the playlist, where
// one file matches, 1 change and 6 skipped.
void TestCliTools::preview_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected"); // lines the output holds, in this order

    QTest::newRow("rename from tags") << QStringList { u"rename"_s, u"ROOT"_s }
                                      << QStringList { u"A/x.mp3 → A/Tagged Title - Tagged Artist.mp3"_s,
                                             u"B/y.flac → B/Tagged Title - Tagged Artist.flac"_s,
                                             u"4 files can be renamed"_s,
                                             u"3 skipped (no usable metadata or already named correctly)"_s };
    // The same file as in the first row with the two parts of its name swapped, so a --format that
    // is ignored would show in the first expected line.
    QTest::newRow("rename, artist first")
        << QStringList { u"rename"_s, u"ROOT"_s, u"--format"_s, u"artist-song"_s }
        << QStringList { u"A/x.mp3 → A/Tagged Artist - Tagged Title.mp3"_s, u"4 files can be renamed"_s };
    QTest::newRow("rename from a csv")
        << QStringList { u"rename"_s, u"ROOT"_s, u"--source"_s, u"csv"_s, u"--csv"_s, u"ROOT/playlist.csv"_s }
        << QStringList { u"Downloads/blue monday.mp3 → Downloads/Blue Monday - New Order.mp3"_s,
               u"1 file can be renamed"_s, u"6 skipped (no row of the playlist matched or already named correctly)"_s };
    // Written as --by=year here and as two arguments in the next row, so that both ways of giving
    // an option its value are covered.
    QTest::newRow("restructure by year") << QStringList { u"restructure"_s, u"ROOT"_s, u"--by=year"_s }
                                         << QStringList { u"A/x.mp3 → 2004/x.mp3"_s, u"B/y.flac → 2004/y.flac"_s,
                                                u"4 files will be moved"_s,
                                                u"3 skipped (missing metadata or already in place)"_s };
    // No --source is given, yet 1 file is expected to move rather than the 4 tagged ones: naming a
    // playlist is enough to make it the source.
    QTest::newRow("restructure from a csv, artist and album")
        << QStringList { u"restructure"_s, u"ROOT"_s, u"--by"_s, u"artist-album"_s, u"--csv"_s, u"ROOT/playlist.csv"_s }
        << QStringList { u"Downloads/blue monday.mp3 → New Order/Power Corruption/blue monday.mp3"_s,
               u"1 file will be moved"_s };
    QTest::newRow("duplicates") << QStringList { u"duplicates"_s, u"ROOT"_s }
                                << QStringList { u"keep   A/x.mp3"_s, u"trash  Copies/x copy.mp3"_s };
    // The same pair as in the row above with the roles exchanged: the preferred folder outranks
    // the shorter path that otherwise decides.
    QTest::newRow("duplicates, keeping the copies under a folder") << QStringList { u"duplicates"_s, u"ROOT"_s,
        u"--keep-in"_s, u"ROOT/Copies"_s } << QStringList { u"keep   Copies/x copy.mp3"_s, u"trash  A/x.mp3"_s };
}

// Without --apply the preview is printed and nothing on disk changes.
void TestCliTools::preview()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    buildLibrary(root);
    buildCsvLibrary(root);
    // The snapshot comes after both libraries are built and before the program starts, so that any
    // difference found later is the program's doing. The Trash is recorded as well, because a file
    // could be taken there without this check naming it.
    const auto before = CliRun::snapshot(root);
    const QStringList trashed = CliRun::trashedNames();

    const CliRun::Result result = CliRun::run(withRoot(arguments, root));
    QCOMPARE(result.status, 0);
    QVERIFY2(result.err.isEmpty(), result.err.constData());
    const QStringList printed = lines(result.outText());
    // Each search starts behind the previous hit. If the first expected line is found at index 0,
    // the second is looked for from index 1, so other lines may stand between them, but a swapped
    // pair fails and one printed line cannot satisfy two expected ones.
    qsizetype from = 0;
    for (const QString& line : expected) {
        const qsizetype at = printed.indexOf(line, from);
        QVERIFY2(at >= 0, qPrintable(u"missing or out of order: "_s + line + u"\n"_s + result.outText()));
        from = at + 1;
    }
    QCOMPARE(CliRun::snapshot(root), before);
    QCOMPARE(CliRun::trashedNames(), trashed);
}

// An empty string in the added or trashed column switches that check off. Removed has no such
// escape: each row names something that has to be gone after the change.
void TestCliTools::applyThenUndo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("added"); // a file that the change makes
    QTest::addColumn<QString>("removed"); // a file or folder that the change takes away
    QTest::addColumn<QString>("trashed"); // the name of the file that goes to the Trash, if any

    QTest::newRow("rename") << QStringList { u"rename"_s, u"ROOT"_s }
                            << u"Renamed 4 files. All files stayed in their original folders."_s
                            << u"C/Tagged Title - Tagged Artist.ogg"_s << u"C/z.ogg"_s << QString();
    QTest::newRow("rename from a csv") << QStringList { u"rename"_s, u"ROOT"_s, u"--csv"_s, u"ROOT/playlist.csv"_s }
                                       << u"Renamed 1 file. All files stayed in their original folders."_s
                                       << u"Downloads/Blue Monday - New Order.mp3"_s << u"Downloads/blue monday.mp3"_s
                                       << QString();
    // The six folders are A, B, C and Copies, which the moves leave empty, and Empty/Inner and
    // Empty, which were empty from the start. The file u.mp3 lies in the root itself and stays
    // there.
    QTest::newRow("restructure") << QStringList { u"restructure"_s, u"ROOT"_s, u"--by"_s, u"artist-album"_s }
                                 << u"Moved 4 files into the new folder structure. Removed 6 empty folders."_s
                                 << u"Tagged Artist/Tagged Album/x copy.mp3"_s << u"Empty/Inner"_s << QString();
    QTest::newRow("duplicates") << QStringList { u"duplicates"_s, u"ROOT"_s }
                                << u"Moved 1 duplicate file to the Trash. One copy of each track was kept in place."_s
                                << QString() << u"Copies/x copy.mp3"_s << u"x copy.mp3"_s;
    // The kept file is now the one in Copies, so the file expected in the Trash is A/x.mp3 under
    // its bare name x.mp3.
    QTest::newRow("duplicates, keeping the copy under a folder")
        << QStringList { u"duplicates"_s, u"ROOT"_s, u"--keep-in"_s, u"ROOT/Copies"_s }
        << u"Moved 1 duplicate file to the Trash. One copy of each track was kept in place."_s << QString()
        << u"A/x.mp3"_s << u"x.mp3"_s;
}

// --apply carries out the preview and records it; undo gives back the identical tree, empty
// folders included, and trashed files come back from the Trash.
void TestCliTools::applyThenUndo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QFETCH(QString, added);
    QFETCH(QString, removed);
    QFETCH(QString, trashed);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    buildLibrary(root);
    // The playlist rows need a root that holds the playlist library alone. removeRecursively
    // deletes the root folder as well, so it is made again before it is filled, and the snapshot
    // has to wait until after this swap.
    if (arguments.contains(u"--csv"_s)) {
        QVERIFY(QDir(root).removeRecursively());
        QVERIFY(QDir().mkpath(root));
        buildCsvLibrary(root);
    }
    const auto before = CliRun::snapshot(root);
    const QStringList trashBefore = CliRun::trashedNames();

    const CliRun::Result applied = CliRun::run(withRoot(arguments, root) << u"--apply"_s);
    QCOMPARE(applied.status, 0);
    QVERIFY2(lines(applied.outText()).contains(message), qPrintable(applied.outText()));
    const auto after = CliRun::snapshot(root);
    // Without this check a run that printed the right message but did nothing could still pass the
    // undo comparison at the end.
    QVERIFY(after != before);
    if (!added.isEmpty())
        QVERIFY2(after.contains(added), qPrintable(added));
    QVERIFY2(!after.contains(removed), qPrintable(removed));
    // The whole list is compared, so the run may add exactly this one name to the Trash and must
    // leave the entries already there alone.
    if (!trashed.isEmpty())
        QCOMPARE(CliRun::trashedNames(), QStringList(trashBefore) << trashed);

    // No batch is named, so this takes back the newest one that is not undone, which is the one
    // applied a few lines above. Another --apply in between would make it undo the wrong batch.
    const CliRun::Result undone = CliRun::run({ u"undo"_s });
    QCOMPARE(undone.status, 0);
    QVERIFY2(undone.err.isEmpty(), undone.err.constData());
    QCOMPARE(CliRun::snapshot(root), before);
    // Checks that the file left the Trash when it came back. An undo that copied it back would
    // restore the tree yet fail here.
    QCOMPARE(CliRun::trashedNames(), trashBefore);
}

// history lists the batches newest first; undo takes back the one named, and only once.
void TestCliTools::undoNamedBatchAndHistory()
{
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(first.isValid() && second.isValid());
    buildLibrary(first.path());
    buildLibrary(second.path());
    const auto firstBefore = CliRun::snapshot(first.path());
    // The order of these two runs decides the positions checked below: the rename runs last and
    // must be listed at index 0, the restructure at index 1.
    QCOMPARE(CliRun::run({ u"restructure"_s, first.path(), u"--apply"_s }).status, 0);
    QCOMPARE(CliRun::run({ u"rename"_s, second.path(), u"--apply"_s }).status, 0);
    const auto secondAfter = CliRun::snapshot(second.path());

    const QJsonObject history = CliRun::run({ u"history"_s, u"--json"_s }).json();
    QCOMPARE(history.value(u"schema"_s), QJsonValue(1));
    QCOMPARE(history.value(u"command"_s), QJsonValue(u"history"_s));
    const QJsonArray batches = history.value(u"batches"_s).toArray();
    // Batches of earlier cases are still in the journal, so the total is not fixed. Two is the
    // least needed for the entries read next.
    QVERIFY(batches.size() >= 2);
    const QJsonObject newest = batches.at(0).toObject();
    const QJsonObject older = batches.at(1).toObject();
    QCOMPARE(newest.value(u"tool"_s), QJsonValue(u"rename"_s));
    QCOMPARE(newest.value(u"folder"_s), QJsonValue(second.path()));
    // One change for each of the 4 tagged files; the skipped u.mp3 is not counted.
    QCOMPARE(newest.value(u"changes"_s), QJsonValue(4));
    QCOMPARE(newest.value(u"undone"_s), QJsonValue(false));
    QCOMPARE(older.value(u"tool"_s), QJsonValue(u"restructure"_s));
    QCOMPARE(older.value(u"folder"_s), QJsonValue(first.path()));
    QVERIFY(QDateTime::fromString(older.value(u"time"_s).toString(), Qt::ISODate).isValid());
    const QString id = older.value(u"id"_s).toString();
    QVERIFY(!id.isEmpty());

    // The text form names the same batches.
    const QString text = CliRun::run({ u"history"_s }).outText();
    QVERIFY2(text.contains(id) && text.contains(first.path()) && text.contains(second.path()), qPrintable(text));

    // The older batch can go first because the two batches worked in separate folders. When a
    // newer batch has moved the same files on, the program refuses, as
    // olderBatchIsNotUndoneBeforeTheNewer shows.
    const CliRun::Result undone = CliRun::run({ u"undo"_s, id, u"--json"_s });
    QCOMPARE(undone.status, 0);
    const QJsonObject report = undone.json();
    QCOMPARE(report.value(u"schema"_s), QJsonValue(1));
    QCOMPARE(report.value(u"batch"_s), QJsonValue(id));
    QCOMPARE(report.value(u"tool"_s), QJsonValue(u"restructure"_s));
    QCOMPARE(report.value(u"result"_s).toObject().value(u"failures"_s), QJsonValue(QJsonArray()));
    QCOMPARE(CliRun::snapshot(first.path()), firstBefore);
    // The other library must still be in its renamed state, which shows that naming an id does not
    // touch the newer batch.
    QCOMPARE(CliRun::snapshot(second.path()), secondAfter);

    // An undone batch stays listed at its old position and just changes its mark, so index 1 is
    // still the restructure.
    const QJsonArray listed = CliRun::run({ u"history"_s, u"--json"_s }).json().value(u"batches"_s).toArray();
    QCOMPARE(listed.at(1).toObject().value(u"undone"_s), QJsonValue(true));
    QCOMPARE(listed.at(0).toObject().value(u"undone"_s), QJsonValue(false));

    // A batch is taken back once.
    const CliRun::Result again = CliRun::run({ u"undo"_s, id });
    // Status 2 stands for a request that was turned down before anything was done, as opposed to 1
    // for a batch in which some changes failed.
    QCOMPARE(again.status, 2);
    QVERIFY(!again.err.isEmpty());
    QCOMPARE(CliRun::snapshot(first.path()), firstBefore);
}

void TestCliTools::json_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("apply");

    // Three commands in two modes give six rows. addRow builds the row name from a printf format,
    // so a failing row reads, for example, "rename, applied".
    for (const bool apply : { false, true }) {
        const char* mode = apply ? "applied" : "preview";
        QTest::addRow("rename, %s", mode) << QStringList { u"rename"_s, u"ROOT"_s } << apply;
        QTest::addRow("restructure, %s", mode)
            << QStringList { u"restructure"_s, u"ROOT"_s, u"--by"_s, u"bpm"_s } << apply;
        QTest::addRow("duplicates, %s", mode) << QStringList { u"duplicates"_s, u"ROOT"_s } << apply;
    }
}

// The document follows the documented schema; applied changes say how each went.
void TestCliTools::json()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, apply);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    buildLibrary(root);
    // withRoot returns a fresh list, so the options added to it do not end up in arguments, whose
    // first entry still names the command below.
    QStringList full = withRoot(arguments, root) << u"--json"_s;
    if (apply)
        full << u"--apply"_s;
    const CliRun::Result result = CliRun::run(full);
    QCOMPARE(result.status, 0);
    const QJsonObject document = result.json();
    QVERIFY2(!document.isEmpty(), result.out.constData());

    const QString command = arguments.first();
    QCOMPARE(document.value(u"schema"_s), QJsonValue(1));
    QCOMPARE(document.value(u"command"_s), QJsonValue(command));
    QCOMPARE(document.value(u"folder"_s), QJsonValue(root));
    QVERIFY(document.value(u"options"_s).isObject());
    QCOMPARE(document.value(u"applied"_s), QJsonValue(apply));
    // One word covers all changes of a run because none of them is expected to fail in this
    // library: planned in a preview, done after --apply.
    const QString status = apply ? u"done"_s : u"planned"_s;

    QJsonArray changes;
    if (command == u"duplicates"_s) {
        QCOMPARE(document.value(u"duplicates"_s), QJsonValue(1));
        // The size is read from the kept file, since after --apply the copy is no longer in the
        // folder. The two are identical, and with a single copy the reclaimable bytes equal this
        // one size.
        const qint64 size = QFileInfo(root + u"/A/x.mp3"_s).size();
        QCOMPARE(document.value(u"reclaimableBytes"_s).toInteger(), size);
        const QJsonArray groups = document.value(u"groups"_s).toArray();
        QCOMPARE(groups.size(), 1);
        const QJsonObject group = groups.first().toObject();
        QCOMPARE(group.value(u"keeper"_s), QJsonValue(u"A/x.mp3"_s));
        QCOMPARE(group.value(u"size"_s).toInteger(), size);
        changes = group.value(u"copies"_s).toArray();
        QCOMPARE(changes.size(), 1);
        QCOMPARE(group.value(u"match"_s), QJsonValue(u"bytes"_s));
        // The whole object is compared, not just one field, so options that were not given, such
        // as keepIn, must be absent here.
        QCOMPARE(document.value(u"options"_s).toObject(), (QJsonObject { { u"match"_s, u"bytes"_s } }));
        const QJsonObject copy = changes.first().toObject();
        QCOMPARE(copy.value(u"from"_s), QJsonValue(u"Copies/x copy.mp3"_s));
        QCOMPARE(copy.value(u"status"_s), QJsonValue(status));
        // A copy goes to the Trash and not to a new place in the folder, so it has no target to
        // report.
        QVERIFY(!copy.contains(u"to"_s));
        // The copy and the kept file are described alike; identical files have one description.
        const QJsonObject kept = group.value(u"kept"_s).toObject();
        QCOMPARE(kept.value(u"size"_s).toInteger(), size);
        QCOMPARE(kept.value(u"format"_s), QJsonValue(u"MP3"_s));
        QCOMPARE(kept.value(u"lossless"_s), QJsonValue(false));
        QVERIFY(kept.value(u"bitrate"_s).toInt() > 0);
        QVERIFY(kept.value(u"sampleRate"_s).toInt() > 0);
        QCOMPARE(kept.value(u"bitDepth"_s), QJsonValue(0));
        QVERIFY(kept.value(u"channels"_s).toInt() > 0);
        QVERIFY(kept.value(u"duration"_s).toDouble() > 0);
        // The loop walks the fields of the kept file and looks each one up in the copy. The copy
        // may have more, and does: from and status.
        for (const QString& field : kept.keys())
            QCOMPARE(copy.value(field), kept.value(field));
    } else {
        QCOMPARE(document.value(u"options"_s).toObject().value(u"source"_s), QJsonValue(u"tags"_s));
        // The one skipped file is the untagged u.mp3. A missing or non-numeric field would read as
        // -1 and fail, so it cannot pass as a count.
        QCOMPARE(document.value(u"skipped"_s).toInt(-1), 1);
        changes = document.value(u"changes"_s).toArray();
        QCOMPARE(changes.size(), 4);
        for (const QJsonValue& value : std::as_const(changes)) {
            const QJsonObject change = value.toObject();
            // QJsonObject returns its keys sorted, so this list is in alphabetical order and not
            // in the order of the document. A key too many fails as well as a missing one.
            QCOMPARE(change.keys(), (QStringList { u"from"_s, u"status"_s, u"to"_s }));
            QCOMPARE(change.value(u"status"_s), QJsonValue(status));
            // Read together with the next check: in a preview the old path exists and the new one
            // does not, and after --apply the new path exists. The paths in the document are
            // relative to the root.
            QVERIFY(QFileInfo::exists(root + u'/' + change.value(apply ? u"to"_s : u"from"_s).toString()));
            QCOMPARE(QFileInfo::exists(root + u'/' + change.value(u"to"_s).toString()), apply);
        }
        const QJsonObject first = changes.first().toObject();
        QCOMPARE(first.value(u"from"_s), QJsonValue(u"A/x.mp3"_s));
        QCOMPARE(first.value(u"to"_s),
            QJsonValue(command == u"rename"_s ? u"A/Tagged Title - Tagged Artist.mp3"_s : u"120 BPM/x.mp3"_s));
    }

    if (!apply) {
        // A preview must leave the result out altogether instead of giving an empty one, so a
        // reader can tell the two modes apart by it. The checks after this block apply to real
        // runs alone.
        QVERIFY(!document.contains(u"result"_s));
        return;
    }
    const QJsonObject outcome = document.value(u"result"_s).toObject();
    QVERIFY(outcome.value(u"message"_s).toString().startsWith(command == u"rename"_s ? u"Renamed "_s : u"Moved "_s));
    QCOMPARE(outcome.value(u"style"_s), QJsonValue(u"success"_s));
    QCOMPARE(outcome.value(u"failures"_s), QJsonValue(QJsonArray()));
    // The id is what undo needs to name this batch, so an applied run has to report one.
    QVERIFY(!outcome.value(u"batch"_s).toString().isEmpty());
}

// Rows with status 2 expect an error text, and rows with status 0 expect none. ROOT may stand in
// the expected text too and is expanded there like in the arguments.
void TestCliTools::exitStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("stderr"); // what the error line says; empty: nothing on stderr

    QTest::newRow("no command") << QStringList {} << 2 << u"no command given"_s;
    QTest::newRow("unknown command") << QStringList { u"tidy"_s, u"ROOT"_s } << 2 << u"unknown command “tidy”"_s;
    QTest::newRow("no folder") << QStringList { u"rename"_s } << 2 << u"rename needs a FOLDER"_s;
    QTest::newRow("two folders") << QStringList { u"duplicates"_s, u"ROOT"_s, u"ROOT/A"_s } << 2
                                 << u"takes one FOLDER"_s;
    QTest::newRow("folder that is not there")
        << QStringList { u"rename"_s, u"ROOT/none"_s } << 2 << u"No such file or directory"_s;
    QTest::newRow("a file for a folder") << QStringList { u"restructure"_s, u"ROOT/notes.txt"_s } << 2
                                         << u"Not a directory"_s;
    QTest::newRow("keep-in folder that is not there") << QStringList { u"duplicates"_s, u"ROOT"_s, u"--keep-in"_s,
        u"ROOT/none"_s } << 2 << u"No such file or directory"_s;
    QTest::newRow("keep-in folder outside the folder") << QStringList { u"duplicates"_s, u"ROOT/A"_s, u"--keep-in"_s,
        u"ROOT/Copies"_s } << 2 << u"cannot keep copies in “ROOT/Copies”: it is not inside"_s;
    // The first folder is acceptable, being the very folder that is scanned, so the error can only
    // come from the second. Checking just the first --keep-in, or just for existence, would let
    // this row through.
    QTest::newRow("second keep-in folder outside the folder")
        << QStringList { u"duplicates"_s, u"ROOT/A"_s, u"--keep-in"_s, u"ROOT/A"_s, u"--keep-in"_s, u"ROOT/B"_s } << 2
        << u"cannot keep copies in “ROOT/B”: it is not inside"_s;
    QTest::newRow("unknown match") << QStringList { u"duplicates"_s, u"ROOT"_s, u"--match"_s, u"tags"_s } << 2
                                   << u"--match takes bytes|audio|recording, not “tags”"_s;
    QTest::newRow("match recording, nothing alike")
        << QStringList { u"duplicates"_s, u"ROOT"_s, u"--match=recording"_s } << 0 << QString();
    QTest::newRow("cache without what to do") << QStringList { u"cache"_s } << 2 << u"cache takes info or clear"_s;
    QTest::newRow("cache with something else to do")
        << QStringList { u"cache"_s, u"drop"_s } << 2 << u"cache takes info or clear"_s;
    QTest::newRow("cache with a folder") << QStringList { u"cache"_s, u"info"_s, u"ROOT"_s } << 2
                                         << u"cache takes info or clear"_s;
    QTest::newRow("unknown source") << QStringList { u"rename"_s, u"ROOT"_s, u"--source"_s, u"id3"_s } << 2
                                    << u"--source takes tags|csv|filename|song-artist|artist-song"_s;
    QTest::newRow("--apply with a value")
        << QStringList { u"rename"_s, u"ROOT"_s, u"--apply=yes"_s } << 2 << u"--apply takes no value"_s;
    // An empty value is still a value. Were it treated like the bare option, this row would move
    // files to the Trash instead of being refused.
    QTest::newRow("--apply with an empty value")
        << QStringList { u"duplicates"_s, u"ROOT"_s, u"--apply="_s } << 2 << u"--apply takes no value"_s;
    // Even a value that reads like a refusal is rejected and not interpreted, so nobody can
    // believe that --apply=no chose a preview.
    QTest::newRow("--apply with a value, restructure")
        << QStringList { u"restructure"_s, u"ROOT"_s, u"--apply=no"_s } << 2 << u"--apply takes no value"_s;
    QTest::newRow("--json with a value") << QStringList { u"history"_s, u"--json=1"_s } << 2
                                         << u"does not take the option “--json”"_s;
    QTest::newRow("option without its value")
        << QStringList { u"rename"_s, u"ROOT"_s, u"--format"_s } << 2 << u"--format needs a value"_s;
    QTest::newRow("another command's option")
        << QStringList { u"rename"_s, u"ROOT"_s, u"--by"_s, u"year"_s } << 2 << u"does not take the option “--by”"_s;
    QTest::newRow("csv source without a csv")
        << QStringList { u"restructure"_s, u"ROOT"_s, u"--source"_s, u"csv"_s } << 2 << u"needs --csv FILE"_s;
    // The file exists and can be read but has no such column, so the message asks about the
    // contents. The next two rows fail on opening or reading and give the system's reason instead.
    QTest::newRow("csv that does not load")
        << QStringList { u"rename"_s, u"ROOT"_s, u"--csv"_s, u"ROOT/notes.txt"_s } << 2
        << u"Couldn't read that CSV — is it an Exportify export with a “Track Name” column?"_s;
    QTest::newRow("csv that is not there") << QStringList { u"rename"_s, u"ROOT"_s, u"--csv"_s, u"ROOT/none.csv"_s }
                                           << 2 << u"Couldn't read that CSV — No such file or directory"_s;
    QTest::newRow("csv path that is a folder") << QStringList { u"rename"_s, u"ROOT"_s, u"--csv"_s, u"ROOT/A"_s } << 2
                                               << u"Couldn't read that CSV — Is a directory"_s;
    QTest::newRow("undo of a batch never recorded")
        << QStringList { u"undo"_s, u"no-such-batch"_s } << 2 << u"no-such-batch"_s;
    QTest::newRow("history with an argument")
        << QStringList { u"history"_s, u"all"_s } << 2 << u"history takes no arguments"_s;
    QTest::newRow("help") << QStringList { u"--help"_s } << 0 << QString();
    QTest::newRow("a command's help") << QStringList { u"restructure"_s, u"--help"_s } << 0 << QString();
    QTest::newRow("version") << QStringList { u"--version"_s } << 0 << QString();
    QTest::newRow("preview") << QStringList { u"duplicates"_s, u"ROOT"_s } << 0 << QString();
    // The folder holds another empty folder and no audio. An --apply with nothing to change is a
    // success, and a rename leaves the empty folder where it is.
    QTest::newRow("nothing to do, applied")
        << QStringList { u"rename"_s, u"ROOT/Empty"_s, u"--apply"_s } << 0 << QString();
}

// Each way of ending gives its exit status, with one clear line on stderr for bad input.
void TestCliTools::exitStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, stderr);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    buildLibrary(dir.path());
    const auto before = CliRun::snapshot(dir.path());

    const CliRun::Result result = CliRun::run(withRoot(arguments, dir.path()));
    QCOMPARE(result.status, status);
    // The two outcomes are exclusive: a good run writes to stdout alone and a bad request to
    // stderr alone. Warnings next to normal output would fail here.
    if (stderr.isEmpty()) {
        QVERIFY2(result.err.isEmpty(), result.err.constData());
        QVERIFY(!result.out.isEmpty());
    } else {
        QVERIFY(result.out.isEmpty());
        const QStringList errorLines = lines(result.errText());
        QCOMPARE(errorLines.size(), 1);
        QVERIFY2(errorLines.first().startsWith(u"tessarin-cli: "_s)
                && errorLines.first().contains(QString(stderr).replace(u"ROOT"_s, dir.path())),
            qPrintable(errorLines.first()));
    }
    // Holds for the rows with status 0 too, since none of them has anything to change.
    QCOMPARE(CliRun::snapshot(dir.path()), before);
}

void TestCliTools::someFailed_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("result"); // on stdout

    QTest::newRow("rename") << u"rename"_s << u"Renamed 0 files, 1 failed (see list)."_s;
    QTest::newRow("restructure") << u"restructure"_s
                                 << u"Moved 0 files into the new folder structure. 1 failed (see list)."_s;
}

// A change that fails is reported with the window's words and makes the status 1: the result on
// stdout, the failure line on stderr alone. The files belong to root and the command runs as
// nobody, so the moves are refused.
void TestCliTools::someFailed()
{
    // These two columns hold plain text without ROOT, because the command line is put together
    // below.
    QFETCH(QString, command);
    QFETCH(QString, result);

    QTemporaryDir dir;
    QTemporaryDir state;
    QVERIFY(dir.isValid() && state.isValid());
    const QString root = dir.path();
    TestTree::copyFixture(u"tagged.mp3"_s, root, u"A/x.mp3"_s);
    // QTemporaryDir makes a folder that its owner alone can enter. Without read and execute rights
    // for others the scan itself would fail and the move would never be tried.
    QVERIFY(QFile::setPermissions(root, QFile::permissions(root) | QFile::ReadOther | QFile::ExeOther));
    // The other user must be able to write the journal. If it could not, the batch would not start
    // and the status would be 2, as in noJournalNoBatch, instead of the 1 expected here.
    QVERIFY(QFile::setPermissions(state.path(), QFileDevice::Permissions(0x7777)));
    const auto before = CliRun::snapshot(root);

    QProcessEnvironment environment = CliRun::environment();
    environment.insert(u"XDG_STATE_HOME"_s, state.path());
    const CliRun::Result run = CliRun::runWith(u"setpriv"_s,
        { u"--reuid=nobody"_s, u"--regid=nogroup"_s, u"--clear-groups"_s, CliRun::program(), command, root,
            u"--apply"_s },
        environment);
    // Changing the user needs privileges that an ordinary test run lacks. setpriv then reports the
    // problem under its own name before the program starts, so the case is skipped and not failed.
    if (run.errText().startsWith(u"setpriv"_s))
        QSKIP("cannot run the command as nobody here");
    QCOMPARE(run.status, 1);
    const QStringList printed = lines(run.outText());
    QVERIFY2(printed.contains(result), run.out.constData());
    // The failure must not be printed twice: stdout has the summary with its count, and the file
    // and reason go to stderr.
    QVERIFY2(!printed.contains(u"x.mp3: Permission denied"_s), run.out.constData());
    // Compares all of stderr, so the line stands alone and carries no tessarin-cli prefix, unlike
    // the errors for bad input in exitStatus.
    QCOMPARE(lines(run.errText()), QStringList { u"x.mp3: Permission denied"_s });
    QCOMPARE(CliRun::snapshot(root), before);
}

// On a terminal the scan's progress is drawn on stderr and wiped before the output; elsewhere
// stderr stays empty (see preview).
void TestCliTools::progressOnlyOnATerminal()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    buildLibrary(dir.path());

    // script gives the command a terminal for both of its output streams.
    QProcess process;
    process.setProcessEnvironment(CliRun::environment());
    // --return makes script end with the status of the command it ran, without which the exit code
    // check would judge script instead. The typescript goes to /dev/null because the terminal
    // output is read from script's stdout. Both paths stand in single quotes inside one shell
    // command, so neither may contain a single quote.
    process.start(u"script"_s,
        { u"--quiet"_s, u"--return"_s, u"--command"_s, u"'%1' duplicates '%2'"_s.arg(CliRun::program(), dir.path()),
            u"/dev/null"_s });
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    const QByteArray shown = process.readAllStandardOutput();
    // The sequence is a carriage return followed by the terminal code that clears to the end of
    // the line. Each drawing of the bar begins with it, and a bare one wipes the bar.
    const qsizetype bar = shown.indexOf("\r\x1b[KScanning folder…");
    const qsizetype wiped = shown.lastIndexOf("\r\x1b[K");
    const qsizetype output = shown.indexOf("keep   A/x.mp3");
    // If the bar were drawn once and never wiped, the last clearing sequence would be the one that
    // starts the bar, wiped would equal bar and the check would fail. Requiring output after the
    // last wipe also rules out a bar redrawn over the result. A text not found gives -1 and fails
    // too.
    QVERIFY2(bar >= 0 && output > wiped && wiped > bar, shown.constData());
}

void TestCliTools::folderNameNotUtf8_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("apply");

    // "tr\351e" is "trée" in Latin-1: its é is the single byte 0xE9, which is not UTF-8.
    QTest::newRow("named") << u"exec \"$0\" rename \"$(printf '%s/tr\\351e' \"$1\")\""_s << false;
    // The program sees just a dot here and has to cope with a working folder whose full path holds
    // the odd byte. In all scripts exec replaces the shell, so the status and output are the
    // program's own.
    QTest::newRow("working folder") << u"cd \"$(printf '%s/tr\\351e' \"$1\")\" && exec \"$0\" rename ."_s << false;
    QTest::newRow("working folder, relative path")
        << u"cd \"$1\" && exec \"$0\" rename \"$(printf 'tr\\351e')\""_s << false;
    QTest::newRow("named, applied") << u"exec \"$0\" rename \"$(printf '%s/tr\\351e' \"$1\")\" --apply"_s << true;
    QTest::newRow("working folder, applied")
        << u"cd \"$(printf '%s/tr\\351e' \"$1\")\" && exec \"$0\" rename . --apply"_s << true;
}

// A folder whose name is not UTF-8 is worked on, whether it is named on the command line or is the
// working folder.
void TestCliTools::folderNameNotUtf8()
{
    QFETCH(QString, script);
    QFETCH(bool, apply);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The literal is split because a hex escape takes in all hex digits that follow: written in
    // one piece, the e after \xe9 would become part of the escape. Adjacent literals are joined
    // after the escapes are read.
    const QByteArray folder = QFile::encodeName(dir.path())
        + "/tr\xe9"
          "e";
    // The folder and the file are made with system calls on byte strings, since a QString path
    // would not keep the byte 0xE9 as it is.
    QCOMPARE(::mkdir(folder.constData(), 0755), 0);
    QFile fixture(TestTree::fixturePath(u"tagged.mp3"_s));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QByteArray bytes = fixture.readAll();
    // O_EXCL makes the call fail if the file is already there, so the test knows that it is
    // writing a new one.
    const int fd = ::open((folder + "/x.mp3").constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);

    const CliRun::Result result = runInShell(script, dir.path());
    QVERIFY2(result.status == 0, result.err.constData());
    QVERIFY2(result.err.isEmpty(), result.err.constData());
    const QStringList printed = lines(result.outText());
    // Printed paths are relative to the scanned folder, so the odd byte does not appear in the
    // expected line and the same text fits all rows.
    QVERIFY2(printed.contains(u"x.mp3 → Tagged Title - Tagged Artist.mp3"_s), result.out.constData());
    QVERIFY2(printed.contains(u"1 file can be renamed"_s), result.out.constData());
    // The two checks mirror each other: in a preview the old name is there and the new one is not,
    // and after --apply it is the other way round. They go through lstat because the folder's name
    // is not UTF-8.
    QCOMPARE(existsAsBytes(folder + "/x.mp3"), !apply);
    QCOMPARE(existsAsBytes(folder + "/Tagged Title - Tagged Artist.mp3"), apply);
}

void TestCliTools::unreadableFoldersAreSaid_data()
{
    // No row has --apply, so these runs need no journal that the other user could write, unlike
    // someFailed.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("json");

    for (const bool json : { false, true }) {
        const char* output = json ? "json" : "text";
        QTest::addRow("rename, %s", output) << QStringList { u"rename"_s, u"ROOT"_s } << json;
        QTest::addRow("restructure, %s", output) << QStringList { u"restructure"_s, u"ROOT"_s } << json;
        QTest::addRow("duplicates, %s", output) << QStringList { u"duplicates"_s, u"ROOT"_s } << json;
    }
}

// A folder the scan cannot read is named on stderr with the reason, and in the JSON document; the
// preview still ends with status 0. The folder belongs to root and the command runs as nobody,
// so that it cannot be opened.
void TestCliTools::unreadableFoldersAreSaid()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, json);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    buildLibrary(root);
    // A further copy of the tagged fixture that must stay out of the scan; its folder is closed
    // below.
    TestTree::copyFixture(u"tagged.mp3"_s, root, u"Locked/x again.mp3"_s);
    // The root has to be readable for the other user, so that Locked is the one folder that the
    // scan fails on.
    QVERIFY(QFile::setPermissions(root, QFile::permissions(root) | QFile::ReadOther | QFile::ExeOther));
    QVERIFY(QFile::setPermissions(
        root + u"/Locked"_s, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

    // The options are added before the command line for setpriv is built, because the program and
    // its arguments have to come last there.
    QStringList full = withRoot(arguments, root);
    if (json)
        full << u"--json"_s;
    const CliRun::Result result = CliRun::runWith(u"setpriv"_s,
        QStringList { u"--reuid=nobody"_s, u"--regid=nogroup"_s, u"--clear-groups"_s, CliRun::program() } + full);
    const QString out = result.outText();
    const QString err = result.errText();
    if (err.startsWith(u"setpriv"_s))
        QSKIP("cannot run the command as nobody here");
    QCOMPARE(result.status, 0);
    // The expected reason is taken from the system instead of being spelled out, so both outputs
    // are compared with the system's own wording for this error.
    const QString reason = QString::fromLocal8Bit(std::strerror(EACCES));
    // Compares the whole of stderr: one unreadable folder gives exactly one line, with the full
    // path. The JSON document names the same folder relative to the root, as Locked.
    QCOMPARE(lines(err), QStringList { u"tessarin-cli: cannot read %1/Locked: %2"_s.arg(root, reason) });
    if (json) {
        QJsonParseError error;
        const QJsonObject document = QJsonDocument::fromJson(out.toUtf8(), &error).object();
        // fromJson returns an empty document when parsing fails, so the error code is checked
        // first to tell broken JSON from a missing field.
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(document.value(u"unreadable"_s).toArray(),
            (QJsonArray { QJsonObject { { u"path"_s, u"Locked"_s }, { u"reason"_s, reason } } }));
    }
}

// End to end: a file system mounted inside the folder keeps everything it holds, also empty
// folders, its lost+found and its .DS_Store; the preview names only the root's own empty folders,
// and undo brings those back.
void TestCliTools::cleanUpStaysOnTheRootsFileSystem()
{
    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    // In holds one tagged file and is not empty yet, so the preview cannot list it among the empty
    // folders; it becomes empty through the move and is gone after --apply.
    TestTree::copyFixture(u"tagged.mp3"_s, root, u"In/x.mp3"_s);
    QVERIFY(QDir(root).mkpath(u"Old/Empty"_s));
    // Declared after dir and therefore destroyed before it, so that the mount object is gone when
    // the temporary folder is removed. The steps below depend on the mount, and where it cannot be
    // made the case is skipped.
    const TmpfsMount mount(root + u"/Holder/Volume"_s);
    if (!mount.isMounted())
        QSKIP(qPrintable(mount.whyNot()));
    QVERIFY(QDir(mount.path()).mkpath(u"lost+found"_s));
    QVERIFY(QDir(mount.path()).mkpath(u"empty/inner"_s));
    TestTree::write(mount.path(), u".DS_Store"_s, "finder");
    // Taken once the mount is filled, so both snapshots hold its contents. The second one covers
    // the mount alone and shows after --apply that nothing in it moved.
    const auto before = CliRun::snapshot(root);
    const auto onTheMount = CliRun::snapshot(mount.path());

    const CliRun::Result preview = CliRun::run({ u"restructure"_s, root });
    QCOMPARE(preview.status, 0);
    const QStringList printed = lines(preview.outText());
    QVERIFY2(printed.contains(u"remove Old/Empty/"_s) && printed.contains(u"remove Old/"_s), preview.out.constData());
    QVERIFY2(!preview.outText().contains(u"Volume"_s), preview.out.constData());
    // The two are Old/Empty and Old, which counts as empty because nothing but an empty folder is
    // in it. The empty folders on the mount would raise the number if the scan for them crossed
    // over.
    QVERIFY2(printed.contains(u"2 empty folders will be removed, and any folder the moves leave empty"_s),
        preview.out.constData());

    const CliRun::Result applied = CliRun::run({ u"restructure"_s, root, u"--apply"_s });
    QCOMPARE(applied.status, 0);
    QCOMPARE(CliRun::snapshot(mount.path()), onTheMount);
    QVERIFY(!QFileInfo::exists(root + u"/Old"_s));
    QVERIFY(!QFileInfo::exists(root + u"/In"_s));

    const CliRun::Result undone = CliRun::run({ u"undo"_s });
    QCOMPARE(undone.status, 0);
    QCOMPARE(CliRun::snapshot(root), before);
}

// A bare undo after an undo takes the batch before, not the one already taken back.
void TestCliTools::bareUndoTakesTheNewestNotUndone()
{
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(first.isValid() && second.isValid());
    buildLibrary(first.path());
    buildLibrary(second.path());
    const auto firstBefore = CliRun::snapshot(first.path());
    const auto secondBefore = CliRun::snapshot(second.path());
    // Neither batch is undone yet, and the one in the second folder is the newer. The two undo
    // runs below should therefore meet the second folder first and then the first one.
    QCOMPARE(CliRun::run({ u"rename"_s, first.path(), u"--apply"_s }).status, 0);
    QCOMPARE(CliRun::run({ u"rename"_s, second.path(), u"--apply"_s }).status, 0);

    const CliRun::Result newest = CliRun::run({ u"undo"_s, u"--json"_s });
    QCOMPARE(newest.status, 0);
    QCOMPARE(newest.json().value(u"folder"_s), QJsonValue(second.path()));
    QCOMPARE(CliRun::snapshot(second.path()), secondBefore);

    // The same command as before has to reach a different batch now. Picking the newest regardless
    // of its state would find the second folder's batch again and be refused.
    const CliRun::Result next = CliRun::run({ u"undo"_s, u"--json"_s });
    QVERIFY2(next.status == 0, next.err.constData());
    QCOMPARE(next.json().value(u"folder"_s), QJsonValue(first.path()));
    QCOMPARE(CliRun::snapshot(first.path()), firstBefore);
}

// An undo that cannot take back every change exits 1 and names the path below the batch's
// folder; the batch stays partly undone, and a later undo takes back the rest and exits 0.
void TestCliTools::undoThatCannotFinishIsTakenUpAgain()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    buildLibrary(root);
    const auto before = CliRun::snapshot(root);
    const CliRun::Result applied = CliRun::run({ u"rename"_s, root, u"--apply"_s, u"--json"_s });
    QCOMPARE(applied.status, 0);
    const QString id = applied.json().value(u"result"_s).toObject().value(u"batch"_s).toString();
    QVERIFY(!id.isEmpty());

    // The rename moved this file away and left its old path free. Putting a stranger there means
    // that one of the 4 changes cannot be taken back without overwriting it.
    const QString blocker = TestTree::write(root, u"B/y.flac"_s, "SOMETHING ELSE");
    const CliRun::Result partly = CliRun::run({ u"undo"_s });
    QCOMPARE(partly.status, 1);
    QVERIFY2(lines(partly.errText()).contains(u"B/Tagged Title - Tagged Artist.flac: its old place is taken"_s),
        qPrintable(partly.errText()));
    const QJsonObject listed
        = CliRun::run({ u"history"_s, u"--json"_s }).json().value(u"batches"_s).toArray().at(0).toObject();
    // The batch keeps its id and its place at the top. Three of its 4 changes are back, so it is
    // not undone but partly undone, with 1 left.
    QCOMPARE(listed.value(u"id"_s), QJsonValue(id));
    QCOMPARE(listed.value(u"undone"_s), QJsonValue(false));
    QCOMPARE(listed.value(u"partlyUndone"_s), QJsonValue(true));
    QCOMPARE(listed.value(u"left"_s), QJsonValue(1));
    QVERIFY2(CliRun::run({ u"history"_s }).outText().contains(u"partly (1 left)"_s), "history text");

    QVERIFY(QFile::remove(blocker));
    // Names no batch and must pick the partly undone one again, since that still counts as not
    // undone.
    const CliRun::Result rest = CliRun::run({ u"undo"_s });
    QVERIFY2(rest.status == 0, rest.out.constData());
    // The count covers this run alone: the three changes taken back earlier are neither repeated
    // nor reported again.
    QVERIFY2(lines(rest.outText()).contains(u"Undid 1 change."_s), qPrintable(rest.outText()));
    QCOMPARE(CliRun::snapshot(root), before);
}

// A rename, then a restructure of the renamed files: the rename is not undone first, and the
// refusal names the restructure and changes nothing.
void TestCliTools::olderBatchIsNotUndoneBeforeTheNewer()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    buildLibrary(root);
    const auto before = CliRun::snapshot(root);
    const QString renamed = appliedBatch({ u"rename"_s, root });
    const QString moved = appliedBatch({ u"restructure"_s, root });
    // appliedBatch gives an empty id when a run goes wrong, and undo with an empty argument would
    // not test the refusal.
    QVERIFY(!renamed.isEmpty() && !moved.isEmpty());
    // The state to compare with after the refusal is the one after both batches, not the one at
    // the start.
    const auto afterBoth = CliRun::snapshot(root);

    const CliRun::Result refused = CliRun::run({ u"undo"_s, renamed });
    QCOMPARE(refused.status, 2);
    QVERIFY2(refused.errText().contains(moved), refused.err.constData());
    QCOMPARE(CliRun::snapshot(root), afterBoth);

    // Newest first works: once the files are back in their folders under the names the rename gave
    // them, the rename can be undone as well.
    QCOMPARE(CliRun::run({ u"undo"_s, moved }).status, 0);
    QCOMPARE(CliRun::run({ u"undo"_s, renamed }).status, 0);
    QCOMPARE(CliRun::snapshot(root), before);
}

void TestCliTools::noJournalNoBatch_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("rename") << QStringList { u"rename"_s, u"ROOT"_s };
    QTest::newRow("restructure") << QStringList { u"restructure"_s, u"ROOT"_s };
    QTest::newRow("duplicates") << QStringList { u"duplicates"_s, u"ROOT"_s };
}

// When the journal cannot be written (here a file stands where its state folder would be), the
// batch does not start: one line on stderr, exit status 2, nothing changed.
void TestCliTools::noJournalNoBatch()
{
    QFETCH(QStringList, arguments);

    QTemporaryDir dir;
    QTemporaryDir state;
    QVERIFY(dir.isValid() && state.isValid());
    const QString root = dir.path();
    buildLibrary(root);
    const auto before = CliRun::snapshot(root);
    const QStringList trashBefore = CliRun::trashedNames();
    // Used below as the state folder itself, so any attempt to create a folder at that path meets
    // a file and fails with "File exists".
    const QString notAFolder = TestTree::write(state.path(), u"state"_s, "a file");

    QProcessEnvironment environment = CliRun::environment();
    environment.insert(u"XDG_STATE_HOME"_s, notAFolder);
    // Both runs can use the same tree because the first one must leave it unchanged, which is
    // checked at the end of each round.
    for (const bool json : { false, true }) {
        QStringList command = withRoot(arguments, root) << u"--apply"_s;
        if (json)
            command << u"--json"_s;
        const CliRun::Result result = CliRun::run(command, environment);
        QCOMPARE(result.status, 2);
        const QStringList said = lines(result.errText());
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains(u"could not be written (File exists)"_s), qPrintable(said.first()));
        // A program reading the JSON must not get a document for a batch that never started. In
        // text mode stdout is left unchecked.
        if (json)
            QVERIFY2(result.out.isEmpty(), result.out.constData());
        QCOMPARE(CliRun::snapshot(root), before);
        QCOMPARE(CliRun::trashedNames(), trashBefore);
    }
}

// Supplies a main function with an event loop but no GUI, so the tests run without a display. The
// definitions below still belong to it, since the class declares them above.
QTEST_GUILESS_MAIN(TestCliTools)
// Each --keep-in adds a folder: the copy in the first one given that holds a copy is kept.
void TestCliTools::keepInPriority_data()
{
    QTest::addColumn<QStringList>("keepIn");
    QTest::addColumn<QString>("keeper");

    // With nothing preferred, Backup/s.mp3 wins with 12 characters against 13 for Library/s.mp3
    // and 21 for Downloads/Later/s.mp3.
    QTest::newRow("none: the shortest path") << QStringList {} << u"Backup/s.mp3"_s;
    QTest::newRow("one") << QStringList { u"Library"_s } << u"Library/s.mp3"_s;
    QTest::newRow("the second does not replace the first")
        << QStringList { u"Library"_s, u"Downloads"_s } << u"Library/s.mp3"_s;
    // The copy lies one level further down, in Later, so a folder covers everything below it and
    // not just its direct contents. The result also differs from the row above, which has the same
    // folders in the other order.
    QTest::newRow("in the order given") << QStringList { u"Downloads"_s, u"Library"_s } << u"Downloads/Later/s.mp3"_s;
    QTest::newRow("a folder without a copy is passed over")
        << QStringList { u"Empty"_s, u"Downloads"_s, u"Library"_s } << u"Downloads/Later/s.mp3"_s;
    QTest::newRow("the keeper in the first folder stays")
        << QStringList { u"Backup"_s, u"Library"_s } << u"Backup/s.mp3"_s;
}

void TestCliTools::keepInPriority()
{
    QFETCH(QStringList, keepIn);
    QFETCH(QString, keeper);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    for (const QString& path : { u"Backup/s.mp3"_s, u"Library/s.mp3"_s, u"Downloads/Later/s.mp3"_s })
        TestTree::copyFixture(u"tagged.mp3"_s, root, path);
    // Exists so that the row naming it passes the check for a folder that is there; it must be
    // passed over for having no copy, not refused as missing.
    QVERIFY(QDir(root).mkpath(u"Empty"_s));
    QStringList arguments { u"duplicates"_s, root, u"--json"_s };
    QJsonArray folders;
    // The same paths go into the arguments and into the expected array, in the same order, because
    // that order is the priority being tested.
    for (const QString& folder : keepIn) {
        arguments << u"--keep-in"_s << root + u'/' + folder;
        folders.append(root + u'/' + folder);
    }
    const CliRun::Result result = CliRun::run(arguments);
    QCOMPARE(result.status, 0);
    const QJsonObject document = result.json();
    const QJsonArray groups = document.value(u"groups"_s).toArray();
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.first().toObject().value(u"keeper"_s), QJsonValue(keeper));
    // Three identical files with one kept leave two copies, whichever folder wins.
    QCOMPARE(groups.first().toObject().value(u"copies"_s).toArray().size(), 2);
    const QJsonObject options = document.value(u"options"_s).toObject();
    QCOMPARE(options.value(u"keepInFolders"_s).toArray(), folders);
    // The single field repeats the first folder given and is missing altogether without --keep-in,
    // which an undefined value stands for here.
    QCOMPARE(options.value(u"keepIn"_s), folders.isEmpty() ? QJsonValue(QJsonValue::Undefined) : folders.first());
}

// Copies of the same audio under other tags: grouped with the fuller copy kept, each line saying
// how the copy is coded and what differs; applied, the batch is taken back by undo.
void TestCliTools::audioMatch()
{
    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    TestTree::copyFixture(u"same_audio_a.mp3"_s, root, u"a.mp3"_s);
    TestTree::copyFixture(u"same_audio_b.mp3"_s, root, u"Sub/b.mp3"_s);

    // The control run: under the default comparison the files differ because of their tags, so any
    // group found below is due to --match audio.
    const CliRun::Result bytes = CliRun::run({ u"duplicates"_s, root });
    QCOMPARE(bytes.status, 0);
    QVERIFY2(bytes.outText().contains(u"No duplicates found"_s), qPrintable(bytes.outText()));

    const CliRun::Result preview = CliRun::run({ u"duplicates"_s, root, u"--match"_s, u"audio"_s });
    QCOMPARE(preview.status, 0);
    const QStringList printed = lines(preview.outText());
    // Guards the two lookups by index that follow, which need at least two lines.
    QVERIFY2(printed.size() >= 2, qPrintable(preview.outText()));
    // Sub/b.mp3 is kept although a.mp3 has the shorter path, so the fuller tags outrank path
    // length here. Only the start and end of the line are compared, which leaves the coding
    // details between them open.
    QVERIFY2(printed.at(0).startsWith(u"keep   Sub/b.mp3  (MP3 · "_s) && printed.at(0).endsWith(u")"_s),
        qPrintable(printed.at(0)));
    QVERIFY2(printed.at(1).startsWith(u"trash  a.mp3  (MP3 · "_s) && printed.at(1).endsWith(u"; fewer tags)"_s),
        qPrintable(printed.at(1)));

    const CliRun::Result applied
        = CliRun::run({ u"duplicates"_s, root, u"--match"_s, u"audio"_s, u"--json"_s, u"--apply"_s });
    QCOMPARE(applied.status, 0);
    const QJsonObject document = applied.json();
    QCOMPARE(document.value(u"options"_s).toObject().value(u"match"_s), QJsonValue(u"audio"_s));
    const QJsonObject group = document.value(u"groups"_s).toArray().first().toObject();
    QCOMPARE(group.value(u"match"_s), QJsonValue(u"audio"_s));
    QCOMPARE(group.value(u"keeper"_s), QJsonValue(u"Sub/b.mp3"_s));
    // The sizes come from the fixtures and not from the folder, where a.mp3 no longer exists after
    // --apply. They also tell the two files apart, since kept and copy need not be the same size
    // in this mode.
    QCOMPARE(group.value(u"kept"_s).toObject().value(u"size"_s).toInteger(),
        QFileInfo(TestTree::fixturePath(u"same_audio_b.mp3"_s)).size());
    const QJsonObject copy = group.value(u"copies"_s).toArray().first().toObject();
    QCOMPARE(copy.value(u"size"_s).toInteger(), QFileInfo(TestTree::fixturePath(u"same_audio_a.mp3"_s)).size());
    QCOMPARE(copy.value(u"status"_s), QJsonValue(u"done"_s));
    // Just the one trashed copy counts as reclaimable; the kept file's own size is not part of it.
    QCOMPARE(document.value(u"reclaimableBytes"_s).toInteger(), copy.value(u"size"_s).toInteger());
    QVERIFY(!QFileInfo::exists(root + u"/a.mp3"_s));

    const CliRun::Result undone = CliRun::run({ u"undo"_s });
    QCOMPARE(undone.status, 0);
    QVERIFY(QFileInfo::exists(root + u"/a.mp3"_s));
    QVERIFY(QFileInfo::exists(root + u"/Sub/b.mp3"_s));
}

#include "tst_clitools.moc"
