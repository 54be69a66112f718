/*
 * A live RestructureView is driven through choosing a folder, previewing, selecting and
 * confirming, and the resulting moves are checked on disk. As the tests move real files, init()
 * builds a new temporary tree and page for each of them and cleanup() removes both. pickAndScan()
 * brings the page to a finished preview with two planned moves and two skipped files, which is
 * where most tests start. Others look at what enables the preview button, at the example line for
 * each folder structure and at the changes that keep or clear a preview or result.
 */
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
#include "ui/pages/pagecontrols.h"
#include "ui/pages/planreviewpanel.h"
#include "ui/pages/restructureview.h"
#include "workflows/restructureviewmodel.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QtTest>

using namespace PageTesting;

// The Restructure Folders page driven like a user would, over real files.
class TestRestructureView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void previewNeedsAFolderAndACsvWhenAsked();
    void scanShowsThePreview();
    void rowsToggleByClickAndByCheckBox();
    void confirmMovesAndReports();
    void confirmListsFailures();
    void exampleFollowsTheStructure_data();
    void exampleFollowsTheStructure();
    void structureChangeClearsTheResult();
    void sameCsvAgainKeepsThePreview();
    void previewNamesEmptyFolders();

private:
    // Takes the page to a finished preview. Files, CSV and source must be in place before the
    // call, because the plans are made from what the scan finds.
    void pickAndScan();
    // Turns a path inside the test tree, such as in/one.mp3, into a full one.
    QString path(const QString& relative) const { return m_root + u'/' + relative; }

    // Deletes the whole tree when it is reset or replaced.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
    // Owned by the fixture and deleted in cleanup(), before the folder goes.
    RestructureView* m_page = nullptr;
};

// With the default grouping by artist, the two files in "in" have to move to "Tagged Artist".
// three.ogg is there already and untagged.mp3 has no artist, so these two are skipped. Once both
// moves are done "in" is empty, which the confirmation test counts on.
void TestRestructureView::init()
{
    m_dir = homeTree();
    QVERIFY(m_dir->isValid());
    m_root = m_dir->path();
    TestTree::copyFixture(QStringLiteral("tagged.mp3"), m_root, QStringLiteral("in/one.mp3"));
    TestTree::copyFixture(QStringLiteral("tagged.flac"), m_root, QStringLiteral("in/two.flac"));
    TestTree::copyFixture(QStringLiteral("tagged.ogg"), m_root, QStringLiteral("Tagged Artist/three.ogg"));
    TestTree::copyFixture(QStringLiteral("untagged.mp3"), m_root, QStringLiteral("loose/untagged.mp3"));
    m_page = new RestructureView;
    const QString root = m_root;
    // Answers in place of the folder dialog, which would otherwise wait for a user.
    m_page->setFolderChooser([root](QWidget*) { return std::optional<QString>(root); });
    QVERIFY(showPage(m_page));
}

void TestRestructureView::cleanup()
{
    delete m_page;
    m_page = nullptr;
    m_dir.reset();
}

void TestRestructureView::pickAndScan()
{
    click(m_page->folderRow()->button());
    QCOMPARE(m_page->model()->folder(), m_root);
    click(m_page->review()->scanButton());
    // Scanning goes on after the click has returned, hence the wait on the model.
    QTRY_VERIFY_WITH_TIMEOUT(m_page->model()->scanned(), 20000);
}

// Follows the button through its states: disabled without a folder, enabled with one, disabled
// again when a CSV is asked for and none is loaded, and enabled once it is.
void TestRestructureView::previewNeedsAFolderAndACsvWhenAsked()
{
    StyledButton* scan = m_page->review()->scanButton();
    QCOMPARE(scan->text(), QStringLiteral("Preview Changes"));
    QVERIFY(!scan->isEnabled());
    QCOMPARE(scan->opacity(), 0.4);
    click(m_page->folderRow()->button());
    QVERIFY(scan->isEnabled());
    QCOMPARE(scan->opacity(), 1.0);

    // Only the playlist export and the tags are offered here.
    QComboBox* menu = m_page->sourcePicker()->sourceMenu();
    QCOMPARE(menu->count(), 2);
    QCOMPARE(menu->itemText(0), label(MetadataSource::exportifyCSV));
    QCOMPARE(menu->itemText(1), label(MetadataSource::fileMetadata));
    menu->setCurrentIndex(0);
    // setCurrentIndex() alone does not count as a user's choice in QComboBox; activated() has to
    // be emitted for the page to take the new source.
    emit menu->activated(0);
    QCOMPARE(m_page->model()->source(), MetadataSource::exportifyCSV);
    QVERIFY(!scan->isEnabled());
    QCOMPARE(scan->opacity(), 0.4);

    const QString csv = TestTree::write(
        m_root, QStringLiteral("list.csv"), QByteArrayLiteral("Track Name,Artist Name(s)\none,Band\n"));
    m_page->setCSVChooser([csv](QWidget*) { return std::optional<QString>(csv); });
    m_page->sourcePicker()->upload();
    // The file is read after upload() has returned, so the button is polled until it comes on.
    QTRY_VERIFY(scan->isEnabled());
    QCOMPARE(scan->opacity(), 1.0);
}

void TestRestructureView::scanShowsThePreview()
{
    PlanReviewPanel* review = m_page->review();
    click(m_page->folderRow()->button());
    click(review->scanButton());
    // These two checks come before the wait, while the progress view still stands in for the
    // button.
    QVERIFY(shown(review->progressView(), m_page));
    QVERIFY(!shown(review->scanButton(), m_page));
    QTRY_VERIFY_WITH_TIMEOUT(m_page->model()->scanned(), 20000);

    QCOMPARE(review->countPill()->text(), QStringLiteral("2 files will be moved"));
    // The two skips are three.ogg, already in its artist's folder, and untagged.mp3, which gives
    // no artist.
    QCOMPARE(review->skippedLabel()->text(), QStringLiteral("2 skipped (missing metadata or already in place)"));
    QCOMPARE(review->selectAllBar()->countLabel()->text(), QStringLiteral("2 of 2 selected"));
    QCOMPARE(review->confirmButton()->text(), QStringLiteral("Confirm — Move 2 Files"));
    QCOMPARE(review->planRows()->rowCount(), 2);
    QCOMPARE(review->planRows()->index(0).data(PlanListModel::NameRole).toString(), QStringLiteral("one.mp3"));
    // The target on this page is the destination folder relative to the chosen one, without the
    // file name, since a move keeps the name.
    QCOMPARE(review->planRows()->index(0).data(PlanListModel::TargetRole).toString(), QStringLiteral("Tagged Artist"));
    QVERIFY(!shown(review->scanButton(), m_page));
}

// Goes from 2 selected to 1, to 0 and back to 1, using both the row text and the check box. Row 1
// is switched off by its text and on again by its box, so both ways must act on the same state.
void TestRestructureView::rowsToggleByClickAndByCheckBox()
{
    pickAndScan();
    PlanReviewPanel* review = m_page->review();
    clickRow(review->planList(), 1, RowPart::text);
    QCOMPARE(review->selectAllBar()->countLabel()->text(), QStringLiteral("1 of 2 selected"));
    QCOMPARE(review->confirmButton()->text(), QStringLiteral("Confirm — Move 1 File"));
    QCOMPARE(review->planRows()->index(1).data(PlanListModel::IncludedRole).toBool(), false);

    clickRow(review->planList(), 0, RowPart::checkBox);
    QCOMPARE(review->confirmButton()->text(), QStringLiteral("Confirm — Move 0 Files"));
    // Zero selected files leave nothing to move, so the button is disabled as well as relabelled.
    QVERIFY(!review->confirmButton()->isEnabled());
    QCOMPARE(review->confirmButton()->opacity(), 0.4);

    clickRow(review->planList(), 1, RowPart::checkBox);
    QCOMPARE(review->confirmButton()->text(), QStringLiteral("Confirm — Move 1 File"));
    QVERIFY(review->confirmButton()->isEnabled());
}

void TestRestructureView::confirmMovesAndReports()
{
    pickAndScan();
    PlanReviewPanel* review = m_page->review();
    click(review->confirmButton());
    // The removed folder is "in", which held just the two moved files. "loose" still has its
    // untagged file and stays.
    QCOMPARE(m_page->model()->resultMessage(),
        QStringLiteral("Moved 2 files into the new folder structure. Removed 1 empty folder."));
    QCOMPARE(review->banner()->style(), ResultStyle::success);
    QVERIFY(shown(review->banner(), m_page));
    QVERIFY(shown(review->scanButton(), m_page));
    QVERIFY(!shown(review->preview(), m_page));
    QVERIFY(!shown(review->failureList(), m_page));
    QVERIFY(QFile::exists(path(QStringLiteral("Tagged Artist/one.mp3"))));
    QVERIFY(QFile::exists(path(QStringLiteral("Tagged Artist/two.flac"))));
}

// A taken destination makes one move fail while the other goes through. The blocking file has to
// be written after the scan, so that the plan for one.mp3 already exists when its target is taken.
void TestRestructureView::confirmListsFailures()
{
    pickAndScan();
    PlanReviewPanel* review = m_page->review();
    // Something takes the destination after the scan; it must not be replaced.
    TestTree::write(m_root, QStringLiteral("Tagged Artist/one.mp3"), QByteArrayLiteral("in the way"));
    click(review->confirmButton());
    // No removed folder is reported this time, because one.mp3 is still in "in" and keeps it from
    // being empty.
    QCOMPARE(m_page->model()->resultMessage(),
        QStringLiteral("Moved 1 file into the new folder structure. 1 failed (see list)."));
    QCOMPARE(review->banner()->style(), ResultStyle::warning);
    QVERIFY(shown(review->failureList(), m_page));
    const QStringList lines = review->failureList()->lines();
    QCOMPARE(lines.size(), 1);
    // Only the start of the line is fixed, as the wording of the reason is left open; on failure
    // the whole line is printed.
    QVERIFY2(lines.at(0).startsWith(QStringLiteral("one.mp3: ")), qPrintable(lines.at(0)));
    // Being longer than the prefix means that some reason follows the name.
    QVERIFY(lines.at(0).size() > QStringLiteral("one.mp3: ").size());
    // The file that could not be moved must still be at its old place.
    QVERIFY(QFile::exists(path(QStringLiteral("in/one.mp3"))));
    QVERIFY(shown(review->scanButton(), m_page));
}

// The index is the position in the structure menu, and the example is the line the page should
// show for it.
void TestRestructureView::exampleFollowsTheStructure_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("example");
    QTest::newRow("artist") << 0 << QStringLiteral("Example: Music/Daft Punk/One More Time.mp3");
    QTest::newRow("artist and album") << 1 << QStringLiteral("Example: Music/Daft Punk/Discovery/One More Time.mp3");
    QTest::newRow("bpm") << 2 << QStringLiteral("Example: Music/123 BPM/One More Time.mp3");
    QTest::newRow("year") << 3 << QStringLiteral("Example: Music/2001/One More Time.mp3");
}

void TestRestructureView::exampleFollowsTheStructure()
{
    QFETCH(int, index);
    QFETCH(QString, example);
    QComboBox* menu = m_page->structureMenu()->menu();
    menu->setCurrentIndex(index);
    emit menu->activated(index);
    // Looks up the same index in allCases(), so the menu must list the structures in the order of
    // the enum's cases. A new structure needs a row in the table above.
    QCOMPARE(m_page->model()->structure(), allCases<FolderStructure>().at(index));
    QCOMPARE(m_page->exampleLabel()->text(), example);
    QCOMPARE(menu->currentText(), label(m_page->model()->structure()));
}

// A result describes moves made under the old structure, so choosing another one removes both the
// banner and the message behind it.
void TestRestructureView::structureChangeClearsTheResult()
{
    pickAndScan();
    click(m_page->review()->confirmButton());
    QVERIFY(shown(m_page->review()->banner(), m_page));
    // Grouping by artist is the starting value, so year is a real change.
    m_page->model()->setStructure(FolderStructure::year);
    QCOMPARE(m_page->exampleLabel()->text(), QStringLiteral("Example: Music/2001/One More Time.mp3"));
    QVERIFY(!shown(m_page->review()->banner(), m_page));
    QVERIFY(m_page->model()->resultMessage().isEmpty());
}

// Uploading the same path again refreshes the rows but does not count as a change of source file,
// so the plans stay. This differs from the rename page, where a first upload during a preview
// clears it.
void TestRestructureView::sameCsvAgainKeepsThePreview()
{
    const QString csv = TestTree::write(
        m_root, QStringLiteral("list.csv"), QByteArrayLiteral("Track Name,Artist Name(s)\none,Band\n"));
    m_page->setCSVChooser([csv](QWidget*) { return std::optional<QString>(csv); });
    m_page->model()->setSource(MetadataSource::exportifyCSV);
    m_page->sourcePicker()->upload();
    // The rows must be loaded before the scan, as the scan is not offered for this source without
    // them.
    QTRY_VERIFY(m_page->model()->csv().has_value());
    QCOMPARE(m_page->model()->csv()->size(), 1);
    pickAndScan();
    // The single row is for "one", so only in/one.mp3 gets a plan.
    QCOMPARE(m_page->review()->countPill()->text(), QStringLiteral("1 files will be moved"));

    // The same file again is read again, and the preview stays.
    TestTree::write(
        m_root, QStringLiteral("list.csv"), QByteArrayLiteral("Track Name,Artist Name(s)\none,Band\ntwo,Band\n"));
    m_page->sourcePicker()->upload();
    QTRY_COMPARE(m_page->model()->csv()->size(), 2);
    // The plans still come from the one-row version; the new row takes effect with the next scan.
    QVERIFY(m_page->model()->scanned());
    QVERIFY(shown(m_page->review()->preview(), m_page));
}

// The preview says which folders the clean-up removes: those empty already by name, the others
// by rule.
void TestRestructureView::previewNamesEmptyFolders()
{
    // mkpath() creates both levels, Old and Old/Empty, and neither holds a file.
    QVERIFY(QDir(m_root).mkpath(QStringLiteral("Old/Empty")));
    pickAndScan();
    QLabel* note = m_page->review()->noteLabel();
    QVERIFY(shown(note, m_page));
    // "Old" counts as empty because all it contains is another empty folder, which gives 2, with
    // the inner one named first. "in" will be emptied by the moves but is not empty yet, so the
    // general part of the sentence covers it and it is not named.
    QCOMPARE(note->text(),
        QStringLiteral("2 empty folders will be removed, and any folder the moves leave empty: Old/Empty/, Old/"));
}

QTEST_MAIN(TestRestructureView)
#include "tst_restructureview.moc"
