#include "ui/sidebaritem.h"

#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/palette.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int inset = 10;
constexpr int iconBox = 24;
constexpr int symbolSize = 18;
constexpr int spacing = 12;
} // namespace

SidebarItem::SidebarItem(Feature feature, QWidget* parent)
    : FocusRingButton(parent)
    , m_feature(feature)
{
    setText(title(feature));
    setToolTip(title(feature));
    // Ctrl+1, Ctrl+2, Ctrl+3 in sidebar order.
    setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + allFeatures().indexOf(feature))));
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    // Screen readers hear which tool is the current one: its item is checked.
    setCheckable(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SidebarItem::setSelected(bool selected)
{
    setChecked(selected);
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void SidebarItem::setTitleOpacity(qreal opacity)
{
    const bool titleWasShown = m_titleOpacity > 0.0;
    m_titleOpacity = opacity;
    if (titleWasShown != (m_titleOpacity > 0.0))
        updateGeometry();
    update();
}

QColor SidebarItem::foreground() const
{
    return m_selected ? Palette::textOnAccent() : Palette::textSecondary();
}

QSize SidebarItem::sizeHint() const
{
    const QSize symbolOnly = minimumSizeHint();
    if (m_titleOpacity <= 0.0)
        return symbolOnly;
    return { titledWidth(), symbolOnly.height() };
}

int SidebarItem::titledWidth() const
{
    // Room for the title in the selected item's bold, the widest it is drawn in.
    const QFontMetrics metrics(Fonts::system(13, QFont::Bold));
    return minimumSizeHint().width() + spacing + metrics.horizontalAdvance(text());
}

QSize SidebarItem::minimumSizeHint() const
{
    // The item shrinks to its symbol as the sidebar collapses; the title is clipped meanwhile.
    return { 2 * inset + iconBox, 2 * inset + iconBox };
}

void SidebarItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    painter.setPen(Qt::NoPen);
    if (m_selected)
        painter.setBrush(Palette::spanning(Palette::accentGradient(), bounds));
    else if (m_hovering)
        painter.setBrush(Palette::surfaceHighlight());
    else
        painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(bounds, 10, 10);

    const QColor color = foreground();
    const QRectF box(inset, (height() - iconBox) / 2.0, iconBox, iconBox);
    const QPixmap icon = Icons::tinted(iconName(m_feature), color, symbolSize, devicePixelRatioF());
    painter.drawPixmap(QPointF(box.center().x() - symbolSize / 2.0, box.center().y() - symbolSize / 2.0), icon);

    if (m_titleOpacity > 0.0) {
        painter.setOpacity(qMin(m_titleOpacity, 1.0));
        painter.setFont(Fonts::system(13, m_selected ? QFont::Bold : QFont::Medium));
        painter.setPen(color);
        const QRectF titleRect(box.right() + spacing, 0, width() - box.right() - spacing - inset, height());
        painter.setClipRect(titleRect);
        painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, text());
    }
    if (showsFocusRing()) {
        painter.setOpacity(1.0);
        painter.setClipping(false);
        painter.setPen(QPen(Palette::withOpacity(Palette::textOnAccent(), 0.6), 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }
}

void SidebarItem::enterEvent(QEnterEvent* event)
{
    m_hovering = true;
    update();
    FocusRingButton::enterEvent(event);
}

void SidebarItem::leaveEvent(QEvent* event)
{
    m_hovering = false;
    update();
    FocusRingButton::leaveEvent(event);
}

void SidebarItem::nextCheckState()
{
    // Only the sidebar's selection checks an item; a click asks for it.
}

bool SidebarItem::hitButton(const QPoint& position) const
{
    // The whole rounded rectangle takes clicks, its transparent parts included.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 10, 10);
    return shape.contains(position);
}
