#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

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

// The first size of the window on a screen whose available area is this size: the size it had
// when it last closed, else roomy, but no larger than that area.
QSize initialWindowSize(const QSize& available, const std::optional<QSize>& remembered = std::nullopt);

// The window, not yet shown, sized for its screen, with the size and sidebar it had when it last
// closed.
std::unique_ptr<ContentView> createWindow();

// The program's version ("0.1.0").
QString version();

// What the command line asks of the program.
struct Launch {
    enum class Action { window, help, version, usageError };
    Action action = Action::window;
    QString folder; // with window: the folder to open the first tool at, as given; empty for none
    QString error; // with usageError: the message that says what is wrong
};

// Reads the arguments that follow the program's name. --help and --version win over anything
// else; after "--" every argument is a folder.
Launch parseArguments(const QStringList& arguments);

// The text of --help.
QString helpText();

// Runs the application until its window closes; the process exit code.
int run(int argc, char** argv);

} // namespace TessarinApp
