#include "helpers/pagetesting.h"
#include "helpers/toolpages.h"
#include "ui/tessarinapp.h"

#include <QApplication>
#include <QtTest>

using namespace PageTesting;

// The keyboard shortcuts of the window and of each tool page.
class TestShortcuts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void ctrlNumberSwitchesTools_data();
    void ctrlNumberSwitchesTools();
    void pageShortcuts_data();
    void pageShortcuts();
};

void TestShortcuts::initTestCase()
{
    TessarinApp::applyAppearance(*qApp);
}

void TestShortcuts::ctrlNumberSwitchesTools_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Feature>("feature");
    QTest::newRow("Ctrl+2") << Qt::Key_2 << Feature::duplicates;
    QTest::newRow("Ctrl+3") << Qt::Key_3 << Feature::restructure;
    QTest::newRow("Ctrl+1") << Qt::Key_1 << Feature::rename;
}

void TestShortcuts::ctrlNumberSwitchesTools()
{
    QFETCH(Qt::Key, key);
    QFETCH(Feature, feature);
    const auto window = ToolPages::activeWindow();
    QVERIFY(window);
    // Start from another tool than the one the key opens.
    if (feature == Feature::rename)
        ToolPages::open(window.get(), Feature::duplicates);
    QTest::keyClick(window.get(), key, Qt::ControlModifier);
    QTRY_COMPARE(window->selectedFeature(), feature);
    QVERIFY(window->sidebar()->item(feature)->isSelected());
    // The new page has the keys, so Return reaches it.
    QCOMPARE(QApplication::focusWidget(), window->currentPage());
}

void TestShortcuts::pageShortcuts_data()
{
    ToolPages::addToolRows();
}

void TestShortcuts::pageShortcuts()
{
    QFETCH(Feature, feature);
    const auto dir = homeTree();
    ToolPages::fillTree(dir->path());
    const auto window = ToolPages::activeWindow();
    QVERIFY(window);
    const ToolPages::Controls tool = ToolPages::open(window.get(), feature);
    int asked = 0;
    tool.setFolderChooser([&asked, &dir](QWidget*) {
        ++asked;
        return std::optional<QString>(dir->path());
    });

    // Each button names its shortcut.
    QCOMPARE(tool.folderRow->button()->toolTip(), QStringLiteral("Choose a folder (Ctrl+O)"));
    QCOMPARE(tool.scan->toolTip(), QStringLiteral("Start the scan (Return)"));
    QCOMPARE(tool.cancel->toolTip(), QStringLiteral("Leave the preview (Esc)"));

    // Return before a folder is chosen does nothing; Ctrl+O asks for one, from anywhere in the window.
    tool.page->setFocus();
    QTest::keyClick(tool.page, Qt::Key_Return);
    QTest::qWait(200);
    QVERIFY(!tool.isScanning() && !tool.scanned());
    window->sidebar()->item(feature)->setFocus();
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    QTRY_COMPARE(asked, 1);
    QCOMPARE(tool.model->property("folder").toString(), dir->path());

    QCOMPARE(tool.folderRow->button()->toolTip(), QStringLiteral("Choose a folder (Ctrl+O)"));

    // Return starts the scan once the step is ready.
    tool.page->setFocus();
    QTest::keyClick(tool.page, Qt::Key_Return);
    QTRY_VERIFY(tool.isScanning() || tool.scanned());
    QTRY_VERIFY_WITH_TIMEOUT(tool.scanned(), 20000);

    // Esc leaves the preview.
    QVERIFY(tool.cancel->isVisible());
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!tool.scanned());
    QCOMPARE(window->selectedFeature(), feature);

    // Ctrl+Z takes back the confirmed batch while the banner offers Undo, and only then.
    const QMap<QString, QByteArray> before = TestTree::snapshot(dir->path());
    QTest::keyClick(tool.page, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(tool.scanned(), 20000);
    click(tool.confirm);
    QTRY_VERIFY(tool.banner->undoButton()->isVisible());
    QVERIFY(TestTree::snapshot(dir->path()) != before);
    QCOMPARE(tool.banner->undoButton()->toolTip(), QStringLiteral("Undo the last batch (Ctrl+Z)"));
    QCOMPARE(tool.banner->showInFilesButton()->toolTip(), QStringLiteral("Open the folder in the file manager"));
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    QTRY_VERIFY(!tool.model->property("canUndo").toBool());
    QCOMPARE(TestTree::snapshot(dir->path()), before);
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::qWait(200);
    QCOMPARE(TestTree::snapshot(dir->path()), before);
}

QTEST_MAIN(TestShortcuts)
#include "tst_shortcuts.moc"
