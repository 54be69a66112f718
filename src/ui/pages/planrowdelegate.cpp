/*
 * Lays out and paints a plan row from the roles of PlanListModel and a fixed PlanRowLook. The area
 * methods derive each rectangle from the row's rectangle alone, and paint uses the same methods,
 * so what is drawn and what is reported as the check box area agree. The row height is worked out
 * once at construction and is the same for every row.
 */
#include "ui/pages/planrowdelegate.h"

#include "ui/fonts.h"
#include "ui/pages/planlistmodel.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace {
constexpr int insetX = 10;
constexpr int insetY = 6;
constexpr int spacing = 8;
constexpr int checkWidth = 20;
constexpr qreal excludedOpacity = 0.45;
} // namespace

PlanRowDelegate::PlanRowDelegate(PlanRowLook look, QObject* parent)
    : ToggleRowDelegate(parent)
    , m_look(std::move(look))
{
    // Reads m_look, as the parameter has been moved from. The tallest of the text line and the
    // symbols decides: a content height of 16 gives a row of 16 + 2 * 6 = 28.
    const int content = std::max({ Fonts::lineHeight(m_look.font), pixmapHeight(m_look.checkOn),
        pixmapHeight(m_look.checkOff), pixmapHeight(m_look.arrow) });
    m_rowHeight = content + 2 * insetY;
}

// The width of 0 asks for no room, while the constant height is what the list's
// setUniformItemSizes depends on.
QSize PlanRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return { 0, m_rowHeight };
}

QRect PlanRowDelegate::checkBoxArea(const QRect& rowRect, const QModelIndex&) const
{
    const QRect content = rowRect.adjusted(insetX, insetY, -insetX, -insetY);
    return { content.x(), content.y(), checkWidth, content.height() };
}

QString PlanRowDelegate::checkBoxToolTip(const QModelIndex& index) const
{
    return toggleToolTip(index.data(PlanListModel::IncludedRole).toBool());
}

QString PlanRowDelegate::targetText(const QModelIndex& index) const
{
    return index.data(PlanListModel::ShownTargetRole).toString();
}

// For a row 400 wide and an arrow of 10, the content is 380 and free is 380 - 20 - 10 - 24 = 326,
// so the name gets 163 starting at 38. The three spacings are the gaps around the name and the
// arrow. In a very narrow row free stops at 0 instead of going negative.
QRect PlanRowDelegate::nameArea(const QRect& rowRect) const
{
    const QRect content = rowRect.adjusted(insetX, insetY, -insetX, -insetY);
    const int free = qMax(0, content.width() - checkWidth - pixmapWidth(m_look.arrow) - 3 * spacing);
    return { content.x() + checkWidth + spacing, content.y(), free / 2, content.height() };
}

// Must use the same formula for free as nameArea, or the columns overlap. The target takes the odd
// pixel: free 327 gives 163 and 164. It is placed from the right edge, and the + 1 is there
// because QRect::right() is x + width - 1.
QRect PlanRowDelegate::targetArea(const QRect& rowRect) const
{
    const QRect content = rowRect.adjusted(insetX, insetY, -insetX, -insetY);
    const int free = qMax(0, content.width() - checkWidth - pixmapWidth(m_look.arrow) - 3 * spacing);
    const int width = free - free / 2;
    return { content.right() + 1 - width, content.y(), width, content.height() };
}

void PlanRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect row = option.rect;
    const bool included = index.data(PlanListModel::IncludedRole).toBool();
    painter->save();
    if (index.row() % 2 == 0)
        painter->fillRect(row, m_look.stripe);
    // The stripe and the ring are drawn before the opacity is lowered, so they look the same on an
    // excluded row and the focus stays easy to see.
    if (ToggleListView::showsFocusRing(option)) {
        painter->setPen(QPen(m_look.focusColor, 1));
        painter->setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel beyond the rectangle on the right and at the
        // bottom, so it is shrunk to stay inside the row.
        painter->drawRect(row.adjusted(0, 0, -1, -1));
    }
    painter->setOpacity(included ? 1.0 : excludedOpacity);

    drawCentred(painter, checkBoxArea(row, index), included ? m_look.checkOn : m_look.checkOff);

    const QRect name = nameArea(row);
    const QRect target = targetArea(row);
    // Fills the gap left by the two text areas: in the row 400 wide the name ends at 201, the
    // arrow takes 209 to 219 and the target starts at 227.
    const QRect arrow(name.right() + 1 + spacing, name.y(), pixmapWidth(m_look.arrow), name.height());
    drawCentred(painter, arrow, m_look.arrow);

    painter->setPen(m_look.nameColor);
    drawTextLine(painter, name, m_look.font, index.data(PlanListModel::NameRole).toString());
    painter->setPen(m_look.targetColor);
    drawTextLine(painter, target, m_look.font, targetText(index));
    painter->restore();
}
