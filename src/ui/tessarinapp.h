#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <memory>

class QApplication;
class ContentView;

// The application's entry: the forced dark look and the one window.
namespace TessarinApp {

// Why no window can be shown with these environment values, or an empty text when one can.
QString displayProblem(const QByteArray& platform, const QByteArray& display, const QByteArray& waylandDisplay);

// Gives the application the dark palette, style and fonts whatever the desktop's theme.
void applyAppearance(QApplication& application);

// The application icon built into the program.
QString appIconResource();

// The first size of the window on a screen whose available area is this size: roomy, but no
// larger than that area.
QSize initialWindowSize(const QSize& available);

// The window, not yet shown, sized for its screen.
std::unique_ptr<ContentView> createWindow();

// Runs the application until its window closes; the process exit code.
int run(int argc, char** argv);

} // namespace TessarinApp
