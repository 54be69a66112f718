#include "ui/tessarinapp.h"

#include "model/fileservices.h"
#include "model/paths.h"
#include "model/posixsupport.h"
#include "model/translations.h"
#include "ui/contentview.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/windowsettings.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QStyleFactory>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace TessarinApp {

namespace {

// The arguments after the program's name, decoded as paths are, so that a folder whose name is not
// UTF-8 is still found.
QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(FileServices::Posix::decoded(argv[i], qsizetype(std::strlen(argv[i]))));
    return arguments;
}

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// The end of a command line that cannot be followed: the reason on stderr, and status 2.
int refuse(const QString& reason)
{
    print(stderr, u"tessarin: "_s + reason + u'\n');
    return 2;
}

} // namespace

QString displayProblem(const QByteArray& platform, const QByteArray& display, const QByteArray& waylandDisplay)
{
    // A platform chosen explicitly (offscreen, xcb, wayland…) is left to Qt to check.
    if (!platform.isEmpty() || !display.isEmpty() || !waylandDisplay.isEmpty())
        return {};
    return QStringLiteral("Tessarin needs a graphical display, and none is set (DISPLAY and WAYLAND_DISPLAY are "
                          "empty).\nOn a machine without a screen, run it under a virtual one:  xvfb-run -a tessarin");
}

void applyAppearance(QApplication& application)
{
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QApplication::setPalette(Palette::applicationPalette());
    QApplication::setFont(Fonts::system(13));
    application.setApplicationName(QStringLiteral("Tessarin"));
    application.setApplicationDisplayName(QStringLiteral("Tessarin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tessarin"));
    // The installed icon of the theme; the built-in copy when run from the build folder.
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("tessarin"), QIcon(appIconResource())));
}

QSize initialWindowSize(const QSize& available, const std::optional<QSize>& remembered)
{
    const QSize minimum = ContentView::minimumWindowSize(available);
    return remembered.value_or(minimum.grownBy(QMargins(0, 0, 200, 120))).boundedTo(available).expandedTo(minimum);
}

QString appIconResource()
{
    return QStringLiteral(":/app/tessarin.svg");
}

std::unique_ptr<ContentView> createWindow()
{
    const WindowSettings::State remembered = WindowSettings::load();
    auto window = std::make_unique<ContentView>(remembered.sidebarExpanded);
    const QScreen* screen = window->screen();
    window->resize(initialWindowSize(
        screen ? screen->availableGeometry().size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), remembered.size));
    if (remembered.maximized)
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    return window;
}

QString version()
{
    return QStringLiteral(TESSARIN_VERSION);
}

Launch parseArguments(const QStringList& arguments)
{
    Launch launch;
    QStringList folders;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (!optionsEnded && argument == u"--") {
            optionsEnded = true;
        } else if (!optionsEnded && (argument == u"--help" || argument == u"-h")) {
            return { Launch::Action::help, {}, {} };
        } else if (!optionsEnded && argument == u"--version") {
            return { Launch::Action::version, {}, {} };
        } else if (!optionsEnded && argument.size() > 1 && argument.startsWith(u'-')) {
            // Kept while looking on: --help or --version further on still wins.
            if (launch.error.isEmpty())
                launch.error = u"unknown option “%1”"_s.arg(argument);
        } else {
            folders.append(argument);
        }
    }
    if (launch.error.isEmpty() && folders.size() > 1)
        launch.error = u"one folder at a time, not %1"_s.arg(folders.size());
    if (!launch.error.isEmpty()) {
        launch.action = Launch::Action::usageError;
        return launch;
    }
    launch.folder = folders.value(0);
    return launch;
}

QString helpText()
{
    return u"Usage: tessarin [FOLDER]\n"
           u"Tidies a folder tree of music files: renames the files, moves duplicate copies to the Trash\n"
           u"and sorts the files into folders. Nothing changes before you confirm, and every batch can\n"
           u"be undone.\n"
           u"\n"
           u"  FOLDER         open the window at this folder, in the tool it shows first\n"
           u"  -h, --help     show this help and exit\n"
           u"  --version      show the version and exit\n"
           u"\n"
           u"The same tools without a window: tessarin-cli (see tessarin-cli --help).\n"_s;
}

int run(int argc, char** argv)
{
    // Help and version need no display.
    const Launch asked = parseArguments(argumentsOf(argc, argv));
    if (asked.action == Launch::Action::help) {
        print(stdout, helpText());
        return 0;
    }
    if (asked.action == Launch::Action::version) {
        print(stdout, u"tessarin "_s + version() + u'\n');
        return 0;
    }
    const QString problem = displayProblem(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
        return 1;
    }
    // Qt takes its own options (-platform, -style…) out of the arguments.
    QApplication application(argc, argv);
    Translations::install(Translations::requestedLanguages());
    const Launch launch = parseArguments(argumentsOf(argc, argv));
    if (launch.action == Launch::Action::usageError)
        return refuse(launch.error + u" (see “tessarin --help”)"_s);
    QString folder;
    if (!launch.folder.isEmpty()) {
        folder = FileServices::absolutePath(launch.folder);
        QString error;
        if (!FileServices::listFolder(folder, &error)) {
            return refuse(u"cannot use the folder “%1”: %2"_s.arg(
                Paths::displayText(launch.folder), error.isEmpty() ? u"it cannot be read"_s : error));
        }
    }
    applyAppearance(application);
    const std::unique_ptr<ContentView> window = createWindow();
    if (!folder.isEmpty())
        window->openFolder(folder);
    window->show();
    return QApplication::exec();
}

} // namespace TessarinApp
