#include "ui/pages/focusguard.h"

#include "ui/focusringbutton.h"
#include "ui/pages/togglelistview.h"

#include <utility>

namespace {

// Set on a part that holds the focus for a control that hid while the user worked with the keyboard.
constexpr char keyboardParking[] = "focusGuardKeyboard";

// True when the widget shows that the user reached it with the keyboard.
bool showsKeyboardFocus(const QWidget* widget)
{
    if (const auto* button = qobject_cast<const FocusRingButton*>(widget))
        return button->showsFocusRing();
    if (const auto* list = qobject_cast<const ToggleListView*>(widget))
        return list->showsFocusRing();
    return false;
}

} // namespace

FocusGuard::FocusGuard(QList<QWidget*> parts)
    : m_parts(std::move(parts))
{
    if (m_parts.isEmpty())
        return;
    QWidget* focus = m_parts.constFirst()->window()->focusWidget();
    m_wasInside = focus && inside(focus);
    m_focus = focus;
    m_keyboard = m_wasInside && (showsKeyboardFocus(focus) || focus->property(keyboardParking).toBool());
}

bool FocusGuard::inside(const QWidget* widget) const
{
    for (const QWidget* part : m_parts)
        if (widget == part || part->isAncestorOf(widget))
            return true;
    return false;
}

bool FocusGuard::takesFocus(const QWidget* widget)
{
    return widget && widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
}

void FocusGuard::handOver(const QList<QWidget*>& preferred)
{
    if (!m_wasInside)
        return;
    QWidget* window = m_parts.constFirst()->window();
    // The control that had the focus still has it. When it hid, Qt has already moved the focus on
    // along the chain, which may be any later control; that is not kept.
    const QWidget* focus = window->focusWidget();
    if (focus && focus == m_focus && takesFocus(focus))
        return;

    const Qt::FocusReason reason = m_keyboard ? Qt::TabFocusReason : Qt::OtherFocusReason;
    for (QWidget* candidate : preferred) {
        if (takesFocus(candidate) && inside(candidate)) {
            candidate->setFocus(reason);
            return;
        }
    }
    // The part's Tab stops in Tab order.
    for (QWidget* part : m_parts) {
        for (QWidget* next = part->nextInFocusChain(); next && next != part; next = next->nextInFocusChain()) {
            if (part->isAncestorOf(next) && takesFocus(next)) {
                next->setFocus(reason);
                return;
            }
        }
    }
    // Nothing to take it yet (a scan is running): the part holds it, so no other control does.
    for (QWidget* part : m_parts) {
        if (part->isVisible()) {
            part->setProperty(keyboardParking, m_keyboard);
            part->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}
