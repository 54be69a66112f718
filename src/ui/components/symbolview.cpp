/*
 * Paints a named symbol, tinted in one colour, in the middle of a fixed box. The image is
 * requested on each paint, so a setter only stores its value and asks for a repaint, or does
 * nothing if the value is unchanged.
 */
#include "ui/components/symbolview.h"

#include "ui/icons.h"

#include <QPainter>

SymbolView::SymbolView(const QString& name, const QColor& color, int symbolSize, QWidget* parent)
    : QWidget(parent)
    , m_name(name)
    , m_color(color)
    , m_symbolSize(symbolSize)
    , m_boxSize(symbolSize, symbolSize)
{
    setFixedSize(m_boxSize);
}

void SymbolView::setSymbol(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    update();
}

void SymbolView::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
}

void SymbolView::setBoxSize(const QSize& size)
{
    m_boxSize = size;
    setFixedSize(size);
}

QSize SymbolView::sizeHint() const
{
    return m_boxSize;
}

void SymbolView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPixmap pixmap = Icons::tinted(m_name, m_color, m_symbolSize, devicePixelRatioF());
    // A symbol of 16 in a box of 24 starts at 4 on both axes.
    const QPointF origin((width() - m_symbolSize) / 2.0, (height() - m_symbolSize) / 2.0);
    painter.drawPixmap(origin, pixmap);
}
