/*
 * Covers a view model that sorts a folder's audio files into new subfolders by their metadata.
 * scan() builds plans in the background and moves nothing; the selected ids decide which plans
 * applySelected() carries out, after which folders left empty are removed and failed plans stay
 * listed. A scan result is tied to the folder and options it began with, and the confirmation acts
 * on the folder that was scanned. Tests that need files build their own in a temporary folder, and
 * scanAndWait() runs the event loop until the preview is stored.
 */
#include "helpers/scanstopping.h"
#include "support/progresslog.h"
#include "workflows/restructureviewmodel.h"

#include "support/testtree.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaProperty>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

using namespace Qt::StringLiterals;
using RestructureEngine::Plan;
using ScanStopping::Stage;

namespace {

QSet<QUuid> idsOf(const QList<Plan>& plans)
{
    QSet<QUuid> ids;
    for (const Plan& plan : plans)
        ids.insert(plan.id);
    return ids;
}

// A library of tagged copies (artist "Tagged Artist"): two to move, one already in place and one
// without tags.
void writeLibrary(const QString& root)
{
    // With the artist structure, a.mp3 and b.flac get plans and c.mp3 and d.mp3 are skipped, so
    // tests that use this library count on 2 plans and 2 skipped files.
    TestTree::copyFixture(u"tagged.mp3"_s, root, u"In/a.mp3"_s);
    TestTree::copyFixture(u"tagged.flac"_s, root, u"In/b.flac"_s);
    TestTree::copyFixture(u"untagged.mp3"_s, root, u"In/c.mp3"_s);
    TestTree::copyFixture(u"tagged.mp3"_s, root, u"Tagged Artist/d.mp3"_s);
}

} // namespace

class TestRestructureViewModel : public QObject {
    Q_OBJECT

private slots:
    void initialState();
    void canScan_data();
    void canScan();
    void everyAssignmentNotifies();
    void scanWithoutFolderDoesNothing();
    void scanOfFolderWithoutAudio();
    void scanIncludesEveryPlan();
    void scanKeepsOptionsFromItsStart_data();
    void scanKeepsOptionsFromItsStart();
    void applyActsOnTheScannedFolder();
    void toggleAndSelectAll();
    void applyWithNothingIncluded();
    void applyMovesIncludedFiles();
    void applyWithFailure();
    void scanNamesFoldersEmptyAlready();
    void resultMessage_data();
    void resultMessage();
    void modelDeletedDuringScan();
    void stopAtEachStage_data();
    void stopAtEachStage();

private:
    // Scans the folder and waits for the preview; the progress texts shown on the way go to texts.
    static void scanAndWait(RestructureViewModel& model, QStringList* texts = nullptr);
};

// Set the folder and options first, as a scan that never reaches scanned() uses up the whole
// timeout. The function returns void because the QVERIFY macros leave it with a plain return, and
// it stands outside the slots so that Qt Test does not run it as a test.
void TestRestructureViewModel::scanAndWait(RestructureViewModel& model, QStringList* texts)
{
    QMetaObject::Connection recording;
    if (texts)
        recording = connect(&model, &RestructureViewModel::progressTextChanged, &model,
            [&model, texts] { texts->append(model.progressText()); });
    model.scan();
    // scan() sets the flag before it returns, so no events need to run for this check.
    QVERIFY(model.isScanning());
    QTRY_VERIFY_WITH_TIMEOUT(model.scanned(), 20000);
    QVERIFY(!model.isScanning());
    QCoreApplication::processEvents(); // progress texts posted before the result
    // The connection holds a pointer to the caller's list, so it must end here, before the list
    // goes out of scope or another scan writes to it.
    disconnect(recording);
}

void TestRestructureViewModel::initialState()
{
    const RestructureViewModel model;
    QVERIFY(model.folder().isEmpty());
    QCOMPARE(model.source(), MetadataSource::fileMetadata);
    QCOMPARE(model.structure(), FolderStructure::artist);
    QVERIFY(model.csvURL().isEmpty());
    QVERIFY(!model.csv());
    QVERIFY(model.csvError().isEmpty());
    QVERIFY(!model.isScanning());
    QVERIFY(model.progressText().isEmpty());
    QVERIFY(model.plans().isEmpty());
    QVERIFY(model.selectedIDs().isEmpty());
    QCOMPARE(model.skipped(), 0);
    QVERIFY(!model.scanned());
    QVERIFY(model.resultMessage().isEmpty());
    QCOMPARE(model.resultStyle(), ResultStyle::success);
    QVERIFY(!model.canScan());
}

void TestRestructureViewModel::canScan_data()
{
    QTest::addColumn<bool>("hasFolder");
    QTest::addColumn<MetadataSource>("source");
    QTest::addColumn<bool>("hasCsv");
    QTest::addColumn<bool>("scanning");
    QTest::addColumn<bool>("expected");

    QTest::newRow("folder, tags") << true << MetadataSource::fileMetadata << false << false << true;
    QTest::newRow("no folder") << false << MetadataSource::fileMetadata << false << false << false;
    QTest::newRow("scan running") << true << MetadataSource::fileMetadata << false << true << false;
    QTest::newRow("csv source without csv") << true << MetadataSource::exportifyCSV << false << false << false;
    QTest::newRow("csv source with csv") << true << MetadataSource::exportifyCSV << true << false << true;
    // Reading file names needs no table, so the missing CSV does not block this row.
    QTest::newRow("file names without csv") << true << MetadataSource::filenameSmart << false << false << true;
}

void TestRestructureViewModel::canScan()
{
    QFETCH(bool, hasFolder);
    QFETCH(MetadataSource, source);
    QFETCH(bool, hasCsv);
    QFETCH(bool, scanning);
    QFETCH(bool, expected);

    RestructureViewModel model;
    QSignalSpy changes(&model, &RestructureViewModel::canScanChanged);
    if (hasFolder)
        model.setFolder(u"/music"_s);
    model.setSource(source);
    if (hasCsv)
        model.setCsv(ExportifyCSV::fromText(u"Track Name,Artist Name(s)\nIntro,Band\n"_s));
    model.setIsScanning(scanning);
    QCOMPARE(model.canScan(), expected);
    // setSource() and setIsScanning() run in each row and account for the 2. The row "csv source
    // with csv" adds setFolder() and setCsv() and expects 4.
    QCOMPARE(changes.count(), 2 + int(hasFolder) + int(hasCsv)); // every input of canScan notifies
}

// Every field notifies its observers on assignment, also when the value stays the same.
void TestRestructureViewModel::everyAssignmentNotifies()
{
    RestructureViewModel model;
    const QMetaObject* meta = model.metaObject();
    int writable = 0;
    // Starting at QObject's own property count skips the properties inherited from QObject.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isWritable())
            continue;
        ++writable;
        QVERIFY2(property.hasNotifySignal(), property.name());
        QSignalSpy spy(&model, property.notifySignal());
        // The value read is written straight back, so the single signal expected below comes from
        // an assignment that changes nothing.
        QVERIFY2(property.write(&model, property.read(&model)), property.name());
        QVERIFY2(spy.count() == 1, property.name());
    }
    // Update this number when a writable property is added or removed; it also shows that the loop
    // did not pass by finding none.
    QCOMPARE(writable, 19);
}

void TestRestructureViewModel::scanWithoutFolderDoesNothing()
{
    RestructureViewModel model;
    model.scan();
    QVERIFY(!model.isScanning());
    QVERIFY(model.progressText().isEmpty());
    model.applySelected();
    QVERIFY(model.resultMessage().isEmpty());
}

void TestRestructureViewModel::scanOfFolderWithoutAudio()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TestTree::write(dir.path(), u"notes.txt"_s, "no audio");
    RestructureViewModel model;
    model.setFolder(dir.path());
    QStringList texts;
    scanAndWait(model, &texts);
    QCOMPARE(texts, (QStringList { u"Scanning folder…"_s, u"Found 0 audio files. Reading metadata…"_s }));
    QVERIFY(model.plans().isEmpty());
    QCOMPARE(model.skipped(), 0);
    QVERIFY(model.scanned());
}

void TestRestructureViewModel::scanIncludesEveryPlan()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeLibrary(dir.path());
    RestructureViewModel model;
    model.setFolder(dir.path());
    model.setResultMessage(u"old result"_s);
    QStringList texts;
    scanAndWait(model, &texts);

    const QStringList all { u"Scanning folder…"_s, u"Found 4 audio files. Reading metadata…"_s, u"Analyzing 1 of 4…"_s,
        u"Analyzing 2 of 4…"_s, u"Analyzing 3 of 4…"_s, u"Analyzing 4 of 4…"_s };
    QVERIFY2(ProgressLog::isThinnedOut(texts, all, 2), qPrintable(texts.join(u" | ")));
    // Checked apart from the sequence: the final count has to be what stays on display after the
    // scan.
    QCOMPARE(model.progressText(), u"Analyzing 4 of 4…"_s);
    QVERIFY(model.resultMessage().isEmpty()); // a scan starts by clearing the last outcome
    const QList<Plan> plans = model.plans();
    QCOMPARE(plans.size(), 2);
    // The file name is kept and the artist tag becomes the folder directly under the root:
    // In/a.mp3 goes to Tagged Artist/a.mp3.
    QCOMPARE(plans.at(0).destination, dir.path() + u"/Tagged Artist/a.mp3"_s);
    QCOMPARE(plans.at(1).destination, dir.path() + u"/Tagged Artist/b.flac"_s);
    QCOMPARE(model.skipped(), 2); // untagged, and already in place
    QCOMPARE(model.selectedIDs(), idsOf(plans));
    QVERIFY(QFileInfo::exists(dir.path() + u"/In/a.mp3"_s)); // a scan moves nothing
}

// A scan whose folder or options changed while it ran stores nothing, and a confirmation after it
// moves nothing and removes no folder, in either folder.
void TestRestructureViewModel::scanKeepsOptionsFromItsStart_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("kept");

    QTest::newRow("nothing") << QString() << true;
    QTest::newRow("folder") << u"folder"_s << false;
    QTest::newRow("source") << u"source"_s << false;
    QTest::newRow("structure") << u"structure"_s << false;
    // The structure is year for a moment and artist again before the scan ends. The options match
    // those at the start, so the result counts.
    QTest::newRow("changed and changed back") << u"back"_s << true;
}

void TestRestructureViewModel::scanKeepsOptionsFromItsStart()
{
    QFETCH(QString, change);
    QFETCH(bool, kept);

    QTemporaryDir dir;
    QTemporaryDir other;
    QVERIFY(dir.isValid() && other.isValid());
    writeLibrary(dir.path());
    writeLibrary(other.path());
    // Confirming also removes empty folders, so this one would vanish if the clean-up ever ran in
    // the folder chosen later.
    QVERIFY(QDir().mkpath(other.path() + u"/Empty/Own"_s));
    const QStringList otherFiles = TestTree::relativeFiles(other.path());

    RestructureViewModel model;
    model.setFolder(dir.path());
    model.scan();
    if (change == u"folder"_s)
        model.setFolder(other.path());
    else if (change == u"source"_s)
        model.setSource(MetadataSource::filenameSmart);
    else if (change == u"structure"_s || change == u"back"_s)
        model.setStructure(FolderStructure::year);
    if (change == u"back"_s)
        model.setStructure(FolderStructure::artist);
    model.reset();
    QTRY_VERIFY_WITH_TIMEOUT(!model.isScanning(), 20000);

    QCOMPARE(model.scanned(), kept);
    QCOMPARE(model.plans().size(), kept ? 2 : 0);
    // The folder is named after the artist in the "back" row too, so the year set in between left
    // no trace in the plans.
    if (kept)
        QCOMPARE(model.plans().at(0).relativeFolder, u"Tagged Artist"_s);
    model.selectAll();
    // When the result was dropped there are no plans, and the confirmation must then skip the
    // clean-up as well as the moves.
    model.applySelected();
    QCOMPARE(TestTree::relativeFiles(other.path()), otherFiles);
    QVERIFY(QFileInfo(other.path() + u"/Empty/Own"_s).isDir());
    // a.mp3 is checked and not the folder, since Tagged Artist exists from the start with d.mp3 in
    // it.
    QCOMPARE(QFileInfo::exists(dir.path() + u"/Tagged Artist/a.mp3"_s), kept);
}

// A confirmation acts on the folder that was scanned, even when another one is chosen since.
void TestRestructureViewModel::applyActsOnTheScannedFolder()
{
    QTemporaryDir dir;
    QTemporaryDir other;
    QVERIFY(dir.isValid() && other.isValid());
    writeLibrary(dir.path());
    QVERIFY(QDir().mkpath(other.path() + u"/Empty/Own"_s));
    RestructureViewModel model;
    model.setFolder(dir.path());
    scanAndWait(model);
    // Unlike a change during the scan, one made afterwards leaves the preview and its plans
    // usable.
    model.setFolder(other.path());
    model.applySelected();
    // No removed folders are mentioned, because In still holds the untagged c.mp3 after the moves.
    QCOMPARE(model.resultMessage(), u"Moved 2 files into the new folder structure."_s);
    QVERIFY(QFileInfo(other.path() + u"/Empty/Own"_s).isDir());
    QVERIFY(QFileInfo::exists(dir.path() + u"/Tagged Artist/b.flac"_s));
}

void TestRestructureViewModel::toggleAndSelectAll()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeLibrary(dir.path());
    RestructureViewModel model;
    model.setFolder(dir.path());
    scanAndWait(model);
    const QSet<QUuid> all = idsOf(model.plans());
    const QUuid first = model.plans().first().id;

    model.toggle(first);
    QCOMPARE(model.selectedIDs(), all - QSet<QUuid> { first });
    model.toggle(first);
    QCOMPARE(model.selectedIDs(), all);
    model.setSelectedIDs({});
    model.selectAll();
    QCOMPARE(model.selectedIDs(), all);
}

void TestRestructureViewModel::applyWithNothingIncluded()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeLibrary(dir.path());
    RestructureViewModel model;
    model.setFolder(dir.path());
    scanAndWait(model);
    const QStringList before = TestTree::relativeFiles(dir.path());
    model.setSelectedIDs({});
    QSignalSpy messages(&model, &RestructureViewModel::resultMessageChanged);

    model.applySelected();

    // No signal at all, which also rules out a message that was set and cleared again.
    QCOMPARE(messages.count(), 0);
    QVERIFY(model.scanned());
    QCOMPARE(model.plans().size(), 2);
    QCOMPARE(TestTree::relativeFiles(dir.path()), before);
}

void TestRestructureViewModel::applyMovesIncludedFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    TestTree::copyFixture(u"tagged.mp3"_s, root, u"In/Deep/a.mp3"_s);
    TestTree::copyFixture(u"tagged.flac"_s, root, u"Other/b.flac"_s);
    // A folder holding just .DS_Store counts as empty: the file does not keep Other alive and is
    // deleted with it.
    TestTree::write(root, u"Other/.DS_Store"_s, "finder");
    RestructureViewModel model;
    model.setFolder(root);
    scanAndWait(model);
    const QSet<QUuid> selection = model.selectedIDs();
    const auto contents = TestTree::contentCounts(root);

    model.applySelected();

    QCOMPARE(model.resultMessage(),
        u"Moved 2 files into the new folder structure. Removed 3 empty folders."_s); // In/Deep, In, Other
    QCOMPARE(model.resultStyle(), ResultStyle::success);
    QVERIFY(model.plans().isEmpty());
    QVERIFY(!model.scanned());
    // The ids of the moved plans stay in the selection, although the list of plans is empty.
    QCOMPARE(model.selectedIDs(), selection);
    QCOMPARE(TestTree::relativeFiles(root), (QStringList { u"Tagged Artist/a.mp3"_s, u"Tagged Artist/b.flac"_s }));
    // What is left must be the earlier contents less the .DS_Store file, keyed here by its text;
    // the audio files are the same ones in new places.
    auto after = contents;
    after.remove("finder");
    QCOMPARE(TestTree::contentCounts(root), after);
}

// Only included plans are carried out; a failed one stays listed, and reset keeps the style.
void TestRestructureViewModel::applyWithFailure()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    TestTree::copyFixture(u"tagged.mp3"_s, root, u"In/a.mp3"_s);
    TestTree::copyFixture(u"tagged.mp3"_s, root, u"In/b.mp3"_s);
    TestTree::copyFixture(u"tagged.flac"_s, root, u"In/c.flac"_s);
    RestructureViewModel model;
    model.setFolder(root);
    scanAndWait(model);
    const QList<Plan> plans = model.plans();
    QCOMPARE(plans.size(), 3);
    model.toggle(plans.at(2).id); // c.flac stays where it is
    // Takes the destination of the first plan after the scan, so that move fails while b.mp3 still
    // goes through: 1 moved, 1 failed.
    TestTree::write(root, u"Tagged Artist/a.mp3"_s, "arrived meanwhile");
    const auto contents = TestTree::contentCounts(root);

    model.applySelected();

    // In is not reported as removed, since it still holds a.mp3, which failed, and c.flac, which
    // was excluded.
    QCOMPARE(model.resultMessage(), u"Moved 1 file into the new folder structure. 1 failed (see list)."_s);
    QCOMPARE(model.resultStyle(), ResultStyle::warning);
    QCOMPARE(model.plans().size(), 1);
    // The excluded plan for c.flac is gone from the list as well, so one plan is left of three.
    QCOMPARE(model.plans().first().id, plans.at(0).id);
    QCOMPARE(model.plans().first().status, Plan::Status::failed(u"File exists"_s));
    QCOMPARE(model.failures(), QStringList { u"a.mp3: File exists"_s });
    QVERIFY(QFileInfo::exists(root + u"/In/a.mp3"_s));
    QVERIFY(QFileInfo::exists(root + u"/In/c.flac"_s));
    QVERIFY(QFileInfo::exists(root + u"/Tagged Artist/b.mp3"_s));
    // Equal counts show that neither the file in the way nor the one refused was overwritten or
    // lost.
    QCOMPARE(TestTree::contentCounts(root), contents);

    QSignalSpy failuresChanged(&model, &RestructureViewModel::failuresChanged);
    model.reset();
    QVERIFY(model.plans().isEmpty());
    QVERIFY(model.failures().isEmpty());
    QCOMPARE(failuresChanged.count(), 1);
    QVERIFY(model.resultMessage().isEmpty());
    QCOMPARE(model.resultStyle(), ResultStyle::warning);
    QCOMPARE(model.folder(), root);
}

// The preview names the folders that are empty already, which the clean-up removes with those the
// moves leave empty; after the confirmation they are gone and the list is empty.
void TestRestructureViewModel::scanNamesFoldersEmptyAlready()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    writeLibrary(root);
    QVERIFY(QDir(root).mkpath(u"Empty/Inner"_s));
    // Old counts as empty despite its .DS_Store, while Notes does not, because of its text file.
    // The hidden folder is neither listed nor removed, though it has an empty one inside.
    TestTree::write(root, u"Old/.DS_Store"_s, "finder");
    TestTree::write(root, u"Notes/notes.txt"_s, "notes");
    QVERIFY(QDir(root).mkpath(u".hidden/empty"_s));
    RestructureViewModel model;
    model.setFolder(root);
    QSignalSpy changes(&model, &RestructureViewModel::emptyFoldersChanged);
    scanAndWait(model);

    QStringList folders = model.emptyFolders();
    // A folder can be removed only once its subfolders are gone, so Inner has to come before
    // Empty.
    QCOMPARE(folders.first(), root + u"/Empty/Inner"_s); // deepest first
    folders.sort();
    QCOMPARE(folders, (QStringList { root + u"/Empty"_s, root + u"/Empty/Inner"_s, root + u"/Old"_s }));
    QVERIFY(!changes.isEmpty());
    const QString note = model.emptyFoldersNote();
    QVERIFY2(
        note.startsWith(u"3 empty folders will be removed, and any folder the moves leave empty: Empty/Inner/, "_s),
        qPrintable(note));
    // The comma before Empty/ matters: without it the search would already succeed on Empty/Inner/
    // at the head of the list.
    QVERIFY2(note.contains(u"Old/"_s) && note.contains(u", Empty/"_s), qPrintable(note));

    model.applySelected();
    QVERIFY(model.emptyFolders().isEmpty());
    QCOMPARE(model.emptyFoldersNote(), u"Any folder the moves leave empty will be removed."_s);
    QVERIFY(!QFileInfo::exists(root + u"/Empty"_s));
    QVERIFY(!QFileInfo::exists(root + u"/Old"_s));
    QVERIFY(QFileInfo::exists(root + u"/.hidden/empty"_s));
}

void TestRestructureViewModel::resultMessage_data()
{
    QTest::addColumn<int>("moved");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("failed");
    QTest::addColumn<QString>("expected");

    // The sentences are independent: the one on moved files appears in each row, the others join
    // it when their count is above zero.
    QTest::newRow("plural moved") << 3 << 0 << 0 << u"Moved 3 files into the new folder structure."_s;
    QTest::newRow("one moved, folders removed")
        << 1 << 2 << 0 << u"Moved 1 file into the new folder structure. Removed 2 empty folders."_s;
    QTest::newRow("nothing moved, one folder, failures")
        << 0 << 1 << 2
        << u"Moved 0 files into the new folder structure. Removed 1 empty folder. 2 failed (see list)."_s;
    QTest::newRow("one failure") << 2 << 0 << 1
                                 << u"Moved 2 files into the new folder structure. 1 failed (see list)."_s;
}

void TestRestructureViewModel::resultMessage()
{
    QFETCH(int, moved);
    QFETCH(int, removed);
    QFETCH(int, failed);
    QFETCH(QString, expected);
    QCOMPARE(RestructureViewModel::resultMessageFor(moved, removed, failed), expected);
}

// A page discarded while its scan runs: the scan finishes without touching the deleted model.
void TestRestructureViewModel::modelDeletedDuringScan()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeLibrary(dir.path());
    // QPointer turns null when its object is destroyed, which the last check uses to confirm the
    // deletion.
    QPointer<RestructureViewModel> model = new RestructureViewModel;
    model->setFolder(dir.path());
    model->scan();
    delete model;
    // The pool has to finish first, so that the events handled next include whatever the scan
    // posted last.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));
    QCoreApplication::processEvents();
    QVERIFY(model.isNull());
}

void TestRestructureViewModel::stopAtEachStage_data()
{
    ScanStopping::addStageRows();
}

void TestRestructureViewModel::stopAtEachStage()
{
    QFETCH(Stage, stage);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // One fixture under 150 names gives as many distinct destinations in Tagged Artist, hence a
    // plan for each copy.
    for (int i = 0; i < 150; ++i)
        TestTree::copyFixture(u"tagged.mp3"_s, dir.path(), u"In/%1.mp3"_s.arg(i));

    // The preview of an earlier scan, with one plan excluded, is what a stopped scan leaves.
    RestructureViewModel model;
    model.setFolder(dir.path());
    scanAndWait(model);
    QCOMPARE(model.plans().size(), 150);
    // Leaves 149 of 150 selected. A fresh scan selects all of them, so a stopped scan that stored
    // its result would be noticed.
    model.toggle(model.plans().at(3).id);
    const QVariantMap before = ScanStopping::comparableFields(model);
    QVERIFY(before.contains(u"plans"_s) && before.contains(u"selectedIDs"_s));

    QVERIFY(!model.scanStopped());
    QVERIFY(ScanStopping::scanAndStopAt(model, stage));
    QCOMPARE(ScanStopping::comparableFields(model), before);
    // Apart from saying that it was stopped.
    QVERIFY(model.scanStopped());
    // Compared again after settling, to notice anything that the stopped scan still delivers.
    ScanStopping::settle();
    QCOMPARE(ScanStopping::comparableFields(model), before);

    model.scan();
    QTRY_VERIFY_WITH_TIMEOUT(!model.isScanning(), 20000);
    // The count is 150 again, so the earlier exclusion does not carry over and stopping does not
    // hinder the next scan.
    QCOMPARE(model.selectedIDs().size(), 150);
}

// Runs the slots under a QCoreApplication, so timers and queued signals work without a display.
QTEST_GUILESS_MAIN(TestRestructureViewModel)
#include "tst_restructureviewmodel.moc"
