/*
 * Paints one line of text, shortened to the current width at each repaint, while text() and the
 * size hint keep to the whole text.
 */
#include "ui/components/elidedlabel.h"

#include "ui/accessibility.h"

#include "ui/fonts.h"

#include <QPainter>

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_text(text)
{
    Accessibility::installInterfaces();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ElidedLabel::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    // The tooltip belonged to the old text. A caller that wants one sets it after setText(), not
    // before.
    setToolTip(QString());
    updateGeometry();
    update();
}

QString ElidedLabel::displayedText() const
{
    return fontMetrics().elidedText(m_text, m_mode, width());
}

void ElidedLabel::setElideMode(Qt::TextElideMode mode)
{
    // Neither size hint depends on the mode, so a repaint is enough.
    m_mode = mode;
    update();
}

QSize ElidedLabel::sizeHint() const
{
    return { fontMetrics().horizontalAdvance(m_text) + 1, Fonts::lineHeight(font()) };
}

QSize ElidedLabel::minimumSizeHint() const
{
    // A long text may shrink to about two letters and the ellipsis; a shorter one never asks for
    // more than its own hint.
    return { qMin(sizeHint().width(), fontMetrics().horizontalAdvance(QStringLiteral("M…M"))),
        Fonts::lineHeight(font()) };
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // The line's ascent and descent centred in the height; the baseline placed by hand so that
    // nothing below the descent is cut off.
    const int top = (height() - Fonts::lineHeight(font())) / 2;
    painter.drawText(QPoint(0, top + fontMetrics().ascent()), displayedText());
}
