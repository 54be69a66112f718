/*
 * Drives a DuplicatesViewModel from folder choice to Trash and undo, on real temporary folders
 * filled with copies of audio fixtures. A test builds a tree, sets the folder, starts a scan and
 * lets the event loop run until the results are stored, then checks groups, selection, messages
 * and the files left on disk. Scans work on pool threads and deliver through the event loop, so
 * several tests depend on what happens before the loop next runs. Tests that read the Trash or
 * need moves to succeed build their tree inside the home folder, and expected paths are relative
 * to the scanned folder.
 */
#include "helpers/scanstopping.h"
#include "model/fileservices.h"
#include "support/progresslog.h"
#include "support/testtree.h"
#include "workflows/duplicatesviewmodel.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUrl>
#include <QtTest>

using DuplicateFinder::Group;
using namespace Qt::StringLiterals;
using ScanStopping::Stage;

namespace {

// Relative path -> committed fixture it is a copy of.
using Tree = QList<std::pair<QString, QString>>;
// The relative paths of each group, the keeper first.
using GroupPaths = QList<QStringList>;

// The two mp3 fixtures share an extension but not their content, so a copy of one beside a copy of
// the other forms no group. Tests use the second as the file that must stay out of the results.
const QString mp3 = u"tagged.mp3"_s;
const QString otherMp3 = u"untagged.mp3"_s;
const QString flac = u"tagged.flac"_s;

// Trees name nested paths such as Sub/a.mp3 without creating the folders first, so the copy helper
// has to make them. An empty tree leaves the root as it is, which the empty folder row relies on.
void build(const QString& root, const Tree& tree)
{
    for (const auto& [path, fixture] : tree)
        TestTree::copyFixture(fixture, root, path);
}

// Sizes are read from the fixtures at run time, so the expected byte sums stay right when a
// fixture is replaced by a file of another size.
qint64 fixtureSize(const QString& name)
{
    return QFileInfo(TestTree::fixturePath(name)).size();
}

// Scans the folder and waits until the results are stored.
bool scanAndWait(DuplicatesViewModel& model, const QString& folder)
{
    // The folder has to be set before the scan, because a scan without a folder does nothing and
    // the wait below would run to its end. The wait turns the event loop, which the scan needs to
    // hand over its results, and gives false after 10 seconds.
    model.setFolder(folder);
    model.scan();
    return QTest::qWaitFor([&] { return model.scanned(); }, 10000);
}

// Scans the folder with the match and gives each group's relative paths, the keeper first.
GroupPaths scanGroups(DuplicatesViewModel& model, const QString& folder, DuplicateMatch match)
{
    // The match is set before the scan starts so that this scan already groups by it.
    model.setMatch(match);
    // A scan that times out gives one group holding a message instead of an empty list. Several
    // rows expect no groups, and an empty list would let them pass although nothing was scanned.
    if (!scanAndWait(model, folder))
        return { { u"the scan did not end"_s } };
    GroupPaths groups;
    const QDir root(folder);
    // Groups and copies keep the order the model gives them, so comparing the outcome with an
    // expected list also checks the order of the groups, the choice of keeper and the order of the
    // copies.
    for (const Group& group : model.groups()) {
        QStringList paths { root.relativeFilePath(group.keeper) };
        for (const QString& copy : group.duplicates)
            paths.append(root.relativeFilePath(copy));
        groups.append(paths);
    }
    return groups;
}

// Records every progress text together with the scanning flag at the time it was set.
struct TextLog {
    QStringList texts;
    QList<bool> scanning;
    explicit TextLog(DuplicatesViewModel& model)
    {
        // The text is read back from the model inside the handler, so each entry is the value that
        // held when the signal was sent. The log has to be created before the scan starts, since
        // the first text is already set while scan() runs.
        QObject::connect(&model, &DuplicatesViewModel::progressTextChanged, &model, [this, &model] {
            texts << model.progressText();
            scanning << model.isScanning();
        });
    }
};

// The original paths of everything in the private Trash, from its info files.
QStringList trashedPaths()
{
    QStringList paths;
    // This is the home Trash of the freedesktop layout, where each trashed file has an info file
    // with its original place. A file trashed on another file system may land in a different
    // Trash, so tests that use this list keep their tree inside the home folder.
    const QDir info(QDir::home().filePath(u".local/share/Trash/info"_s));
    for (const QString& name : info.entryList({ u"*.trashinfo"_s }, QDir::Files | QDir::Hidden)) {
        QFile file(info.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The original place stands percent-encoded after the five characters of "Path=", so a
        // line "Path=/x/a%20b.mp3" yields "/x/a b.mp3".
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.startsWith("Path="))
                paths << QUrl::fromPercentEncoding(line.mid(5));
        }
    }
    // Sorting by original path makes the list independent of the names the info files were given.
    paths.sort();
    return paths;
}

} // namespace

// QtTest runs each private slot as a test. A slot ending in _data fills a table for the slot of
// the same name, which then runs once for each row. Every test function creates its own model, so
// no scan result or selection carries over from one row to the next, but the thread pool and the
// Trash are shared by all of them.
class TestDuplicatesViewModel : public QObject {
    Q_OBJECT

private slots:
    void initialState();
    void scanStates_data();
    void scanStates();
    void scanCountsAndSelection();
    void resetDuringScanKeepsResults_data();
    void resetDuringScanKeepsResults();
    void trashSelected_data();
    void trashSelected();
    void trashNothingIncluded();
    void keepCopy_data();
    void keepCopy();
    void keepCopyOfNoCopy_data();
    void keepCopyOfNoCopy();
    void keepCopyThenTrash_data();
    void keepCopyThenTrash();
    void resetAfterResult();
    void newScanReplacesRunningOne();
    void stopAtEachStage_data();
    void stopAtEachStage();
    void newScanRunsAtOnceAfterStoppedOnes();
    void deletedDuringScan_data();
    void deletedDuringScan();
    void matchModes_data();
    void matchModes();
    void keeperByQuality_data();
    void keeperByQuality();
    void preferredFolders_data();
    void preferredFolders();
    void preferredFolderOutsideRefused_data();
    void preferredFolderOutsideRefused();
    void audioBatchUndone();
};

// The style is success even before there is a result, so the style alone does not tell whether
// something was done; the message does.
void TestDuplicatesViewModel::initialState()
{
    DuplicatesViewModel model;
    QVERIFY(model.folder().isEmpty());
    QVERIFY(!model.isScanning());
    QVERIFY(model.progressText().isEmpty());
    QVERIFY(model.groups().isEmpty());
    QVERIFY(model.selectedPaths().isEmpty());
    QVERIFY(!model.scanned());
    QVERIFY(model.resultMessage().isEmpty());
    QCOMPARE(model.resultStyle(), ResultStyle::success);
    QVERIFY(model.failures().isEmpty());

    // Without a folder a scan does nothing.
    QSignalSpy scanning(&model, &DuplicatesViewModel::isScanningChanged);
    model.scan();
    QCOMPARE(scanning.count(), 0);
    QVERIFY(model.progressText().isEmpty());
}

void TestDuplicatesViewModel::scanStates_data()
{
    QTest::addColumn<Tree>("tree");
    // All texts of an undisturbed scan in order. The last one also has to be what the model still
    // shows when the scan is over.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("keepers");
    QTest::addColumn<QStringList>("selected");

    // Three files are compared but only two are hashed: b.mp3 is ruled out before hashing, and
    // thus the count in the hashing texts is 2 and not 3.
    QTest::newRow("two identical files") << Tree { { u"a.mp3"_s, mp3 }, { u"Sub/a.mp3"_s, mp3 },
        { u"b.mp3"_s, otherMp3 } }
                                         << QStringList { u"Scanning folder…"_s, u"Comparing 3 files…"_s,
                                                u"Hashing candidate 1 of 2…"_s, u"Hashing candidate 2 of 2…"_s }
                                         << QStringList { u"a.mp3"_s } << QStringList { u"Sub/a.mp3"_s };
    // No file is a candidate here, so the scan ends without any hashing text.
    QTest::newRow("no group") << Tree { { u"a.mp3"_s, mp3 }, { u"b.flac"_s, flac } }
                              << QStringList { u"Scanning folder…"_s, u"Comparing 2 files…"_s } << QStringList {}
                              << QStringList {};
    QTest::newRow("one file: the word stays files")
        << Tree { { u"a.mp3"_s, mp3 } } << QStringList { u"Scanning folder…"_s, u"Comparing 1 files…"_s }
        << QStringList {} << QStringList {};
    QTest::newRow("empty folder") << Tree {} << QStringList { u"Scanning folder…"_s, u"Comparing 0 files…"_s }
                                  << QStringList {} << QStringList {};
    // Four files are on disk and one is counted. The others drop out for a hidden name, for an
    // extension that is not audio although the content is, and for lying in a hidden folder.
    QTest::newRow("hidden copy and non-audio copy are not compared")
        << Tree { { u"a.mp3"_s, mp3 }, { u".hidden.mp3"_s, mp3 }, { u"a.txt"_s, mp3 }, { u".Hidden/a.mp3"_s, mp3 } }
        << QStringList { u"Scanning folder…"_s, u"Comparing 1 files…"_s } << QStringList {} << QStringList {};
}

void TestDuplicatesViewModel::scanStates()
{
    QFETCH(Tree, tree);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, keepers);
    QFETCH(QStringList, selected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    build(dir.path(), tree);

    DuplicatesViewModel model;
    TextLog log(model);
    model.setFolder(dir.path());
    model.scan();
    // The state has to change within the call to scan() itself. No result can be stored yet,
    // because the event loop has not run since; the QTRY check below turns it until the results
    // arrive.
    QVERIFY(model.isScanning());
    QVERIFY(!model.scanned());
    QTRY_VERIFY(model.scanned());
    QVERIFY(!model.isScanning());
    // The recorded texts are checked through the helper and not for plain equality, so the
    // expected list need not match entry by entry. The final text is compared exactly on the next
    // line, and it stays in place after the scan rather than being cleared.
    QVERIFY2(ProgressLog::isThinnedOut(log.texts, texts, 2), qPrintable(log.texts.join(u" | ")));
    QCOMPARE(model.progressText(), texts.last());

    QStringList keeperPaths;
    for (const Group& group : model.groups())
        keeperPaths << QDir(dir.path()).relativeFilePath(group.keeper);
    QCOMPARE(keeperPaths, keepers);
    // The selection is a set of absolute paths, so only its content is checked, while the keepers
    // above are compared in order. After a scan every copy is selected and no keeper is, which is
    // why the number of selected paths equals the total of duplicates.
    QSet<QString> selectedPaths;
    for (const QString& path : selected)
        selectedPaths.insert(QDir(dir.path()).filePath(path));
    QCOMPARE(model.selectedPaths(), selectedPaths);
    QCOMPARE(model.totalDuplicates(), int(selected.size()));
}

void TestDuplicatesViewModel::scanCountsAndSelection()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // One group of three and one of four: each loses its keeper from the count, so 2 + 3 = 5
    // duplicates remain.
    build(dir.path(),
        { { u"a.flac"_s, flac }, { u"One/a.flac"_s, flac }, { u"Two/a.flac"_s, flac }, { u"b.mp3"_s, mp3 },
            { u"One/b.mp3"_s, mp3 }, { u"Two/b.mp3"_s, mp3 }, { u"Three/b.mp3"_s, mp3 } });
    DuplicatesViewModel model;
    QVERIFY(scanAndWait(model, dir.path()));
    QCOMPARE(model.groups().size(), 2);
    QCOMPARE(model.totalDuplicates(), 5);
    // Only the copies count towards the selected bytes, 2 of flac and 3 of mp3. The hashing
    // progress further down counts the keepers as well, 3 of flac and 4 of mp3, since a keeper has
    // to be read like any other candidate.
    const qint64 all = 2 * fixtureSize(flac) + 3 * fixtureSize(mp3);
    QCOMPARE(model.selectedBytes(), all);
    for (const Group& group : model.groups())
        QVERIFY(!model.selectedPaths().contains(group.keeper));
    // The bytes of every candidate were counted, and the last count reached the model.
    const qint64 candidates = 3 * fixtureSize(flac) + 4 * fixtureSize(mp3);
    QCOMPARE(model.progressBytesTotal(), candidates);
    QCOMPARE(model.progressBytes(), candidates);

    // The group is copied, so it stays valid while the selection changes. Its three copies show
    // that it is the mp3 group, and switching one of them off must take exactly one mp3 file size
    // from the sum.
    const Group second = model.groups().at(1);
    QCOMPARE(second.duplicates.size(), 3);
    model.toggle(second.duplicates.at(1));
    QCOMPARE(model.selectedBytes(), all - second.fileSize);
    QVERIFY(!model.selectedPaths().contains(second.duplicates.at(1)));
    model.toggle(second.duplicates.at(1));
    QCOMPARE(model.selectedBytes(), all);

    // Clearing the selection changes the selected bytes but not the total of 5, which counts the
    // copies found and not those included.
    model.setSelectedPaths({});
    QCOMPARE(model.selectedBytes(), 0);
    QCOMPARE(model.totalDuplicates(), 5);
    model.selectAll();
    QCOMPARE(model.selectedBytes(), all);
    QCOMPARE(model.selectedPaths().size(), 5);
}

// A reset during a scan keeps what the scan finds; a new folder drops it, so that nothing found
// in one folder is ever acted on while another is chosen.
void TestDuplicatesViewModel::resetDuringScanKeepsResults_data()
{
    QTest::addColumn<bool>("otherFolder");
    QTest::newRow("reset only") << false;
    QTest::newRow("folder changed") << true;
}

void TestDuplicatesViewModel::resetDuringScanKeepsResults()
{
    QFETCH(bool, otherFolder);
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(first.isValid() && second.isValid());
    build(first.path(), { { u"a.mp3"_s, mp3 }, { u"b.mp3"_s, mp3 } });
    build(second.path(), { { u"c.flac"_s, flac }, { u"d.flac"_s, flac } });

    DuplicatesViewModel model;
    model.setFolder(first.path());
    // No event loop turn lies between these calls, so the folder change and the reset both reach
    // the model while it still counts as scanning and before any result can be stored.
    model.scan();
    if (otherFolder)
        model.setFolder(second.path());
    model.reset();
    QTRY_VERIFY(!model.isScanning());
    // Both ways the scan has to end, but only the plain reset ends with a stored result. With the
    // other folder chosen, the group of a.mp3 and b.mp3 must not show up under it.
    QCOMPARE(model.scanned(), !otherFolder);
    QCOMPARE(model.groups().size(), otherFolder ? 0 : 1);
    if (!otherFolder)
        QCOMPARE(model.groups().at(0).keeper, QDir(first.path()).filePath(u"a.mp3"_s));
    // Everything that can be selected is selected and trashed, to prove the point on disk. After
    // the folder change there is nothing to select, so both files of the first folder stay; after
    // the plain reset b.mp3 goes and the keeper a.mp3 stays.
    model.selectAll();
    model.trashSelected();
    const QStringList left = otherFolder ? QStringList { u"a.mp3"_s, u"b.mp3"_s } : QStringList { u"a.mp3"_s };
    QCOMPARE(TestTree::relativeFiles(first.path()), left);
}

void TestDuplicatesViewModel::trashSelected_data()
{
    // Every tree holds copies of the mp3 fixture: keeper a.mp3 and copies in Sub/.
    QTest::addColumn<Tree>("tree");
    QTest::addColumn<QStringList>("excluded"); // copies the user unchecks
    QTest::addColumn<QStringList>("removed"); // paths removed between scan and confirmation
    QTest::addColumn<QStringList>("remaining"); // files left below the folder afterwards
    QTest::addColumn<QString>("message");
    QTest::addColumn<ResultStyle>("style");
    QTest::addColumn<QStringList>("failures");

    const Tree three
        = { { u"a.mp3"_s, mp3 }, { u"Sub/b.mp3"_s, mp3 }, { u"Sub/c.mp3"_s, mp3 }, { u"Sub/d.mp3"_s, mp3 } };

    // Paths are listed in code unit order, where capitals come before small letters, so
    // "Sub/d.mp3" stands before "a.mp3". The expected lists in the rows below follow the same
    // order.
    QTest::newRow("two included copies move")
        << three << QStringList { u"Sub/d.mp3"_s } << QStringList {} << QStringList { u"Sub/d.mp3"_s, u"a.mp3"_s }
        << u"Moved 2 duplicate files to the Trash. One copy of each track was kept in place."_s << ResultStyle::success
        << QStringList {};
    QTest::newRow("one included copy moves")
        << three << QStringList { u"Sub/c.mp3"_s, u"Sub/d.mp3"_s } << QStringList {}
        << QStringList { u"Sub/c.mp3"_s, u"Sub/d.mp3"_s, u"a.mp3"_s }
        << u"Moved 1 duplicate file to the Trash. One copy of each track was kept in place."_s << ResultStyle::success
        << QStringList {};
    // A vanished copy fails alone: of b, c and d, two still move and one is reported. The reason
    // after "c.mp3: " comes from the system, so the row leaves it open.
    QTest::newRow("one of three copies vanished")
        << three << QStringList {} << QStringList { u"Sub/c.mp3"_s } << QStringList { u"a.mp3"_s }
        << u"Moved 2 to Trash, 1 failed."_s << ResultStyle::warning << QStringList { u"c.mp3: "_s };
    // With the keeper gone, moving the copies would take the last files of the track, so the whole
    // group is refused and each of its three copies is reported.
    QTest::newRow("kept copy deleted: no copy moves")
        << three << QStringList {} << QStringList { u"a.mp3"_s }
        << QStringList { u"Sub/b.mp3"_s, u"Sub/c.mp3"_s, u"Sub/d.mp3"_s } << u"Moved 0 to Trash, 3 failed."_s
        << ResultStyle::warning
        << QStringList { u"b.mp3: the kept copy is no longer there"_s, u"c.mp3: the kept copy is no longer there"_s,
               u"d.mp3: the kept copy is no longer there"_s };
    // The keeper is checked group by group. The mp3 copy moves because its own keeper is there,
    // and only the flac copy is held back.
    QTest::newRow("other group's keeper gone: this group still moves")
        << Tree { { u"a.mp3"_s, mp3 }, { u"Sub/a.mp3"_s, mp3 }, { u"f.flac"_s, flac }, { u"Sub/f.flac"_s, flac } }
        << QStringList {} << QStringList { u"f.flac"_s } << QStringList { u"Sub/f.flac"_s, u"a.mp3"_s }
        << u"Moved 1 to Trash, 1 failed."_s << ResultStyle::warning
        << QStringList { u"f.flac: the kept copy is no longer there"_s };
}

void TestDuplicatesViewModel::trashSelected()
{
    QFETCH(Tree, tree);
    QFETCH(QStringList, excluded);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, remaining);
    QFETCH(QString, message);
    QFETCH(ResultStyle, style);
    QFETCH(QStringList, failures);

    // Inside the private home, so the Trash is on the same file system.
    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QVERIFY(dir.isValid());
    build(dir.path(), tree);
    DuplicatesViewModel model;
    QVERIFY(scanAndWait(model, dir.path()));
    // Every copy is selected after a scan, so one toggle takes a copy out.
    for (const QString& path : excluded)
        model.toggle(QDir(dir.path()).filePath(path));
    // Files are removed after the scan and before the confirmation, so the model still lists them
    // and has to notice the change when it acts.
    for (const QString& path : removed)
        QVERIFY(QFile::remove(QDir(dir.path()).filePath(path)));

    model.trashSelected();
    QCOMPARE(model.resultMessage(), message);
    QCOMPARE(model.resultStyle(), style);
    // An expected text ending in ": " stands for any system description after the name.
    const QStringList actualFailures = model.failures();
    QCOMPARE(actualFailures.size(), failures.size());
    for (qsizetype i = 0; i < failures.size(); ++i) {
        const QString& actual = actualFailures[i];
        // The size check makes sure that a reason really follows the name and the colon.
        if (failures[i].endsWith(u": "))
            QVERIFY2(actual.startsWith(failures[i]) && actual.size() > failures[i].size(), qPrintable(actual));
        else
            QCOMPARE(actual, failures[i]);
    }
    // The review is dropped even when some files failed, since the groups no longer describe the
    // disk. A new scan is needed before anything more can be trashed.
    QVERIFY(model.groups().isEmpty());
    QVERIFY(!model.scanned());
    QCOMPARE(TestTree::relativeFiles(dir.path()), remaining);
}

// Confirming with nothing selected must leave the review as it was, without a message or a change
// of groups, so that the user can still select copies and go on.
void TestDuplicatesViewModel::trashNothingIncluded()
{
    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QVERIFY(dir.isValid());
    build(dir.path(), { { u"a.mp3"_s, mp3 }, { u"b.mp3"_s, mp3 } });
    DuplicatesViewModel model;
    QVERIFY(scanAndWait(model, dir.path()));
    model.setSelectedPaths({});

    // The spies start after the selection is cleared, so they count only what trashSelected()
    // sends.
    QSignalSpy message(&model, &DuplicatesViewModel::resultMessageChanged);
    QSignalSpy groups(&model, &DuplicatesViewModel::groupsChanged);
    model.trashSelected();
    QCOMPARE(message.count(), 0);
    QCOMPARE(groups.count(), 0);
    QVERIFY(model.scanned());
    QCOMPARE(model.groups().size(), 1);
    // The extra parentheses keep the comma in the braced list from splitting the macro's
    // arguments.
    QCOMPARE(TestTree::relativeFiles(dir.path()), (QStringList { u"a.mp3"_s, u"b.mp3"_s }));
}

// Keeping a copy swaps it with the old keeper, which takes its place in the list. From keeper a
// with copies [b, c], choosing c gives keeper c with [b, a], and choosing b gives keeper b with
// [a, c]. The chosen copy leaves the selection and the old keeper enters it.
void TestDuplicatesViewModel::keepCopy_data()
{
    // Two groups: a.mp3 with copies Sub/b.mp3 and Sub/c.mp3; f.flac with the copy Sub/f.flac.
    QTest::addColumn<QStringList>("excluded"); // copies the user unchecks first
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("keeper"); // of the chosen copy's group afterwards
    QTest::addColumn<QStringList>("duplicates"); // of that group afterwards, in order
    QTest::addColumn<QStringList>("selected"); // every included copy afterwards

    QTest::newRow("last copy, all included")
        << QStringList {} << u"Sub/c.mp3"_s << u"Sub/c.mp3"_s << QStringList { u"Sub/b.mp3"_s, u"a.mp3"_s }
        << QStringList { u"Sub/b.mp3"_s, u"a.mp3"_s, u"Sub/f.flac"_s };
    QTest::newRow("first copy, all included")
        << QStringList {} << u"Sub/b.mp3"_s << u"Sub/b.mp3"_s << QStringList { u"a.mp3"_s, u"Sub/c.mp3"_s }
        << QStringList { u"a.mp3"_s, u"Sub/c.mp3"_s, u"Sub/f.flac"_s };
    // Before the choice b.mp3 and f.flac are selected. The chosen c.mp3 was not, so nothing leaves
    // the selection, while a.mp3 joins it: two selected files become three.
    QTest::newRow("an excluded copy: the old keeper is included, the size grows")
        << QStringList { u"Sub/c.mp3"_s } << u"Sub/c.mp3"_s << u"Sub/c.mp3"_s
        << QStringList { u"Sub/b.mp3"_s, u"a.mp3"_s } << QStringList { u"Sub/b.mp3"_s, u"a.mp3"_s, u"Sub/f.flac"_s };
    // With b.mp3 and f.flac excluded, the old keeper is the only selected file afterwards. The
    // choice must not select the excluded copies again.
    QTest::newRow("the other copies keep their choice")
        << QStringList { u"Sub/b.mp3"_s, u"Sub/f.flac"_s } << u"Sub/c.mp3"_s << u"Sub/c.mp3"_s
        << QStringList { u"Sub/b.mp3"_s, u"a.mp3"_s } << QStringList { u"a.mp3"_s };
    QTest::newRow("a copy of the second group")
        << QStringList { u"Sub/c.mp3"_s } << u"Sub/f.flac"_s << u"Sub/f.flac"_s << QStringList { u"f.flac"_s }
        << QStringList { u"Sub/b.mp3"_s, u"f.flac"_s };
}

void TestDuplicatesViewModel::keepCopy()
{
    QFETCH(QStringList, excluded);
    QFETCH(QString, chosen);
    QFETCH(QString, keeper);
    QFETCH(QStringList, duplicates);
    QFETCH(QStringList, selected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    build(dir.path(),
        { { u"a.mp3"_s, mp3 }, { u"Sub/b.mp3"_s, mp3 }, { u"Sub/c.mp3"_s, mp3 }, { u"f.flac"_s, flac },
            { u"Sub/f.flac"_s, flac } });
    DuplicatesViewModel model;
    QVERIFY(scanAndWait(model, dir.path()));
    QCOMPARE(model.groups().size(), 2);
    for (const QString& path : excluded)
        model.toggle(root.filePath(path));
    // A copy of the groups with the exclusions already made, to compare with after the swap.
    const QList<Group> before = model.groups();

    QSignalSpy groupsChanged(&model, &DuplicatesViewModel::groupsChanged);
    QSignalSpy selectionChanged(&model, &DuplicatesViewModel::selectedPathsChanged);
    model.keepCopy(root.filePath(chosen));
    QVERIFY(groupsChanged.count() > 0);
    QVERIFY(selectionChanged.count() > 0);

    const QList<Group> after = model.groups();
    QCOMPARE(after.size(), before.size());
    qint64 bytes = 0;
    for (qsizetype g = 0; g < after.size(); ++g) {
        const Group& group = after.at(g);
        // The group stays the same group, in the same place.
        QCOMPARE(group.id, before.at(g).id);
        QCOMPARE(group.fileSize, before.at(g).fileSize);
        // The identities stand beside the copies by index, so both lists need the same length
        // before the loop below may use one index for both.
        QCOMPARE(group.duplicates.size(), group.duplicateIdentities.size());
        // Every path carries what the scan saw of that very file.
        QCOMPARE(std::optional<FileIdentity>(group.keeperIdentity), FileServices::identityOf(group.keeper));
        for (qsizetype d = 0; d < group.duplicates.size(); ++d) {
            QCOMPARE(std::optional<FileIdentity>(group.duplicateIdentities.at(d)),
                FileServices::identityOf(group.duplicates.at(d)));
        }
        QStringList relative;
        for (const QString& path : group.duplicates)
            relative << root.relativeFilePath(path);
        // Only the group that now has the chosen keeper may differ. The other one has to equal its
        // earlier state in every compared field.
        if (group.keeper == root.filePath(keeper))
            QCOMPARE(relative, duplicates);
        else
            QCOMPARE(group, before.at(g));
        // The expected bytes are summed from the files on disk, so a model that missed the old
        // keeper or still counted the chosen copy would differ from this sum.
        for (const QString& path : group.duplicates) {
            if (model.selectedPaths().contains(path))
                bytes += QFileInfo(path).size();
        }
    }
    QSet<QString> expected;
    for (const QString& path : selected)
        expected.insert(root.filePath(path));
    QCOMPARE(model.selectedPaths(), expected);
    // A swap leaves the number of copies alone: two of mp3 and one of flac, whatever was chosen.
    QCOMPARE(model.totalDuplicates(), 3);
    QCOMPARE(model.selectedBytes(), bytes);
}

// Only a path that is currently listed as a copy may change anything. A keeper, an ungrouped file,
// a missing file and an empty path must all be ignored without a signal.
void TestDuplicatesViewModel::keepCopyOfNoCopy_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("a kept copy") << u"a.mp3"_s;
    QTest::newRow("a file in no group") << u"u.mp3"_s;
    QTest::newRow("a path that is not there") << u"Sub/none.mp3"_s;
    QTest::newRow("empty") << QString();
}

void TestDuplicatesViewModel::keepCopyOfNoCopy()
{
    QFETCH(QString, path);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    build(dir.path(), { { u"a.mp3"_s, mp3 }, { u"Sub/b.mp3"_s, mp3 }, { u"u.mp3"_s, otherMp3 } });
    DuplicatesViewModel model;
    QVERIFY(scanAndWait(model, dir.path()));
    const QList<Group> groups = model.groups();
    const QSet<QString> selected = model.selectedPaths();

    QSignalSpy groupsChanged(&model, &DuplicatesViewModel::groupsChanged);
    QSignalSpy selectionChanged(&model, &DuplicatesViewModel::selectedPathsChanged);
    // The empty path is passed on as it is, because filePath() would turn it into the path of the
    // folder.
    model.keepCopy(path.isEmpty() ? path : QDir(dir.path()).filePath(path));
    QCOMPARE(groupsChanged.count(), 0);
    QCOMPARE(selectionChanged.count(), 0);
    QCOMPARE(model.groups(), groups);
    QCOMPARE(model.selectedPaths(), selected);
}

void TestDuplicatesViewModel::keepCopyThenTrash_data()
{
    // a.mp3 is kept by the scan; the user keeps Sub/c.mp3 instead and confirms.
    QTest::addColumn<QString>("changed"); // changed after the choice; empty when none is
    QTest::addColumn<bool>("removedInstead"); // deleted rather than rewritten
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<QStringList>("trashed"); // the files that go to the Trash
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("failures");

    // After the choice the copies are listed as [b, a], which is why the failures in the rows
    // below name b.mp3 before a.mp3, while the sorted file lists do not follow that order.
    QTest::newRow("the chosen copy stays, the old keeper goes")
        << QString() << false << QStringList { u"Sub/c.mp3"_s } << QStringList { u"Sub/b.mp3"_s, u"a.mp3"_s }
        << u"Moved 2 duplicate files to the Trash. One copy of each track was kept in place."_s << QStringList {};
    // Once the kept file is rewritten it can no longer be taken for a copy of the others, so none
    // of them may go.
    QTest::newRow("the chosen copy changed: nothing goes")
        << u"Sub/c.mp3"_s << false << QStringList { u"Sub/b.mp3"_s, u"Sub/c.mp3"_s, u"a.mp3"_s } << QStringList {}
        << u"Moved 0 to Trash, 2 failed."_s
        << QStringList { u"b.mp3: the kept copy changed since the scan"_s,
               u"a.mp3: the kept copy changed since the scan"_s };
    QTest::newRow("the chosen copy deleted: nothing goes")
        << u"Sub/c.mp3"_s << true << QStringList { u"Sub/b.mp3"_s, u"a.mp3"_s } << QStringList {}
        << u"Moved 0 to Trash, 2 failed."_s
        << QStringList { u"b.mp3: the kept copy is no longer there"_s, u"a.mp3: the kept copy is no longer there"_s };
    // The old keeper is now a copy and is checked like one. Its change holds back only itself,
    // since the kept c.mp3 is still as the scan saw it and b.mp3 may go.
    QTest::newRow("the old keeper changed: it stays, the other copy goes")
        << u"a.mp3"_s << false << QStringList { u"Sub/c.mp3"_s, u"a.mp3"_s } << QStringList { u"Sub/b.mp3"_s }
        << u"Moved 1 to Trash, 1 failed."_s << QStringList { u"a.mp3: changed since the scan"_s };
}

void TestDuplicatesViewModel::keepCopyThenTrash()
{
    QFETCH(QString, changed);
    QFETCH(bool, removedInstead);
    QFETCH(QStringList, remaining);
    QFETCH(QStringList, trashed);
    QFETCH(QString, message);
    QFETCH(QStringList, failures);

    // Inside the private home, so the Trash is the test's own, on the same file system.
    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    build(dir.path(), { { u"a.mp3"_s, mp3 }, { u"Sub/b.mp3"_s, mp3 }, { u"Sub/c.mp3"_s, mp3 } });
    // Other rows and tests leave files in the same Trash, so only entries that were not there
    // before are counted at the end.
    const QStringList trashBefore = trashedPaths();

    DuplicatesViewModel model;
    QVERIFY(scanAndWait(model, dir.path()));
    QCOMPARE(model.groups().size(), 1);
    QCOMPARE(model.groups().first().keeper, root.filePath(u"a.mp3"_s));
    model.keepCopy(root.filePath(u"Sub/c.mp3"_s));
    // The change comes after the choice and before the confirmation, so only a check made while
    // trashing can notice it.
    if (!changed.isEmpty()) {
        if (removedInstead)
            QVERIFY(QFile::remove(root.filePath(changed)));
        else
            TestTree::change(root.filePath(changed), TestTree::Change::rewritten);
    }

    model.trashSelected();
    QCOMPARE(model.resultMessage(), message);
    QCOMPARE(model.failures(), failures);
    QCOMPARE(TestTree::relativeFiles(dir.path()), remaining);
    QStringList arrived;
    for (const QString& path : trashedPaths()) {
        if (!trashBefore.contains(path))
            arrived << root.relativeFilePath(path);
    }
    arrived.sort();
    QCOMPARE(arrived, trashed);
}

void TestDuplicatesViewModel::resetAfterResult()
{
    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QVERIFY(dir.isValid());
    build(dir.path(), { { u"a.mp3"_s, mp3 }, { u"b.mp3"_s, mp3 } });
    DuplicatesViewModel model;
    QVERIFY(scanAndWait(model, dir.path()));
    // Removing the copy behind the model's back forces one failure, which gives the reset a
    // message, a failure and a warning style to deal with.
    QVERIFY(QFile::remove(QDir(dir.path()).filePath(u"b.mp3"_s)));
    model.trashSelected();
    QCOMPARE(model.resultStyle(), ResultStyle::warning);
    QCOMPARE(model.failures().size(), 1);

    model.reset();
    QVERIFY(model.resultMessage().isEmpty());
    QVERIFY(model.failures().isEmpty());
    QVERIFY(model.selectedPaths().isEmpty());
    // A reset clears the result and the selection but keeps the folder. The style also keeps its
    // last value, so it has to be read together with the message, which is empty now.
    QCOMPARE(model.folder(), dir.path());
    QCOMPARE(model.resultStyle(), ResultStyle::warning);
}

void TestDuplicatesViewModel::newScanReplacesRunningOne()
{
    // With one worker the first scan (which would find a group) is still queued or running when
    // the second starts; it must store nothing and send no text, before or after the second ends.
    QTemporaryDir empty;
    QTemporaryDir full;
    QVERIFY(empty.isValid() && full.isValid());
    build(full.path(), { { u"a.mp3"_s, mp3 }, { u"b.mp3"_s, mp3 }, { u"c.mp3"_s, mp3 } });

    // The limit applies to the whole process. The guard puts the old value back on every way out,
    // including the early return of a failing check, so later tests get their threads again.
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    auto restore = qScopeGuard([&] { pool->setMaxThreadCount(threads); });

    DuplicatesViewModel model;
    TextLog log(model);
    model.setFolder(full.path());
    model.scan();
    model.setFolder(empty.path());
    model.scan();
    QTRY_VERIFY(model.scanned());
    // The second result may be in before all posted work of the first scan has arrived. Waiting
    // for the pool and then turning the event loop gives late results and texts the chance to show
    // up before the checks.
    QVERIFY(pool->waitForDone(10000));
    QCoreApplication::processEvents();
    QTest::qWait(50);

    QVERIFY(model.groups().isEmpty());
    QVERIFY(model.scanned());
    QVERIFY(!model.isScanning());
    QCOMPARE(model.progressText(), u"Comparing 0 files…"_s);
    // Each of the two scan() calls sends its own starting text. After that only the empty folder
    // is reported; a "Comparing 3 files…" would come from the replaced scan.
    QCOMPARE(log.texts, (QStringList { u"Scanning folder…"_s, u"Scanning folder…"_s, u"Comparing 0 files…"_s }));
}

void TestDuplicatesViewModel::deletedDuringScan_data()
{
    QTest::addColumn<bool>("atFirstHashingText");
    QTest::newRow("before anything arrives") << false;
    QTest::newRow("at the first hashing text") << true;
}

void TestDuplicatesViewModel::deletedDuringScan()
{
    QFETCH(bool, atFirstHashingText);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Tree tree;
    // The 200 identical files all become candidates, which leaves plenty of hashing to do after
    // the first hashing text appears.
    for (int i = 0; i < 200; ++i)
        tree.append({ u"Copy %1/a.mp3"_s.arg(i), mp3 });
    build(dir.path(), tree);

    // The model lives on the heap so that it can be deleted at a chosen moment. The guarded
    // pointer turns null with it, which both the handler and the wait below rely on.
    auto* model = new DuplicatesViewModel;
    QPointer<DuplicatesViewModel> guard(model);
    QObject context;
    if (atFirstHashingText) {
        // The page goes away while the scan still has progress texts and its result to deliver.
        QObject::connect(model, &DuplicatesViewModel::progressTextChanged, &context, [&] {
            // The model is deleted inside its own signal, so its code may not touch any member
            // once that signal has been sent. The guard is tested first because the handler must
            // not read a deleted model.
            if (guard && guard->progressText().startsWith(u"Hashing candidate"))
                delete guard.data();
        });
    }
    model->setFolder(dir.path());
    model->scan();
    // Deleted straight after the start, before the event loop has run, while the work may still be
    // queued or already running in the pool.
    if (!atFirstHashingText)
        delete model;
    QTRY_VERIFY(guard.isNull());

    // Everything the scan still posts arrives now and must find nothing to touch.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    QCoreApplication::processEvents();
    QTest::qWait(50);
}

void TestDuplicatesViewModel::stopAtEachStage_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<bool>("large");
    QTest::newRow("while listing") << Stage::listing << false;
    QTest::newRow("once listed") << Stage::listed << false;
    QTest::newRow("while hashing") << Stage::planning << false;
    QTest::newRow("in the middle of a large file") << Stage::planning << true;
}

void TestDuplicatesViewModel::stopAtEachStage()
{
    QFETCH(Stage, stage);
    QFETCH(bool, large);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Tree tree;
    // One group of 100 files: enough work for the scan to be caught at each stage.
    for (int i = 0; i < 100; ++i)
        tree.append({ u"Copy %1/a.mp3"_s.arg(i), mp3 });
    build(dir.path(), tree);

    // The review of an earlier scan, with one copy excluded, is what a stopped scan leaves.
    DuplicatesViewModel model;
    QVERIFY(scanAndWait(model, dir.path()));
    QCOMPARE(model.groups().size(), 1);
    // The excluded copy marks the earlier review. If the stopped scan rebuilt the selection, this
    // copy would be selected again and the comparison below would fail.
    model.toggle(model.groups().first().duplicates.first());
    const QVariantMap before = ScanStopping::comparableFields(model);
    // Makes sure that the snapshot holds the groups and the selection, since a comparison without
    // them would prove little.
    QVERIFY(before.contains(u"groups"_s) && before.contains(u"selectedPaths"_s));

    if (large) {
        QVERIFY(QDir(dir.path()).mkpath(u"Big"_s));
        // Each file is 10 × 2^30 = 10,737,418,240 bytes long, which needs the 64-bit type because
        // an int would overflow. Being sparse, they take hardly any disk space where the file
        // system supports it. They come after the first scan, so only the scan to be stopped meets
        // them.
        QVERIFY(TestTree::writeSparse(QDir(dir.path()).filePath(u"Big/a.mp3"_s), qint64(10) << 30));
        QVERIFY(TestTree::writeSparse(QDir(dir.path()).filePath(u"Big/b.mp3"_s), qint64(10) << 30));
    }
    QVERIFY(!model.scanStopped());
    QVERIFY(ScanStopping::scanAndStopAt(model, stage));
    QCOMPARE(ScanStopping::comparableFields(model), before);
    // Apart from saying that it was stopped.
    QVERIFY(model.scanStopped());
    // Compared once more after the leftovers of the stopped scan had time to arrive, since a late
    // result could still overwrite the earlier review.
    ScanStopping::settle();
    QCOMPARE(ScanStopping::comparableFields(model), before);
}

void TestDuplicatesViewModel::newScanRunsAtOnceAfterStoppedOnes()
{
    QTemporaryDir large;
    QTemporaryDir small;
    QVERIFY(large.isValid() && small.isValid());
    // Three files of the same length with the same empty content, so none of them can be told
    // apart without reading.
    for (const QString& name : { u"a.mp3"_s, u"b.mp3"_s, u"c.mp3"_s })
        QVERIFY(TestTree::writeSparse(QDir(large.path()).filePath(name), qint64(10) << 30));
    build(small.path(), { { u"a.mp3"_s, mp3 }, { u"b.mp3"_s, mp3 } });

    // Each stopped scan was hashing 10 GB files, which takes many seconds; the pool's threads
    // must be free again at once.
    DuplicatesViewModel model;
    model.setFolder(large.path());
    // The scan is started and stopped four times in a row, so threads that were not given back
    // would add up.
    for (int i = 0; i < 4; ++i) {
        QVERIFY(ScanStopping::scanAndStopAt(model, Stage::planning));
        QVERIFY(!model.isScanning());
    }
    model.setFolder(small.path());
    model.scan();
    // The short limit is the point of the test: two small files are scanned quickly unless the
    // scan has to wait for a thread that is still reading a large file.
    QTRY_VERIFY_WITH_TIMEOUT(model.scanned(), 2000);
    QCOMPARE(model.groups().size(), 1);
}

// Supplies main() with a QCoreApplication and no GUI. It needs only the class declaration above,
// so the remaining test functions can be defined after it.
QTEST_GUILESS_MAIN(TestDuplicatesViewModel)
// Each match groups what it counts as copies and nothing else; a group says how it matches.
void TestDuplicatesViewModel::matchModes_data()
{
    QTest::addColumn<Tree>("tree");
    QTest::addColumn<DuplicateMatch>("match");
    QTest::addColumn<GroupPaths>("groups");

    // Each of the nine kinds gives three rows: the pair by bytes, the pair by audio, and a pair
    // with different audio. The kind is part of the row name, so a failure tells which format
    // broke.
    for (const QString& kind :
        { u"mp3"_s, u"flac"_s, u"ogg"_s, u"opus"_s, u"oga"_s, u"m4a"_s, u"wav"_s, u"aiff"_s, u"wma"_s }) {
        const QString a = u"same_audio_a."_s + kind;
        const QString b = u"same_audio_b."_s + kind;
        const QString other = u"other_audio."_s + kind;
        // The scan lists FLAC in Ogg by the name most files carry, .ogg; .oga is no audio
        // extension, and copies under it would never be compared.
        const QString song = u"song."_s + (kind == u"oga"_s ? u"ogg"_s : kind);
        const Tree pair { { u"One/"_s + song, a }, { u"Two/"_s + song, b } };
        QTest::addRow("bytes: %s copies under other tags are not copies", qPrintable(kind))
            << pair << DuplicateMatch::bytes << GroupPaths {};
        // b has the fuller tags, so it stays although its path comes later; the Ogg Vorbis b is
        // only put into other pages, with the same tags, so the path rule keeps a.
        const bool sameTags = kind == u"ogg"_s;
        QTest::addRow("audio: %s copies under other tags", qPrintable(kind))
            << pair << DuplicateMatch::audio
            << GroupPaths { sameTags ? QStringList { u"One/"_s + song, u"Two/"_s + song }
                                     : QStringList { u"Two/"_s + song, u"One/"_s + song } };
        QTest::addRow("audio: %s with other audio under the same tags", qPrintable(kind))
            << Tree { { u"One/"_s + song, a }, { u"Two/"_s + song, other } } << DuplicateMatch::audio << GroupPaths {};
    }
    // The file with the cover stays, although a.ogg comes first by path and the two streams are
    // divided into pages differently.
    QTest::newRow("audio: a re-paged Ogg stream retagged with a cover") << Tree { { u"a.ogg"_s, u"same_audio_a.ogg"_s },
        { u"c.ogg"_s, u"same_audio_c.ogg"_s } } << DuplicateMatch::audio << GroupPaths { { u"c.ogg"_s, u"a.ogg"_s } };
    QTest::newRow("bytes: identical files") << Tree { { u"a.mp3"_s, mp3 }, { u"Sub/a.mp3"_s, mp3 } }
                                            << DuplicateMatch::bytes << GroupPaths { { u"a.mp3"_s, u"Sub/a.mp3"_s } };
    QTest::newRow("audio: identical files are the same audio too") << Tree { { u"a.mp3"_s, mp3 },
        { u"Sub/a.mp3"_s, mp3 } } << DuplicateMatch::audio << GroupPaths { { u"a.mp3"_s, u"Sub/a.mp3"_s } };
    // Files without a payload that can be found count as a whole, never as nothing.
    QTest::newRow("audio: a file that does not parse is compared whole") << Tree {
        { u"a.flac"_s, u"garbage.flac"_s }, { u"b.flac"_s, u"garbage.flac"_s }, { u"c.mp3"_s, u"same_audio_a.mp3"_s }
    } << DuplicateMatch::audio << GroupPaths { { u"a.flac"_s, u"b.flac"_s } };
    QTest::newRow("audio: the same tags over other audio in other formats")
        << Tree { { u"a.mp3"_s, u"same_audio_a.mp3"_s }, { u"a.flac"_s, u"same_audio_a.flac"_s } }
        << DuplicateMatch::audio << GroupPaths {};
}

void TestDuplicatesViewModel::matchModes()
{
    QFETCH(Tree, tree);
    QFETCH(DuplicateMatch, match);
    QFETCH(GroupPaths, groups);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    build(dir.path(), tree);
    DuplicatesViewModel model;
    QCOMPARE(scanGroups(model, dir.path(), match), groups);
    for (const Group& group : model.groups()) {
        QCOMPARE(group.match, match);
        QCOMPARE(group.duplicateProperties.size(), group.duplicates.size());
        // Copies of the same audio can differ in size, so each identity is compared with its own
        // file, and the size of the group with its keeper.
        for (qsizetype i = 0; i < group.duplicates.size(); ++i)
            QCOMPARE(group.duplicateIdentities.at(i).size, QFileInfo(group.duplicates.at(i)).size());
        QCOMPARE(group.fileSize, QFileInfo(group.keeper).size());
    }
}

// Among copies of the same audio the best copy stays whatever its path; between copies of equal
// quality, and for identical files, the path rule decides.
void TestDuplicatesViewModel::keeperByQuality_data()
{
    QTest::addColumn<Tree>("tree");
    QTest::addColumn<DuplicateMatch>("match");
    QTest::addColumn<QString>("keeper");

    // Both fixtures hold the same audio, and b carries more tags than a. The rows place them under
    // long and short paths to set the quality rule against the path rule.
    const QString fuller = u"same_audio_b.flac"_s;
    const QString sparser = u"same_audio_a.flac"_s;
    QTest::newRow("fuller tags under a long path")
        << Tree { { u"a.flac"_s, sparser }, { u"Deep/Er/Folder/b.flac"_s, fuller } } << DuplicateMatch::audio
        << u"Deep/Er/Folder/b.flac"_s;
    QTest::newRow("fuller tags under a short path")
        << Tree { { u"Deep/Er/a.flac"_s, sparser }, { u"b.flac"_s, fuller } } << DuplicateMatch::audio << u"b.flac"_s;
    QTest::newRow("three copies, the fuller in the middle") << Tree { { u"a.mp3"_s, u"same_audio_a.mp3"_s },
        { u"Mid/b.mp3"_s, u"same_audio_b.mp3"_s }, { u"Zzz/Last/c.mp3"_s, u"same_audio_a.mp3"_s } }
                                                            << DuplicateMatch::audio << u"Mid/b.mp3"_s;
    // The same fixture twice leaves quality undecided, so Sub/b.flac wins over Long/Folder/b.flac.
    QTest::newRow("equal quality: the shorter path")
        << Tree { { u"Long/Folder/b.flac"_s, fuller }, { u"Sub/b.flac"_s, fuller } } << DuplicateMatch::audio
        << u"Sub/b.flac"_s;
    QTest::newRow("identical files: the shorter path")
        << Tree { { u"Long/Folder/b.flac"_s, fuller }, { u"Sub/b.flac"_s, fuller } } << DuplicateMatch::bytes
        << u"Sub/b.flac"_s;
}

void TestDuplicatesViewModel::keeperByQuality()
{
    QFETCH(Tree, tree);
    QFETCH(DuplicateMatch, match);
    QFETCH(QString, keeper);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    build(dir.path(), tree);
    DuplicatesViewModel model;
    const GroupPaths groups = scanGroups(model, dir.path(), match);
    // Checked first, because a failing comparison leaves the function and so protects the calls to
    // first() below.
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.first().first(), keeper);
    // What the scan saw of each file moves with it to its place in the group.
    const Group group = model.groups().first();
    QCOMPARE(group.keeperIdentity.size, QFileInfo(group.keeper).size());
    // The properties are read again from the file now in each place, so values left behind when
    // the keeper was moved to the front would show up. A file without readable properties counts
    // as having default ones.
    QCOMPARE(group.keeperProperties.tagScore, readAudioProperties(group.keeper).value_or(AudioProperties {}).tagScore);
    for (qsizetype i = 0; i < group.duplicates.size(); ++i) {
        QCOMPARE(group.duplicateIdentities.at(i).size, QFileInfo(group.duplicates.at(i)).size());
        QCOMPARE(
            group.duplicateProperties.at(i), readAudioProperties(group.duplicates.at(i)).value_or(AudioProperties {}));
    }
    QVERIFY(!model.selectedPaths().contains(group.keeper));
}

// The copy in the first preferred folder that holds one stays, before the quality and path rules.
void TestDuplicatesViewModel::preferredFolders_data()
{
    QTest::addColumn<DuplicateMatch>("match");
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("keeper");

    // Relative to the folder, Backup/s.mp3 has 12 characters, Library/s.mp3 has 13 and
    // Downloads/New/s.mp3 has 19, so the path rule alone picks Backup.
    QTest::newRow("none: the shortest path") << DuplicateMatch::bytes << QStringList {} << u"Backup/s.mp3"_s;
    QTest::newRow("one folder") << DuplicateMatch::bytes << QStringList { u"Library"_s } << u"Library/s.mp3"_s;
    QTest::newRow("the first listed wins")
        << DuplicateMatch::bytes << QStringList { u"Library"_s, u"Downloads"_s } << u"Library/s.mp3"_s;
    // The Downloads copy lies one folder deeper, in New, and still counts as being in the
    // preferred folder.
    QTest::newRow("the order given, not the path order")
        << DuplicateMatch::bytes << QStringList { u"Downloads"_s, u"Library"_s } << u"Downloads/New/s.mp3"_s;
    QTest::newRow("a folder without a copy is passed over")
        << DuplicateMatch::bytes << QStringList { u"Empty"_s, u"Library"_s } << u"Library/s.mp3"_s;
    QTest::newRow("the keeper already in the first folder stays")
        << DuplicateMatch::bytes << QStringList { u"Backup"_s, u"Library"_s } << u"Backup/s.mp3"_s;
    // "Lib" is the start of "Library" but not a folder above any copy, so it must match nothing
    // and the path rule decides. The folder need not exist to be accepted.
    QTest::newRow("a folder whose name starts another one's")
        << DuplicateMatch::bytes << QStringList { u"Lib"_s } << u"Backup/s.mp3"_s;
    // The Library copy has the sparser tags and still stays, since the preference comes before
    // quality.
    QTest::newRow("audio: preferred over the better copy")
        << DuplicateMatch::audio << QStringList { u"Library"_s } << u"Library/s.mp3"_s;
    QTest::newRow("audio: without a preference the better copy")
        << DuplicateMatch::audio << QStringList {} << u"Downloads/New/s.mp3"_s;
}

void TestDuplicatesViewModel::preferredFolders()
{
    QFETCH(DuplicateMatch, match);
    QFETCH(QStringList, preferred);
    QFETCH(QString, keeper);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // In bytes mode the three are identical; in audio mode the Downloads copy has the fuller tags.
    const bool audio = match == DuplicateMatch::audio;
    // The last file is no copy of the others and lies in a folder whose name also starts with
    // "Lib". It must stay out of the one group of three.
    build(dir.path(),
        { { u"Backup/s.mp3"_s, audio ? u"same_audio_a.mp3"_s : mp3 },
            { u"Library/s.mp3"_s, audio ? u"same_audio_a.mp3"_s : mp3 },
            { u"Downloads/New/s.mp3"_s, audio ? u"same_audio_b.mp3"_s : mp3 }, { u"Libretto/x.mp3"_s, flac } });
    QVERIFY(QDir(dir.path()).mkpath(u"Empty"_s));
    DuplicatesViewModel model;
    // The folder comes first because a preferred folder is judged against it. The scan helper sets
    // the same folder again, and the preferred folders have to survive that.
    model.setFolder(dir.path());
    for (const QString& folder : preferred)
        QVERIFY(model.addPreferredFolder(QDir(dir.path()).filePath(folder)));
    const GroupPaths groups = scanGroups(model, dir.path(), match);
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.first().size(), 3);
    QCOMPARE(groups.first().first(), keeper);
}

void TestDuplicatesViewModel::preferredFolderOutsideRefused_data()
{
    QTest::addColumn<QString>("folder"); // relative to the parent of the chosen folder
    QTest::addColumn<bool>("accepted");

    // None of these folders is created, so the decision has to come from the paths alone.
    QTest::newRow("inside") << u"Music/Library"_s << true;
    QTest::newRow("the chosen folder itself") << u"Music"_s << true;
    QTest::newRow("beside it") << u"Elsewhere"_s << false;
    // Comparing plain text would accept this one, because "MusicBackup" begins with "Music". The
    // match has to end at a folder boundary.
    QTest::newRow("a name that starts the same") << u"MusicBackup"_s << false;
    // The path is joined without being cleaned, so the model receives the ".." and has to resolve
    // it before it compares.
    QTest::newRow("out by dot-dot") << u"Music/../Elsewhere"_s << false;
    QTest::newRow("the parent") << u"."_s << false;
}

void TestDuplicatesViewModel::preferredFolderOutsideRefused()
{
    QFETCH(QString, folder);
    QFETCH(bool, accepted);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir parent(dir.path());
    DuplicatesViewModel model;
    model.setFolder(parent.filePath(u"Music"_s));
    QSignalSpy changed(&model, &DuplicatesViewModel::preferredFoldersChanged);
    const QString path = parent.filePath(folder);
    // Adding and asking for the problem must agree: an accepted folder has an empty problem text
    // and is listed with one signal, a refused one changes nothing in the list and leaves a
    // warning for the user.
    QCOMPARE(model.addPreferredFolder(path), accepted);
    QCOMPARE(model.preferredFolderProblem(path).isEmpty(), accepted);
    QCOMPARE(model.preferredFolders().size(), accepted ? 1 : 0);
    QCOMPARE(changed.count(), accepted ? 1 : 0);
    if (!accepted) {
        QVERIFY2(
            model.resultMessage().contains(u"is not inside the chosen folder"_s), qPrintable(model.resultMessage()));
        QCOMPARE(model.resultStyle(), ResultStyle::warning);
    }
}

// A batch of copies of the same audio goes to the Trash with the fuller copy kept, and is taken
// back whole.
void TestDuplicatesViewModel::audioBatchUndone()
{
    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QVERIFY(dir.isValid());
    const Tree tree { { u"a.mp3"_s, u"same_audio_a.mp3"_s }, { u"Sub/b.mp3"_s, u"same_audio_b.mp3"_s },
        { u"a.flac"_s, u"same_audio_a.flac"_s }, { u"Sub/b.flac"_s, u"same_audio_b.flac"_s } };
    build(dir.path(), tree);
    const QStringList before = TestTree::relativeFiles(dir.path());
    DuplicatesViewModel model;
    // The FLAC and MP3 pairs form separate groups, and in both the fuller copy in Sub stays
    // despite its longer path.
    QCOMPARE(scanGroups(model, dir.path(), DuplicateMatch::audio),
        (GroupPaths { { u"Sub/b.flac"_s, u"a.flac"_s }, { u"Sub/b.mp3"_s, u"a.mp3"_s } }));

    model.trashSelected();
    QCOMPARE(
        model.resultMessage(), u"Moved 2 duplicate files to the Trash. One copy of each track was kept in place."_s);
    QCOMPARE(TestTree::relativeFiles(dir.path()), (QStringList { u"Sub/b.flac"_s, u"Sub/b.mp3"_s }));
    QVERIFY(model.canUndo());

    // One undo has to bring back both files of the batch, since the file list afterwards is
    // compared with the one taken before the scan.
    model.undoLast();
    QCOMPARE(model.resultStyle(), ResultStyle::success);
    QCOMPARE(TestTree::relativeFiles(dir.path()), before);
    const QDir root(dir.path());
    // Right names are not enough, so each file is compared byte by byte with the fixture it was
    // copied from, including the two that were never moved.
    for (const auto& [path, fixture] : tree) {
        QFile restored(root.filePath(path));
        QFile original(TestTree::fixturePath(fixture));
        QVERIFY(restored.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
        QCOMPARE(restored.readAll(), original.readAll());
    }
}

#include "tst_duplicatesviewmodel.moc"
