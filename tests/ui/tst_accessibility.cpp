/*
 * Drives the application's window and pages under Qt Test and compares what their accessibility
 * interfaces report, and how focused controls are painted, with fixed expectations. Tests that
 * need results fill a folder tree, open a window and let ToolPages::scanned bring one tool to its
 * preview; the handles it returns lead to the list, buttons and banner under test. Keyboard tests
 * walk the controls with tabStops, which needs an active window because Qt reports no focus widget
 * without one. The appearance is applied once, before the first test, and stays in force for the
 * rest.
 */
#include "helpers/pagetesting.h"
#include "helpers/toolpages.h"
#include "ui/collapsebutton.h"
#include "ui/components/metadatasourcepicker.h"
#include "ui/pages/pagecontrols.h"
#include "ui/tessarinapp.h"

#include "ui/accessibility.h"
#include "ui/components/countpill.h"
#include "ui/components/elidedlabel.h"
#include "ui/gradienttext.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QTimer>
#include <QtTest>

using namespace PageTesting;
using namespace Qt::StringLiterals;

// What screen readers are told, and what keyboard users see.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once before the others and runs the tests in the order declared
    // here. A slot ending in _data is not a test itself: it fills the table whose rows the slot of
    // the same name then runs through, once per row.
    void initTestCase();
    void previewRowsTellTheirNameAndState_data();
    void previewRowsTellTheirNameAndState();
    void optionMenusCarryTheirLabels();
    void collapseButtonIsNamedForWhatItWillDo();
    void everyTabStopShowsAFocusRing();
    void windowHasItsIcon();
    void drawnTextsHaveNamesAndRoles_data();
    void drawnTextsHaveNamesAndRoles();
    void resultBannerIsAnnounced_data();
    void resultBannerIsAnnounced();
    void sidebarTellsTheCurrentTool();
    void focusRingOutlastsADialog();
    void duplicatesTabOrderFollowsTheScreen();
};

namespace {

// The interface belongs to Qt's own cache, so callers must not delete it, and it is valid only
// while the object lives.
QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The controls that Tab visits from the first, in order, until it comes round to one again.
QList<QWidget*> tabStops(QWidget* first)
{
    QList<QWidget*> stops;
    // Focus is given with the Tab reason so that the first control is reached in the same way as
    // those that the key presses reach.
    first->setFocus(Qt::TabFocusReason);
    // The list doubles as the record of visited controls: each pass adds a widget not seen before,
    // so the walk ends even if the tab chain loops back to a control other than the first. It also
    // ends when nothing has focus. No widget appears twice in the result.
    for (QWidget* focus = QApplication::focusWidget(); focus && !stops.contains(focus);
         focus = QApplication::focusWidget()) {
        stops.append(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return stops;
}

} // namespace

void TestAccessibility::initTestCase()
{
    TessarinApp::applyAppearance(*qApp);
}

// The name templates hold %1 where the folder belongs, because the folder is created only when the
// test itself runs.
void TestAccessibility::previewRowsTellTheirNameAndState_data()
{
    QTest::addColumn<Feature>("feature");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<bool>>("checkable");
    const QString one = QStringLiteral("%1/in/one.mp3");
    const QString two = QStringLiteral("%1/in/two.mp3");
    // Both files carry the same tags and so get the same new name; the second is told apart by the
    // suffix (2).
    QTest::newRow("rename") << Feature::rename
                            << QStringList { QStringLiteral("one.mp3 → Tagged Title - Tagged Artist.mp3"),
                                   QStringLiteral("two.mp3 → Tagged Title - Tagged Artist (2).mp3") }
                            << QList<bool> { true, true };
    // The copy that is kept offers no check box, so only the second row can be excluded.
    QTest::newRow("duplicates") << Feature::duplicates
                                << QStringList { one + QStringLiteral(", the copy that is kept"),
                                       two + QStringLiteral(", a duplicate copy") }
                                << QList<bool> { false, true };
    QTest::newRow("restructure") << Feature::restructure
                                 << QStringList { QStringLiteral("one.mp3 → Tagged Artist/"),
                                        QStringLiteral("two.mp3 → Tagged Artist/") }
                                 << QList<bool> { true, true };
}

void TestAccessibility::previewRowsTellTheirNameAndState()
{
    QFETCH(Feature, feature);
    QFETCH(QStringList, names);
    QFETCH(QList<bool>, checkable);
    const auto dir = homeTree();
    ToolPages::fillTree(dir->path());
    const auto window = TessarinApp::createWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const ToolPages::Controls tool = ToolPages::scanned(window.get(), feature, dir->path());
    QVERIFY(tool.page);

    // The rows are read as children of the list's interface, the way a screen reader walks them,
    // and not from the model behind it.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(tool.list);
    QVERIFY(list);
    QCOMPARE(list->childCount(), names.size());
    for (int row = 0; row < names.size(); ++row) {
        QAccessibleInterface* cell = list->child(row);
        QVERIFY(cell);
        // A name without %1, as in the rename rows, comes through arg() unchanged.
        QCOMPARE(cell->text(QAccessible::Name), names.at(row).arg(dir->path()));
        QCOMPARE(bool(cell->state().checkable), checkable.at(row));
        // Rows start out included, so a row that can be checked is checked; the kept duplicate is
        // neither.
        QCOMPARE(bool(cell->state().checked), checkable.at(row));
    }
    // Excluding a row is heard as unchecked.
    const int last = int(names.size()) - 1;
    // The last row is used because it is checkable for all three tools, while the first is not for
    // duplicates.
    clickRow(tool.list, last, RowPart::checkBox);
    QVERIFY(!list->child(last)->state().checked);
    QVERIFY(list->child(last)->state().checkable);
}

void TestAccessibility::optionMenusCarryTheirLabels()
{
    RenameView rename;
    RestructureView restructure;
    const QList<std::pair<QComboBox*, QString>> menus {
        { rename.sourcePicker()->sourceMenu(), QStringLiteral("Read song & artist from") },
        { rename.formatMenu()->menu(), QStringLiteral("New file name") },
        { restructure.sourcePicker()->sourceMenu(), QStringLiteral("Read metadata from") },
        { restructure.structureMenu()->menu(), QStringLiteral("Organize into") },
    };
    // On Linux Qt names a menu by its current option; the title is its description.
    for (const auto& [menu, title] : menus) {
        // The local variable hides the helper of the same name, so Qt's query is called directly
        // here.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Description), title);
    }
}

void TestAccessibility::collapseButtonIsNamedForWhatItWillDo()
{
    const auto window = TessarinApp::createWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    CollapseButton* button = window->sidebar()->collapseButton();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Collapse menu"));
    // The same interface is asked again after the click: the name has to follow the button's state
    // and not be fixed when the interface is made.
    click(button);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Expand menu"));
}

void TestAccessibility::everyTabStopShowsAFocusRing()
{
    // The rename page in its preview, with the CSV row shown, has every kind of control.
    const auto dir = homeTree();
    ToolPages::fillTree(dir->path());
    const auto window = ToolPages::activeWindow();
    QVERIFY(window);
    const ToolPages::Controls tool = ToolPages::scanned(window.get(), Feature::rename, dir->path());
    QVERIFY(tool.page);

    const QList<QWidget*> stops = tabStops(window->sidebar()->item(Feature::rename));
    // A walk that stopped early would leave the loop below little to check and let it pass; the
    // minimum of ten rules that out.
    QVERIFY(stops.size() >= 10);
    for (QWidget* stop : stops) {
        // Each control is painted twice, with keyboard focus and without, and the two images must
        // differ somewhere. Events are processed after each focus change so that pending updates
        // are done before the picture is taken.
        stop->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage focused = stop->grab().toImage();
        stop->clearFocus();
        QApplication::processEvents();
        const QImage unfocused = stop->grab().toImage();
        // The class name in the message tells which kind of control failed, since the loop covers
        // many.
        QVERIFY2(focused != unfocused, stop->metaObject()->className());
    }
}

void TestAccessibility::windowHasItsIcon()
{
    // Nothing is installed in the test's private data folders: the icon comes with the program.
    QVERIFY(QFile::exists(TessarinApp::appIconResource()));
    const auto window = TessarinApp::createWindow();
    // An icon made from a file name is not null even when the file cannot be loaded, so a rendered
    // pixmap is asked for as well.
    QVERIFY(!window->windowIcon().isNull());
    QVERIFY(!window->windowIcon().pixmap(48).isNull());
}

void TestAccessibility::drawnTextsHaveNamesAndRoles_data()
{
    QTest::addColumn<Feature>("feature");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("pill");
    QTest::newRow("rename") << Feature::rename << u"Change File Name"_s << u"2 files can be renamed"_s;
    // Of the two identical files one is kept, which leaves a count of 1; the noun stays plural.
    QTest::newRow("duplicates") << Feature::duplicates << u"Remove Duplicates"_s << u"1 duplicate files"_s;
    QTest::newRow("restructure") << Feature::restructure << u"Restructure Folders"_s << u"2 files will be moved"_s;
}

void TestAccessibility::drawnTextsHaveNamesAndRoles()
{
    QFETCH(Feature, feature);
    QFETCH(QString, heading);
    QFETCH(QString, pill);
    const auto dir = homeTree();
    ToolPages::fillTree(dir->path());
    const auto window = TessarinApp::createWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const ToolPages::Controls tool = ToolPages::scanned(window.get(), feature, dir->path());
    QVERIFY(tool.page);

    QAccessibleInterface* title = accessible(tool.page->titleView());
    QCOMPARE(title->role(), QAccessible::Heading);
    QCOMPARE(title->text(QAccessible::Name), heading);

    // The pill is searched for through the whole page, as the returned handles are not used to
    // reach it.
    CountPill* count = tool.page->findChild<CountPill*>();
    QVERIFY(count);
    QCOMPARE(accessible(count)->role(), QAccessible::StaticText);
    QCOMPARE(accessible(count)->text(QAccessible::Name), pill);

    QAccessibleInterface* path = accessible(tool.folderRow->pathLabel());
    QCOMPARE(path->role(), QAccessible::StaticText);
    QCOMPARE(path->text(QAccessible::Name), dir->path());

    // The two "Change…" buttons are told apart.
    QCOMPARE(tool.folderRow->button()->text(), u"Change…"_s);
    QCOMPARE(accessible(tool.folderRow->button())->text(QAccessible::Name), u"Change folder"_s);
    // This picker stands alone, with no page or model behind it. Setting a CSV location is enough
    // to turn its button's text to "Change…".
    MetadataSourcePicker picker(u"Read song & artist from"_s, allCases<MetadataSource>());
    picker.setCsvURL(u"/music/list.csv"_s);
    QCOMPARE(picker.uploadButton()->text(), u"Change…"_s);
    QCOMPARE(accessible(picker.uploadButton())->text(QAccessible::Name), u"Change CSV file"_s);
}

void TestAccessibility::resultBannerIsAnnounced_data()
{
    QTest::addColumn<Feature>("feature");
    QTest::addColumn<bool>("clean"); // duplicates: the banner that the library is clean
    QTest::newRow("rename, after Confirm") << Feature::rename << false;
    QTest::newRow("duplicates, after Confirm") << Feature::duplicates << false;
    QTest::newRow("duplicates, a clean library") << Feature::duplicates << true;
    QTest::newRow("restructure, after Confirm") << Feature::restructure << false;
}

void TestAccessibility::resultBannerIsAnnounced()
{
    QFETCH(Feature, feature);
    QFETCH(bool, clean);
    const auto dir = homeTree();
    // Without the fixture files the scan has no duplicates to find, which is what brings up the
    // clean banner.
    if (!clean)
        ToolPages::fillTree(dir->path());
    const auto window = TessarinApp::createWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const ToolPages::Controls tool = ToolPages::scanned(window.get(), feature, dir->path());
    QVERIFY(tool.page);

    // Offscreen, Qt sends accessibility events only while a screen reader listens, which none
    // does here; the announcer hears of each alert the banner raises.
    QList<QWidget*> alerts;
    // The listener is the context of the connection. It is declared after the list, so it is
    // destroyed first and takes the connection with it before the list that the lambda refers to
    // is gone, also when a check returns early.
    QObject listener;
    QObject::connect(&Accessibility::announcer(), &Accessibility::Announcer::announced, &listener,
        [&alerts](QWidget* widget) { alerts.append(widget); });
    ResultBanner* banner = tool.banner;
    if (clean) {
        // The cast yields null for other pages; the clean flag is set only in a duplicates row, so
        // the page has the right type here.
        banner = qobject_cast<DuplicatesView*>(tool.page)->cleanBanner();
        // The clean banner appears with a new scan.
        click(tool.scan);
        QTRY_VERIFY_WITH_TIMEOUT(tool.scanned(), 20000);
    } else {
        // The banner must be hidden before Confirm, or its being visible later would prove nothing
        // about the click.
        QVERIFY(!banner->isVisible());
        click(tool.confirm);
    }
    QTRY_VERIFY(banner->isVisible());
    QVERIFY(alerts.contains(banner));
    QAccessibleInterface* alert = accessible(banner);
    QCOMPARE(alert->role(), QAccessible::AlertMessage);
    QCOMPARE(alert->text(QAccessible::Name), banner->message());
    // Two empty strings would satisfy the comparison above, so the message must also have text.
    QVERIFY(!banner->message().isEmpty());
}

void TestAccessibility::sidebarTellsTheCurrentTool()
{
    const auto window = TessarinApp::createWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // True when the given tool is checked, the others are not, and all of them are checkable. It
    // returns a bool and leaves QVERIFY to the callers, since that macro returns without a value
    // and reports the line it stands on.
    const auto check = [&](Feature current) {
        for (const Feature feature : allFeatures()) {
            QAccessibleInterface* item = accessible(window->sidebar()->item(feature));
            if (item->state().checked != (feature == current) || !item->state().checkable)
                return false;
        }
        return true;
    };
    QVERIFY(check(Feature::rename));
    ToolPages::open(window.get(), Feature::restructure);
    QVERIFY(check(Feature::restructure));
    // A click on the current tool leaves it current.
    ToolPages::open(window.get(), Feature::restructure);
    QVERIFY(check(Feature::restructure));
}

void TestAccessibility::focusRingOutlastsADialog()
{
    const auto window = ToolPages::activeWindow();
    QVERIFY(window);
    StyledButton* button = qobject_cast<RenameView*>(window->currentPage())->folderRow()->button();
    button->setFocus(Qt::TabFocusReason);
    QVERIFY(button->showsFocusRing());
    // The window manager gives the window back its activation when the dialog closes.
    const auto closeDialog = [&window](QDialog& dialog) {
        // The timer has to be set before exec(), which blocks in its own event loop until the
        // dialog closes; the rejection is delivered inside that loop.
        QTimer::singleShot(50, &dialog, &QDialog::reject);
        dialog.exec();
        QApplication::setActiveWindow(window.get());
    };
    QDialog dialog(window.get());
    closeDialog(dialog);
    // Focus comes back through window activation and not through Tab, so the button must still
    // know that the keyboard gave it focus before the dialog opened.
    QTRY_VERIFY(QApplication::focusWidget() == button);
    QVERIFY(button->showsFocusRing());

    // Focus that a click gave stays without a ring after the dialog.
    button->clearFocus();
    button->setFocus(Qt::MouseFocusReason);
    QDialog second(window.get());
    closeDialog(second);
    QTRY_VERIFY(QApplication::focusWidget() == button);
    QVERIFY(!button->showsFocusRing());
}

void TestAccessibility::duplicatesTabOrderFollowsTheScreen()
{
    const auto dir = homeTree();
    ToolPages::fillTree(dir->path());
    const auto window = ToolPages::activeWindow();
    QVERIFY(window);
    const ToolPages::Controls tool = ToolPages::scanned(window.get(), Feature::duplicates, dir->path());
    QVERIFY(tool.page);

    // Tab from the search button runs down the page to Cancel; Tab from Cancel does not go back
    // up to the search.
    const QList<QWidget*> stops = tabStops(tool.scan);
    const qsizetype find = stops.indexOf(tool.scan);
    const qsizetype confirm = stops.indexOf(tool.confirm);
    const qsizetype cancel = stops.indexOf(tool.cancel);
    // A control that Tab does not reach has index -1. With the search button at 0, the comparisons
    // fail for a missing Confirm or Cancel as well as for a wrong order.
    QVERIFY(find == 0 && confirm > find && cancel > confirm);
    QVERIFY(stops.value(cancel + 1) != tool.scan);
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
