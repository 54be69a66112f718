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
#include <QLocale>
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

// The end of a command line that cannot be followed: the whole message on stderr, and status 2.
int refuse(const QString& message)
{
    print(stderr, message + u'\n');
    return 2;
}

} // namespace

QString displayProblem(const QByteArray& platform, const QByteArray& display, const QByteArray& waylandDisplay)
{
    // A platform chosen explicitly (offscreen, xcb, wayland…) is left to Qt to check.
    if (!platform.isEmpty() || !display.isEmpty() || !waylandDisplay.isEmpty())
        return {};
    return QCoreApplication::translate("TessarinApp",
        "Tessarin needs a graphical display, and none is set (DISPLAY and WAYLAND_DISPLAY are "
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
            if (launch.error.isEmpty()) {
                launch.error = QCoreApplication::translate(
                    "TessarinApp", "tessarin: unknown option “%1” (see “tessarin --help”)")
                                   .arg(argument);
            }
        } else {
            folders.append(argument);
        }
    }
    if (launch.error.isEmpty() && folders.size() > 1)
        launch.error = QCoreApplication::translate(
            "TessarinApp", "tessarin: one folder at a time, not %1 (see “tessarin --help”)")
                           .arg(QLocale().toString(folders.size()));
    if (!launch.error.isEmpty()) {
        launch.action = Launch::Action::usageError;
        return launch;
    }
    launch.folder = folders.value(0);
    return launch;
}

QString helpText()
{
    //: Keep the command, option and program names as they are
    return QCoreApplication::translate("TessarinApp",
        "Usage: tessarin [FOLDER]\n"
        "Tidies a folder tree of music files: renames the files, moves duplicate copies to the Trash\n"
        "and sorts the files into folders. Nothing changes before you confirm, and every batch can\n"
        "be undone.\n"
        "\n"
        "  FOLDER         open the window at this folder, in the tool it shows first\n"
        "  -h, --help     show this help and exit\n"
        "  --version      show the version and exit\n"
        "\n"
        "The same tools without a window: tessarin-cli (see tessarin-cli --help).\n");
}

int run(int argc, char** argv)
{
    // Help and the want of a display are told without a window: a core application carries the
    // catalogues for them. The version needs neither.
    const Launch asked = parseArguments(argumentsOf(argc, argv));
    if (asked.action == Launch::Action::version) {
        // The program's name and version, the same in every language.
        print(stdout, u"tessarin "_s + version() + u'\n');
        return 0;
    }
    const auto noDisplay
        = [] { return displayProblem(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY")); };
    if (asked.action == Launch::Action::help || !noDisplay().isEmpty()) {
        const QCoreApplication texts(argc, argv);
        Translations::install(Translations::requestedLanguages());
        if (asked.action == Launch::Action::help) {
            print(stdout, helpText());
            return 0;
        }
        print(stderr, noDisplay() + u'\n');
        return 1;
    }
    // Qt takes its own options (-platform, -style…) out of the arguments.
    QApplication application(argc, argv);
    Translations::install(Translations::requestedLanguages());
    const Launch launch = parseArguments(argumentsOf(argc, argv));
    if (launch.action == Launch::Action::usageError)
        return refuse(launch.error);
    QString folder;
    if (!launch.folder.isEmpty()) {
        folder = FileServices::absolutePath(launch.folder);
        QString error;
        if (!FileServices::listFolder(folder, &error)) {
            //: %1 is a folder, %2 the reason it cannot be opened
            return refuse(
                QCoreApplication::translate("TessarinApp", "tessarin: cannot use the folder “%1”: %2")
                    .arg(Paths::displayText(launch.folder),
                        error.isEmpty() ? QCoreApplication::translate("TessarinApp", "it cannot be read") : error));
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
