#pragma once

#include "ui/focusringbutton.h"

// The include/exclude box of a list row. Clicking reports clicked(); the owner decides whether the
// box is on and tells it with setOn().
class CheckToggle : public FocusRingButton {
    Q_OBJECT

public:
    explicit CheckToggle(bool on = false, QWidget* parent = nullptr);

    bool isOn() const { return m_on; }
    void setOn(bool on);

    // The symbol shown now.
    QString symbolName() const;
    // The colour the symbol is drawn in now.
    QColor symbolColor() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_on;
};
