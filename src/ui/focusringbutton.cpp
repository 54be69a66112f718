#include "ui/focusringbutton.h"

#include <QFocusEvent>

FocusRingButton::FocusRingButton(QWidget* parent)
    : QAbstractButton(parent)
{
}

void FocusRingButton::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    m_keyboardFocus
        = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    QAbstractButton::focusInEvent(event);
    update();
}

void FocusRingButton::focusOutEvent(QFocusEvent* event)
{
    m_keyboardFocus = false;
    QAbstractButton::focusOutEvent(event);
    update();
}
