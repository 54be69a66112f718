#include "ui/focusringbutton.h"

#include <QFocusEvent>

FocusRingButton::FocusRingButton(QWidget* parent)
    : QAbstractButton(parent)
{
}

namespace {

// True when the focus comes back from a dialog, a menu or another window, or goes away to one:
// the button keeps what it knew of the keyboard.
bool leavesWindowOnly(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace

void FocusRingButton::takeFocus(bool keyboard)
{
    m_keyboardFocus = keyboard;
    setFocus(keyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
    update();
}

void FocusRingButton::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    if (!leavesWindowOnly(reason))
        m_keyboardFocus
            = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    QAbstractButton::focusInEvent(event);
    update();
}

void FocusRingButton::focusOutEvent(QFocusEvent* event)
{
    if (!leavesWindowOnly(event->reason()))
        m_keyboardFocus = false;
    QAbstractButton::focusOutEvent(event);
    update();
}
