#include "ui/tessarinapp.h"

#include "ui/contentview.h"
#include "ui/fonts.h"
#include "ui/palette.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QStyleFactory>
#include <cstdio>

namespace TessarinApp {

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

QSize initialWindowSize(const QSize& available)
{
    const QSize minimum = ContentView::minimumWindowSize(available);
    return minimum.grownBy(QMargins(0, 0, 200, 120)).boundedTo(available).expandedTo(minimum);
}

QString appIconResource()
{
    return QStringLiteral(":/app/tessarin.svg");
}

std::unique_ptr<ContentView> createWindow()
{
    auto window = std::make_unique<ContentView>();
    const QScreen* screen = window->screen();
    window->resize(
        initialWindowSize(screen ? screen->availableGeometry().size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)));
    return window;
}

int run(int argc, char** argv)
{
    const QString problem = displayProblem(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
        return 1;
    }
    QApplication application(argc, argv);
    applyAppearance(application);
    const std::unique_ptr<ContentView> window = createWindow();
    window->show();
    return QApplication::exec();
}

} // namespace TessarinApp
