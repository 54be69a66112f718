#pragma once

#include "ui/focusringbutton.h"
#include <QColor>

// A borderless button that is only its text; pressing dims it.
class PlainButton : public FocusRingButton {
    Q_OBJECT

public:
    PlainButton(const QString& text, const QFont& font, const QColor& color, QWidget* parent = nullptr);

    QColor color() const { return m_color; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
};
