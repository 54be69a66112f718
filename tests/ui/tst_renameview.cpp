#include "helpers/pagetesting.h"
#include "support/testtree.h"
#include "ui/components/countpill.h"
#include "ui/components/folderpickerrow.h"
#include "ui/components/metadatasourcepicker.h"
#include "ui/components/plainbutton.h"
#include "ui/components/resultbanner.h"
#include "ui/components/scanprogressview.h"
#include "ui/components/selectallbar.h"
#include "ui/components/stepcard.h"
#include "ui/folderopener.h"
#include "ui/pages/pagecontrols.h"
#include "ui/pages/planreviewpanel.h"
#include "ui/pages/renameview.h"
#include "workflows/renameviewmodel.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QtTest>

using namespace PageTesting;

// The Change File Name page driven like a user would, over real files.
class TestRenameView : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function, and for a data-driven
    // test around each row. No test therefore sees files renamed by an earlier one.
    void init();
    void cleanup();
    void scanNeedsAFolder();
    void scanShowsThePreview();
    void rowsToggleByClickAndByCheckBox();
    void selectionBarAndConfirmLabel();
    void keyboardTogglesAndPresses();
    void everyFileSkippedKeepsTheScan();
    void confirmRenamesAndReports();
    void confirmListsFailures();
    void bannerOffersUndoAndShowInFiles();
    // Qt Test pairs this with the slot of the same name without _data: it fills the table first,
    // then the test runs once for each row.
    void changesClearThePreview_data();
    void changesClearThePreview();
    void sameSourceAgainKeepsThePreview();
    void csvSourceNeedsALoadedCsv();
    void csvSkipReasonSaysNoRowMatched();
    void smartExplanationFollowsTheSource();

private:
    // Takes a fresh page to a finished preview. Callers that need special files or a CSV chooser
    // must set them up before the call.
    void pickAndScan();

    // Owns the folder on disk; resetting it deletes the tree with all that the tests wrote into
    // it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
    // Owned by the fixture: created in init(), deleted in cleanup() and null in between.
    RenameView* m_page = nullptr;
};

// Lays out four files so that the default settings give two plans and two skips. one.mp3 and
// two.flac have tags but other names, so they are planned; the file in c already has the name its
// tags give, and the one in d has no tags. The expected counts and texts in the tests below rest
// on this layout.
void TestRenameView::init()
{
    m_dir = homeTree();
    QVERIFY(m_dir->isValid());
    m_root = m_dir->path();
    TestTree::copyFixture(QStringLiteral("tagged.mp3"), m_root, QStringLiteral("a/one.mp3"));
    TestTree::copyFixture(QStringLiteral("tagged.flac"), m_root, QStringLiteral("b/two.flac"));
    TestTree::copyFixture(QStringLiteral("tagged.mp3"), m_root, QStringLiteral("c/Tagged Title - Tagged Artist.mp3"));
    TestTree::copyFixture(QStringLiteral("untagged.mp3"), m_root, QStringLiteral("d/untagged.mp3"));
    m_page = new RenameView;
    const QString root = m_root;
    // Replaces the dialog, which would block the test. The lambda holds its own copy of the path,
    // so it does not depend on the fixture's members.
    m_page->setFolderChooser([root](QWidget*) { return std::optional<QString>(root); });
    QVERIFY(showPage(m_page));
}

// Qt Test runs this after a failed test too. The page goes first, while the folder it works on
// still exists.
void TestRenameView::cleanup()
{
    delete m_page;
    m_page = nullptr;
    m_dir.reset();
}

void TestRenameView::pickAndScan()
{
    click(m_page->folderRow()->button());
    QCOMPARE(m_page->model()->folder(), m_root);
    click(m_page->review()->scanButton());
    // The scan ends some time after the click, so the model is polled for up to 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(m_page->model()->scanned(), 20000);
}

// Without a folder the button is there but disabled and dimmed to 0.4; picking one brings it to
// full opacity.
void TestRenameView::scanNeedsAFolder()
{
    PlanReviewPanel* review = m_page->review();
    QVERIFY(shown(review->scanButton(), m_page));
    QCOMPARE(review->scanButton()->text(), QStringLiteral("Scan Files"));
    QVERIFY(!review->scanButton()->isEnabled());
    QCOMPARE(review->scanButton()->opacity(), 0.4);
    // A click on the disabled button must have no effect, so no scan may be running afterwards.
    click(review->scanButton());
    QVERIFY(!m_page->model()->isScanning());

    click(m_page->folderRow()->button());
    QVERIFY(review->scanButton()->isEnabled());
    QCOMPARE(review->scanButton()->opacity(), 1.0);
}

// Repeats the steps of pickAndScan() by hand because it also has to look at the page between the
// start and the end of the scan.
void TestRenameView::scanShowsThePreview()
{
    PlanReviewPanel* review = m_page->review();
    click(m_page->folderRow()->button());
    click(review->scanButton());
    // While the scan runs the progress line replaces the button.
    QVERIFY(shown(review->progressView(), m_page));
    QVERIFY(!shown(review->scanButton(), m_page));
    QCOMPARE(review->progressView()->label()->text(), m_page->model()->progressText());
    QTRY_VERIFY_WITH_TIMEOUT(m_page->model()->scanned(), 20000);

    QVERIFY(!shown(review->progressView(), m_page));
    QVERIFY(!shown(review->scanButton(), m_page));
    QVERIFY(shown(review->preview(), m_page));
    // Planned are one.mp3 and two.flac. The two skips are the file in c, which has its right name
    // already, and the untagged one in d.
    QCOMPARE(review->countPill()->text(), QStringLiteral("2 files can be renamed"));
    QVERIFY(shown(review->skippedLabel(), m_page));
    QCOMPARE(
        review->skippedLabel()->text(), QStringLiteral("2 skipped (no usable metadata or already named correctly)"));
    QVERIFY(shown(review->planList(), m_page));
    QCOMPARE(review->planRows()->rowCount(), 2);
    // Row 0 is the file from folder a and row 1 the one from folder b; other tests here rely on
    // that order when they pick a row by number.
    QCOMPARE(review->planRows()->index(0).data(PlanListModel::NameRole).toString(), QStringLiteral("one.mp3"));
    QCOMPARE(review->planRows()->index(0).data(PlanListModel::TargetRole).toString(),
        QStringLiteral("Tagged Title - Tagged Artist.mp3"));
    // The target keeps the file's own extension: the same title and artist give .mp3 in row 0 and
    // .flac here.
    QCOMPARE(review->planRows()->index(1).data(PlanListModel::TargetRole).toString(),
        QStringLiteral("Tagged Title - Tagged Artist.flac"));
    // The banner and the failure list belong to the result of a confirmation, so a plain scan
    // shows neither.
    QVERIFY(!shown(review->banner(), m_page));
    QVERIFY(!shown(review->failureList(), m_page));
}

void TestRenameView::rowsToggleByClickAndByCheckBox()
{
    pickAndScan();
    PlanReviewPanel* review = m_page->review();
    // The id is taken before the clicks, so the same plan is looked up after each of them.
    const QUuid first = m_page->model()->plans().at(0).id;

    clickRow(review->planList(), 0, RowPart::text);
    QVERIFY(!m_page->model()->selectedIDs().contains(first));
    QCOMPARE(review->planRows()->index(0).data(PlanListModel::IncludedRole).toBool(), false);
    // Both plans start out selected, so switching one off leaves 1 of 2. The model and the row's
    // IncludedRole are both checked because they must agree.
    QCOMPARE(m_page->model()->selectedIDs().size(), 1);

    // The check box toggles exactly once: the row's own click does not toggle it back.
    clickRow(review->planList(), 0, RowPart::checkBox);
    QVERIFY(m_page->model()->selectedIDs().contains(first));
    QCOMPARE(review->planRows()->index(0).data(PlanListModel::IncludedRole).toBool(), true);
    QCOMPARE(m_page->model()->selectedIDs().size(), 2);
}

// Walks the selection from 2 to 1 to 0 and back to 2. Both the counter and the confirm label must
// follow, with the singular "File" for 1 only and the plural again for 0.
void TestRenameView::selectionBarAndConfirmLabel()
{
    pickAndScan();
    PlanReviewPanel* review = m_page->review();
    QLabel* counts = review->selectAllBar()->countLabel();
    QCOMPARE(counts->text(), QStringLiteral("2 of 2 selected"));
    QCOMPARE(review->confirmButton()->text(), QStringLiteral("Confirm — Rename 2 Files"));
    QVERIFY(review->confirmButton()->isEnabled());
    QCOMPARE(review->confirmButton()->opacity(), 1.0);

    clickRow(review->planList(), 1, RowPart::checkBox);
    QCOMPARE(counts->text(), QStringLiteral("1 of 2 selected"));
    QCOMPARE(review->confirmButton()->text(), QStringLiteral("Confirm — Rename 1 File"));

    click(review->selectAllBar()->uncheckAllButton());
    QCOMPARE(counts->text(), QStringLiteral("0 of 2 selected"));
    QCOMPARE(review->confirmButton()->text(), QStringLiteral("Confirm — Rename 0 Files"));
    // With nothing selected there is nothing to confirm, so the button is disabled and dimmed in
    // the same way as the scan button without a folder.
    QVERIFY(!review->confirmButton()->isEnabled());
    QCOMPARE(review->confirmButton()->opacity(), 0.4);
    click(review->confirmButton());
    // A confirmation that ran would have ended the preview, so scanned() still being true shows
    // that the click did nothing.
    QVERIFY(m_page->model()->scanned());

    click(review->selectAllBar()->checkAllButton());
    QCOMPARE(counts->text(), QStringLiteral("2 of 2 selected"));
    QCOMPARE(review->confirmButton()->opacity(), 1.0);
}

// Uses the keyboard alone from the list onwards: Space toggles the current row, Tab moves on and
// Return confirms.
void TestRenameView::keyboardTogglesAndPresses()
{
    pickAndScan();
    PlanReviewPanel* review = m_page->review();
    ToggleListView* list = review->planList();
    list->setFocus(Qt::TabFocusReason);
    // Space acts on the current row, so row 1 is made current first. That takes two.flac out of
    // the selection.
    list->setCurrentIndex(review->planRows()->index(1));
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(m_page->model()->selectedIDs().size(), 1);
    QVERIFY(!m_page->model()->selectedIDs().contains(m_page->model()->plans().at(1).id));

    // Tab leads from the list to the confirm button, and Return presses it.
    QTest::keyClick(list, Qt::Key_Tab);
    // The cast gives both sides of QCOMPARE the same pointer type, which its template needs.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(review->confirmButton()));
    QTest::keyClick(review->confirmButton(), Qt::Key_Return);
    QTRY_VERIFY(!m_page->model()->scanned());
    QVERIFY(QFile::exists(m_root + QStringLiteral("/a/Tagged Title - Tagged Artist.mp3")));
    // two.flac was switched off with Space, so it keeps its name while one.mp3 is renamed.
    QVERIFY(QFile::exists(m_root + QStringLiteral("/b/two.flac")));
}

void TestRenameView::everyFileSkippedKeepsTheScan()
{
    // The two files that would be planned are removed before the scan, which leaves only the two
    // that get skipped.
    QVERIFY(QFile::remove(m_root + QStringLiteral("/a/one.mp3")));
    QVERIFY(QFile::remove(m_root + QStringLiteral("/b/two.flac")));
    pickAndScan();
    PlanReviewPanel* review = m_page->review();
    QCOMPARE(review->countPill()->text(), QStringLiteral("0 files can be renamed"));
    QCOMPARE(
        review->skippedLabel()->text(), QStringLiteral("2 skipped (no usable metadata or already named correctly)"));
    // With no plan there is nothing to select, confirm or cancel, so those controls stay hidden.
    QVERIFY(!shown(review->selectAllBar(), m_page));
    QVERIFY(!shown(review->planList(), m_page));
    QVERIFY(!shown(review->confirmButton(), m_page));
    QVERIFY(!shown(review->cancelButton(), m_page));
    // The scan stays on offer, so the step is no dead end.
    QVERIFY(shown(review->scanButton(), m_page));
    QVERIFY(review->scanButton()->isEnabled());
}

// Nothing waits between the click and the checks, so the rename has to be finished when the click
// returns.
void TestRenameView::confirmRenamesAndReports()
{
    pickAndScan();
    PlanReviewPanel* review = m_page->review();
    click(review->confirmButton());
    QVERIFY(shown(review->banner(), m_page));
    QCOMPARE(review->banner()->style(), ResultStyle::success);
    QCOMPARE(m_page->model()->resultMessage(),
        QStringLiteral("Renamed 2 files. All files stayed in their original folders."));
    // A confirmation uses up the preview: it disappears and the scan is offered again.
    QVERIFY(!shown(review->preview(), m_page));
    QVERIFY(shown(review->scanButton(), m_page));
    QVERIFY(!shown(review->failureList(), m_page));
    // Both files get the same base name, but each stays in its own folder, a or b.
    QVERIFY(QFile::exists(m_root + QStringLiteral("/a/Tagged Title - Tagged Artist.mp3")));
    QVERIFY(QFile::exists(m_root + QStringLiteral("/b/Tagged Title - Tagged Artist.flac")));
}

// One failing file must not stop the others: one.mp3 fails, two.flac is still renamed, and the
// banner turns from success to warning. The removal has to come after the scan, since a file
// missing earlier would not be planned at all.
void TestRenameView::confirmListsFailures()
{
    pickAndScan();
    PlanReviewPanel* review = m_page->review();
    // The file vanishes between the scan and the confirmation.
    QVERIFY(QFile::remove(m_root + QStringLiteral("/a/one.mp3")));
    click(review->confirmButton());
    QCOMPARE(review->banner()->style(), ResultStyle::warning);
    QCOMPARE(m_page->model()->resultMessage(), QStringLiteral("Renamed 1 file, 1 failed (see list)."));
    QVERIFY(shown(review->banner(), m_page));
    QVERIFY(shown(review->failureList(), m_page));
    // A line has the form "name: reason", with the system's own text for a missing file as the
    // reason.
    QCOMPARE(review->failureList()->lines(), QStringList { QStringLiteral("one.mp3: No such file or directory") });
    QVERIFY(shown(review->scanButton(), m_page));
    QVERIFY(QFile::exists(m_root + QStringLiteral("/b/Tagged Title - Tagged Artist.flac")));

    // A new scan clears the banner and the failure lines.
    click(review->scanButton());
    // Checked right after the click, so the old result has to go when the scan starts and not when
    // it ends.
    QVERIFY(!shown(review->banner(), m_page));
    QVERIFY(!shown(review->failureList(), m_page));
    QTRY_VERIFY_WITH_TIMEOUT(m_page->model()->scanned(), 20000);
}

void TestRenameView::bannerOffersUndoAndShowInFiles()
{
    QStringList opened;
    // The opener is set on FolderOpener and not on the page, so cleanup() does not reset it. It
    // also refers to the local list, which is why the test replaces it again further down.
    FolderOpener::setOpener([&opened](const QString& folder) { opened.append(folder); });
    pickAndScan();
    PlanReviewPanel* review = m_page->review();
    // Before a confirmation there is nothing to undo.
    QVERIFY(!shown(review->banner()->undoButton(), m_page));
    click(review->confirmButton());
    QVERIFY(shown(review->banner()->undoButton(), m_page));
    QVERIFY(shown(review->banner()->showInFilesButton(), m_page));

    click(review->banner()->showInFilesButton());
    // The button opens the folder that was scanned, once, and not the subfolders a and b in which
    // the files were renamed.
    QCOMPARE(opened, QStringList { m_root });

    click(review->banner()->undoButton());
    FolderOpener::setOpener({});
    // Each renamed file counts as one change, so two renames give "Undid 2 changes."
    QCOMPARE(m_page->model()->resultMessage(), QStringLiteral("Undid 2 changes."));
    QVERIFY(shown(review->banner(), m_page));
    // An undo is offered once: the banner stays to report it and still opens the folder, but the
    // undo button goes.
    QVERIFY(!shown(review->banner()->undoButton(), m_page));
    QVERIFY(shown(review->banner()->showInFilesButton(), m_page));
    QVERIFY(QFile::exists(m_root + QStringLiteral("/a/one.mp3")));
    QVERIFY(QFile::exists(m_root + QStringLiteral("/b/two.flac")));
    // The old name being back is not enough; the new one must be gone, or the file would have been
    // copied.
    QVERIFY(!QFile::exists(m_root + QStringLiteral("/a/Tagged Title - Tagged Artist.mp3")));
}

// Each row names one action that makes the plans out of date. The string picks the branch in the
// test below, and "cancel" is the one that falls through to the last else.
void TestRenameView::changesClearThePreview_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("same folder picked again") << QStringLiteral("folder");
    QTest::newRow("another source") << QStringLiteral("source");
    QTest::newRow("another name format") << QStringLiteral("format");
    QTest::newRow("a CSV uploaded") << QStringLiteral("csv");
    QTest::newRow("Cancel") << QStringLiteral("cancel");
}

void TestRenameView::changesClearThePreview()
{
    QFETCH(QString, change);
    // The CSV and its chooser are set up for every row, though only the "csv" row uses them, so
    // all rows start from the same state.
    const QString csv = TestTree::write(
        m_root, QStringLiteral("list.csv"), QByteArrayLiteral("Track Name,Artist Name(s)\nSong,Band\n"));
    m_page->setCSVChooser([csv](QWidget*) { return std::optional<QString>(csv); });
    pickAndScan();
    PlanReviewPanel* review = m_page->review();
    QVERIFY(shown(review->preview(), m_page));

    if (change == u"folder") {
        // The chooser returns the same path as before, and the preview must still go: picking a
        // folder counts as a change even when the path is equal.
        click(m_page->folderRow()->button());
    } else if (change == u"source") {
        QComboBox* menu = m_page->sourcePicker()->sourceMenu();
        menu->setCurrentIndex(menu->findText(label(MetadataSource::filenameSongArtist)));
        // findText() gives -1 for an entry that is not in the menu, and this check catches that
        // case.
        QVERIFY(menu->currentIndex() >= 0);
        // QComboBox sends activated() only when a user chooses an entry, not from
        // setCurrentIndex(), so the test emits it to stand for the user's choice.
        emit menu->activated(menu->currentIndex());
        QVERIFY(m_page->model()->source() != MetadataSource::fileMetadata);
    } else if (change == u"format") {
        QComboBox* menu = m_page->formatMenu()->menu();
        menu->setCurrentIndex(1);
        emit menu->activated(1);
        QCOMPARE(m_page->model()->format(), NameFormat::artistSong);
    } else if (change == u"csv") {
        m_page->sourcePicker()->upload();
        // The path is set as soon as upload() returns; the test does not wait for the file's
        // content.
        QCOMPARE(m_page->model()->csvURL(), csv);
    } else {
        click(review->cancelButton());
    }
    // All branches must end alike: no scan result, no preview, and the scan button back.
    QVERIFY(!m_page->model()->scanned());
    QVERIFY(!shown(review->preview(), m_page));
    QVERIFY(shown(review->scanButton(), m_page));
}

// Setting the values the page starts with, tags as the source and song before artist, is no
// change, so the plans remain valid and must survive.
void TestRenameView::sameSourceAgainKeepsThePreview()
{
    pickAndScan();
    m_page->model()->setSource(MetadataSource::fileMetadata);
    m_page->model()->setFormat(NameFormat::songArtist);
    QVERIFY(m_page->model()->scanned());
    QVERIFY(shown(m_page->review()->preview(), m_page));
}

void TestRenameView::csvSourceNeedsALoadedCsv()
{
    const QString good = TestTree::write(
        m_root, QStringLiteral("list.csv"), QByteArrayLiteral("Track Name,Artist Name(s)\nSong,Band\n"));
    const QString bad = TestTree::write(m_root, QStringLiteral("bad.csv"), QByteArrayLiteral("nothing,here\n1,2\n"));
    // The chooser holds a reference to this variable, so assigning another path later changes what
    // the next upload() picks.
    QString chosen = bad;
    m_page->setCSVChooser([&chosen](QWidget*) { return std::optional<QString>(chosen); });
    click(m_page->folderRow()->button());
    m_page->model()->setSource(MetadataSource::exportifyCSV);
    StyledButton* scan = m_page->review()->scanButton();
    // A folder alone is not enough for this source: without a loaded CSV there would be nothing to
    // match the files against.
    QVERIFY(!scan->isEnabled());
    QCOMPARE(scan->opacity(), 0.4);

    m_page->sourcePicker()->upload();
    QTRY_VERIFY(!m_page->model()->csvLoading());
    // The header "nothing,here" has neither of the column names found in the good file, so loading
    // ends with an error text and no CSV.
    QVERIFY(!m_page->model()->csv().has_value());
    QCOMPARE(m_page->model()->csvError(), RenameViewModel::csvLoadErrorText());
    QVERIFY(!scan->isEnabled());

    // The scan waits for the file to load.
    chosen = good;
    m_page->sourcePicker()->upload();
    // Checked before the load is waited for: a chosen but unread file must not enable the scan.
    QVERIFY(!scan->isEnabled());
    QTRY_VERIFY(!m_page->model()->csvLoading());
    QVERIFY(m_page->model()->csv().has_value());
    // A good file also clears the error that the bad one left behind.
    QVERIFY(m_page->model()->csvError().isEmpty());
    QVERIFY(scan->isEnabled());
    QCOMPARE(scan->opacity(), 1.0);
}

// With a CSV as the source, a skip means that no row matched, so the label must give that reason
// and not speak of missing tags.
void TestRenameView::csvSkipReasonSaysNoRowMatched()
{
    // The only row names a song that none of the files has.
    const QString list = TestTree::write(
        m_root, QStringLiteral("list.csv"), QByteArrayLiteral("Track Name,Artist Name(s)\nNo Such Song,Band\n"));
    m_page->setCSVChooser([list](QWidget*) { return std::optional<QString>(list); });
    click(m_page->folderRow()->button());
    m_page->model()->setSource(MetadataSource::exportifyCSV);
    m_page->sourcePicker()->upload();
    QTRY_VERIFY(!m_page->model()->csvLoading());
    click(m_page->review()->scanButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_page->model()->scanned(), 20000);

    const int skipped = m_page->model()->skipped();
    // The exact number is not the point here, so the expected text is built from the model's own
    // count.
    QVERIFY(skipped >= 1);
    QCOMPARE(m_page->review()->skippedLabel()->text(),
        QString::number(skipped)
            + QStringLiteral(" skipped (no row of the playlist matched or already named correctly)"));
    // Back to tags, the reason is the usual one again.
    m_page->model()->setSource(MetadataSource::fileMetadata);
    // Only the reason at the end is compared, since this test is not about the number in front of
    // it.
    QVERIFY(m_page->review()->skippedLabel()->text().endsWith(
        QStringLiteral("(no usable metadata or already named correctly)")));
}

// Sets each source on the model and checks that the view follows: the explanation shows for
// filenameSmart alone, and the menu displays the label of the current source. No folder or scan is
// needed.
void TestRenameView::smartExplanationFollowsTheSource()
{
    for (const MetadataSource source : allCases<MetadataSource>()) {
        m_page->model()->setSource(source);
        QCOMPARE(shown(m_page->smartExplanation(), m_page), source == MetadataSource::filenameSmart);
        QCOMPARE(m_page->sourcePicker()->sourceMenu()->currentText(), label(source));
    }
    QCOMPARE(m_page->smartExplanation()->text(), RenameView::smartExplanationText());
}

// QTEST_MAIN supplies main() and the application object. The .moc include after it is needed
// because a Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TestRenameView)
#include "tst_renameview.moc"
