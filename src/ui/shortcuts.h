#pragma once

#include <QKeySequence>
#include <QString>

class QAbstractButton;
class QWidget;

// Gives the button the keyboard shortcut, which presses it while it is shown and enabled, and
// names it in the button's tooltip: "{action} ({keys})".
void setShortcut(QAbstractButton* button, const QKeySequence& keys, const QString& action);

// Names keys that the page handles itself (Return) in the button's tooltip, as above.
void nameShortcut(QAbstractButton* button, const QKeySequence& keys, const QString& action);

// Ctrl+W closes the window while it is the active one.
void addCloseShortcut(QWidget* window);

// Ctrl+Q, in any window of the application, quits it: its windows are closed first, so that each
// keeps what it keeps on closing. One window gets it.
void addQuitShortcut(QWidget* window);
