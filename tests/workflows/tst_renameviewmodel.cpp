/*
 * Exercises a rename view model without a GUI, from choosing a folder to renaming the files in it.
 * Fixture audio is copied into a temporary folder, folder and options are set, and scan() works in
 * the background, so the tests run the event loop until plans, selection and skip count are
 * stored. applySelected() then renames the selected plans and leaves a message, a style and the
 * failed plans. Options have to be set before scan(), because a result whose options no longer
 * match is dropped. Other tests delete the model, stop a scan or overlap CSV loads while work is
 * under way.
 */
#include "helpers/scanstopping.h"
#include "support/progresslog.h"
#include "support/testtree.h"
#include "workflows/renameviewmodel.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

using namespace Qt::StringLiterals;
using ScanStopping::Stage;

namespace {

// Copies an untagged audio file to each relative path under root.
void writeAudio(const QString& root, const QStringList& relativePaths)
{
    for (const QString& relative : relativePaths)
        TestTree::copyFixture(u"untagged.mp3"_s, root, relative);
}

// Scans the folder with names read as "Artist - Song" and waits until the results are stored.
bool scanAndWait(RenameViewModel& model, const QString& folder)
{
    model.setFolder(folder);
    // Source and folder are set before scan(), since a change during the run would drop the result
    // and the wait below would time out.
    model.setSource(MetadataSource::filenameArtistSong);
    model.scan();
    // qWaitFor() runs the event loop, without which results posted from the worker would not
    // arrive. It gives false after ten seconds, so callers wrap the call in QVERIFY.
    return QTest::qWaitFor([&] { return model.scanned(); }, 10000);
}

QStringList newNames(const QList<RenameEngine::Plan>& plans)
{
    QStringList names;
    for (const RenameEngine::Plan& plan : plans)
        names << plan.newName;
    return names;
}

} // namespace

class TestRenameViewModel : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order of declaration. A slot ending in _data fills the table
    // for the slot named before the suffix, which then runs once per row.
    void initialState();
    void canScan_data();
    void canScan();
    void scanStates_data();
    void scanStates();
    void optionsAreFixedAtScanStart_data();
    void optionsAreFixedAtScanStart();
    void csvAndFormatReachThePlanning();
    void resetDuringScanKeepsResults();
    void toggleAndSelectAll();
    void applySelected_data();
    void applySelected();
    void applyNothingIncluded();
    void resetAfterResult();
    void resultMessages_data();
    void resultMessages();
    void deletedDuringScan();
    void stopAtEachStage_data();
    void stopAtEachStage();
    void loadCsv_data();
    void loadCsv();
    void loadCsvThatCannotBeRead_data();
    void loadCsvThatCannotBeRead();
    void laterCsvLoadWins();
};

void TestRenameViewModel::initialState()
{
    RenameViewModel model;
    QVERIFY(model.folder().isEmpty());
    QCOMPARE(model.source(), MetadataSource::fileMetadata);
    QCOMPARE(model.format(), NameFormat::songArtist);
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
    QVERIFY(model.failures().isEmpty());

    // Without a folder a scan does nothing.
    QSignalSpy scanning(&model, &RenameViewModel::isScanningChanged);
    model.scan();
    QCOMPARE(scanning.count(), 0);
    QVERIFY(model.progressText().isEmpty());
}

void TestRenameViewModel::canScan_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("scanning");
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("csv");
    QTest::addColumn<bool>("expected");

    const int tags = int(MetadataSource::fileMetadata);
    const int csv = int(MetadataSource::exportifyCSV);
    // The rows amount to: a folder is set, no scan is running, and a CSV table is loaded if the
    // source is the CSV one. For example, folder true, scanning false and source csv without a
    // table gives false, and with a table true.
    QTest::newRow("no folder") << false << false << tags << false << false;
    QTest::newRow("folder") << true << false << tags << false << true;
    QTest::newRow("while scanning") << true << true << tags << false << false;
    QTest::newRow("csv source without a csv") << true << false << csv << false << false;
    QTest::newRow("csv source with a csv") << true << false << csv << true << true;
    QTest::newRow("a csv does not stand in for a folder") << false << false << csv << true << false;
}

void TestRenameViewModel::canScan()
{
    QFETCH(bool, folder);
    QFETCH(bool, scanning);
    QFETCH(int, source);
    QFETCH(bool, csv);
    QFETCH(bool, expected);

    RenameViewModel model;
    // Created before the setters so that it hears them. In the "no folder" row both setters pass
    // the values a new model already has, so the final check also needs a notification for an
    // unchanged value.
    QSignalSpy changes(&model, &RenameViewModel::canScanChanged);
    if (folder)
        model.setFolder(u"/music"_s);
    model.setIsScanning(scanning);
    model.setSource(MetadataSource(source));
    if (csv) {
        const auto table = ExportifyCSV::fromText(u"Track Name\nSong\n"_s);
        QVERIFY(table);
        model.setCsv(table);
    }
    QCOMPARE(model.canScan(), expected);
    QVERIFY(!changes.isEmpty());
}

void TestRenameViewModel::scanStates_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("skipped");

    // The first two names read as artist and song and are turned round, so "Band - Song" becomes
    // "Song - Band". "Echo - Echo" is the same either way, gets no plan and counts as the one
    // skipped file.
    QTest::newRow("one of three already named")
        << QStringList { u"Band - Song.mp3"_s, u"Sub/Other - Tune.mp3"_s, u"Echo - Echo.mp3"_s }
        << QStringList { u"Scanning folder…"_s, u"Found 3 audio files. Reading metadata…"_s, u"Analyzing 1 of 3…"_s,
               u"Analyzing 2 of 3…"_s, u"Analyzing 3 of 3…"_s }
        << QStringList { u"Song - Band.mp3"_s, u"Tune - Other.mp3"_s } << 1;
    QTest::newRow("one file: the word stays files")
        << QStringList { u"Band - Song.mp3"_s }
        << QStringList { u"Scanning folder…"_s, u"Found 1 audio files. Reading metadata…"_s, u"Analyzing 1 of 1…"_s }
        << QStringList { u"Song - Band.mp3"_s } << 0;
    QTest::newRow("empty folder") << QStringList {}
                                  << QStringList { u"Scanning folder…"_s, u"Found 0 audio files. Reading metadata…"_s }
                                  << QStringList {} << 0;
}

void TestRenameViewModel::scanStates()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, names);
    QFETCH(int, skipped);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeAudio(dir.path(), files);

    RenameViewModel model;
    model.setResultMessage(u"earlier result"_s);
    QStringList seen;
    QList<bool> scanningWhenSeen;
    // The scanning flag is recorded together with each text, since after the scan it is false
    // again and could no longer be checked.
    connect(&model, &RenameViewModel::progressTextChanged, this, [&] {
        seen << model.progressText();
        scanningWhenSeen << model.isScanning();
    });
    QVERIFY(scanAndWait(model, dir.path()));

    QVERIFY2(ProgressLog::isThinnedOut(seen, texts, 2), qPrintable(seen.join(u" | ")));
    // No text may appear while the flag is false, so the flag has to be set before the first text
    // and cleared after the last.
    QVERIFY(!scanningWhenSeen.contains(false));
    QVERIFY(!model.isScanning());
    QVERIFY(model.resultMessage().isEmpty());
    QCOMPARE(newNames(model.plans()), names);
    QCOMPARE(model.skipped(), skipped);
    QSet<QUuid> all;
    for (const RenameEngine::Plan& plan : model.plans())
        all.insert(plan.id);
    QCOMPARE(model.selectedIDs(), all);
}

// A scan's results are stored only when the folder and the options are still those it started
// with; a confirmation after a dropped scan changes nothing in either folder.
void TestRenameViewModel::optionsAreFixedAtScanStart_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("kept");

    QTest::newRow("nothing") << QString() << true;
    QTest::newRow("folder") << u"folder"_s << false;
    QTest::newRow("source") << u"source"_s << false;
    QTest::newRow("format") << u"format"_s << false;
    // This row alone uses the CSV source, which makes the table one of the options the scan
    // depends on.
    QTest::newRow("csv of the csv source") << u"csv"_s << false;
    // The format is back at its first value when the scan ends, so the result is kept: what counts
    // is the value, not that it was touched.
    QTest::newRow("changed and changed back") << u"back"_s << true;
}

void TestRenameViewModel::optionsAreFixedAtScanStart()
{
    QFETCH(QString, change);
    QFETCH(bool, kept);

    QTemporaryDir dir;
    QTemporaryDir other;
    QVERIFY(dir.isValid() && other.isValid());
    writeAudio(dir.path(), { u"Band - Song.mp3"_s });
    writeAudio(other.path(), { u"Other - Tune.mp3"_s });
    // These counts go by content and not by path, so they stay equal when a file is merely
    // renamed.
    const auto before = TestTree::contentCounts(dir.path());
    const auto otherBefore = TestTree::contentCounts(other.path());

    RenameViewModel model;
    model.setFolder(dir.path());
    model.setSource(change == u"csv"_s ? MetadataSource::exportifyCSV : MetadataSource::filenameArtistSong);
    model.setCsv(ExportifyCSV::fromText(u"Track Name,Artist Name\nSong,Band\n"_s));
    model.setFormat(NameFormat::songArtist);
    // No events are handled between scan() and the wait below, so a result cannot be stored before
    // the change and the reset are made.
    model.scan();
    if (change == u"folder"_s)
        model.setFolder(other.path());
    else if (change == u"source"_s)
        model.setSource(MetadataSource::filenameSongArtist);
    else if (change == u"format"_s || change == u"back"_s)
        model.setFormat(NameFormat::artistSong);
    else if (change == u"csv"_s)
        model.setCsv(ExportifyCSV::fromText(u"Track Name,Artist Name\nSong,Other Band\n"_s));
    // A separate if, so that the "back" row runs both: the chain above sets artistSong and this
    // sets songArtist again.
    if (change == u"back"_s)
        model.setFormat(NameFormat::songArtist);
    model.reset();
    // The wait is for the end of scanning and not for scanned(), which stays false when the result
    // is dropped.
    QTRY_VERIFY(!model.isScanning());

    QCOMPARE(model.scanned(), kept);
    QCOMPARE(newNames(model.plans()), kept ? QStringList { u"Song - Band.mp3"_s } : QStringList {});
    // With the result dropped there are no plans to select, so applying must leave "Band -
    // Song.mp3" under its old name; when kept, it becomes "Song - Band.mp3".
    model.selectAll();
    model.applySelected();
    QCOMPARE(TestTree::relativeFiles(dir.path()), QStringList { kept ? u"Song - Band.mp3"_s : u"Band - Song.mp3"_s });
    QCOMPARE(TestTree::relativeFiles(other.path()), QStringList { u"Other - Tune.mp3"_s });
    QCOMPARE(TestTree::contentCounts(dir.path()), before);
    QCOMPARE(TestTree::contentCounts(other.path()), otherBefore);
}

void TestRenameViewModel::csvAndFormatReachThePlanning()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The first name contains the words of the CSV title and first artist and is matched; the
    // second shares none and becomes the skipped file.
    writeAudio(dir.path(), { u"track 01 intro band y.mp3"_s, u"unknown.mp3"_s });

    RenameViewModel model;
    model.setFolder(dir.path());
    model.setSource(MetadataSource::exportifyCSV);
    QVERIFY(!model.canScan());
    // The quotes keep the comma inside one field. Of "Band Y, Guest" the new name uses the first
    // artist alone, giving "Band Y - Intro.mp3".
    model.setCsv(ExportifyCSV::fromText(u"Track Name,Artist Name(s)\nIntro,\"Band Y, Guest\"\n"_s));
    QVERIFY(model.canScan());
    model.setFormat(NameFormat::artistSong);
    model.scan();
    QTRY_VERIFY(model.scanned());
    QCOMPARE(newNames(model.plans()), QStringList { u"Band Y - Intro.mp3"_s });
    QCOMPARE(model.skipped(), 1);
}

void TestRenameViewModel::resetDuringScanKeepsResults()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeAudio(dir.path(), { u"Band - Song.mp3"_s, u"Band - Other.mp3"_s });

    RenameViewModel model;
    model.setFolder(dir.path());
    model.setSource(MetadataSource::filenameArtistSong);
    model.scan();
    // While a scan runs, reset() neither stops it nor clears what it will store; both plans still
    // arrive.
    model.reset();
    QVERIFY(model.isScanning());
    QTRY_VERIFY(model.scanned());
    QCOMPARE(model.plans().size(), 2);
    QCOMPARE(model.selectedIDs().size(), 2);
    QVERIFY(!model.isScanning());
}

void TestRenameViewModel::toggleAndSelectAll()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeAudio(dir.path(), { u"Band - Song.mp3"_s, u"Band - Other.mp3"_s });
    RenameViewModel model;
    QVERIFY(scanAndWait(model, dir.path()));
    const QUuid first = model.plans().at(0).id;
    const QUuid second = model.plans().at(1).id;

    model.toggle(first);
    QCOMPARE(model.selectedIDs(), QSet<QUuid> { second });
    model.toggle(first);
    // The outer parentheses keep the preprocessor from splitting the macro argument at the comma
    // between the braces.
    QCOMPARE(model.selectedIDs(), (QSet<QUuid> { first, second }));
    model.setSelectedIDs({});
    model.selectAll();
    QCOMPARE(model.selectedIDs(), (QSet<QUuid> { first, second }));
}

void TestRenameViewModel::applySelected_data()
{
    QTest::addColumn<QList<int>>("excluded"); // plans unchecked before confirming
    QTest::addColumn<QList<int>>("broken"); // plans whose source is removed before confirming
    QTest::addColumn<QString>("message");
    QTest::addColumn<ResultStyle>("style");

    QTest::newRow("two of three included, both succeed")
        << QList<int> { 1 } << QList<int> {} << u"Renamed 2 files. All files stayed in their original folders."_s
        << ResultStyle::success;
    QTest::newRow("three included, one fails")
        << QList<int> {} << QList<int> { 1 } << u"Renamed 2 files, 1 failed (see list)."_s << ResultStyle::warning;
    QTest::newRow("every move fails is still a warning")
        << QList<int> {} << QList<int> { 0, 1, 2 } << u"Renamed 0 files, 3 failed (see list)."_s
        << ResultStyle::warning;
}

void TestRenameViewModel::applySelected()
{
    QFETCH(QList<int>, excluded);
    QFETCH(QList<int>, broken);
    QFETCH(QString, message);
    QFETCH(ResultStyle, style);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Four files give three plans: "Same - Same.mp3" already has its new name and is skipped.
    writeAudio(dir.path(), { u"A - One.mp3"_s, u"B - Two.mp3"_s, u"C - Three.mp3"_s, u"Same - Same.mp3"_s });
    RenameViewModel model;
    QVERIFY(scanAndWait(model, dir.path()));
    QCOMPARE(model.skipped(), 1);
    // A copy from before the confirmation, since renamed plans leave the model's list and are
    // still needed for the checks below.
    const QList<RenameEngine::Plan> plans = model.plans();
    QCOMPARE(plans.size(), 3);
    for (int i : excluded)
        model.toggle(plans.at(i).id);
    for (int i : broken)
        QVERIFY(QFile::remove(plans.at(i).url));
    const QSet<QUuid> selected = model.selectedIDs();

    model.applySelected();
    QCOMPARE(model.resultMessage(), message);
    QCOMPARE(model.resultStyle(), style);
    QVERIFY(!model.scanned());
    // The selection is not trimmed: it still holds the ids of plans that are gone from the list.
    QCOMPARE(model.selectedIDs(), selected);
    QCOMPARE(model.skipped(), 1);

    // The failure list holds exactly the broken plans, each with the system's text.
    QList<QUuid> failedIDs;
    // In the first row this loop must meet no plan, since the excluded one leaves the list
    // together with the two renamed.
    for (const RenameEngine::Plan& plan : model.plans()) {
        QCOMPARE(plan.status, PlanStatus::failed(u"No such file or directory"_s));
        failedIDs << plan.id;
    }
    QList<QUuid> brokenIDs;
    QStringList lines;
    for (int i : broken) {
        brokenIDs << plans.at(i).id;
        lines << QFileInfo(plans.at(i).url).fileName() + u": No such file or directory"_s;
    }
    QCOMPARE(failedIDs, brokenIDs);
    QCOMPARE(model.failures(), lines);

    // Included plans that could go were renamed; excluded files kept their names.
    for (int i = 0; i < plans.size(); ++i) {
        // A broken plan has neither its old nor its new file, so the two checks below would not
        // hold for it.
        if (broken.contains(i))
            continue;
        QCOMPARE(QFile::exists(RenameEngine::destination(plans.at(i))), !excluded.contains(i));
        QCOMPARE(QFile::exists(plans.at(i).url), excluded.contains(i));
    }
}

void TestRenameViewModel::applyNothingIncluded()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeAudio(dir.path(), { u"Band - Song.mp3"_s });
    RenameViewModel model;
    QVERIFY(scanAndWait(model, dir.path()));
    model.setSelectedIDs({});

    QSignalSpy plansChanged(&model, &RenameViewModel::plansChanged);
    model.applySelected();
    QVERIFY(model.resultMessage().isEmpty());
    // The preview stays open here, whereas a confirmation that carries out plans ends it.
    QVERIFY(model.scanned());
    QCOMPARE(model.plans().size(), 1);
    QCOMPARE(plansChanged.count(), 0);
    QCOMPARE(TestTree::relativeFiles(dir.path()), QStringList { u"Band - Song.mp3"_s });
}

void TestRenameViewModel::resetAfterResult()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeAudio(dir.path(), { u"Band - Song.mp3"_s });
    RenameViewModel model;
    QVERIFY(scanAndWait(model, dir.path()));
    QVERIFY(QFile::remove(model.plans().front().url));
    model.applySelected();
    QCOMPARE(model.plans().size(), 1);
    QCOMPARE(model.resultStyle(), ResultStyle::warning);

    model.reset();
    QVERIFY(model.resultMessage().isEmpty());
    QVERIFY(model.plans().isEmpty());
    QVERIFY(model.selectedIDs().isEmpty());
    QCOMPARE(model.skipped(), 0);
    QVERIFY(!model.scanned());
    // reset() clears the message but leaves the style as it was, and the folder stays chosen.
    QCOMPARE(model.resultStyle(), ResultStyle::warning);
    QCOMPARE(model.folder(), dir.path());
}

void TestRenameViewModel::resultMessages_data()
{
    QTest::addColumn<int>("renamed");
    QTest::addColumn<int>("failed");
    QTest::addColumn<QString>("message");

    // The noun follows the renamed count alone: 1 gives "file", while 0, 2 and 5 give "files".
    QTest::newRow("one") << 1 << 0 << u"Renamed 1 file. All files stayed in their original folders."_s;
    QTest::newRow("several") << 5 << 0 << u"Renamed 5 files. All files stayed in their original folders."_s;
    QTest::newRow("one with a failure") << 1 << 1 << u"Renamed 1 file, 1 failed (see list)."_s;
    QTest::newRow("failures never change the noun") << 2 << 7 << u"Renamed 2 files, 7 failed (see list)."_s;
    QTest::newRow("none renamed") << 0 << 3 << u"Renamed 0 files, 3 failed (see list)."_s;
}

void TestRenameViewModel::resultMessages()
{
    QFETCH(int, renamed);
    QFETCH(int, failed);
    QFETCH(QString, message);
    QCOMPARE(RenameViewModel::resultMessageFor(renamed, failed), message);
}

void TestRenameViewModel::deletedDuringScan()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList files;
    for (int i = 0; i < 100; ++i)
        files << u"Band - Song %1.mp3"_s.arg(i);
    writeAudio(dir.path(), files);

    auto* model = new RenameViewModel;
    model->setFolder(dir.path());
    model->setSource(MetadataSource::filenameArtistSong);
    model->scan();
    delete model;

    // Everything the scan still posts arrives now and must find nothing to touch.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    // The workers have finished by now, so this delivers whatever they queued for the deleted
    // model; processing events any earlier could miss some.
    QCoreApplication::processEvents();
    QCOMPARE(TestTree::relativeFiles(dir.path()).size(), 100);
}

void TestRenameViewModel::stopAtEachStage_data()
{
    ScanStopping::addStageRows();
}

void TestRenameViewModel::stopAtEachStage()
{
    QFETCH(Stage, stage);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList files;
    for (int i = 0; i < 300; ++i)
        files << u"Band - Song %1.mp3"_s.arg(i);
    writeAudio(dir.path(), files);

    // The preview of an earlier scan, with one plan excluded, is what a stopped scan leaves.
    RenameViewModel model;
    QVERIFY(scanAndWait(model, dir.path()));
    // With 299 of 300 plans selected, the old preview differs from a fresh one, which would select
    // them all.
    model.toggle(model.plans().at(7).id);
    const QVariantMap before = ScanStopping::comparableFields(model);
    // The comparison would prove little if the helper left out these two fields, so their presence
    // is checked first.
    QVERIFY(before.contains(u"plans"_s) && before.contains(u"selectedIDs"_s));

    QVERIFY(!model.scanStopped());
    QVERIFY(ScanStopping::scanAndStopAt(model, stage));
    QCOMPARE(ScanStopping::comparableFields(model), before);
    // Apart from saying that it was stopped.
    QVERIFY(model.scanStopped());
    // The fields are compared once more after settling, so that a result arriving late would show.
    ScanStopping::settle();
    QCOMPARE(ScanStopping::comparableFields(model), before);

    // The next scan runs as usual.
    model.scan();
    QTRY_VERIFY(!model.isScanning());
    QCOMPARE(model.plans().size(), 300);
    QCOMPARE(model.selectedIDs().size(), 300);
}

void TestRenameViewModel::loadCsv_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("tracks");

    QTest::newRow("playlist") << "Track Name,Artist Name(s)\nSong,Band\nOther,Band\n"_ba << 2;
    QTest::newRow("no title column") << "Artist,Album\nBand,LP\n"_ba << -1;
    // The _ba literal knows its length, so the zero byte inside is kept as part of the data
    // instead of ending it.
    QTest::newRow("binary file") << "Track Name\nSong\0\n"_ba << -1;
}

void TestRenameViewModel::loadCsv()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, tracks);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = TestTree::write(dir.path(), u"list.csv"_s, bytes);

    RenameViewModel model;
    model.setFolder(dir.path());
    model.setSource(MetadataSource::exportifyCSV);
    // An old error must not survive: it is cleared by a good file and replaced by a bad one.
    model.setCsvError(u"earlier error"_s);
    QSignalSpy loading(&model, &RenameViewModel::csvLoadingChanged);
    model.loadCsv(path);
    // The file is chosen at once and read in the background; no scan starts meanwhile.
    QCOMPARE(model.csvURL(), path);
    QVERIFY(model.csvLoading());
    QVERIFY(!model.canScan());
    QCOMPARE(loading.size(), 1);

    QTRY_VERIFY(!model.csvLoading());
    QCOMPARE(loading.size(), 2);
    // The playlist row gives 2; a missing table gives -1, which then calls for the error text and
    // a blocked scan.
    QCOMPARE(model.csv() ? int(model.csv()->size()) : -1, tracks);
    QCOMPARE(model.csvError(), tracks < 0 ? RenameViewModel::csvLoadErrorText() : QString());
    QCOMPARE(model.canScan(), tracks >= 0);
}

void TestRenameViewModel::loadCsvThatCannotBeRead_data()
{
    QTest::addColumn<QString>("place"); // what is at the chosen path
    QTest::addColumn<QString>("error");

    QTest::newRow("nothing there") << u"nothing"_s << u"Couldn't read that CSV — No such file or directory"_s;
    QTest::newRow("file removed after it was chosen")
        << u"removed"_s << u"Couldn't read that CSV — No such file or directory"_s;
    QTest::newRow("folder") << u"folder"_s << u"Couldn't read that CSV — Is a directory"_s;
}

void TestRenameViewModel::loadCsvThatCannotBeRead()
{
    QFETCH(QString, place);
    QFETCH(QString, error);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"list.csv"_s);
    if (place == u"removed"_s)
        QVERIFY(QFile::remove(TestTree::write(dir.path(), u"list.csv"_s, "Track Name\nSong\n"_ba)));
    if (place == u"folder"_s)
        QVERIFY(QDir(dir.path()).mkdir(u"list.csv"_s));

    RenameViewModel model;
    model.setSource(MetadataSource::exportifyCSV);
    model.loadCsv(path);
    QTRY_VERIFY(!model.csvLoading());
    QVERIFY(!model.csv());
    // A file that cannot be read reports the system's reason, unlike one that was read but holds
    // no usable table, which gets the fixed text checked in loadCsv().
    QCOMPARE(model.csvError(), error);
}

void TestRenameViewModel::laterCsvLoadWins()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The first file is large enough that its load is still running when the second is chosen.
    QByteArray big = "Track Name\n"_ba;
    // 200,000 rows against the single row of the second file, so the size at the end tells which
    // load was kept.
    for (int i = 0; i < 200000; ++i)
        big += "Song " + QByteArray::number(i) + '\n';
    const QString first = TestTree::write(dir.path(), u"big.csv"_s, big);
    const QString second = TestTree::write(dir.path(), u"small.csv"_s, "Track Name\nOne\n"_ba);

    RenameViewModel model;
    model.loadCsv(first);
    model.loadCsv(second);
    QTRY_VERIFY(!model.csvLoading());
    // csvLoading() may turn false while the first file is still being read. Waiting for the pool
    // and then handling events gives that load its chance to overwrite the second.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(model.csvURL(), second);
    QVERIFY(model.csv());
    QCOMPARE(model.csv()->size(), 1);
}

// Creates a QCoreApplication, which gives the event loop without a display. The moc output is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestRenameViewModel)
#include "tst_renameviewmodel.moc"
