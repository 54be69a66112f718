#include "helpers/pagetesting.h"
#include "helpers/toolpages.h"
#include "ui/aboutdialog.h"
#include "ui/collapsebutton.h"
#include "ui/components/metadatasourcepicker.h"
#include "ui/footerbutton.h"
#include "ui/gradienttext.h"
#include "ui/historywindow.h"
#include "ui/tessarinapp.h"
#include "ui/windowsettings.h"
#include "workflows/toolsettings.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>
#include <QtTest>

using namespace PageTesting;
using namespace Qt::StringLiterals;

// The habits of a desktop program: the keys that close and quit, the size and sidebar that come
// back, the About dialog, the command line of the program itself, and a Scan step that says why it
// waits.
class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void ctrlQQuits();
    void ctrlWClosesTheWindow();
    void sizeAndSidebarComeBack_data();
    void sizeAndSidebarComeBack();
    void rememberedSizeFitsTheScreen_data();
    void rememberedSizeFitsTheScreen();
    void aboutNamesVersionLicenceAndLibraries();
    void csvModeSaysWhyScanWaits_data();
    void csvModeSaysWhyScanWaits();
    void commandLine_data();
    void commandLine();
    void commandLineInTheUsersLanguage_data();
    void commandLineInTheUsersLanguage();
    void folderArgumentOpensTheFirstTool_data();
    void folderArgumentOpensTheFirstTool();
};

namespace {

// The environment of a run of the program: the test's own, with the configuration in config.
QProcessEnvironment programEnvironment(const QString& config)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_CONFIG_HOME"_s, config);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    return environment;
}

// Starts the program with its settings in the config folder, with or without a display, and in the
// language asked for (none: the test's own).
void startProgram(
    QProcess& program, const QString& config, const QStringList& arguments, bool display, const QString& language)
{
    QProcessEnvironment environment = programEnvironment(config);
    if (!language.isEmpty())
        environment.insert(u"LANGUAGE"_s, language);
    if (!display) {
        for (const QString& name : { u"QT_QPA_PLATFORM"_s, u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s })
            environment.remove(name);
    }
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(config);
    program.start(QStringLiteral(TESSARIN_APP_PATH), arguments);
}

void addCommandLineColumns()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // the start of stdout
    QTest::addColumn<QString>("err"); // the start of stderr
}

// Runs the program with the current row's arguments, in the language (none: the test's own), and
// checks its status and the start of what it printed and the end of what it complained.
void checkCommandLine(const QString& language)
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QTemporaryDir config;
    QProcess program;
    startProgram(program, config.path(), arguments, display, language);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    const QString printed = QString::fromUtf8(program.readAllStandardOutput());
    // Qt's own notes (a runtime folder it had to choose) may come first on stderr.
    const QString complaint = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitCode(), status);
    if (out.isEmpty())
        QVERIFY2(printed.isEmpty(), qPrintable(printed));
    else
        QVERIFY2(printed.startsWith(out), qPrintable(printed));
    if (err.isEmpty())
        QVERIFY2(complaint.isEmpty(), qPrintable(complaint));
    else
        QVERIFY2(complaint.endsWith(err), qPrintable(complaint));
    // Nothing was opened: no tool has a folder on record.
    QVERIFY(!QFile::exists(config.path() + u"/tessarin/tessarin.conf"_s));
}

} // namespace

void TestDesktop::initTestCase()
{
    TessarinApp::applyAppearance(*qApp);
}

void TestDesktop::init()
{
    QFile::remove(ToolSettings::filePath());
}

// Ctrl+Q, pressed in the History window, closes every window and ends the event loop.
void TestDesktop::ctrlQQuits()
{
    const auto window = ToolPages::activeWindow();
    QVERIFY(window);
    window->resize(1010, 700);
    QWidget* history = window->showHistory();
    QTRY_VERIFY(history->isVisible());

    // Whatever is pending is done first, so that the loop below is ended by the key alone.
    QCoreApplication::processEvents();
    QTimer::singleShot(0, history, [history] { QTest::keyClick(history, Qt::Key_Q, Qt::ControlModifier); });
    // Should the key not quit, the loop ends with another status after a while.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    giveUp.start(10000);
    const int status = QApplication::exec();
    giveUp.stop();
    QCOMPARE(status, 0);
    QVERIFY(!window->isVisible());
    QVERIFY(!history->isVisible());
    // The window closed as it does on any close: its size is kept.
    QCOMPARE(WindowSettings::load().size, std::optional(QSize(1010, 700)));
}

// Ctrl+W closes the window it is pressed in: the History window alone, then the main window.
void TestDesktop::ctrlWClosesTheWindow()
{
    const auto window = ToolPages::activeWindow();
    QVERIFY(window);
    QWidget* history = window->showHistory();
    QTRY_VERIFY(history->isVisible());
    QApplication::setActiveWindow(history);
    QTest::keyClick(history, Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(!history->isVisible());
    QVERIFY(window->isVisible());

    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(!window->isVisible());
}

void TestDesktop::sizeAndSidebarComeBack_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("expanded");
    QTest::newRow("larger, sidebar collapsed") << QSize(1040, 720) << false;
    QTest::newRow("minimum, sidebar expanded") << ContentView::minimumWindowSize() << true;
}

void TestDesktop::sizeAndSidebarComeBack()
{
    QFETCH(QSize, size);
    QFETCH(bool, expanded);
    {
        const auto first = TessarinApp::createWindow();
        first->show();
        QVERIFY(QTest::qWaitForWindowExposed(first.get()));
        QVERIFY(first->sidebarExpanded());
        first->resize(size);
        if (!expanded)
            click(first->sidebar()->collapseButton());
        QTRY_VERIFY(!first->sidebar()->isAnimating());
        first->close();
    }
    QVERIFY(ToolSettings::filePath().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + u'/'));

    const auto second = TessarinApp::createWindow();
    second->show();
    QVERIFY(QTest::qWaitForWindowExposed(second.get()));
    QCOMPARE(second->size(), size);
    QCOMPARE(second->sidebarExpanded(), expanded);
    QCOMPARE(second->sidebar()->width(), expanded ? SidebarView::expandedWidth : SidebarView::collapsedWidth);
    QCOMPARE(second->sidebar()->wordmark()->isVisible(), expanded);
    QCOMPARE(second->sidebar()->collapseButton()->toolTip(), expanded ? u"Collapse menu"_s : u"Expand menu"_s);
    // The footer's other buttons keep only their symbols in a collapsed sidebar.
    QCOMPARE(second->sidebar()->historyButton()->showsTitle(), expanded);
    QCOMPARE(second->sidebar()->aboutButton()->showsTitle(), expanded);
}

void TestDesktop::rememberedSizeFitsTheScreen_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<std::optional<QSize>>("remembered");
    QTest::addColumn<QSize>("expected");
    const QSize minimum = ContentView::minimumWindowSize();
    QTest::newRow("nothing remembered") << QSize(1920, 1080) << std::optional<QSize>() << QSize(1100, 740);
    QTest::newRow("remembered, fits") << QSize(1920, 1080) << std::optional(QSize(1500, 900)) << QSize(1500, 900);
    QTest::newRow("remembered on a larger screen")
        << QSize(1366, 740) << std::optional(QSize(1800, 1000)) << QSize(1366, 740);
    QTest::newRow("remembered below the minimum") << QSize(1920, 1080) << std::optional(QSize(400, 300)) << minimum;
}

void TestDesktop::rememberedSizeFitsTheScreen()
{
    QFETCH(QSize, available);
    QFETCH(std::optional<QSize>, remembered);
    QFETCH(QSize, expected);
    QCOMPARE(TessarinApp::initialWindowSize(available, remembered), expected);
}

void TestDesktop::aboutNamesVersionLicenceAndLibraries()
{
    const auto window = ToolPages::activeWindow();
    QVERIFY(window);
    click(window->sidebar()->aboutButton());
    auto* about = window->findChild<AboutDialog*>();
    QVERIFY(about);
    QTRY_VERIFY(about->isVisible());
    QCOMPARE(about->versionLabel()->text(), u"Version "_s + QStringLiteral(TESSARIN_VERSION));
    QVERIFY(about->licenceLabel()->text().contains(u"GPL-3.0-or-later"_s));

    // Each library with the version the program runs with: a dotted number.
    const QStringList lines = about->librariesLabel()->text().split(u'\n');
    const QStringList names { u"Qt"_s, u"TagLib"_s, u"FFmpeg"_s, u"Chromaprint"_s, u"OpenSSL"_s, u"ICU"_s,
        u"GLib/GIO"_s, u"SQLite"_s };
    QCOMPARE(lines.size(), names.size());
    const QRegularExpression dotted(u"^\\d+\\.\\d+"_s);
    for (const QString& name : names) {
        const auto line = std::find_if(
            lines.cbegin(), lines.cend(), [&name](const QString& line) { return line.startsWith(name + u' '); });
        QVERIFY2(line != lines.cend(), qPrintable(name));
        QVERIFY2(dotted.match(line->mid(name.size() + 1)).hasMatch(), qPrintable(*line));
    }
    QVERIFY(lines.contains(u"Qt "_s + QString::fromLatin1(qVersion())));

    click(about->closeButton());
    QTRY_VERIFY(!window->findChild<AboutDialog*>());
}

void TestDesktop::csvModeSaysWhyScanWaits_data()
{
    QTest::addColumn<Feature>("feature");
    QTest::addColumn<QString>("csv"); // "none", "good" or "unreadable"
    QTest::addColumn<bool>("hinted");
    for (const Feature feature : { Feature::rename, Feature::restructure }) {
        const QByteArray name = title(feature).toUtf8();
        QTest::newRow(name + " without a CSV") << feature << u"none"_s << true;
        QTest::newRow(name + " with a CSV") << feature << u"good"_s << false;
        // The picker's error says why; the hint does not repeat it.
        QTest::newRow(name + " with an unreadable CSV") << feature << u"unreadable"_s << false;
    }
}

void TestDesktop::csvModeSaysWhyScanWaits()
{
    QFETCH(Feature, feature);
    QFETCH(QString, csv);
    QFETCH(bool, hinted);
    const auto dir = homeTree();
    const auto window = ToolPages::activeWindow();
    QVERIFY(window);
    const ToolPages::Controls tool = ToolPages::openAt(window.get(), feature, dir->path());
    PlanReviewPanel* review = nullptr;
    MetadataSourcePicker* picker = nullptr;
    if (auto* page = qobject_cast<RenameView*>(tool.page)) {
        review = page->review();
        picker = page->sourcePicker();
    } else if (auto* page = qobject_cast<RestructureView*>(tool.page)) {
        review = page->review();
        picker = page->sourcePicker();
    }
    QVERIFY(review && picker);
    QLabel* hint = review->scanHintLabel();
    QVERIFY(!hint->isVisibleTo(tool.page));
    QVERIFY(tool.scan->isEnabled());

    choose(picker->sourceMenu(), label(MetadataSource::exportifyCSV));
    QVERIFY(!tool.scan->isEnabled());
    QVERIFY(hint->isVisibleTo(tool.page));
    QCOMPARE(hint->text(), u"Upload a CSV file to scan with: this source takes the song data from it."_s);

    if (csv != u"none") {
        const QString path = csv == u"good" ? TestTree::fixturePath(u"exportify_en.csv"_s)
                                            : TestTree::write(dir->path(), u"list.csv"_s, "no columns here\n");
        picker->choose(path);
        QTRY_VERIFY(!tool.model->property("csvLoading").toBool());
        QCOMPARE(tool.scan->isEnabled(), csv == u"good");
    }
    QCOMPARE(hint->isVisibleTo(tool.page), hinted);

    // Another source needs no CSV.
    choose(picker->sourceMenu(), label(MetadataSource::fileMetadata));
    QVERIFY(!hint->isVisibleTo(tool.page));
    QVERIFY(tool.scan->isEnabled());
}

void TestDesktop::commandLine_data()
{
    addCommandLineColumns();
    const QString version = u"tessarin "_s + QStringLiteral(TESSARIN_VERSION) + u'\n';
    // Help and version need no display.
    QTest::newRow("--help") << QStringList { u"--help"_s } << false << 0 << u"Usage: tessarin [FOLDER]\n"_s
                            << QString();
    QTest::newRow("-h") << QStringList { u"-h"_s } << false << 0 << u"Usage: tessarin [FOLDER]\n"_s << QString();
    QTest::newRow("--version") << QStringList { u"--version"_s } << false << 0 << version << QString();
    QTest::newRow("--version after a folder")
        << QStringList { u"/nowhere"_s, u"--version"_s } << false << 0 << version << QString();
    QTest::newRow("--version with a Qt option")
        << QStringList { u"-platform"_s, u"offscreen"_s, u"--version"_s } << false << 0 << version << QString();
    QTest::newRow("unknown option") << QStringList { u"--bogus"_s } << true << 2 << QString()
                                    << u"tessarin: unknown option “--bogus” (see “tessarin --help”)\n"_s;
    QTest::newRow("two folders") << QStringList { u"/tmp"_s, u"/usr"_s } << true << 2 << QString()
                                 << u"tessarin: one folder at a time, not 2 (see “tessarin --help”)\n"_s;
    QTest::newRow("missing folder") << QStringList {
        u"/nowhere/at/all"_s
    } << true << 2 << QString() << u"tessarin: cannot use the folder “/nowhere/at/all”: No such file or directory\n"_s;
    QTest::newRow("a file, not a folder") << QStringList { u"/etc/passwd"_s } << true << 2 << QString()
                                          << u"tessarin: cannot use the folder “/etc/passwd”: Not a directory\n"_s;
    QTest::newRow("-- then an option-like folder")
        << QStringList { u"--"_s, u"--help"_s } << true << 2 << QString()
        << u"tessarin: cannot use the folder “--help”: No such file or directory\n"_s;
}

// The program itself, as the shell or the desktop starts it.
void TestDesktop::commandLine()
{
    checkCommandLine(QString());
}

void TestDesktop::commandLineInTheUsersLanguage_data()
{
    addCommandLineColumns();
    // Told before any window exists, and still in German.
    QTest::newRow("--help") << QStringList { u"--help"_s } << false << 0 << u"Aufruf: tessarin [FOLDER]\n"_s
                            << QString();
    QTest::newRow("no display")
        << QStringList() << false << 1 << QString()
        << u"Tessarin braucht eine grafische Anzeige, und keine ist eingestellt (DISPLAY und WAYLAND_DISPLAY sind "
           u"leer).\nStarten Sie es auf einem Rechner ohne Bildschirm unter einem virtuellen:  xvfb-run -a tessarin\n"_s;
    // Told by the application that would show the window.
    QTest::newRow("unknown option") << QStringList { u"--bogus"_s } << true << 2 << QString()
                                    << u"tessarin: unbekannte Option „--bogus“ (siehe „tessarin --help“)\n"_s;
    // No words: the same in every language.
    QTest::newRow("--version") << QStringList { u"--version"_s } << false << 0
                               << u"tessarin "_s + QStringLiteral(TESSARIN_VERSION) + u'\n' << QString();
}

void TestDesktop::commandLineInTheUsersLanguage()
{
    checkCommandLine(u"de"_s);
}

void TestDesktop::folderArgumentOpensTheFirstTool_data()
{
    QTest::addColumn<bool>("relative");
    QTest::newRow("absolute path") << false;
    QTest::newRow("relative to the working folder") << true;
}

// "Open with Tessarin" on a folder: the window opens with the first tool at that folder, which
// that tool then keeps as its last folder.
void TestDesktop::folderArgumentOpensTheFirstTool()
{
    QFETCH(bool, relative);
    QTemporaryDir config;
    const auto dir = homeTree();
    const QString folder = TestTree::write(dir->path(), u"Music/a.mp3"_s, "x").chopped(6);
    QProcess program;
    program.setProcessEnvironment(programEnvironment(config.path()));
    program.setWorkingDirectory(dir->path());
    program.start(QStringLiteral(TESSARIN_APP_PATH), { relative ? u"Music"_s : folder });
    QVERIFY(program.waitForStarted());
    const QString conf = config.path() + u"/tessarin/tessarin.conf"_s;
    const bool stored = QTest::qWaitFor(
        [&conf] { return QSettings(conf, QSettings::IniFormat).value(u"rename/folder"_s).isValid(); }, 20000);
    const bool running = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished();
    QVERIFY2(stored, program.readAllStandardError().constData());
    QVERIFY(running);
    QCOMPARE(QSettings(conf, QSettings::IniFormat).value(u"rename/folder"_s).toString(), folder);
    QVERIFY(!QSettings(conf, QSettings::IniFormat).value(u"duplicates/folder"_s).isValid());
}

int main(int argc, char** argv)
{
    // An offscreen screen larger than the window's minimum size, so that a remembered size shows.
    QTemporaryDir platform;
    QFile screens(platform.filePath(u"screens.json"_s));
    if (!platform.isValid() || !screens.open(QIODevice::WriteOnly))
        return 1;
    screens.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920, "height": 1080,
        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    QApplication application(argc, argv);
    TestDesktop test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop.moc"
