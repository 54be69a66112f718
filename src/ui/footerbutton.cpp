/*
 * Paints a sidebar button whose symbol keeps its place while the title beside it fades. The room
 * the button asks for follows m_showsTitle, whereas the title's visibility also follows
 * m_titleOpacity, so the two can change at different moments of an animation.
 */
#include "ui/footerbutton.h"

#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/palette.h"

#include <QPainter>

namespace {
constexpr int insetX = 10;
constexpr int insetY = 8;
constexpr int symbolBox = 24;
constexpr int symbolSize = 14;
constexpr int spacing = 10;
} // namespace

FooterButton::FooterButton(const QString& symbolName, const QString& title, QWidget* parent)
    : FocusRingButton(parent)
    , m_symbolName(symbolName)
{
    setText(title);
    setFont(Fonts::system(12, QFont::Medium));
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void FooterButton::setSymbolName(const QString& symbolName)
{
    m_symbolName = symbolName;
    update();
}

void FooterButton::setShowsTitle(bool showsTitle)
{
    m_showsTitle = showsTitle;
    // The size hint depends on this flag, so the layout must ask again.
    updateGeometry();
    update();
}

void FooterButton::setTitleOpacity(qreal opacity)
{
    m_titleOpacity = opacity;
    update();
}

QSize FooterButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    const int height = qMax(symbolSize, metrics.height()) + 2 * insetY;
    // Without its title the button is 2 * 10 + 24 = 44 wide; a title 50 wide makes it 104.
    return { m_showsTitle ? titledWidth() : 2 * insetX + symbolBox, height };
}

int FooterButton::titledWidth() const
{
    return 2 * insetX + symbolBox + spacing + QFontMetrics(font()).horizontalAdvance(text());
}

QSize FooterButton::minimumSizeHint() const
{
    // The title is left out even when shown, so a layout can narrow the button to 44 during the
    // animation.
    return { 2 * insetX + symbolBox, sizeHint().height() };
}

void FooterButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isDown() ? 0.6 : 1.0);
    const QColor color = Palette::textMuted();
    const QRectF box(insetX, (height() - symbolBox) / 2.0, symbolBox, symbolBox);
    const QPixmap symbol = Icons::tinted(m_symbolName, color, symbolSize, devicePixelRatioF());
    painter.drawPixmap(QPointF(box.center().x() - symbolSize / 2.0, box.center().y() - symbolSize / 2.0), symbol);

    // A collapsed button goes on drawing its title until the opacity reaches zero, which lets it
    // fade out. The factors multiply: pressed (0.6) and half faded (0.5) gives 0.3.
    if (m_showsTitle || m_titleOpacity > 0.0) {
        painter.setOpacity(painter.opacity() * qBound(0.0, m_titleOpacity, 1.0));
        painter.setFont(font());
        painter.setPen(color);
        const QRectF textRect(box.right() + spacing, 0, width() - box.right() - spacing - insetX, height());
        painter.setClipRect(textRect);
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text());
    }
    if (showsFocusRing()) {
        // The title's opacity and clip are still set on the painter and would fade the ring and
        // cut it off.
        painter.setOpacity(1.0);
        painter.setClipping(false);
        painter.setPen(QPen(Palette::withOpacity(Palette::textOnAccent(), 0.6), 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
}
