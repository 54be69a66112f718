#include "helpers/pagetesting.h"
#include "model/bytecount.h"
#include "support/testtree.h"
#include "ui/components/countpill.h"
#include "ui/components/folderpickerrow.h"
#include "ui/components/plainbutton.h"
#include "ui/components/resultbanner.h"
#include "ui/components/scanprogressview.h"
#include "ui/components/selectallbar.h"
#include "ui/components/stepcard.h"
#include "ui/components/symbollabel.h"
#include "ui/pages/duplicatesview.h"
#include "ui/pages/grouplistmodel.h"
#include "ui/pages/pagecontrols.h"
#include "workflows/duplicatesviewmodel.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QtTest>

using namespace PageTesting;

// The Remove Duplicates page driven like a user would, over real files.
class TestDuplicatesView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void findNeedsAFolder();
    void keyboardReachesAndPressesTheButtons();
    void scanShowsTheGroups();
    void togglesFollowTheSelection();
    void uncheckAllDisablesTheConfirmation();
    void singleCopyWording();
    void confirmTrashesAndReports();
    void confirmListsFailures();
    void cleanLibrary();
    void cancelAndFolderPickHideTheReview();

private:
    void pickAndScan();
    QString path(const QString& relative) const { return m_root + u'/' + relative; }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
    qint64 m_mp3Size = 0;
    qint64 m_flacSize = 0;
    DuplicatesView* m_page = nullptr;
};

void TestDuplicatesView::init()
{
    m_dir = homeTree();
    QVERIFY(m_dir->isValid());
    m_root = m_dir->path();
    // Two groups: a/song.mp3 with two copies, x/other.flac with one; a unique file besides.
    TestTree::copyFixture(QStringLiteral("tagged.mp3"), m_root, QStringLiteral("a/song.mp3"));
    TestTree::copyFixture(QStringLiteral("tagged.mp3"), m_root, QStringLiteral("b/song.mp3"));
    TestTree::copyFixture(QStringLiteral("tagged.mp3"), m_root, QStringLiteral("c/song copy.mp3"));
    TestTree::copyFixture(QStringLiteral("tagged.flac"), m_root, QStringLiteral("x/other.flac"));
    TestTree::copyFixture(QStringLiteral("tagged.flac"), m_root, QStringLiteral("y/other.flac"));
    TestTree::copyFixture(QStringLiteral("tagged.ogg"), m_root, QStringLiteral("z/unique.ogg"));
    m_mp3Size = QFileInfo(path(QStringLiteral("a/song.mp3"))).size();
    m_flacSize = QFileInfo(path(QStringLiteral("x/other.flac"))).size();
    m_page = new DuplicatesView;
    const QString root = m_root;
    m_page->setFolderChooser([root](QWidget*) { return std::optional<QString>(root); });
    QVERIFY(showPage(m_page));
}

void TestDuplicatesView::cleanup()
{
    delete m_page;
    m_page = nullptr;
    m_dir.reset();
}

void TestDuplicatesView::pickAndScan()
{
    click(m_page->folderRow()->button());
    QCOMPARE(m_page->model()->folder(), m_root);
    click(m_page->findButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_page->model()->scanned(), 20000);
}

void TestDuplicatesView::findNeedsAFolder()
{
    QVERIFY(shown(m_page->findButton(), m_page));
    QCOMPARE(m_page->findButton()->text(), QStringLiteral("Find Duplicates"));
    QVERIFY(!m_page->findButton()->isEnabled());
    QCOMPARE(m_page->findButton()->opacity(), 0.4);
    QVERIFY(!shown(m_page->reviewStep(), m_page));
    click(m_page->folderRow()->button());
    QVERIFY(m_page->findButton()->isEnabled());
    QCOMPARE(m_page->findButton()->opacity(), 1.0);
}

void TestDuplicatesView::keyboardReachesAndPressesTheButtons()
{
    QAbstractButton* folderButton = m_page->folderRow()->button();
    folderButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(folderButton, Qt::Key_Return);
    QTRY_COMPARE(m_page->model()->folder(), m_root);

    // The next control is the search button; Enter presses it.
    QTest::keyClick(folderButton, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(m_page->findButton()));
    QTest::keyClick(m_page->findButton(), Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_VERIFY(m_page->model()->isScanning() || m_page->model()->scanned());
    QTRY_VERIFY_WITH_TIMEOUT(m_page->model()->scanned(), 20000);
}

void TestDuplicatesView::scanShowsTheGroups()
{
    click(m_page->folderRow()->button());
    click(m_page->findButton());
    QVERIFY(shown(m_page->progressView(), m_page));
    QVERIFY(!shown(m_page->findButton(), m_page));
    QVERIFY(!shown(m_page->reviewStep(), m_page));
    QTRY_VERIFY_WITH_TIMEOUT(m_page->model()->scanned(), 20000);

    QVERIFY(!shown(m_page->progressView(), m_page));
    QVERIFY(shown(m_page->findButton(), m_page));
    QVERIFY(shown(m_page->reviewStep(), m_page));
    QVERIFY(!shown(m_page->cleanBanner(), m_page));
    QVERIFY(shown(m_page->review(), m_page));
    QCOMPARE(m_page->countPill()->text(), QStringLiteral("3 duplicate files"));
    QCOMPARE(m_page->summaryLabel()->text(),
        QStringLiteral("in 2 groups · ") + formattedByteCount(2 * m_mp3Size + m_flacSize)
            + QStringLiteral(" reclaimable"));
    QCOMPARE(m_page->selectAllBar()->countLabel()->text(), QStringLiteral("3 of 3 selected"));
    QCOMPARE(m_page->confirmButton()->text(), QStringLiteral("Confirm — Move 3 Files to Trash"));

    // Each group is its kept copy's line followed by one line per extra copy.
    GroupListModel* lines = m_page->groupLines();
    QCOMPARE(lines->rowCount(), 5);
    QCOMPARE(lines->kindAt(0), GroupListModel::Kind::keeper);
    QCOMPARE(lines->index(0).data(GroupListModel::PathRole).toString(), path(QStringLiteral("a/song.mp3")));
    QCOMPARE(lines->duplicatePathAt(1), path(QStringLiteral("b/song.mp3")));
    QCOMPARE(lines->duplicatePathAt(2), path(QStringLiteral("c/song copy.mp3")));
    QCOMPARE(lines->kindAt(3), GroupListModel::Kind::keeper);
    QCOMPARE(lines->duplicatePathAt(4), path(QStringLiteral("y/other.flac")));
}

void TestDuplicatesView::togglesFollowTheSelection()
{
    pickAndScan();
    const QString copy = path(QStringLiteral("b/song.mp3"));
    const QString before = m_page->summaryLabel()->text();

    clickRow(m_page->groupList(), 1, RowPart::text);
    QVERIFY(!m_page->model()->selectedPaths().contains(copy));
    QCOMPARE(m_page->groupLines()->index(1).data(GroupListModel::IncludedRole).toBool(), false);
    QCOMPARE(m_page->summaryLabel()->text(),
        QStringLiteral("in 2 groups · ") + formattedByteCount(m_mp3Size + m_flacSize) + QStringLiteral(" reclaimable"));
    QVERIFY(m_page->summaryLabel()->text() != before);
    QCOMPARE(m_page->selectAllBar()->countLabel()->text(), QStringLiteral("2 of 3 selected"));
    QCOMPARE(m_page->confirmButton()->text(), QStringLiteral("Confirm — Move 2 Files to Trash"));

    // A click on the check box toggles once, and a click on a kept copy's line does nothing.
    clickRow(m_page->groupList(), 1, RowPart::checkBox);
    QVERIFY(m_page->model()->selectedPaths().contains(copy));
    clickRow(m_page->groupList(), 0, RowPart::text);
    QCOMPARE(m_page->model()->selectedPaths().size(), 3);
    QCOMPARE(m_page->summaryLabel()->text(), before);

    // Space toggles the current copy.
    m_page->groupList()->setFocus(Qt::TabFocusReason);
    m_page->groupList()->setCurrentIndex(m_page->groupLines()->index(4));
    QTest::keyClick(m_page->groupList(), Qt::Key_Space);
    QVERIFY(!m_page->model()->selectedPaths().contains(path(QStringLiteral("y/other.flac"))));
}

void TestDuplicatesView::uncheckAllDisablesTheConfirmation()
{
    pickAndScan();
    click(m_page->selectAllBar()->uncheckAllButton());
    QCOMPARE(m_page->selectAllBar()->countLabel()->text(), QStringLiteral("0 of 3 selected"));
    QCOMPARE(m_page->confirmButton()->text(), QStringLiteral("Confirm — Move 0 Files to Trash"));
    QVERIFY(!m_page->confirmButton()->isEnabled());
    QCOMPARE(m_page->confirmButton()->opacity(), 0.4);
    QCOMPARE(m_page->summaryLabel()->text(),
        QStringLiteral("in 2 groups · ") + formattedByteCount(0) + QStringLiteral(" reclaimable"));
    click(m_page->confirmButton());
    QVERIFY(m_page->model()->scanned());
    QVERIFY(QFile::exists(path(QStringLiteral("b/song.mp3"))));

    click(m_page->selectAllBar()->checkAllButton());
    QCOMPARE(m_page->confirmButton()->text(), QStringLiteral("Confirm — Move 3 Files to Trash"));
    QCOMPARE(m_page->confirmButton()->opacity(), 1.0);
}

void TestDuplicatesView::singleCopyWording()
{
    QVERIFY(QFile::remove(path(QStringLiteral("b/song.mp3"))));
    QVERIFY(QFile::remove(path(QStringLiteral("c/song copy.mp3"))));
    pickAndScan();
    QCOMPARE(m_page->countPill()->text(), QStringLiteral("1 duplicate files"));
    QCOMPARE(m_page->summaryLabel()->text(),
        QStringLiteral("in 1 group · ") + formattedByteCount(m_flacSize) + QStringLiteral(" reclaimable"));
    QCOMPARE(m_page->confirmButton()->text(), QStringLiteral("Confirm — Move 1 File to Trash"));
}

void TestDuplicatesView::confirmTrashesAndReports()
{
    pickAndScan();
    click(m_page->confirmButton());
    QCOMPARE(m_page->model()->resultMessage(),
        QStringLiteral("Moved 3 duplicate files to the Trash. One copy of each track was kept in place."));
    QVERIFY(shown(m_page->reviewStep(), m_page));
    QVERIFY(shown(m_page->banner(), m_page));
    QCOMPARE(m_page->banner()->style(), ResultStyle::success);
    QVERIFY(!shown(m_page->review(), m_page));
    QVERIFY(!shown(m_page->failureList(), m_page));
    QVERIFY(!QFile::exists(path(QStringLiteral("b/song.mp3"))));
    QVERIFY(QFile::exists(path(QStringLiteral("a/song.mp3"))));
    QVERIFY(QFile::exists(path(QStringLiteral("x/other.flac"))));
}

void TestDuplicatesView::confirmListsFailures()
{
    pickAndScan();
    // One copy vanishes between the scan and the confirmation.
    QVERIFY(QFile::remove(path(QStringLiteral("c/song copy.mp3"))));
    click(m_page->confirmButton());
    QCOMPARE(m_page->model()->resultMessage(), QStringLiteral("Moved 2 to Trash, 1 failed."));
    QCOMPARE(m_page->banner()->style(), ResultStyle::warning);
    QVERIFY(shown(m_page->banner(), m_page));
    QVERIFY(shown(m_page->failureList(), m_page));
    const QStringList lines = m_page->failureList()->lines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.at(0).startsWith(QStringLiteral("song copy.mp3: ")), qPrintable(lines.at(0)));
    QVERIFY(lines.at(0).size() > QStringLiteral("song copy.mp3: ").size());
    QVERIFY(!shown(m_page->review(), m_page));

    // Picking the folder again clears the result.
    click(m_page->folderRow()->button());
    QVERIFY(!shown(m_page->reviewStep(), m_page));
    QVERIFY(!shown(m_page->failureList(), m_page));
}

void TestDuplicatesView::cleanLibrary()
{
    QVERIFY(QFile::remove(path(QStringLiteral("b/song.mp3"))));
    QVERIFY(QFile::remove(path(QStringLiteral("c/song copy.mp3"))));
    QVERIFY(QFile::remove(path(QStringLiteral("y/other.flac"))));
    pickAndScan();
    QVERIFY(shown(m_page->reviewStep(), m_page));
    QVERIFY(shown(m_page->cleanBanner(), m_page));
    QCOMPARE(m_page->cleanBanner()->style(), ResultStyle::success);
    QCOMPARE(m_page->cleanBanner()->content()->label()->text(),
        QStringLiteral("No duplicates found — your library is clean."));
    QVERIFY(!shown(m_page->review(), m_page));
    QVERIFY(!shown(m_page->confirmButton(), m_page));
}

void TestDuplicatesView::cancelAndFolderPickHideTheReview()
{
    pickAndScan();
    click(m_page->cancelButton());
    QVERIFY(!m_page->model()->scanned());
    QVERIFY(!shown(m_page->reviewStep(), m_page));
    QVERIFY(shown(m_page->findButton(), m_page));
    QVERIFY(QFile::exists(path(QStringLiteral("b/song.mp3"))));
}

QTEST_MAIN(TestDuplicatesView)
#include "tst_duplicatesview.moc"
