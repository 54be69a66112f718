/*
 * Draws a line of text as a path filled with a gradient, shrinking it to fit. The size hints and
 * the painting share one natural size, so the minimum hint matches the smallest scale that
 * paintEvent uses.
 */
#include "ui/gradienttext.h"

#include "ui/accessibility.h"

#include "ui/palette.h"

#include <QPainter>
#include <QPainterPath>

GradientText::GradientText(const QString& text, const QFont& font, const QLinearGradient& gradient, QWidget* parent)
    : QWidget(parent)
    , m_text(text)
    , m_gradient(gradient)
{
    Accessibility::installInterfaces();
    setFont(font);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void GradientText::setText(const QString& text)
{
    m_text = text;
    updateGeometry();
    update();
}

void GradientText::setMinimumScale(qreal scale)
{
    m_minimumScale = scale;
    updateGeometry();
}

void GradientText::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void GradientText::setOpacity(qreal opacity)
{
    m_opacity = opacity;
    update();
}

QSize GradientText::sizeHint() const
{
    const QFontMetrics metrics(font());
    // Italic glyphs lean past their advance; leave them room.
    return { metrics.horizontalAdvance(m_text) + metrics.height() / 4, metrics.height() };
}

QSize GradientText::minimumSizeHint() const
{
    const QSize natural = sizeHint();
    // A natural width of 200 with a minimum scale of 0.5 asks for at least 100.
    return { int(natural.width() * m_minimumScale), natural.height() };
}

void GradientText::paintEvent(QPaintEvent*)
{
    if (m_opacity <= 0.0 || m_text.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_opacity);

    const QFontMetrics metrics(font());
    QPainterPath path;
    path.addText(0, metrics.ascent(), font(), m_text);
    const QRectF natural(0, 0, sizeHint().width(), metrics.height());
    // With those numbers, a width of 150 gives 0.75, a width of 80 is held at 0.5 and gets cut,
    // and a width of 300 stays at 1.
    const qreal scale = qBound(m_minimumScale, width() / natural.width(), 1.0);

    const qreal drawnWidth = natural.width() * scale;
    const qreal drawnHeight = natural.height() * scale;
    qreal x = 0;
    if (m_alignment & Qt::AlignHCenter)
        x = (width() - drawnWidth) / 2.0;
    else if (m_alignment & Qt::AlignRight)
        x = width() - drawnWidth;
    const qreal y = (height() - drawnHeight) / 2.0;

    // The clip is set before the transform, so it is in widget coordinates and is not scaled with
    // the text.
    painter.setClipRect(rect());
    painter.translate(x, y);
    painter.scale(scale, scale);
    // The path is in unscaled coordinates, and so are the bounds the gradient is fitted to; the
    // painter scales both together.
    painter.fillPath(path, Palette::spanning(m_gradient, path.boundingRect()));
}
