#include "ui/shortcuts.h"

#include <QAbstractButton>

void setShortcut(QAbstractButton* button, const QKeySequence& keys, const QString& action)
{
    button->setShortcut(keys);
    nameShortcut(button, keys, action);
}

void nameShortcut(QAbstractButton* button, const QKeySequence& keys, const QString& action)
{
    button->setToolTip(action + QStringLiteral(" (") + keys.toString(QKeySequence::NativeText) + u')');
}
