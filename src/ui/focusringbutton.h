#pragma once

#include <QAbstractButton>

// A custom-painted button that knows whether to draw a focus ring: only while it holds focus that
// came from the keyboard (Tab, Shift+Tab, a shortcut), not focus a click or the window gave it.
class FocusRingButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit FocusRingButton(QWidget* parent = nullptr);

    // True while the focus ring should be drawn.
    bool showsFocusRing() const { return m_keyboardFocus && hasFocus(); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_keyboardFocus = false;
};
