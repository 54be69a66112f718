/*
 * Measures the laid-out text of the three tool pages and fails when a widget reaches past the
 * visible width or a line of text is too low for its font. One test fills a real window with an
 * overlong folder and failure line, then compares widget edges in window coordinates. Another asks
 * the row delegates and the folder row for the rectangle of a text line and holds it against the
 * metrics of the font used there. The last one compares rendered pixels. The application's
 * appearance has to be applied before the measuring starts, which initTestCase() does.
 */
#include "helpers/pagetesting.h"
#include "helpers/toolpages.h"
#include "ui/components/elidedlabel.h"
#include "ui/components/symbollabel.h"
#include "ui/components/wraplabel.h"
#include "ui/fonts.h"
#include "ui/pages/grouplistmodel.h"
#include "ui/pages/pagecontrols.h"
#include "ui/pages/rowlooks.h"
#include "ui/tessarinapp.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QtTest>

using namespace PageTesting;

// How the pages lay out text in the real window: nothing wider than the window, nothing cut off.
class TestPageLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls the slot ending in _data first and then runs the test of the same name once
    // for each row it added.
    void longFailureLineKeepsThePageInsideTheWindow_data();
    void longFailureLineKeepsThePageInsideTheWindow();
    void textLinesHoldTheDescent_data();
    void textLinesHoldTheDescent();
    void underscoresOfTheKeptFolderAreDrawn();
};

void TestPageLayout::initTestCase()
{
    TessarinApp::applyAppearance(*qApp);
}

void TestPageLayout::longFailureLineKeepsThePageInsideTheWindow_data()
{
    ToolPages::addToolRows();
}

void TestPageLayout::longFailureLineKeepsThePageInsideTheWindow()
{
    // The "feature" column has to come from ToolPages::addToolRows(), which fills the rows for
    // this test.
    QFETCH(Feature, feature);
    const auto window = TessarinApp::createWindow();
    window->resize(900, 620);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The edges below are only worth checking at this narrow size, so a window that refused the
    // resize fails here.
    QCOMPARE(window->size(), QSize(900, 620));
    const ToolPages::Controls tool = ToolPages::open(window.get(), feature);

    // A failure whose line is 300 characters without a space, under a folder without one either.
    const QString folder = u'/' + QString(150, u'F');
    const QString reason = QStringLiteral("changed since the scan");
    // The name is sized so that the whole line comes to 300: the reason has 22 characters, ": "
    // has 2 and ".mp3" has 4, which leaves 272 times "n". The piece before the first space is then
    // 277 characters long, with no space to wrap at.
    const QString name = QString(300 - 2 - reason.size() - 4, u'n') + QStringLiteral(".mp3");
    const QString line = name + QStringLiteral(": ") + reason;
    QCOMPARE(line.size(), 300);
    QVERIFY(!line.section(u' ', 0, 0).isEmpty());
    // Stays null when the page is none of the three types below, and the check after the chain
    // catches that.
    FailureList* failures = nullptr;
    // The duplicates page is handed the finished failure line. The rename and restructure pages
    // get a plan with a failed status instead and have to build the same "name: reason" text from
    // it, which the comparison of lines() proves.
    if (auto* page = qobject_cast<DuplicatesView*>(tool.page)) {
        page->model()->setFolder(folder);
        page->model()->setResultMessage(QStringLiteral("Moved 0 files to the Trash. 1 failed."));
        page->model()->setResultStyle(ResultStyle::warning);
        page->model()->setFailures({ line });
        failures = page->failureList();
    } else if (auto* page = qobject_cast<RenameView*>(tool.page)) {
        page->model()->setFolder(folder);
        page->model()->setPlans(
            { { QUuid::createUuid(), folder + u'/' + name, QStringLiteral("x.mp3"), PlanStatus::failed(reason) } });
        page->model()->setResultMessage(QStringLiteral("Renamed 0 files. 1 failed."));
        failures = page->review()->failureList();
    } else if (auto* page = qobject_cast<RestructureView*>(tool.page)) {
        page->model()->setFolder(folder);
        page->model()->setPlans({ { QUuid::createUuid(), folder + u'/' + name, QStringLiteral("A"),
            folder + QStringLiteral("/A/") + name, PlanStatus::failed(reason) } });
        page->model()->setResultMessage(QStringLiteral("Moved 0 files. 1 failed."));
        failures = page->review()->failureList();
    }
    QVERIFY(failures);
    QTRY_COMPARE(failures->lines(), QStringList { line });
    // Gives pending layout passes time to finish, because the widths below are read only once and
    // not retried.
    QTest::qWait(50);

    // Nothing reaches past the page's visible width, which stays inside the window.
    QScrollArea* page = tool.page;
    QVERIFY2(
        page->widget()->width() <= page->viewport()->width(), qPrintable(QString::number(page->widget()->width())));
    // Both this and each widget's edge map the point at x = width, one past the last pixel, into
    // window coordinates. Being the same kind of value, they may be equal: a widget that ends
    // exactly at the viewport's border passes.
    const int right = page->viewport()->mapTo(window.get(), QPoint(page->viewport()->width(), 0)).x();
    QVERIFY(right <= window->width());
    const QList<QWidget*> widgets = page->widget()->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // Hidden widgets may keep a geometry that no layout has updated, and a widget of width 0
        // draws nothing, so neither says anything about overflow.
        if (!widget->isVisibleTo(window.get()) || widget->width() == 0)
            continue;
        const int edge = widget->mapTo(window.get(), QPoint(widget->width(), 0)).x();
        QVERIFY2(edge <= right,
            qPrintable(QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral(" ends at ")
                + QString::number(edge)));
    }
    // The folder path of 151 characters must not push the button out of the row or shorten its
    // text.
    QVERIFY(tool.folderRow->button()->isVisibleTo(window.get()));
    QCOMPARE(tool.folderRow->button()->text(), QStringLiteral("Change…"));

    // The line wraps and is tall enough for all of its lines.
    const auto* label = failures->findChild<SymbolLabel*>()->label();
    QCOMPARE(label->text(), line);
    // More than one line at the current width shows that the label wrapped. The height check after
    // it then makes sure that the last of these lines is not cut off.
    QVERIFY(label->lineCount(label->width()) > 1);
    QVERIFY(label->height() >= label->lineCount(label->width()) * QFontMetrics(label->font()).height());
}

// Picks the text line a data row measures. Each value needs a case in textLinesHoldTheDescent()
// that sets both the box and the font; a box left unset has height 0 and fails.
enum class TextLine { keptName, keptFolder, copyPath, planName, planTarget, folderRowPath };

void TestPageLayout::textLinesHoldTheDescent_data()
{
    QTest::addColumn<TextLine>("line");
    QTest::newRow("kept copy's name") << TextLine::keptName;
    QTest::newRow("kept copy's folder") << TextLine::keptFolder;
    QTest::newRow("extra copy's path") << TextLine::copyPath;
    QTest::newRow("plan's file name") << TextLine::planName;
    QTest::newRow("plan's target") << TextLine::planTarget;
    QTest::newRow("folder row's path") << TextLine::folderRowPath;
}

void TestPageLayout::textLinesHoldTheDescent()
{
    QFETCH(TextLine, line);
    const GroupRowLook groups = groupRowLook(1.0);
    const PlanRowLook plans = planRowLook(Qt::white, QStringLiteral("/"), 1.0);
    const QRect rowRect(0, 0, 600, 200);

    QRect box;
    QFont font;
    switch (line) {
    case TextLine::keptName:
    case TextLine::keptFolder:
    case TextLine::copyPath: {
        // One group with one copy makes two rows: row 0 is the heading of the kept file, row 1 the
        // extra copy.
        GroupListModel model;
        model.setGroups({ { QUuid::createUuid(), QStringLiteral("/m/Very_Long_Folder/a_b.mp3"),
            { QStringLiteral("/m/b_c/a_b.mp3") }, 10 } });
        GroupRowDelegate delegate(groups);
        const QStyleOptionViewItem option;
        const QModelIndex keeper = model.index(0, 0);
        const QModelIndex copy = model.index(1, 0);
        // The rows get the height the delegate itself asks for, so a sizeHint() too small for its
        // text areas shows up as a box reaching below the row.
        const QRect keeperRow(0, 0, 600, delegate.sizeHint(option, keeper).height());
        const QRect copyRow(0, 0, 600, delegate.sizeHint(option, copy).height());
        if (line == TextLine::keptFolder) {
            box = delegate.folderArea(keeperRow, keeper);
            font = groups.folderFont;
            // The folder line ends the heading row; the row must not cut into it.
            QVERIFY(box.bottom() <= keeperRow.bottom());
        } else if (line == TextLine::copyPath) {
            box = delegate.pathArea(copyRow, copy);
            font = groups.pathFont;
            QVERIFY(box.bottom() <= copyRow.bottom());
        } else {
            // The name's line sits above the folder's.
            const QRect folder = delegate.folderArea(keeperRow, keeper);
            // The name's box is worked out from its neighbours: it starts 10 pixels below the
            // row's top and ends 4 above the folder line. With the row at 0 and the folder at y =
            // 34, its height is 34 - 4 - 0 - 10 = 20. These distances have to follow the
            // delegate's painting when that changes.
            box = QRect(folder.x(), keeperRow.y() + 10, folder.width(), folder.y() - 4 - keeperRow.y() - 10);
            font = groups.keeperFont;
        }
        break;
    }
    case TextLine::planName:
    case TextLine::planTarget: {
        PlanRowDelegate delegate(plans);
        const QRect row(0, 0, 600, delegate.sizeHint({}, {}).height());
        box = line == TextLine::planName ? delegate.nameArea(row) : delegate.targetArea(row);
        font = plans.font;
        QVERIFY(box.bottom() <= row.bottom());
        break;
    }
    case TextLine::folderRowPath: {
        FolderPickerRow folderRow;
        folderRow.setFolder(QStringLiteral("/m/Very_Long_Folder"));
        folderRow.resize(600, folderRow.sizeHint().height());
        folderRow.show();
        // The label's geometry is read only after the row is on screen and laid out. Box and font
        // are copied out, since the row is destroyed at the end of this case.
        QVERIFY(QTest::qWaitForWindowExposed(&folderRow));
        box = folderRow.pathLabel()->geometry();
        font = folderRow.pathLabel()->font();
        break;
    }
    }
    // tightBoundingRect() measures from the baseline and bottom() is the last pixel inside, hence
    // the + 1 below: with an ascent of 12 and an underscore whose bottom is 2, the box needs 12 +
    // 2 + 1 = 15 pixels.
    const QFontMetrics metrics(font);
    QVERIFY2(box.height() >= metrics.ascent() + metrics.descent(),
        qPrintable(QStringLiteral("%1 < %2").arg(box.height()).arg(metrics.ascent() + metrics.descent())));
    // The underscore, the glyph that reaches lowest in monospaced fonts, fits below the baseline.
    QVERIFY(box.height() >= metrics.ascent() + metrics.tightBoundingRect(QStringLiteral("_")).bottom() + 1);
}

void TestPageLayout::underscoresOfTheKeptFolderAreDrawn()
{
    // The same heading line drawn with underscores and with spaces differs only where the
    // underscores are; if they were cut off, both would look the same.
    DuplicatesView page;
    QVERIFY(showPage(&page));
    const auto render = [&page](const QString& folder) {
        page.model()->setGroups(
            { { QUuid::createUuid(), folder + QStringLiteral("/song.mp3"), { QStringLiteral("/m/copy.mp3") }, 10 } });
        page.model()->setSelectedPaths({ QStringLiteral("/m/copy.mp3") });
        page.model()->setScanned(true);
        // Lets the list take in the new group before its row rectangle is asked for.
        QApplication::processEvents();
        const QModelIndex keeper = page.groupList()->model()->index(0, 0);
        // visualRect() answers in viewport coordinates, so the area can be passed to the
        // viewport's grab() as it is.
        const QRect area = page.lineDelegate()->folderArea(page.groupList()->visualRect(keeper), keeper);
        return page.groupList()->viewport()->grab(area).toImage();
    };
    const QImage underscores = render(QStringLiteral("/m/Very_Long_Folder"));
    const QImage spaces = render(QStringLiteral("/m/Very Long Folder"));
    // An empty grab would prove nothing about the drawing, so it is ruled out before the
    // comparison.
    QVERIFY(!underscores.isNull());
    QVERIFY(underscores != spaces);
}

QTEST_MAIN(TestPageLayout)
#include "tst_pagelayout.moc"
