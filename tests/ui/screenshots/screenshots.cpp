// Renders the window with its sidebar expanded and collapsed into PNG files in the folder given as
// the only argument. Runs on any Qt platform, the offscreen one included.
#include "ui/collapsebutton.h"
#include "ui/contentview.h"
#include "ui/sidebarview.h"
#include "ui/tessarinapp.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTextStream>

namespace {

bool save(QWidget* window, const QString& path)
{
    QApplication::processEvents();
    if (!window->grab().save(path)) {
        QTextStream(stderr) << "Could not write " << path << '\n';
        return false;
    }
    QTextStream(stdout) << path << '\n';
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    TessarinApp::applyAppearance(application);
    if (argc != 2) {
        QTextStream(stderr) << "usage: tessarin_screenshots <output folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "Could not create " << folder.path() << '\n';
        return 1;
    }

    const auto window = TessarinApp::createWindow();
    window->resize(1100, 740);
    window->show();
    if (!save(window.get(), folder.filePath(QStringLiteral("window-expanded.png"))))
        return 1;

    window->sidebar()->collapseButton()->click();
    QElapsedTimer waited;
    waited.start();
    while (window->sidebar()->isAnimating() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!save(window.get(), folder.filePath(QStringLiteral("window-collapsed.png"))))
        return 1;
    return 0;
}
