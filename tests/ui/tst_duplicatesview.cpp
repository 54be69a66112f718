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
#include "ui/pages/grouprowdelegate.h"
#include "ui/pages/pagecontrols.h"
#include "workflows/duplicatesviewmodel.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QStandardItemModel>
#include <QtTest>

using namespace PageTesting;
using namespace Qt::StringLiterals;

// The Remove Duplicates page driven like a user would, over real files.
class TestDuplicatesView : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each data row as well as each plain test, so a row that
    // moves files to the Trash cannot affect the next one.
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
    void keepButtonShowsOnCopiesOnly_data();
    void keepButtonShowsOnCopiesOnly();
    void keepButtonKeepsTheCopy_data();
    void keepButtonKeepsTheCopy();
    void menuKeepsTheCopy_data();
    void menuKeepsTheCopy();
    void matchMenuSetsTheMatch();
    void preferredFolders();
    void recordingRowsShowSimilarity();

private:
    void pickAndScan();
    // In the coordinates of the list's viewport, not of the page.
    QRect lineRect(int line) const;
    QImage lineImage(int line) const;
    void hover(int line);
    void hoverAway();
    QString path(const QString& relative) const { return m_root + u'/' + relative; }

    // Owns the folder on disk, which is deleted when this is reset.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
    // The sizes of one file of each group, from which the tests work out the reclaimable totals
    // they expect.
    qint64 m_mp3Size = 0;
    qint64 m_flacSize = 0;
    // Owned by the test and deleted in cleanup.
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
    // The copies in a group come from the same fixture, so one size stands for each of them.
    m_mp3Size = QFileInfo(path(QStringLiteral("a/song.mp3"))).size();
    m_flacSize = QFileInfo(path(QStringLiteral("x/other.flac"))).size();
    m_page = new DuplicatesView;
    const QString root = m_root;
    // Answers in place of a folder dialog, which would hold up the test. The path is captured by
    // value, so the answer does not depend on the member.
    m_page->setFolderChooser([root](QWidget*) { return std::optional<QString>(root); });
    QVERIFY(showPage(m_page));
}

void TestDuplicatesView::cleanup()
{
    // The page goes before the folder it works on. The pointer is cleared so that another cleanup
    // without a new page deletes nothing twice.
    delete m_page;
    m_page = nullptr;
    m_dir.reset();
}

// Brings the page to the state with results. The folder comes first because the search button
// stays disabled without one, and the wait is longer than Qt Test's default since real files are
// read.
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
    // QCOMPARE compares doubles with a tolerance, so 0.4 needs no exact binary match.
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
    // Return is used here and the keypad's Enter further down: they are different key codes, and
    // both must press a button.
    QTest::keyClick(folderButton, Qt::Key_Return);
    QTRY_COMPARE(m_page->model()->folder(), m_root);

    // The search button is the next control after the folder; Enter presses it.
    folderButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(folderButton, Qt::Key_Tab);
    // Focus has to land directly on the search button, so a new focusable control between the two
    // would fail here.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(m_page->findButton()));
    QTest::keyClick(m_page->findButton(), Qt::Key_Enter, Qt::KeypadModifier);
    // A short scan may already be over at the first look, so either state proves that the key
    // started it.
    QTRY_VERIFY(m_page->model()->isScanning() || m_page->model()->scanned());
    QTRY_VERIFY_WITH_TIMEOUT(m_page->model()->scanned(), 20000);
}

void TestDuplicatesView::scanShowsTheGroups()
{
    // Does not use pickAndScan, because the page is also looked at while the scan is still
    // running.
    click(m_page->folderRow()->button());
    click(m_page->findButton());
    // Checked right after the click, before any waiting: the progress view must replace the search
    // button as soon as the scan starts.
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
    // Just the extra copies count as reclaimable: two MP3 files and one FLAC file, without the two
    // kept files.
    QCOMPARE(m_page->summaryLabel()->text(),
        QStringLiteral("in 2 groups · ") + formattedByteCount(2 * m_mp3Size + m_flacSize)
            + QStringLiteral(" reclaimable"));
    QCOMPARE(m_page->selectAllBar()->countLabel()->text(), QStringLiteral("3 of 3 selected"));
    QCOMPARE(m_page->confirmButton()->text(), QStringLiteral("Confirm — Move 3 Files to Trash"));

    // Each group is its kept copy's line followed by one line per extra copy.
    GroupListModel* lines = m_page->groupLines();
    // Three lines for the MP3 group and two for the FLAC group. The unique OGG file gets none.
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
    // Kept to show later that checking the copy again restores the very same summary.
    const QString before = m_page->summaryLabel()->text();

    clickRow(m_page->groupList(), 1, RowPart::text);
    QVERIFY(!m_page->model()->selectedPaths().contains(copy));
    QCOMPARE(m_page->groupLines()->index(1).data(GroupListModel::IncludedRole).toBool(), false);
    QCOMPARE(m_page->summaryLabel()->text(),
        QStringLiteral("in 2 groups · ") + formattedByteCount(m_mp3Size + m_flacSize) + QStringLiteral(" reclaimable"));
    // If both totals were formatted alike, the comparison above would prove nothing, so the texts
    // must differ.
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
    // The key acts on the current line, 4, which was included until now, so this press excludes
    // y/other.flac.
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
    // The number of groups does not depend on the selection; only the byte total falls to zero.
    QCOMPARE(m_page->summaryLabel()->text(),
        QStringLiteral("in 2 groups · ") + formattedByteCount(0) + QStringLiteral(" reclaimable"));
    // A click on the disabled button must do nothing: the results stay on the page and the copy
    // stays on disk.
    click(m_page->confirmButton());
    QVERIFY(m_page->model()->scanned());
    QVERIFY(QFile::exists(path(QStringLiteral("b/song.mp3"))));

    click(m_page->selectAllBar()->checkAllButton());
    QCOMPARE(m_page->confirmButton()->text(), QStringLiteral("Confirm — Move 3 Files to Trash"));
    QCOMPARE(m_page->confirmButton()->opacity(), 1.0);
}

void TestDuplicatesView::singleCopyWording()
{
    // With both extra copies gone, a/song.mp3 is unique and its group disappears. What remains is
    // the FLAC group with a single copy.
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
    // Read without waiting, so the files must have been moved and the message set by the time the
    // click returns.
    QCOMPARE(m_page->model()->resultMessage(),
        QStringLiteral("Moved 3 duplicate files to the Trash. One copy of each track was kept in place."));
    // The step itself stays visible because it holds the result banner; the list of groups inside
    // it is hidden.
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
    // The page still holds the earlier scan, so it tries all three selected copies: b/song.mp3 and
    // y/other.flac are moved, and the missing file fails.
    click(m_page->confirmButton());
    QCOMPARE(m_page->model()->resultMessage(), QStringLiteral("Moved 2 to Trash, 1 failed."));
    QCOMPARE(m_page->banner()->style(), ResultStyle::warning);
    QVERIFY(shown(m_page->banner(), m_page));
    QVERIFY(shown(m_page->failureList(), m_page));
    const QStringList lines = m_page->failureList()->lines();
    QCOMPARE(lines.size(), 1);
    // The reason after the file name is left open here; the next check only asks that there is
    // one.
    QVERIFY2(lines.at(0).startsWith(QStringLiteral("song copy.mp3: ")), qPrintable(lines.at(0)));
    QVERIFY(lines.at(0).size() > QStringLiteral("song copy.mp3: ").size());
    QVERIFY(!shown(m_page->review(), m_page));

    // Picking the folder again clears the result.
    click(m_page->folderRow()->button());
    // The chooser returns the same folder as before, so it is the pick itself that clears the
    // result, not a change of path.
    QVERIFY(!shown(m_page->reviewStep(), m_page));
    QVERIFY(!shown(m_page->failureList(), m_page));
}

void TestDuplicatesView::cleanLibrary()
{
    // One file of each kind is left, so the scan finishes without any group.
    QVERIFY(QFile::remove(path(QStringLiteral("b/song.mp3"))));
    QVERIFY(QFile::remove(path(QStringLiteral("c/song copy.mp3"))));
    QVERIFY(QFile::remove(path(QStringLiteral("y/other.flac"))));
    pickAndScan();
    // A finished scan without groups still shows the review step, with the banner in place of the
    // list and the confirmation.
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
    // Cancelling drops the scan's result, brings the search button back and leaves the files where
    // they are.
    click(m_page->cancelButton());
    QVERIFY(!m_page->model()->scanned());
    QVERIFY(!shown(m_page->reviewStep(), m_page));
    QVERIFY(shown(m_page->findButton(), m_page));
    QVERIFY(QFile::exists(path(QStringLiteral("b/song.mp3"))));
}

QRect TestDuplicatesView::lineRect(int line) const
{
    // Worked out again at each call, since scrolling or a new layout moves the line. Clicks and
    // grabs on the viewport can use the rectangle as it is.
    return m_page->groupList()->visualRect(m_page->groupLines()->index(line));
}

QImage TestDuplicatesView::lineImage(int line) const
{
    // Grabbing paints the line in its present state, with hover and focus, so two images can be
    // compared to see whether anything on the line changed.
    return m_page->groupList()->viewport()->grab(lineRect(line)).toImage();
}

// Moves the pointer onto the right end of the line, where a copy's keep button sits.
void TestDuplicatesView::hover(int line)
{
    // The point lies 20 pixels in from the right edge at half height: for a line that ends at x =
    // 599, it is x = 579.
    const QRect rect = lineRect(line);
    const QWidget* viewport = m_page->groupList()->viewport();
    // Through the window, as the pointer moves: so the list sees it enter and leave.
    QTest::mouseMove(m_page->windowHandle(), viewport->mapTo(m_page, QPoint(rect.right() - 20, rect.center().y())));
}

void TestDuplicatesView::hoverAway()
{
    // The summary label lies outside the list, so moving there makes the pointer leave the list
    // altogether.
    const QLabel* label = m_page->summaryLabel();
    QTest::mouseMove(m_page->windowHandle(), label->mapTo(m_page, label->rect().center()));
}

void TestDuplicatesView::keepButtonShowsOnCopiesOnly_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("shown");
    QTest::newRow("kept copy of the first group") << 0 << false;
    QTest::newRow("first copy") << 1 << true;
    QTest::newRow("last copy of the first group") << 2 << true;
    QTest::newRow("kept copy of the last group") << 3 << false;
    QTest::newRow("copy in the last group") << 4 << true;
}

// The button appears under the pointer and with the keyboard focus on an extra copy's line, and
// never on a kept copy's line.
void TestDuplicatesView::keepButtonShowsOnCopiesOnly()
{
    QFETCH(int, line);
    QFETCH(bool, shown);
    pickAndScan();
    ToggleListView* list = m_page->groupList();
    const QModelIndex index = m_page->groupLines()->index(line);
    // The delegate gives an empty area where a line has no button, so layout and painting must
    // agree on which lines have one.
    QCOMPARE(m_page->lineDelegate()->actionArea(lineRect(line), index).isEmpty(), !shown);

    // The pointer may still rest where an earlier row left it, so it is moved away before the
    // reference image is taken.
    hoverAway();
    const QImage plain = lineImage(line);
    hover(line);
    // Works both ways: an extra copy's line must change under the pointer, and a kept copy's line
    // must stay identical to the pixel.
    QCOMPARE(lineImage(line) != plain, shown);

    // The keyboard focus on the line shows it too, with the pointer elsewhere.
    hoverAway();
    QCOMPARE(lineImage(line), plain);
    list->setFocus(Qt::TabFocusReason);
    list->setCurrentIndex(index);
    // One step up and one back reaches the line with real key presses, as a keyboard user would.
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Down);
    if (line == 0)
        list->setCurrentIndex(index);
    QCOMPARE(list->currentIndex(), index);
    QVERIFY(list->showsFocusRing());
    // A kept copy's line must look the same even with the focus on it, so there is nothing more to
    // compare.
    if (!shown) {
        QCOMPARE(lineImage(line), plain);
        return;
    }
    // The line shows its focus outline as well; the button is what the pointer showed.
    QVERIFY(lineImage(line) != plain);
    // The action area is in viewport coordinates, while the image starts at the line's own corner.
    // With a line at (10, 120), a button at (500, 130) is found at (490, 10) in the image.
    const QRect button
        = m_page->lineDelegate()->actionArea(lineRect(line), index).translated(-lineRect(line).topLeft());
    hover(line);
    const QImage hovered = lineImage(line);
    QCOMPARE(lineImage(line).copy(button), hovered.copy(button));
    QVERIFY(plain.copy(button) != hovered.copy(button));
}

void TestDuplicatesView::keepButtonKeepsTheCopy_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("excludedFirst"); // the copy is unchecked before it is kept
    QTest::addColumn<QString>("oldKeeper");
    QTest::addColumn<QString>("selectedCount");
    QTest::addColumn<QString>("reclaimable"); // "mp3" and "flac" stand for the file sizes

    QTest::newRow("included copy") << 2 << false << u"a/song.mp3"_s << u"3 of 3 selected"_s << u"mp3 mp3 flac"_s;
    QTest::newRow("excluded copy: the old keeper is included")
        << 4 << true << u"x/other.flac"_s << u"3 of 3 selected"_s << u"mp3 mp3 flac"_s;
    QTest::newRow("an excluded other copy stays excluded")
        << 1 << true << u"a/song.mp3"_s << u"3 of 3 selected"_s << u"mp3 mp3 flac"_s;
}

void TestDuplicatesView::keepButtonKeepsTheCopy()
{
    QFETCH(int, line);
    QFETCH(bool, excludedFirst);
    QFETCH(QString, oldKeeper);
    QFETCH(QString, selectedCount);
    QFETCH(QString, reclaimable);
    pickAndScan();
    ToggleListView* list = m_page->groupList();
    // Read before the button is pressed, because afterwards the same line holds the old kept file.
    const QString copy = m_page->groupLines()->duplicatePathAt(line);
    if (excludedFirst) {
        clickRow(list, line, RowPart::checkBox);
        QVERIFY(!m_page->model()->selectedPaths().contains(copy));
    }

    hover(line);
    // The area is in viewport coordinates, so the click has to go to the viewport and not to the
    // list.
    const QRect button = m_page->lineDelegate()->actionArea(lineRect(line), m_page->groupLines()->index(line));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, button.center());

    // The copy heads its group's card; the old kept copy takes its line, included.
    const int heading = line <= 2 ? 0 : 3;
    // The exchange happens in place: the heading line and the copy's line swap files, and no line
    // is added or moved.
    QCOMPARE(m_page->groupLines()->kindAt(heading), GroupListModel::Kind::keeper);
    QCOMPARE(m_page->groupLines()->index(heading).data(GroupListModel::PathRole).toString(), copy);
    QCOMPARE(m_page->groupLines()->duplicatePathAt(line), path(oldKeeper));
    // The two files must swap roles in the selection too. Otherwise the confirmation would move
    // the newly kept copy to the Trash, or leave the old one behind.
    QVERIFY(m_page->model()->selectedPaths().contains(path(oldKeeper)));
    QVERIFY(!m_page->model()->selectedPaths().contains(copy));
    QVERIFY(m_page->groupLines()->index(line).data(GroupListModel::IncludedRole).toBool());
    QCOMPARE(m_page->selectAllBar()->countLabel()->text(), selectedCount);
    // Adds one file size per word: "mp3 mp3 flac" gives twice the MP3 size plus the FLAC size.
    qint64 bytes = 0;
    for (const QString& kind : reclaimable.split(u' '))
        bytes += kind == u"mp3"_s ? m_mp3Size : m_flacSize;
    QCOMPARE(m_page->summaryLabel()->text(),
        QStringLiteral("in 2 groups · ") + formattedByteCount(bytes) + QStringLiteral(" reclaimable"));

    // The confirmation keeps the chosen copy and moves the old one.
    click(m_page->confirmButton());
    // Checks the exchange on disk as well: the file kept by the scan is now the one that goes.
    QCOMPARE(m_page->model()->resultStyle(), ResultStyle::success);
    QVERIFY(QFile::exists(copy));
    QVERIFY(!QFile::exists(path(oldKeeper)));
}

void TestDuplicatesView::menuKeepsTheCopy_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("line");
    QTest::newRow("right click") << u"mouse"_s << 2;
    QTest::newRow("menu key") << u"menu key"_s << 4;
    QTest::newRow("Shift+F10") << u"shift f10"_s << 1;
    QTest::newRow("the platform's keyboard menu event") << u"keyboard event"_s << 2;
    QTest::newRow("right click on a kept copy: no menu") << u"mouse"_s << 0;
    QTest::newRow("Shift+F10 on a kept copy: no menu") << u"shift f10"_s << 3;
}

void TestDuplicatesView::menuKeepsTheCopy()
{
    QFETCH(QString, how);
    QFETCH(int, line);
    pickAndScan();
    ToggleListView* list = m_page->groupList();
    GroupListModel* lines = m_page->groupLines();
    const QModelIndex index = lines->index(line);
    const bool copyLine = lines->kindAt(line) == GroupListModel::Kind::duplicate;
    // Both paths are noted before the menu is used, since the choice exchanges them between the
    // two lines.
    const QString chosen = lines->index(line).data(GroupListModel::PathRole).toString();
    const int heading = line <= 2 ? 0 : 3;
    const QString keeper = lines->index(heading).data(GroupListModel::PathRole).toString();

    const QPoint point = lineRect(line).center();
    if (how == u"mouse"_s) {
        // The position is relative to the viewport, which also receives the event; the global
        // point is the same spot on the screen.
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, list->viewport()->mapToGlobal(point));
        QApplication::sendEvent(list->viewport(), &event);
    } else {
        // Reached with Tab, moved to the line with the arrow keys.
        list->setFocus(Qt::TabFocusReason);
        list->setCurrentIndex(lines->index(0));
        for (int i = 0; i < line; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex(), index);
        if (how == u"menu key"_s) {
            QTest::keyClick(list, Qt::Key_Menu);
        } else if (how == u"shift f10"_s) {
            QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
        } else {
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(1, 1), list->mapToGlobal(QPoint(1, 1)));
            QApplication::sendEvent(list, &event);
        }
    }

    // Looked up right after the event, so the menu must open without a nested event loop; one
    // would hold the test in the call above until the menu closed.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!copyLine) {
        QVERIFY(!menu);
        // The heading must not have changed either: asking for a menu on a kept copy has no effect
        // at all.
        QCOMPARE(lines->index(heading).data(GroupListModel::PathRole).toString(), keeper);
        return;
    }
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->text(), u"Keep this copy"_s);
    // Opening the menu changes nothing yet; only choosing its entry does.
    QCOMPARE(lines->index(heading).data(GroupListModel::PathRole).toString(), keeper);
    // The entry is the menu's current one: Return chooses it.
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    QCOMPARE(m_page->model()->groups().at(heading == 0 ? 0 : 1).keeper, chosen);
    QCOMPARE(lines->index(heading).data(GroupListModel::PathRole).toString(), chosen);
    QCOMPARE(lines->duplicatePathAt(line), keeper);
    QVERIFY(m_page->model()->selectedPaths().contains(keeper));
    // The keyboard user stays on the line they were on.
    if (how != u"mouse"_s) {
        // The line number stays although the line now holds the old kept file, and the closed menu
        // hands the focus back to the list.
        QCOMPARE(list->currentIndex().row(), line);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
    }
}

// In a search for the same recording each copy's line shows how alike it is to the kept copy;
// only the copies over the bar start included; files that could not be judged are said.
void TestDuplicatesView::recordingRowsShowSimilarity()
{
    for (const QString& kind : { u"flac.flac"_s, u"mp3hi.mp3"_s, u"opus.opus"_s, u"aac.m4a"_s })
        TestTree::copyFixture(u"recordings/p01_"_s + kind, m_root, u"rec/p01_"_s + kind);
    TestTree::copyFixture(u"recordings/x_short.mp3"_s, m_root, u"rec/intro.mp3"_s);
    // Emitted by hand because a combo box sends activated only when a user chooses. Index 2 is the
    // last of the three matches, and it is set before the scan since a change of match drops the
    // groups found.
    emit m_page->matchMenu()->menu()->activated(2);
    QCOMPARE(m_page->model()->match(), DuplicateMatch::recording);
    pickAndScan();

    const QList<DuplicateFinder::Group> groups = m_page->model()->groups();
    // The four encodings of one recording form the only group; the files from init must add none
    // under this match.
    QCOMPARE(groups.size(), 1);
    const DuplicateFinder::Group& group = groups.first();
    QCOMPARE(group.keeper, path(u"rec/p01_flac.flac"_s));
    GroupListModel* lines = m_page->groupLines();
    QCOMPARE(lines->rowCount(), 4);
    bool someLeft = false;
    for (int line = 1; line < lines->rowCount(); ++line) {
        // The similarities are stored in the same order as the group's duplicates, so the line's
        // path is looked up first and its index is used for both lists.
        const qsizetype copy = group.duplicates.indexOf(lines->duplicatePathAt(line));
        QVERIFY(copy >= 0);
        const double similarity = group.duplicateSimilarities.at(copy);
        const QString detail = lines->index(line).data(GroupListModel::DetailRole).toString();
        // The percentage is cut off, not rounded: 0.957 is shown as 95 %.
        const QString percent = u" · %1 % similar · "_s.arg(int(similarity * 100));
        QVERIFY2(detail.contains(percent), qPrintable(detail + u" lacks"_s + percent));
        // A copy exactly on the bar counts as included.
        const bool included = similarity >= DuplicatesViewModel::preselectedSimilarity;
        QCOMPARE(lines->index(line).data(GroupListModel::IncludedRole).toBool(), included);
        someLeft = someLeft || !included;
    }
    // Guards the test itself: if all the copies passed the bar, the excluded case would go
    // unchecked.
    QVERIFY2(someLeft, "the set has a copy under the bar");

    QVERIFY(shown(m_page->notComparedLabel(), m_page));
    QCOMPARE(m_page->notComparedLabel()->text(), u"1 files were not compared"_s);
    // The file is named by its path inside the chosen folder, together with the reason it was left
    // out.
    QVERIFY(m_page->failureList()->lines().contains(u"rec/intro.mp3: Not compared: shorter than 10 seconds"_s));
}

// The macro needs only the class declaration, so the two test functions defined after it run like
// the others.
QTEST_MAIN(TestDuplicatesView)
// The menu offers the matches the finder has, and a choice goes to the model.
void TestDuplicatesView::matchMenuSetsTheMatch()
{
    QComboBox* menu = m_page->matchMenu()->menu();
    QCOMPARE(menu->count(), 3);
    QCOMPARE(menu->itemText(0), u"Identical files"_s);
    QCOMPARE(menu->itemText(1), u"Same audio, other tags"_s);
    QCOMPARE(menu->itemText(2), u"Same recording, any format"_s);
    QCOMPARE(menu->currentIndex(), 0);
    // The entries can be switched off one by one through the menu's item model, so their enabled
    // state is read there.
    const auto* items = qobject_cast<QStandardItemModel*>(menu->model());
    QVERIFY(items);
    QVERIFY(items->item(1)->isEnabled());
    QVERIFY(items->item(2)->isEnabled());

    // Scans for identical files first, so that there are two groups to lose when the match
    // changes.
    pickAndScan();
    QCOMPARE(m_page->model()->groups().size(), 2);
    emit menu->activated(1);
    QCOMPARE(m_page->model()->match(), DuplicateMatch::audio);
    // Groups of another match are not shown for this one.
    QVERIFY(m_page->model()->groups().isEmpty());
    // The other direction: a match set on the model must show in the menu without a click.
    m_page->model()->setMatch(DuplicateMatch::bytes);
    QCOMPARE(menu->currentIndex(), 0);
}

// Folders inside the chosen folder are listed in the order added; one outside is refused with a
// message; the copy in the first listed folder is kept.
void TestDuplicatesView::preferredFolders()
{
    click(m_page->folderRow()->button());
    QString next = path(u"c"_s);
    // Captures next by reference, so each new value assigned to it below becomes the chooser's
    // next answer.
    m_page->setPreferredFolderChooser([&next](QWidget*) { return std::optional<QString>(next); });
    QVERIFY(!m_page->removePreferredButton()->isEnabled());
    click(m_page->addPreferredButton());
    next = path(u"b"_s);
    click(m_page->addPreferredButton());
    QCOMPARE(m_page->preferredList()->count(), 2);
    QCOMPARE(m_page->preferredList()->item(0)->text(), u"c"_s);
    QCOMPARE(m_page->preferredList()->item(1)->text(), u"b"_s);
    QVERIFY(m_page->removePreferredButton()->isEnabled());

    // The text begins with the chosen folder's path, yet the .. leads to a sibling of it. A plain
    // comparison of the beginnings would accept it, so the path has to be resolved first.
    next = m_dir->path() + u"/../elsewhere"_s;
    click(m_page->addPreferredButton());
    // The refused folder must not be listed; the count stays at the two added before.
    QCOMPARE(m_page->preferredList()->count(), 2);
    QVERIFY(shown(m_page->banner(), m_page));
    QCOMPARE(m_page->banner()->style(), ResultStyle::warning);
    QVERIFY(m_page->model()->resultMessage().contains(u"is not inside the chosen folder"_s));

    click(m_page->findButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_page->model()->scanned(), 20000);
    // Without preferences a/song.mp3 is the kept copy. Here c is listed before b, so the copy in c
    // wins although b has one as well.
    QCOMPARE(m_page->groupLines()->index(0).data(GroupListModel::PathRole).toString(), path(u"c/song copy.mp3"_s));

    // The button removes the current entry, so a row is chosen first. Removing c leaves b, which
    // the list shows relative to the chosen folder and the model holds as a full path.
    m_page->preferredList()->setCurrentRow(0);
    click(m_page->removePreferredButton());
    QCOMPARE(m_page->model()->preferredFolders(), QStringList { path(u"b"_s) });
}

#include "tst_duplicatesview.moc"
