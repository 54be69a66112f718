/*
 * Draws one line of text centred on a filled capsule and sizes itself to fit. The font metrics and
 * insets give the size hint, which the fixed size policy makes the size a layout uses.
 */
#include "ui/components/capsulelabel.h"

#include "ui/accessibility.h"

#include <QPainter>

CapsuleLabel::CapsuleLabel(
    const QFont& font, const QColor& textColor, const QColor& fill, const QMargins& insets, QWidget* parent)
    : QWidget(parent)
    , m_textColor(textColor)
    , m_fill(fill)
    , m_insets(insets)
{
    Accessibility::installInterfaces();
    setFont(font);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CapsuleLabel::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    // With a fixed size policy the layout must hear of the new hint, or the old width would stay.
    updateGeometry();
    update();
}

QSize CapsuleLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    // Insets of 12, 5, 12, 5 add 24 to the width and 10 to the height.
    return { metrics.horizontalAdvance(m_text) + m_insets.left() + m_insets.right(),
        metrics.height() + m_insets.top() + m_insets.bottom() };
}

QSize CapsuleLabel::minimumSizeHint() const
{
    return sizeHint();
}

void CapsuleLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_fill);
    // Half the height as radius makes both ends semicircles.
    painter.drawRoundedRect(bounds, bounds.height() / 2.0, bounds.height() / 2.0);
    painter.setPen(m_textColor);
    painter.setFont(font());
    painter.drawText(bounds.marginsRemoved(m_insets.toMarginsF()), Qt::AlignCenter, m_text);
}
