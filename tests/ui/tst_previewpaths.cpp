/*
 * Runs real scans over temporary trees of audio fixtures and checks what the preview tells the
 * user about them. The tests look at the tooltips with full paths, the target text after a name
 * clash, the scroll position once a scan is done, and the note on folders that could not be read.
 * Most of them work on the real window through ToolPages, which opens a tool, scans a folder and
 * hands back the controls; the clash test drives a single page by itself. Scans finish in the
 * event loop, so results are waited for or events processed before the widgets are read.
 */
#include "helpers/pagetesting.h"
#include "helpers/toolpages.h"
#include "model/systemcalls.h"
#include "ui/components/countpill.h"
#include "ui/pages/grouprowdelegate.h"
#include "ui/pages/planlistmodel.h"
#include "ui/pages/planrowdelegate.h"
#include "ui/tessarinapp.h"

#include <QApplication>
#include <QFileInfo>
#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>
#include <cerrno>
#include <cstring>

using namespace PageTesting;

// The previews let the user read where each file is and where it goes, and come into view.
class TestPreviewPaths : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyRowShowsItsFullPath_data();
    void everyRowShowsItsFullPath();
    void clashShowsTheFinalName();
    void scanBringsThePreviewIntoView_data();
    void scanBringsThePreviewIntoView();
    void unreadableFoldersAreSaid_data();
    void unreadableFoldersAreSaid();
};

void TestPreviewPaths::initTestCase()
{
    TessarinApp::applyAppearance(*qApp);
}

namespace {

// The tooltip shown when the pointer rests on the point of the list's viewport.
QString toolTipAt(ToggleListView* list, QPoint point)
{
    QToolTip::hideText();
    QHelpEvent event(QEvent::ToolTip, point, list->viewport()->mapToGlobal(point));
    QApplication::sendEvent(list->viewport(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

void TestPreviewPaths::everyRowShowsItsFullPath_data()
{
    ToolPages::addToolRows();
}

void TestPreviewPaths::everyRowShowsItsFullPath()
{
    QFETCH(Feature, feature);
    // Two files of the same name in two folders, which the rows alone do not tell apart.
    const auto dir = homeTree();
    const QString root = dir->path();
    const QStringList files { TestTree::copyFixture(
                                  QStringLiteral("tagged.mp3"), root, QStringLiteral("Albums/01.mp3")),
        TestTree::copyFixture(QStringLiteral("tagged.mp3"), root, QStringLiteral("Backup/01.mp3")) };
    const auto window = TessarinApp::createWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const ToolPages::Controls tool = ToolPages::scanned(window.get(), feature, root);
    QVERIFY(tool.page);
    QApplication::processEvents();

    QStringList tips;
    auto* delegate = qobject_cast<ToggleRowDelegate*>(tool.list->itemDelegate());
    for (int row = 0; row < tool.list->model()->rowCount(); ++row) {
        const QModelIndex index = tool.list->model()->index(row, 0);
        // Scrolling moves the rows, so the rectangle is taken after it. The row has to be in view
        // for the event to hit it.
        tool.list->scrollTo(index);
        const QRect rect = tool.list->visualRect(index);
        // Right of the check box, over the text; the check box keeps its own tooltip.
        const QRect box = delegate->checkBoxArea(rect, index);
        // Half way across the row lies on the text. The height is that of the check box where
        // there is one, and the middle of the row where checkBoxArea() is empty.
        const QPoint onText(rect.x() + rect.width() / 2, box.isEmpty() ? rect.center().y() : box.center().y());
        tips.append(toolTipAt(tool.list, onText));
        if (!box.isEmpty())
            QVERIFY(toolTipAt(tool.list, box.center()).endsWith(QStringLiteral(" this item")));
    }
    // Rename and restructure: one row per file. Duplicates: the kept copy's heading and the copy.
    tips.sort();
    // Both lists are sorted, so the test does not depend on the order in which the scan lists the
    // files or on which copy is kept.
    QStringList expected = files;
    expected.sort();
    QCOMPARE(tips, expected);
}

void TestPreviewPaths::clashShowsTheFinalName()
{
    // Both files go to the same artist folder under the same name; the second gets " (1)".
    const auto dir = homeTree();
    const QString root = dir->path();
    TestTree::copyFixture(QStringLiteral("tagged.mp3"), root, QStringLiteral("a/song.mp3"));
    TestTree::copyFixture(QStringLiteral("tagged.flac"), root, QStringLiteral("b/song.mp3"));
    RestructureView page;
    // Takes the artist from the tags of the files themselves, which is where the expected "Tagged
    // Artist/" comes from.
    page.model()->setSource(MetadataSource::fileMetadata);
    // The chooser answers with the root by itself, so the click on the folder button opens no
    // dialog that would block the test.
    page.setFolderChooser(ToolPages::answering(root));
    QVERIFY(showPage(&page));
    click(page.folderRow()->button());
    click(page.review()->scanButton());
    QTRY_VERIFY_WITH_TIMEOUT(page.model()->scanned(), 20000);

    PlanListModel* rows = page.review()->planRows();
    const auto plans = page.model()->plans();
    QCOMPARE(rows->rowCount(), 2);
    QCOMPARE(plans.size(), 2);
    for (int row = 0; row < rows->rowCount(); ++row) {
        // Rows and plans are matched by index, so the list has to keep the order of the model's
        // plans. A file that keeps its name shows the folder alone, "Tagged Artist/"; one that was
        // renamed shows the new name too, as in "Tagged Artist/song (1).mp3".
        const QString finalName = QFileInfo(plans.at(row).destination).fileName();
        const QString shown = page.review()->rowDelegate()->targetText(rows->index(row));
        if (finalName == QStringLiteral("song.mp3"))
            QCOMPARE(shown, QStringLiteral("Tagged Artist/"));
        else
            QCOMPARE(shown, QStringLiteral("Tagged Artist/") + finalName);
        QVERIFY(finalName.startsWith(QStringLiteral("song")));
    }
    // Exactly one of the two got a number.
    QVERIFY(page.review()->rowDelegate()->targetText(rows->index(0))
        != page.review()->rowDelegate()->targetText(rows->index(1)));
    // Comparing two booleans with != is true only when one text has " (" and the other has not, so
    // two numbered names fail just as two plain ones do.
    QVERIFY(page.review()->rowDelegate()->targetText(rows->index(0)).contains(QStringLiteral(" ("))
        != page.review()->rowDelegate()->targetText(rows->index(1)).contains(QStringLiteral(" (")));
}

void TestPreviewPaths::scanBringsThePreviewIntoView_data()
{
    ToolPages::addToolRows();
}

void TestPreviewPaths::scanBringsThePreviewIntoView()
{
    QFETCH(Feature, feature);
    const auto dir = homeTree();
    const QString root = dir->path();
    // Enough files that the list has more than the five rows looked at below.
    for (int i = 0; i < 30; ++i)
        TestTree::copyFixture(QStringLiteral("tagged.mp3"), root, QStringLiteral("in/%1.mp3").arg(i));
    const auto window = TessarinApp::createWindow();
    window->resize(1100, 740);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const ToolPages::Controls tool = ToolPages::scanned(window.get(), feature, root);
    QVERIFY(tool.page);

    QWidget* viewport = tool.page->viewport();
    // Maps the rectangle from the widget into the page's viewport and wants all of it inside; a
    // partly visible widget does not count. The widget has to be a descendant of that viewport for
    // mapTo() to work.
    const auto inView = [viewport](QWidget* widget, QRect rect) {
        const QRect mapped(widget->mapTo(viewport, rect.topLeft()), rect.size());
        return widget->isVisible() && viewport->rect().contains(mapped);
    };
    CountPill* pill = tool.page->findChild<CountPill*>();
    QVERIFY(pill);
    // Pill, confirm button and the first five rows must be in view at the same time. The rows are
    // mapped from the list's viewport, because visualRect() uses its coordinates.
    const auto previewInView = [&] {
        bool all = inView(pill, pill->rect()) && inView(tool.confirm, tool.confirm->rect());
        for (int row = 0; row < 5; ++row)
            all = all && inView(tool.list->viewport(), tool.list->visualRect(tool.list->model()->index(row, 0)));
        return all;
    };
    // Retried, since the page may reach its scroll position only after further passes of the event
    // loop.
    QTRY_VERIFY(previewInView());
    // It stays so once everything has settled.
    QTest::qWait(100);
    QVERIFY(previewInView());
}

void TestPreviewPaths::unreadableFoldersAreSaid_data()
{
    ToolPages::addToolRows();
}

// A folder the scan cannot open is counted beside the preview and listed with its reason; the
// next scan of a readable tree takes both away.
void TestPreviewPaths::unreadableFoldersAreSaid()
{
    QFETCH(Feature, feature);
    const auto dir = homeTree();
    const QString root = dir->path();
    // Readable files beside the closed folder give the scan something to preview despite the
    // failure.
    ToolPages::fillTree(root);
    TestTree::copyFixture(QStringLiteral("tagged.mp3"), root, QStringLiteral("closed/three.mp3"));
    // The replaced open() receives the path as native bytes, so the folder is encoded the same way
    // before the two are compared.
    const QByteArray closed = QFile::encodeName(root + QStringLiteral("/closed"));
    const auto window = TessarinApp::createWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // Declared outside the block because the controls are still needed after the override has
    // ended.
    ToolPages::Controls tool;
    {
        FileServices::SystemCalls calls = FileServices::systemCalls();
        // The capture copies the current open() before the assignment replaces it, so the call at
        // the end reaches the original and not this lambda again. Only the exact path of the
        // closed folder fails, in the way open() reports it: -1 with errno set. Every other path
        // is passed on.
        calls.open = [closed, native = calls.open](const char* path, int flags, mode_t mode) {
            if (closed == path) {
                errno = EACCES;
                return -1;
            }
            return native(path, flags, mode);
        };
        const FileServices::SystemCallsOverride failing(calls);
        // This scan has to finish inside the block, while the failing open() is still in place.
        tool = ToolPages::scanned(window.get(), feature, root);
    }
    QVERIFY(tool.page);
    QApplication::processEvents();
    QVERIFY(shown(tool.unreadable, tool.page));
    QCOMPARE(tool.unreadable->text(), QStringLiteral("1 folders or files could not be read"));
    // The folder is named relative to the scanned root, followed by the system's own text for
    // EACCES.
    QCOMPARE(tool.failures->lines(),
        QStringList { QStringLiteral("closed: ") + QString::fromLocal8Bit(std::strerror(EACCES)) });

    // The second scan starts after the override has ended, so the folder can be opened and the
    // note and the failure line have to go.
    QTest::mouseClick(tool.cancel, Qt::LeftButton, {}, tool.cancel->rect().center());
    QTest::mouseClick(tool.scan, Qt::LeftButton, {}, tool.scan->rect().center());
    QTRY_VERIFY_WITH_TIMEOUT(tool.scanned(), 20000);
    QApplication::processEvents();
    QVERIFY(!tool.unreadable->isVisible());
    QCOMPARE(tool.failures->lines(), QStringList());
}

QTEST_MAIN(TestPreviewPaths)
#include "tst_previewpaths.moc"
