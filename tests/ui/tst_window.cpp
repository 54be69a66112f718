/*
 * Checks the main window from outside: sidebar state, page switching, hover colours, window sizes,
 * button drawing and the message for a missing display. Tests that need the window create their
 * own through TessarinApp::createWindow() and wait until it is exposed, so no selection or
 * collapsed sidebar carries over from one test to the next. Colours are read from rendered pixels,
 * while the size and display rules are called as functions with made-up screens and settings, so
 * those cases do not depend on the machine. The page tests look for a FeaturePage either as the
 * page itself or inside it.
 */
#include "ui/collapsebutton.h"
#include "ui/components/featurepage.h"
#include "ui/contentview.h"
#include "ui/gradienttext.h"
#include "ui/pages/pagefactory.h"
#include "ui/palette.h"
#include "ui/sidebaritem.h"
#include "ui/sidebarview.h"
#include "ui/styledbutton.h"
#include "ui/tessarinapp.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QTest>

namespace {

// The tool whose page frame the widget is or holds.
std::optional<Feature> pageFeature(QWidget* page)
{
    // A null page ends in nullopt: qobject_cast accepts null, and the search for a child is
    // skipped.
    if (auto* frame = qobject_cast<FeaturePage*>(page))
        return frame->feature();
    if (auto* frame = page ? page->findChild<FeaturePage*>() : nullptr)
        return frame->feature();
    return std::nullopt;
}

void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// The colour drawn at a point of the widget, in its own coordinates.
QColor pixelAt(QWidget* widget, QPoint point)
{
    // The grabbed image is in device pixels, so the point is scaled first: at a ratio of 2, the
    // point (4, 20) is read at (8, 40).
    const QImage image = widget->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(QPoint(int(point.x() * ratio), int(point.y() * ratio)));
}

} // namespace

// Qt Test runs initTestCase() once before the tests, and runs a test once for each row that the
// slot of the same name ending in _data adds.
class TestWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void startState();
    void collapseAndExpand();
    void clickingAnItemSelectsItsTool();
    void switchingToolsDiscardsThePage();
    void hoverHighlightsOnlyUnselectedItems();
    void minimumSize();
    void minimumSizeFitsTheScreen_data();
    void minimumSizeFitsTheScreen();
    void smallestWindowReachesEveryControl_data();
    void smallestWindowReachesEveryControl();
    void firstSizeFitsTheScreen_data();
    void firstSizeFitsTheScreen();
    void windowOpensInsideItsScreen();
    void pressedButtonsDim_data();
    void pressedButtonsDim();
    void missingDisplayIsReported_data();
    void missingDisplayIsReported();
};

void TestWindow::initTestCase()
{
    TessarinApp::applyAppearance(*qApp);
}

void TestWindow::startState()
{
    const auto window = TessarinApp::createWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    QCOMPARE(window->windowTitle(), QStringLiteral("Tessarin"));
    QCOMPARE(window->selectedFeature(), Feature::rename);
    QCOMPARE(pageFeature(window->currentPage()), std::optional(Feature::rename));
    QVERIFY(window->currentPage()->isVisible());

    SidebarView* sidebar = window->sidebar();
    QVERIFY(window->sidebarExpanded());
    QCOMPARE(sidebar->width(), 224);
    QVERIFY(sidebar->wordmark()->isVisible());
    QCOMPARE(sidebar->wordmark()->text(), QStringLiteral("Tessarin"));
    QVERIFY(!sidebar->shortWordmark()->isVisible());

    const QList<SidebarItem*> items = sidebar->items();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(0)->feature(), Feature::rename);
    QCOMPARE(items.at(1)->feature(), Feature::duplicates);
    QCOMPARE(items.at(2)->feature(), Feature::restructure);
    QVERIFY(items.at(0)->isSelected());
    QVERIFY(!items.at(1)->isSelected());
    QVERIFY(!items.at(2)->isSelected());
    QCOMPARE(items.at(0)->toolTip(), QStringLiteral("Change File Name"));
    QCOMPARE(items.at(0)->foreground(), Palette::textOnAccent());
    QCOMPARE(items.at(1)->foreground(), Palette::textSecondary());

    // The selected item is filled with the accent gradient, which starts at the accent colour.
    const QColor fill = pixelAt(items.at(0), QPoint(4, items.at(0)->height() / 2));
    // Four pixels in, the gradient has already moved a little from its start, hence the tolerance:
    // red may differ by less than 20, and green may exceed the accent's by less than 10.
    QVERIFY2(qAbs(fill.red() - Palette::accent().red()) < 20 && fill.green() < Palette::accent().green() + 10,
        qPrintable(fill.name()));

    QCOMPARE(sidebar->collapseButton()->symbolName(), QStringLiteral("chevron.left.2"));
    QCOMPARE(sidebar->collapseButton()->toolTip(), QStringLiteral("Collapse menu"));
}

void TestWindow::collapseAndExpand()
{
    const auto window = TessarinApp::createWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    SidebarView* sidebar = window->sidebar();
    CollapseButton* button = sidebar->collapseButton();

    click(button);
    QVERIFY(!window->sidebarExpanded());
    QCOMPARE(button->symbolName(), QStringLiteral("chevron.right.2"));
    QCOMPARE(button->toolTip(), QStringLiteral("Expand menu"));
    // State, symbol and tooltip change within the click, but the width and the wordmarks are
    // checked only once the animation has ended. Checked here, directly after the click, the
    // animation must already be running.
    QVERIFY(sidebar->isAnimating());
    QTRY_VERIFY(!sidebar->isAnimating());
    QCOMPARE(sidebar->width(), 64);
    QVERIFY(!sidebar->wordmark()->isVisible());
    QVERIFY(sidebar->shortWordmark()->isVisible());
    QCOMPARE(sidebar->shortWordmark()->text(), QStringLiteral("Te"));
    for (SidebarItem* item : sidebar->items())
        QCOMPARE(item->titleOpacity(), 0.0);
    // The page takes the width the sidebar gave up.
    QCOMPARE(window->currentPage()->width(), window->width() - 64 - 1);

    click(button);
    QVERIFY(window->sidebarExpanded());
    QCOMPARE(button->toolTip(), QStringLiteral("Collapse menu"));
    QCOMPARE(button->symbolName(), QStringLiteral("chevron.left.2"));
    // Polls while events are processed, which lets the animation advance; a plain check would stop
    // the test on its first frames.
    QTRY_VERIFY(!sidebar->isAnimating());
    QCOMPARE(sidebar->width(), 224);
    QVERIFY(sidebar->wordmark()->isVisible());
    QVERIFY(!sidebar->shortWordmark()->isVisible());
    for (SidebarItem* item : sidebar->items())
        QCOMPARE(item->titleOpacity(), 1.0);
}

void TestWindow::clickingAnItemSelectsItsTool()
{
    const auto window = TessarinApp::createWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    SidebarItem* restructure = window->sidebar()->item(Feature::restructure);

    // A click in the rounded rectangle's empty part, well away from icon and title, still counts.
    QTest::mouseClick(restructure, Qt::LeftButton, {}, QPoint(restructure->width() - 12, restructure->height() / 2));
    QCOMPARE(window->selectedFeature(), Feature::restructure);
    QVERIFY(restructure->isSelected());
    QVERIFY(!window->sidebar()->item(Feature::rename)->isSelected());
    QCOMPARE(pageFeature(window->currentPage()), std::optional(Feature::restructure));
}

void TestWindow::switchingToolsDiscardsThePage()
{
    const auto window = TessarinApp::createWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    SidebarView* sidebar = window->sidebar();

    // QPointer turns null when its widget is destroyed. The checks follow the clicks directly, so
    // the old page has to be gone when the click returns, not at some later turn of the event
    // loop.
    QPointer<QWidget> firstRename = window->currentPage();
    click(sidebar->item(Feature::duplicates));
    QVERIFY(firstRename.isNull());
    QCOMPARE(pageFeature(window->currentPage()), std::optional(Feature::duplicates));
    // Counts pages in the whole window, so a page that was merely hidden or left behind as a child
    // would show up here.
    QCOMPARE(window->findChildren<FeaturePage*>().size(), 1);

    QPointer<QWidget> duplicates = window->currentPage();
    click(sidebar->item(Feature::rename));
    QVERIFY(duplicates.isNull());
    // The second visit must build a fresh page and show it, as the first one was destroyed on
    // leaving.
    click(sidebar->item(Feature::duplicates));
    QVERIFY(!window->currentPage()->isHidden());
    QCOMPARE(pageFeature(window->currentPage()), std::optional(Feature::duplicates));
    QCOMPARE(window->findChildren<FeaturePage*>().size(), 1);

    // Clicking the tool already shown keeps its page.
    QPointer<QWidget> current = window->currentPage();
    click(sidebar->item(Feature::duplicates));
    QVERIFY(!current.isNull());
    QCOMPARE(window->currentPage(), current.data());
}

void TestWindow::hoverHighlightsOnlyUnselectedItems()
{
    const auto window = TessarinApp::createWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    SidebarView* sidebar = window->sidebar();
    SidebarItem* selected = sidebar->item(Feature::rename);
    SidebarItem* other = sidebar->item(Feature::duplicates);
    // Grabs the sidebar rather than the item, so the background behind the item is in the picture;
    // the colour of an item at rest is compared with that background.
    const auto sample = [sidebar](SidebarItem* item) {
        return pixelAt(sidebar, item->geometry().topLeft() + QPoint(4, item->height() / 2));
    };

    QCOMPARE(sample(other), Palette::backgroundDeep());
    const QColor selectedBefore = sample(selected);

    const QPointF inside(10, 10);
    // The enter event is sent by hand, so the result does not depend on where the real pointer is.
    QEnterEvent enterOther(inside, inside, other->mapToGlobal(inside));
    QApplication::sendEvent(other, &enterOther);
    QVERIFY(other->isHovering());
    QCOMPARE(sample(other), Palette::surfaceHighlight());

    QEnterEvent enterSelected(inside, inside, selected->mapToGlobal(inside));
    // The selected item gets the same event, yet its colour must equal the sample taken before any
    // hovering.
    QApplication::sendEvent(selected, &enterSelected);
    QCOMPARE(sample(selected), selectedBefore);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(other, &leave);
    QVERIFY(!other->isHovering());
    QCOMPARE(sample(other), Palette::backgroundDeep());
}

void TestWindow::minimumSize()
{
    const auto window = TessarinApp::createWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // 900 × 620, or less where the screen has less room.
    const QSize available = window->screen()->availableGeometry().size();
    // boundedTo() takes the smaller value of each dimension separately: an available area of 1093
    // × 590 gives 900 × 590.
    QCOMPARE(window->minimumSize(), QSize(900, 620).boundedTo(available));
    // Qt holds a resize below the minimum at the minimum, so the window ends at exactly that size.
    window->resize(400, 300);
    QCOMPARE(window->size(), window->minimumSize());
}

void TestWindow::minimumSizeFitsTheScreen_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("large screen") << QSize(2560, 1400) << QSize(900, 620);
    QTest::newRow("exactly the minimum") << QSize(900, 620) << QSize(900, 620);
    // Sizes are in logical pixels: 1600 × 1000 at 2x is 800 × 500, and the panel takes 32 of the
    // height. In the next row 1366 / 1.25 is 1092.8, rounded to 1093.
    QTest::newRow("1600x1000 at 2x, with a panel") << QSize(800, 468) << QSize(800, 468);
    QTest::newRow("1366x768 at 125 %, with a panel") << QSize(1093, 590) << QSize(900, 590);
}

void TestWindow::minimumSizeFitsTheScreen()
{
    QFETCH(QSize, available);
    QFETCH(QSize, expected);
    QCOMPARE(ContentView::minimumWindowSize(available), expected);
    // The first size is never below the minimum, nor above the screen.
    const QSize first = TessarinApp::initialWindowSize(available);
    // With 1093 × 590 available, the first width may lie between 900 and 1093, but the height has
    // to be 590, because both limits meet there.
    QVERIFY(first.width() >= expected.width() && first.height() >= expected.height());
    QVERIFY(first.width() <= available.width() && first.height() <= available.height());
}

void TestWindow::smallestWindowReachesEveryControl_data()
{
    QTest::addColumn<Feature>("feature");
    // Rows come from allFeatures(), so a tool added there is tested without a change here.
    for (const Feature feature : allFeatures())
        QTest::newRow(qPrintable(title(feature))) << feature;
}

void TestWindow::smallestWindowReachesEveryControl()
{
    QFETCH(Feature, feature);
    // The page beside the sidebar in the smallest window on a small screen: narrower and lower
    // than its content.
    const std::unique_ptr<QWidget> shell(createPage(feature, nullptr));
    // The created page may be the FeaturePage or a wrapper around one; the scrolling below needs
    // the FeaturePage, while showing and resizing act on the outer widget.
    auto* page = qobject_cast<FeaturePage*>(shell.get());
    if (!page)
        page = shell->findChild<FeaturePage*>();
    QVERIFY(page);
    shell->resize(460, 360);
    shell->show();
    QVERIFY(QTest::qWaitForWindowExposed(shell.get()));
    QApplication::processEvents();
    // Every control the keyboard reaches can be scrolled wholly into view.
    const QList<QWidget*> controls = page->widget()->findChildren<QWidget*>();
    int reached = 0;
    for (QWidget* control : controls) {
        // Leaves out controls that are hidden within the page and those that Tab does not reach.
        if (!control->isVisibleTo(page) || !(control->focusPolicy() & Qt::TabFocus))
            continue;
        page->ensureWidgetVisible(control, 0, 0);
        // Mapped to the viewport after scrolling, so a control that is still cut off has a
        // negative coordinate or runs past the viewport's edge, and contains() fails.
        const QRect shown(control->mapTo(page->viewport(), QPoint()), control->size());
        QVERIFY2(page->viewport()->rect().contains(shown), control->metaObject()->className());
        ++reached;
    }
    // Without this the test would pass on a page where the loop skipped every control.
    QVERIFY(reached > 0);
}

void TestWindow::firstSizeFitsTheScreen_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("expected");
    // The preferred size is 1100 × 740, cut in each dimension to what the screen offers: 1280 ×
    // 692 keeps the width and lowers the height to 692.
    QTest::newRow("large screen") << QSize(2560, 1400) << QSize(1100, 740);
    QTest::newRow("2560x1440 at 2x, with a panel") << QSize(1280, 692) << QSize(1100, 692);
    QTest::newRow("narrow screen") << QSize(1000, 1000) << QSize(1000, 740);
    // The screen wins over the 900 × 620 minimum in both dimensions.
    QTest::newRow("smaller than the minimum: the screen's area") << QSize(800, 600) << QSize(800, 600);
}

void TestWindow::firstSizeFitsTheScreen()
{
    QFETCH(QSize, available);
    QFETCH(QSize, expected);
    QCOMPARE(TessarinApp::initialWindowSize(available), expected);
}

void TestWindow::windowOpensInsideItsScreen()
{
    const auto window = TessarinApp::createWindow();
    // The window is not shown here, so these are the sizes createWindow() gave it.
    const QSize available = window->screen()->availableGeometry().size();
    QVERIFY(window->width() <= qMax(available.width(), 900));
    QVERIFY(window->height() <= qMax(available.height(), 620));
    QVERIFY(window->width() >= window->minimumWidth() && window->height() >= window->minimumHeight());
}

void TestWindow::pressedButtonsDim_data()
{
    QTest::addColumn<bool>("pill");
    QTest::addColumn<qreal>("pressedOpacity");
    QTest::newRow("pill") << true << 0.75;
    QTest::newRow("ghost") << false << 0.7;
}

// Draws the button at rest, held down and at an opacity of 0.4, then compares the alpha of the
// same points in the three images.
void TestWindow::pressedButtonsDim()
{
    QFETCH(bool, pill);
    QFETCH(qreal, pressedOpacity);

    QWidget host;
    StyledButton* button = pill ? new StyledButton(QStringLiteral("Scan Files"),
                               PillButtonStyle { Palette::accent(), Palette::textOnAccent() }, &host)
                                : new StyledButton(QStringLiteral("Cancel"), GhostButtonStyle {}, &host);
    button->resize(button->sizeHint());
    button->move(20, 20);
    // Leaves 20 pixels free on each side, because the pill's shadow falls outside the button; the
    // sample point 6 pixels below it must still lie within the image.
    host.resize(button->width() + 40, button->height() + 40);

    const auto render = [&host] {
        QImage image(host.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // DrawChildren alone leaves out the host's own background. On the transparent image, the
        // alpha of a pixel then comes from the button only.
        host.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    // Where the capsule is drawn (the fill of a pill, the outline of a ghost), and a point below
    // the button that only a wide shadow reaches.
    const QPoint capsule
        = button->pos() + (pill ? QPoint(button->height() / 2, button->height() / 2) : QPoint(button->width() / 2, 0));
    const QPoint belowButton = button->pos() + QPoint(button->width() / 2, button->height() + 6);

    const QImage resting = render();
    button->setDown(true);
    const QImage pressed = render();
    // Released before the opacity is changed, so the third image shows the effect of the opacity
    // alone.
    button->setDown(false);
    button->setOpacity(0.4);
    const QImage dimmed = render();

    const qreal restingAlpha = resting.pixelColor(capsule).alphaF();
    // Makes sure the sample point hits something drawn; on an empty pixel the comparisons below
    // would mean little.
    QVERIFY(restingAlpha > 0.3);
    if (pill) {
        // The shadow in the fill colour lies under the capsule too, so only bounds can be checked
        // there; below the button the pressed shadow has drawn in.
        QVERIFY(pressed.pixelColor(capsule).alphaF() < restingAlpha - 0.05);
        // With a resting alpha of 1.0 and a pressed opacity of 0.75, the pressed alpha has to be
        // at least 0.72 and below 0.95.
        QVERIFY(pressed.pixelColor(capsule).alphaF() >= restingAlpha * pressedOpacity - 0.03);
        QVERIFY(resting.pixelColor(belowButton).alpha() > 0);
        QVERIFY(pressed.pixelColor(belowButton).alpha() < resting.pixelColor(belowButton).alpha());
        // The shadow has the fill's hue (accent: much more red than green or blue).
        const QColor shadow = resting.pixelColor(belowButton);
        QVERIFY2(shadow.red() > shadow.green() + 60 && shadow.red() > shadow.blue() + 100, qPrintable(shadow.name()));
        // The shadow adds to the alpha under the capsule, so there is an upper bound only: a
        // resting 1.0 must drop below 0.55.
        QVERIFY(dimmed.pixelColor(capsule).alphaF() < restingAlpha * 0.4 + 0.15);
    } else {
        // A ghost has no shadow under its outline, so the factor can be checked closely: a resting
        // 0.5 must become 0.35, give or take 0.03.
        QVERIFY(qAbs(pressed.pixelColor(capsule).alphaF() - restingAlpha * pressedOpacity) < 0.03);
        QCOMPARE(resting.pixelColor(belowButton).alpha(), 0);
        QVERIFY(qAbs(dimmed.pixelColor(capsule).alphaF() - restingAlpha * 0.4) < 0.03);
    }
}

void TestWindow::missingDisplayIsReported_data()
{
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<bool>("reported");
    // A problem is reported only when none of the three settings is present; each later row sets a
    // single one and expects no report.
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << true;
    QTest::newRow("X display") << QByteArray() << QByteArrayLiteral(":0") << QByteArray() << false;
    QTest::newRow("Wayland display") << QByteArray() << QByteArray() << QByteArrayLiteral("wayland-0") << false;
    QTest::newRow("platform chosen") << QByteArrayLiteral("offscreen") << QByteArray() << QByteArray() << false;
}

void TestWindow::missingDisplayIsReported()
{
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland);
    QFETCH(bool, reported);
    // The settings are passed as arguments, so the cases run without touching the environment of
    // the test process.
    const QString problem = TessarinApp::displayProblem(platform, display, wayland);
    QCOMPARE(!problem.isEmpty(), reported);
    // The message has to name xvfb-run, the tool that runs a program under a virtual X server, so
    // the user learns a way to go on.
    if (reported)
        QVERIFY(problem.contains(QStringLiteral("xvfb-run")));
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
