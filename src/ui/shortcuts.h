#pragma once

#include <QKeySequence>
#include <QString>

class QAbstractButton;

// Gives the button the keyboard shortcut, which presses it while it is shown and enabled, and
// names it in the button's tooltip: "{action} ({keys})".
void setShortcut(QAbstractButton* button, const QKeySequence& keys, const QString& action);

// Names keys that the page handles itself (Return) in the button's tooltip, as above.
void nameShortcut(QAbstractButton* button, const QKeySequence& keys, const QString& action);
