/*
 * Sizes and draws a button from its text, font and colour alone, replacing the usual button
 * painting. The pressed state and the focus ring come from the base class.
 */
#include "ui/components/plainbutton.h"

#include <QPainter>

PlainButton::PlainButton(const QString& text, const QFont& font, const QColor& color, QWidget* parent)
    : FocusRingButton(parent)
    , m_color(color)
{
    setText(text);
    setFont(font);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize PlainButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The 2 extra pixels leave one on each side of the centred text.
    return { metrics.horizontalAdvance(text()) + 2, metrics.height() };
}

QSize PlainButton::minimumSizeHint() const
{
    return sizeHint();
}

void PlainButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(isDown() ? 0.6 : 1.0);
    painter.setFont(font());
    painter.setPen(m_color);
    painter.drawText(rect(), Qt::AlignCenter, text());
    if (showsFocusRing()) {
        painter.setPen(QPen(m_color, 1.0, Qt::DotLine));
        // The half pixel centres the line on the bottom pixel row: at height 16 it lies at 15.5.
        painter.drawLine(QPointF(1, height() - 0.5), QPointF(width() - 1, height() - 0.5));
    }
}
