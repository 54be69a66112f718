/*
 * Lays out and paints label text itself so that even a word without spaces can break. Measuring
 * and painting share one layout routine, so the height reported for a width matches the lines
 * drawn at that width.
 */
#include "ui/components/wraplabel.h"

#include "ui/fonts.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

WrapLabel::WrapLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

int WrapLabel::layOut(QTextLayout& layout, int width) const
{
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setText(text());
    layout.setFont(font());
    layout.setTextOption(option);
    const int lineHeight = Fonts::lineHeight(font());
    const int leading = qMax(0, fontMetrics().lineSpacing() - fontMetrics().height());
    int y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A width of zero or less is raised to 1, so each line still has room to be laid out.
        line.setLineWidth(qMax(1, width));
        line.setPosition(QPointF(0, y));
        y += lineHeight + leading;
    }
    layout.endLayout();
    // No leading follows the last line: three lines of 16 with a leading of 2 add up to 54 and
    // return 52. The result is never less than one line.
    return qMax(lineHeight, y - leading);
}

int WrapLabel::lineCount(int width) const
{
    QTextLayout layout;
    layOut(layout, width);
    return layout.lineCount();
}

int WrapLabel::heightForWidth(int width) const
{
    QTextLayout layout;
    return layOut(layout, width);
}

QSize WrapLabel::sizeHint() const
{
    const int width = int(std::ceil(fontMetrics().horizontalAdvance(text()))) + 1;
    return { width, heightForWidth(width) };
}

QSize WrapLabel::minimumSizeHint() const
{
    const int width = fontMetrics().horizontalAdvance(QLatin1Char('M')) + 1;
    // Text narrower than an "M" lowers the minimum to its own width.
    return { qMin(width, sizeHint().width()), Fonts::lineHeight(font()) };
}

void WrapLabel::paintEvent(QPaintEvent*)
{
    QTextLayout layout;
    layOut(layout, contentsRect().width());
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    layout.draw(&painter, contentsRect().topLeft());
}
