#pragma once

#include <QAbstractButton>

// A custom-painted button that knows whether to draw a focus ring: only while it holds focus that
// came from the keyboard (Tab, Shift+Tab, a shortcut), not focus a click gave it. Focus that a
// dialog or menu took away and gave back keeps its ring, or its lack of one.
class FocusRingButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit FocusRingButton(QWidget* parent = nullptr);

    // True while the focus ring should be drawn.
    bool showsFocusRing() const { return m_keyboardFocus && hasFocus(); }
    // Takes the focus as the keyboard gives it, with the ring, or as a click does, without; also
    // while a dialog still holds the window's focus, which comes back here.
    void takeFocus(bool keyboard);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_keyboardFocus = false;
};
