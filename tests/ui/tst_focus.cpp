/*
 * Runs one scenario for each pairing of a tool with a button: scan, confirm, cancel or undo. The
 * data function crosses the tool list with the four presses and names the widget that should hold
 * focus afterwards. The test body then opens the tool on a filled temporary tree, brings the page
 * to the state where that button can be used, presses it by keyboard and checks the focus once
 * work has settled.
 */
#include "helpers/pagetesting.h"
#include "helpers/toolpages.h"
#include "ui/tessarinapp.h"

#include <QApplication>
#include <QtTest>

using namespace PageTesting;

// Where the keyboard focus goes when the control that holds it hides, in the real window.
class TestFocus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void hidingButtonKeepsFocusInTheStep_data();
    void hidingButtonKeepsFocusInTheStep();
};

void TestFocus::initTestCase()
{
    TessarinApp::applyAppearance(*qApp);
}

enum class Pressed { scan, confirm, cancel, undo };
enum class Lands { list, scanButton };

// Only a scan should leave focus on the list; the other three presses should end on the scan
// button. A tool named "x" yields the rows "x: scan" to "x: undo".
void TestFocus::hidingButtonKeepsFocusInTheStep_data()
{
    QTest::addColumn<Feature>("feature");
    QTest::addColumn<Pressed>("pressed");
    QTest::addColumn<Lands>("lands");
    for (const auto& [name, feature] : ToolPages::tools()) {
        QTest::addRow("%s: scan", name) << feature << Pressed::scan << Lands::list;
        QTest::addRow("%s: confirm", name) << feature << Pressed::confirm << Lands::scanButton;
        QTest::addRow("%s: cancel", name) << feature << Pressed::cancel << Lands::scanButton;
        QTest::addRow("%s: undo", name) << feature << Pressed::undo << Lands::scanButton;
    }
}

void TestFocus::hidingButtonKeepsFocusInTheStep()
{
    QFETCH(Feature, feature);
    QFETCH(Pressed, pressed);
    QFETCH(Lands, lands);

    const auto dir = homeTree();
    ToolPages::fillTree(dir->path());
    const auto window = ToolPages::activeWindow();
    QVERIFY(window);
    const ToolPages::Controls tool = ToolPages::open(window.get(), feature);
    QVERIFY(tool.page);
    tool.setFolderChooser(ToolPages::answering(dir->path()));
    click(tool.folderRow->button());

    // The keyboard user reaches the button and presses it with Space.
    const auto press = [](StyledButton* button) {
        button->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(button));
        QTest::keyClick(button, Qt::Key_Space);
    };
    // Confirm, cancel and undo need a finished scan first, while the scan row starts from the
    // unscanned page.
    if (pressed != Pressed::scan) {
        click(tool.scan);
        QTRY_VERIFY_WITH_TIMEOUT(tool.scanned(), 20000);
    }
    if (pressed == Pressed::undo) {
        click(tool.confirm);
        QTRY_VERIFY(tool.banner->undoButton()->isVisible());
    }
    press(pressed == Pressed::scan        ? tool.scan
            : pressed == Pressed::confirm ? tool.confirm
            : pressed == Pressed::cancel  ? tool.cancel
                                          : tool.banner->undoButton());
    // Waiting for the button to hide proves the undo took effect; the scanning check below could
    // pass before that.
    if (pressed == Pressed::undo)
        QTRY_VERIFY(!tool.banner->undoButton()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!tool.isScanning(), 20000);
    // Delivers events still queued, so a late focus change is counted.
    QApplication::processEvents();

    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QVERIFY2(!window->sidebar()->isAncestorOf(focus), focus->metaObject()->className());
    QWidget* expected = lands == Lands::list ? static_cast<QWidget*>(tool.list) : tool.scan;
    QCOMPARE(focus, expected);
    // The keyboard user still sees where the focus is.
    if (auto* button = qobject_cast<FocusRingButton*>(focus))
        QVERIFY(button->showsFocusRing());
    else
        QVERIFY(tool.list->showsFocusRing());
    // The next Space works in the step and never opens another tool.
    QTest::keyClick(focus, Qt::Key_Space);
    QCOMPARE(window->selectedFeature(), feature);
    // Space on a focused scan button may start another scan, which must end before the window and
    // its folder are destroyed.
    QTRY_VERIFY_WITH_TIMEOUT(!tool.isScanning(), 20000);
}

QTEST_MAIN(TestFocus)
#include "tst_focus.moc"
