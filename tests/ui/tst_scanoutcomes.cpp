/*
 * The same scan outcomes are checked on several tool pages through ToolPages, which opens a page
 * in a window and hands back its controls and model. Tests are data-driven by Feature, and small
 * helpers bridge the differences: pages with a plan review are told apart from the duplicates page
 * by a cast, and model values are read by property name. There is no shared fixture, so each test
 * makes its own folder and window. Covered are an unusable, an empty and a stopped scan, the focus
 * after the folder dialog, and the list of skipped files.
 */
#include "helpers/pagetesting.h"
#include "helpers/toolpages.h"
#include "support/testtree.h"
#include "ui/components/countpill.h"
#include "ui/components/plainbutton.h"
#include "ui/components/scanprogressview.h"
#include "ui/pages/skippedfilesdialog.h"

#include <QDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

using namespace PageTesting;
using namespace Qt::StringLiterals;

// What each page shows when a scan cannot give a preview, gives an empty one or is stopped, and
// where the keyboard goes after the folder dialog.
class TestScanOutcomes : public QObject {
    Q_OBJECT

private slots:
    void unusableFolderWarnsAndKeepsTheScan_data();
    void unusableFolderWarnsAndKeepsTheScan();
    void emptyFolderKeepsTheScan_data();
    void emptyFolderKeepsTheScan();
    void stoppedScanSaysSo_data();
    void stoppedScanSaysSo();
    void folderDialogHandsTheKeysToTheScan_data();
    void folderDialogHandsTheKeysToTheScan();
    void skippedFilesCanBeListed_data();
    void skippedFilesCanBeListed();
};

namespace {

// The plan review of the rename and restructure pages; none on the duplicates page.
PlanReviewPanel* reviewOf(QWidget* page)
{
    // qobject_cast gives null for a page of another class, so the casts work as a type test.
    if (auto* rename = qobject_cast<RenameView*>(page))
        return rename->review();
    if (auto* restructure = qobject_cast<RestructureView*>(page))
        return restructure->review();
    // Callers must expect null for the duplicates page; the tests below either branch on the page
    // first or run only for the other two.
    return nullptr;
}

// The label that says a scan was stopped, on whichever page.
QLabel* stoppedLabel(QWidget* page)
{
    if (auto* duplicates = qobject_cast<DuplicatesView*>(page))
        return duplicates->stoppedLabel();
    // A page with neither label gives null, which the calling test checks before it uses the
    // result.
    return reviewOf(page) ? reviewOf(page)->stoppedLabel() : nullptr;
}

// Reads the property by name, so one helper serves the different model classes. An empty string
// means that the folder was usable.
QString folderProblem(QObject* model)
{
    return model->property("folderProblem").toString();
}

} // namespace

// Each tool gets two rows, one where the folder is gone and one where a file has taken its name.
// The reasons are the system's texts for these two errors.
void TestScanOutcomes::unusableFolderWarnsAndKeepsTheScan_data()
{
    QTest::addColumn<Feature>("feature");
    QTest::addColumn<QString>("kind"); // what the chosen path is by the time of the scan
    QTest::addColumn<QString>("reason");
    for (const auto& [name, feature] : ToolPages::tools()) {
        QTest::newRow(qPrintable(QString::fromLatin1(name) + u", folder gone"_s))
            << feature << u"gone"_s << u"No such file or directory"_s;
        QTest::newRow(qPrintable(QString::fromLatin1(name) + u", a file now"_s))
            << feature << u"file"_s << u"Not a directory"_s;
    }
}

// The folder is valid when it is chosen and unusable when it is scanned. The page must then say
// why, keep the scan on offer and recover once the folder is back.
void TestScanOutcomes::unusableFolderWarnsAndKeepsTheScan()
{
    QFETCH(Feature, feature);
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // Declared before the window, so it is destroyed after it and the folder outlives the page.
    const auto dir = homeTree();
    const QString folder = dir->filePath(u"Music"_s);
    ToolPages::fillTree(folder);
    const auto window = ToolPages::activeWindow();
    QVERIFY(window);
    ToolPages::Controls tool = ToolPages::openAt(window.get(), feature, folder);
    // The folder goes away after it was chosen; a file may take its name.
    QVERIFY(QDir(folder).removeRecursively());
    if (kind == u"file"_s)
        TestTree::write(dir->path(), u"Music"_s, "not a folder");

    click(tool.scan);
    // The scan reports the problem after the click has returned, so the property is polled until
    // it has a text.
    QTRY_VERIFY_WITH_TIMEOUT(!folderProblem(tool.model).isEmpty(), 20000);
    QCOMPARE(folderProblem(tool.model), reason);
    QVERIFY(!tool.isScanning());
    QVERIFY(!tool.scanned());
    QVERIFY(shown(tool.banner, tool.page));
    QCOMPARE(tool.banner->style(), ResultStyle::warning);
    // The message names the folder without its path, for example: Cannot use the folder “Music”:
    // Not a directory.
    QCOMPARE(tool.banner->message(), u"Cannot use the folder “Music”: %1."_s.arg(reason));
    // There is no folder to open, so the button for it must not be offered.
    QVERIFY(!tool.banner->showInFilesButton()->isVisible());
    // No word of a clean library or of a count of files.
    if (auto* duplicates = qobject_cast<DuplicatesView*>(tool.page)) {
        QVERIFY(!shown(duplicates->cleanBanner(), tool.page));
        QVERIFY(!shown(duplicates->countPill(), tool.page));
    } else {
        QVERIFY(!shown(reviewOf(tool.page)->countPill(), tool.page));
    }
    // The scan stays there, and Return runs it again once the folder is back.
    QVERIFY(shown(tool.scan, tool.page));
    QVERIFY(tool.scan->isEnabled());
    // In the "file" rows this clears the name for the new folder. In the "gone" rows there is
    // nothing to remove and the result is ignored.
    QFile::remove(folder);
    ToolPages::fillTree(folder);
    // The key goes to the page and not to the button, so Return has to start the scan from the
    // page itself.
    QTest::keyClick(tool.page, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(tool.scanned(), 20000);
    // A successful scan must clear both the stored problem and the warning.
    QVERIFY(folderProblem(tool.model).isEmpty());
    QVERIFY(!shown(tool.banner, tool.page));
}

void TestScanOutcomes::emptyFolderKeepsTheScan_data()
{
    QTest::addColumn<Feature>("feature");
    QTest::addColumn<QString>("shownText"); // what the empty preview says
    QTest::newRow("rename") << Feature::rename << u"0 files can be renamed"_s;
    QTest::newRow("duplicates") << Feature::duplicates << u"No duplicates found — your library is clean."_s;
    QTest::newRow("restructure") << Feature::restructure << u"0 files will be moved"_s;
}

// Finding nothing is a valid result and no folder problem: the page says so in its own words and
// still offers the scan.
void TestScanOutcomes::emptyFolderKeepsTheScan()
{
    QFETCH(Feature, feature);
    QFETCH(QString, shownText);
    const auto dir = homeTree();
    const auto window = ToolPages::activeWindow();
    QVERIFY(window);
    const ToolPages::Controls tool = ToolPages::scanned(window.get(), feature, dir->path());
    QVERIFY(tool.page);

    QString text;
    // The duplicates page reports through its banner and the plan pages through the count pill, so
    // the text is read from a different place.
    if (auto* duplicates = qobject_cast<DuplicatesView*>(tool.page))
        text = duplicates->cleanBanner()->message();
    else
        text = reviewOf(tool.page)->countPill()->text();
    QCOMPARE(text, shownText);
    QVERIFY(folderProblem(tool.model).isEmpty());
    QVERIFY(shown(tool.scan, tool.page));
    QVERIFY(tool.scan->isEnabled());

    // Return scans again; on the plan pages Esc leaves the empty preview, as Cancel would.
    QSignalSpy scans(tool.model, SIGNAL(isScanningChanged()));
    QTest::keyClick(tool.page, Qt::Key_Return);
    // scanned() is still true from the first scan, so waiting for it alone would pass at once. The
    // recorded signal proves that Return started another one.
    QTRY_VERIFY(!scans.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(tool.scanned() && !tool.isScanning(), 20000);
    // The duplicates page has no plan preview to leave, so Esc is tried on the other two only.
    if (feature != Feature::duplicates) {
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QTRY_VERIFY(!tool.scanned());
        QVERIFY(shown(tool.scan, tool.page));
    }
}

void TestScanOutcomes::stoppedScanSaysSo_data()
{
    ToolPages::addToolRows();
}

// Stops a running scan and checks that it leaves a note but no partial preview, then lets a second
// scan run to its end.
void TestScanOutcomes::stoppedScanSaysSo()
{
    QFETCH(Feature, feature);
    const auto dir = homeTree();
    // Enough files that the scan is still at work when Stop is pressed.
    for (int i = 0; i < 200; ++i)
        TestTree::copyFixture(u"tagged.mp3"_s, dir->path(), u"in %1/track.mp3"_s.arg(i));
    const auto window = ToolPages::activeWindow();
    QVERIFY(window);
    ToolPages::Controls tool = ToolPages::openAt(window.get(), feature, dir->path());
    QLabel* stopped = stoppedLabel(tool.page);
    QVERIFY(stopped);
    QVERIFY(!shown(stopped, tool.page));

    click(tool.scan);
    QVERIFY(tool.isScanning());
    // Looked up by type below the page, which works whichever tool is open.
    auto* progress = tool.page->findChild<ScanProgressView*>();
    QVERIFY(progress);
    click(progress->stopButton());
    // Stopping is a request: the scan may need a moment to end, so its state is polled.
    QTRY_VERIFY(!tool.isScanning());
    QVERIFY(!tool.scanned());
    QVERIFY(shown(stopped, tool.page));
    QCOMPARE(stopped->text(), u"Scan stopped. Nothing was changed."_s);
    QVERIFY(shown(tool.scan, tool.page));

    // The next scan, or a new folder, takes the note away.
    click(tool.scan);
    // Checked before the wait, so the note has to go when the new scan starts.
    QVERIFY(!shown(stopped, tool.page));
    // This scan reads all 200 files, hence a limit of 60 seconds where the others have 20.
    QTRY_VERIFY_WITH_TIMEOUT(tool.scanned(), 60000);
    QVERIFY(!shown(stopped, tool.page));
}

void TestScanOutcomes::folderDialogHandsTheKeysToTheScan_data()
{
    ToolPages::addToolRows();
}

// After a folder has been chosen by keyboard, the focus must land on the scan button, so that a
// second Return starts the scan.
void TestScanOutcomes::folderDialogHandsTheKeysToTheScan()
{
    QFETCH(Feature, feature);
    const auto dir = homeTree();
    ToolPages::fillTree(dir->path());
    const auto window = ToolPages::activeWindow();
    QVERIFY(window);
    // Opened without a folder, because choosing one is what is tested.
    ToolPages::Controls tool = ToolPages::open(window.get(), feature);
    // A real modal dialog takes the focus away and gives it back, as the folder dialog does.
    tool.setFolderChooser([folder = dir->path()](QWidget* parent) -> std::optional<QString> {
        QDialog dialog(parent);
        // Must be set before exec(), which does not return until the dialog closes. With the
        // dialog as its context, the timer cannot fire once the dialog is gone.
        QTimer::singleShot(50, &dialog, &QDialog::accept);
        const int answer = dialog.exec();
        // The window manager gives the window back its activation.
        QApplication::setActiveWindow(parent->window());
        if (answer != QDialog::Accepted)
            return std::nullopt;
        return folder;
    });
    StyledButton* folderButton = tool.folderRow->button();
    // The focus is given as if by Tab, so the page can tell that the keyboard is in use; the focus
    // ring checked below depends on it.
    folderButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(folderButton, Qt::Key_Return);
    QTRY_COMPARE(tool.model->property("folder").toString(), dir->path());
    // Activation and focus come back through events, so the focus is polled and not read once.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tool.scan));
    // Reached with the keyboard, it shows its focus ring, and Return scans.
    QVERIFY(tool.scan->showsFocusRing());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // A small tree can be scanned before the first look, so a finished scan counts as a started
    // one.
    QTRY_VERIFY(tool.isScanning() || tool.scanned());
    QTRY_VERIFY_WITH_TIMEOUT(tool.scanned(), 20000);
}

// Each string is both a file to create and a line expected in the dialog, with a tab between path
// and reason. The same tagged file is skipped for its name on one page and for its folder on the
// other. The duplicates page has no plan review and so no row.
void TestScanOutcomes::skippedFilesCanBeListed_data()
{
    QTest::addColumn<Feature>("feature");
    QTest::addColumn<QStringList>("rows"); // "{path}\t{reason}"
    QTest::newRow("rename") << Feature::rename
                            << QStringList { u"in/Tagged Title - Tagged Artist.mp3\talready named correctly"_s,
                                   u"in/untagged.mp3\tits tags could not be read or are empty"_s };
    QTest::newRow("restructure") << Feature::restructure
                                 << QStringList { u"Tagged Artist/Tagged Title - Tagged Artist.mp3\talready in place"_s,
                                        u"in/untagged.mp3\tits tags could not be read or are empty"_s };
}

void TestScanOutcomes::skippedFilesCanBeListed()
{
    QFETCH(Feature, feature);
    QFETCH(QStringList, rows);
    const auto dir = homeTree();
    for (const QString& row : rows) {
        // Section 0 is the part before the tab, the path.
        const QString path = row.section(u'\t', 0, 0);
        // The file name picks the fixture: only a path ending in untagged.mp3 gets the one without
        // tags.
        TestTree::copyFixture(
            path.endsWith(u"untagged.mp3"_s) ? u"untagged.mp3"_s : u"tagged.mp3"_s, dir->path(), path);
    }
    const auto window = ToolPages::activeWindow();
    QVERIFY(window);
    const ToolPages::Controls tool = ToolPages::scanned(window.get(), feature, dir->path());
    QVERIFY(tool.page);
    PlanReviewPanel* review = reviewOf(tool.page);
    QVERIFY(shown(review->skippedLabel(), tool.page));
    QVERIFY(review->skippedLabel()->text().startsWith(u"2 skipped"_s));

    // The label itself acts as the button for the list. The test goes on after the click, so the
    // dialog must open without blocking.
    click(review->skippedLabel());
    SkippedFilesDialog* dialog = nullptr;
    // The assignment inside the condition is repeated at each poll, so the pointer is set as soon
    // as the dialog exists and is visible.
    QTRY_VERIFY((dialog = window->findChild<SkippedFilesDialog*>()) && dialog->isVisible());
    QStringList listed;
    for (int i = 0; i < dialog->list()->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = dialog->list()->topLevelItem(i);
        // Joins the path and reason columns in the same form as the test data.
        listed.append(item->text(0) + u'\t' + item->text(1));
    }
    // Both lists are sorted, so the order of the rows in the dialog is not part of the test.
    listed.sort();
    QStringList expected = rows;
    expected.sort();
    QCOMPARE(listed, expected);
    dialog->reject();
}

QTEST_MAIN(TestScanOutcomes)
#include "tst_scanoutcomes.moc"
