/*
 * Opens tool pages twice in one process to check that the folder and the menu choices return, and
 * asks the folder row where its dialog would open. The two halves of a restart are two windows:
 * the first makes the choices and is destroyed, the second must show them again. Between them
 * stands the settings file, which is deleted before each test so that no choice leaks into the
 * next one. The dialog test builds a bare folder row without a window and varies which folders
 * exist.
 */
#include "helpers/pagetesting.h"
#include "helpers/toolpages.h"
#include "ui/components/elidedlabel.h"
#include "ui/components/metadatasourcepicker.h"
#include "ui/components/openpanels.h"
#include "ui/pages/pagecontrols.h"
#include "ui/tessarinapp.h"
#include "workflows/toolsettings.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QtTest>

using namespace PageTesting;

// What each tool remembers between launches, and where the folder dialog opens.
class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void choicesComeBackInTheNextLaunch_data();
    void choicesComeBackInTheNextLaunch();
    void goneFolderIsNotRestored();
    void folderDialogStart_data();
    void folderDialogStart();
};

namespace {

// One launch: a window with the tool open.
struct Launch {
    // Declared ahead of the controls, so it is built before them and destroyed after them.
    std::unique_ptr<ContentView> window = TessarinApp::createWindow();
    ToolPages::Controls tool;
    explicit Launch(Feature feature)
    {
        window->show();
        tool = ToolPages::open(window.get(), feature);
    }
};

} // namespace

void TestSettings::initTestCase()
{
    TessarinApp::applyAppearance(*qApp);
}

void TestSettings::init()
{
    // Qt Test calls this before every data row as well as every test function. The result is
    // ignored because a missing file is already the wanted state.
    QFile::remove(ToolSettings::filePath());
}

void TestSettings::choicesComeBackInTheNextLaunch_data()
{
    ToolPages::addToolRows();
}

void TestSettings::choicesComeBackInTheNextLaunch()
{
    QFETCH(Feature, feature);
    // Held until the end of the function: the folder must still exist when the second launch looks
    // for it, or it would not be restored.
    const auto dir = homeTree();
    {
        // The inner block destroys this window before the second one is built, as quitting the
        // application would.
        Launch first(feature);
        first.tool.setFolderChooser(ToolPages::answering(dir->path()));
        click(first.tool.folderRow->button());
        // The duplicates page matches neither cast, so for that tool only the folder is chosen
        // here and compared below.
        if (auto* page = qobject_cast<RenameView*>(first.tool.page)) {
            choose(page->sourcePicker()->sourceMenu(), label(MetadataSource::filenameSmart));
            choose(page->formatMenu()->menu(), label(NameFormat::artistSong));
        } else if (auto* page = qobject_cast<RestructureView*>(first.tool.page)) {
            choose(page->sourcePicker()->sourceMenu(), label(MetadataSource::exportifyCSV));
            choose(page->structureMenu()->menu(), label(FolderStructure::year));
        }
    }
    // The settings live in the private configuration folder of the test.
    QVERIFY(ToolSettings::filePath().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + u'/'));
    // Checked between the launches: the choices must be on disk once the first window is gone.
    QVERIFY(QFile::exists(ToolSettings::filePath()));

    Launch second(feature);
    QCOMPARE(second.tool.folderRow->pathLabel()->text(), dir->path());
    if (auto* page = qobject_cast<RenameView*>(second.tool.page)) {
        // Model and menu are compared separately, since a page could restore one and leave the
        // other at its default.
        QCOMPARE(page->model()->source(), MetadataSource::filenameSmart);
        QCOMPARE(page->model()->format(), NameFormat::artistSong);
        QCOMPARE(page->sourcePicker()->sourceMenu()->currentText(), label(MetadataSource::filenameSmart));
        QCOMPARE(page->formatMenu()->menu()->currentText(), label(NameFormat::artistSong));
        QVERIFY(page->smartExplanation()->isVisibleTo(page));
    } else if (auto* page = qobject_cast<RestructureView*>(second.tool.page)) {
        QCOMPARE(page->model()->source(), MetadataSource::exportifyCSV);
        QVERIFY(page->sourcePicker()->csvRow()->isVisibleTo(page));
        QCOMPARE(page->model()->structure(), FolderStructure::year);
        QCOMPARE(page->structureMenu()->menu()->currentText(), label(FolderStructure::year));
    }
    // Only the choices come back, never a result.
    QVERIFY(second.tool.scan->isVisibleTo(second.window.get()));
    QVERIFY(!second.tool.scanned());

    // Another tool keeps its own folder.
    const Feature other = feature == Feature::duplicates ? Feature::rename : Feature::duplicates;
    // The duplicates row opens rename here and the other tools open duplicates, so this is a
    // different tool from the one given a folder above.
    const ToolPages::Controls otherTool = ToolPages::open(second.window.get(), other);
    QCOMPARE(otherTool.folderRow->pathLabel()->text(), QStringLiteral("No folder selected"));
}

void TestSettings::goneFolderIsNotRestored()
{
    auto dir = homeTree();
    {
        Launch first(Feature::duplicates);
        first.tool.setFolderChooser(ToolPages::answering(dir->path()));
        click(first.tool.folderRow->button());
    }
    // The folder goes only after the first launch has accepted it and closed, so the second launch
    // meets a stored path that leads nowhere.
    dir.reset();
    Launch second(Feature::duplicates);
    QCOMPARE(second.tool.folderRow->pathLabel()->text(), QStringLiteral("No folder selected"));
    QVERIFY(!second.tool.scan->isEnabled());
}

void TestSettings::folderDialogStart_data()
{
    // The rows walk down the fallback order: the chosen folder, then Music, then home. The
    // expected place is a word because the real paths are known only while the test runs.
    QTest::addColumn<bool>("chosenExists");
    QTest::addColumn<bool>("musicExists");
    QTest::addColumn<QString>("expected"); // "chosen", "music" or "home"
    QTest::newRow("chosen folder") << true << true << QStringLiteral("chosen");
    QTest::newRow("chosen folder is gone") << false << true << QStringLiteral("music");
    QTest::newRow("no Music folder") << false << false << QStringLiteral("home");
}

void TestSettings::folderDialogStart()
{
    QFETCH(bool, chosenExists);
    QFETCH(bool, musicExists);
    QFETCH(QString, expected);

    // The user's Music folder is named in the private configuration, as xdg-user-dirs does.
    const QString music = QDir::home().filePath(QStringLiteral("Tunes"));
    QFile dirs(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/user-dirs.dirs"));
    QVERIFY(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_MUSIC_DIR=\"$HOME/Tunes\"\n");
    // Closing flushes the buffered line to disk, which has to happen before dialogStart() can look
    // up the Music folder.
    dirs.close();
    // A failed check leaves the function early and skips the cleanup at the end, so a folder left
    // by an earlier row is cleared here. Otherwise the "no Music folder" row could find one.
    QDir(music).removeRecursively();
    if (musicExists)
        QVERIFY(QDir().mkpath(music));
    auto chosen = homeTree();
    // Copied first, because the object that knows the path may be destroyed in the next step.
    const QString chosenPath = chosen->path();
    if (!chosenExists)
        chosen.reset();

    const QString start = expected == QStringLiteral("chosen") ? chosenPath
        : expected == QStringLiteral("music")                  ? music
                                                               : QDir::homePath();
    FolderPickerRow row;
    // The path is set even when its folder is gone; dialogStart() has to notice that and fall
    // back.
    row.setFolder(chosenPath);
    QCOMPARE(row.dialogStart(), start);
    const auto dialog = folderDialog(nullptr, row.dialogStart());
    QCOMPARE(dialog->directory().absolutePath(), start);
    QDir(music).removeRecursively();
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
