#include "helpers/pagetesting.h"
#include "helpers/toolpages.h"
#include "ui/collapsebutton.h"
#include "ui/components/metadatasourcepicker.h"
#include "ui/pages/pagecontrols.h"
#include "ui/tessarinapp.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QtTest>

using namespace PageTesting;

// What screen readers are told, and what keyboard users see.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void previewRowsTellTheirNameAndState_data();
    void previewRowsTellTheirNameAndState();
    void optionMenusCarryTheirLabels();
    void collapseButtonIsNamedForWhatItWillDo();
    void everyTabStopShowsAFocusRing();
    void windowHasItsIcon();
};

void TestAccessibility::initTestCase()
{
    TessarinApp::applyAppearance(*qApp);
}

void TestAccessibility::previewRowsTellTheirNameAndState_data()
{
    QTest::addColumn<Feature>("feature");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<bool>>("checkable");
    const QString one = QStringLiteral("%1/in/one.mp3");
    const QString two = QStringLiteral("%1/in/two.mp3");
    QTest::newRow("rename") << Feature::rename
                            << QStringList { QStringLiteral("one.mp3 → Tagged Title - Tagged Artist.mp3"),
                                   QStringLiteral("two.mp3 → Tagged Title - Tagged Artist (2).mp3") }
                            << QList<bool> { true, true };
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

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(tool.list);
    QVERIFY(list);
    QCOMPARE(list->childCount(), names.size());
    for (int row = 0; row < names.size(); ++row) {
        QAccessibleInterface* cell = list->child(row);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), names.at(row).arg(dir->path()));
        QCOMPARE(bool(cell->state().checkable), checkable.at(row));
        QCOMPARE(bool(cell->state().checked), checkable.at(row));
    }
    // Excluding a row is heard as unchecked.
    const int last = int(names.size()) - 1;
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

    QList<QWidget*> stops;
    window->sidebar()->item(Feature::rename)->setFocus(Qt::TabFocusReason);
    for (QWidget* focus = QApplication::focusWidget(); focus && !stops.contains(focus);
         focus = QApplication::focusWidget()) {
        stops.append(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QVERIFY(stops.size() >= 10);
    for (QWidget* stop : stops) {
        stop->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage focused = stop->grab().toImage();
        stop->clearFocus();
        QApplication::processEvents();
        const QImage unfocused = stop->grab().toImage();
        QVERIFY2(focused != unfocused, stop->metaObject()->className());
    }
}

void TestAccessibility::windowHasItsIcon()
{
    // Nothing is installed in the test's private data folders: the icon comes with the program.
    QVERIFY(QFile::exists(TessarinApp::appIconResource()));
    const auto window = TessarinApp::createWindow();
    QVERIFY(!window->windowIcon().isNull());
    QVERIFY(!window->windowIcon().pixmap(48).isNull());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
