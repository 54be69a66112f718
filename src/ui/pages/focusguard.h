#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// Keeps the keyboard focus in one part of a page while that part changes what it shows. Made
// before the change, it notes whether the focus is inside the part; handOver() after the change
// moves a focus that was inside and has lost its place (its control hid, or Qt moved it out) to
// the first of the preferred controls that can take it, else to the part's first Tab stop, else
// onto the part itself until a control shows up. So the focus never falls to the sidebar.
class FocusGuard {
public:
    explicit FocusGuard(QList<QWidget*> parts);

    // Moves the focus as described above; the preferred controls in order of preference.
    void handOver(const QList<QWidget*>& preferred = {});

private:
    bool inside(const QWidget* widget) const;
    static bool takesFocus(const QWidget* widget);

    QList<QWidget*> m_parts;
    QPointer<QWidget> m_focus; // the focus when the guard was made
    bool m_wasInside = false;
    bool m_keyboard = false;
};
