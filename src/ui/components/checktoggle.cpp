/*
 * Paints a checkbox symbol whose state its owner holds: a click changes nothing here until setOn()
 * is called. That call updates the tooltip and asks for a repaint, which reads symbol and colour
 * from the state.
 */
#include "ui/components/checktoggle.h"

#include "ui/icons.h"
#include "ui/palette.h"

#include <QPainter>

namespace {
constexpr int symbolSize = 16;
}

CheckToggle::CheckToggle(bool on, QWidget* parent)
    : FocusRingButton(parent)
    , m_on(!on)
{
    setFocusPolicy(Qt::TabFocus);
    setFixedWidth(20);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setOn(on);
}

void CheckToggle::setOn(bool on)
{
    if (m_on == on)
        return;
    m_on = on;
    setToolTip(on ? tr("Exclude this item") : tr("Include this item"));
    update();
}

QString CheckToggle::symbolName() const
{
    return m_on ? QStringLiteral("checkmark.square.fill") : QStringLiteral("square");
}

QColor CheckToggle::symbolColor() const
{
    return m_on ? Palette::accent() : Palette::textMuted();
}

QSize CheckToggle::sizeHint() const
{
    return { 20, 20 };
}

void CheckToggle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(isDown() ? 0.6 : 1.0);
    const QPixmap pixmap = Icons::tinted(symbolName(), symbolColor(), symbolSize, devicePixelRatioF());
    // Centres the symbol: 16 in a 20 pixel box leaves 2 on each side.
    painter.drawPixmap(QPointF((width() - symbolSize) / 2.0, (height() - symbolSize) / 2.0), pixmap);
    if (showsFocusRing()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Palette::withOpacity(Palette::textOnAccent(), 0.7), 1.0));
        // The half pixel inset keeps the one pixel line inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
}
