/*
 * Measures, places and paints the lines of the duplicate list so that consecutive rows look like
 * one card per group. The constructor turns the fonts and pixmaps into three line heights, and
 * sizeHint, the area methods and paint all work from those heights and the spacing constants
 * below. That keeps the height asked for, the places reported for the mouse and the pixels drawn
 * in step, so a changed distance has to be changed through the shared constant. The area methods
 * answer with an empty rectangle for a line of the wrong kind, and paint relies on this to leave
 * parts out.
 */
#include "ui/pages/grouprowdelegate.h"

#include "ui/fonts.h"
#include "ui/pages/grouplistmodel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <utility>

namespace {
constexpr int inset = 10; // inside a card
constexpr int lineSpacing = 4; // between the lines of a card
constexpr int groupSpacing = 10; // between two cards
constexpr int indent = 22; // of the folder line and the copies
constexpr int rowSpacing = 6; // inside a copy's line
constexpr int labelSpacing = 6; // between the seal and the kept copy's name
constexpr int checkWidth = 20;
constexpr int keepPadding = 8; // either side of the keep button's text
constexpr qreal radius = 10;
constexpr qreal excludedOpacity = 0.5;

// A line without a KindRole value reads as 0, which is keeper, the first enumerator.
GroupListModel::Kind kindOf(const QModelIndex& index)
{
    return GroupListModel::Kind(index.data(GroupListModel::KindRole).toInt());
}
} // namespace

GroupRowDelegate::GroupRowDelegate(GroupRowLook look, QObject* parent)
    : ToggleRowDelegate(parent)
    , m_look(std::move(look))
{
    // The parameter has been moved from by now, so the measurements must read m_look. Each height
    // is that of the tallest thing on its line, text or pixmap.
    m_keeperLine = qMax(Fonts::lineHeight(m_look.keeperFont), pixmapHeight(m_look.seal));
    m_folderLine = Fonts::lineHeight(m_look.folderFont);
    m_duplicateLine = std::max({ Fonts::lineHeight(m_look.pathFont), pixmapHeight(m_look.checkOn),
        pixmapHeight(m_look.checkOff), pixmapHeight(m_look.trashOn) });
}

// The space below a line's own content: 0 inside a group, 10 + 10 = 20 at the end of a group, and
// 10 at the end of the last group, which has no gap after it.
int GroupRowDelegate::trailing(const QModelIndex& index) const
{
    if (!index.data(GroupListModel::LastInGroupRole).toBool())
        return 0;
    return inset + (index.data(GroupListModel::LastGroupRole).toBool() ? 0 : groupSpacing);
}

QSize GroupRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const int lines = kindOf(index) == GroupListModel::Kind::keeper ? inset + m_keeperLine + lineSpacing + m_folderLine
                                                                    : lineSpacing + m_duplicateLine;
    return { 0, lines + trailing(index) };
}

QRect GroupRowDelegate::duplicateLine(const QRect& rowRect, const QModelIndex& index) const
{
    if (kindOf(index) != GroupListModel::Kind::duplicate)
        return {};
    // In a row at x 0 that is 300 wide, the line starts at 32 and is 300 - 20 - 22 = 258 wide,
    // ending 10 before the right edge. A very narrow row gives width 0, which callers see as
    // empty, just like a heading line.
    return { rowRect.x() + inset + indent, rowRect.y() + lineSpacing, qMax(0, rowRect.width() - 2 * inset - indent),
        m_duplicateLine };
}

QRect GroupRowDelegate::toggleArea(const QRect& rowRect, const QModelIndex& index) const
{
    return duplicateLine(rowRect, index);
}

QRect GroupRowDelegate::checkBoxArea(const QRect& rowRect, const QModelIndex& index) const
{
    const QRect line = duplicateLine(rowRect, index);
    return line.isEmpty() ? QRect() : QRect(line.x(), line.y(), checkWidth, line.height());
}

QString GroupRowDelegate::checkBoxToolTip(const QModelIndex& index) const
{
    if (kindOf(index) != GroupListModel::Kind::duplicate)
        return {};
    return toggleToolTip(index.data(GroupListModel::IncludedRole).toBool());
}

QRect GroupRowDelegate::actionArea(const QRect& rowRect, const QModelIndex& index) const
{
    const QRect line = duplicateLine(rowRect, index);
    if (line.isEmpty())
        return {};
    const int width = QFontMetrics(m_look.keepFont).horizontalAdvance(m_look.keepLabel) + 2 * keepPadding;
    // The cap keeps the button inside its own line when its font is taller than the line.
    const int height = qMin(line.height(), Fonts::lineHeight(m_look.keepFont) + 2);
    // QRect::right() is the last pixel inside, hence the + 1. A line over pixels 32 to 289 puts a
    // button 50 wide on 240 to 289.
    return { line.right() + 1 - width, line.y() + (line.height() - height) / 2, width, height };
}

QRect GroupRowDelegate::pathArea(const QRect& rowRect, const QModelIndex& index) const
{
    const QRect line = duplicateLine(rowRect, index);
    if (line.isEmpty())
        return {};
    // Measured with trashOn for excluded copies too, so the path starts at the same place in both
    // states. A symbol 14 wide gives 20 + 6 + 14 + 6 = 46.
    const int left = checkWidth + rowSpacing + pixmapWidth(m_look.trashOn) + rowSpacing;
    return line.adjusted(left, 0, 0, 0);
}

QRect GroupRowDelegate::folderArea(const QRect& rowRect, const QModelIndex& index) const
{
    if (kindOf(index) != GroupListModel::Kind::keeper)
        return {};
    const QRect content = rowRect.adjusted(inset, inset, -inset, 0);
    // The offsets repeat the sum sizeHint uses for a heading line, so the two must change
    // together.
    return { content.x() + indent, content.y() + m_keeperLine + lineSpacing, qMax(0, content.width() - indent),
        m_folderLine };
}

void GroupRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect row = option.rect;
    const bool keeper = kindOf(index) == GroupListModel::Kind::keeper;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The card shape below reaches past the row on purpose. Without the clip it would paint over
    // the neighbouring lines.
    painter->setClipRect(row);

    // This line's slice of its group's card: rounded at the card's top and bottom only.
    const int reach = int(2 * radius);
    const bool last = index.data(GroupListModel::LastInGroupRole).toBool();
    const int gap = last && !index.data(GroupListModel::LastGroupRole).toBool() ? groupSpacing : 0;
    // The card is stretched by 20 wherever the group goes on, which pushes the corners, 10 high,
    // out of the clipped row. A middle line at y 100 with height 22 gets a shape from 80 to 142,
    // of which only the straight sides from 100 to 122 show. On a group's last line the shape ends
    // above the gap instead, so its lower corners are visible.
    const QRectF card(row.x(), keeper ? row.y() : row.y() - reach, row.width(),
        (keeper ? 0 : reach) + row.height() - gap + (last ? 0 : reach));
    QPainterPath shape;
    shape.addRoundedRect(card, radius, radius);
    painter->fillPath(shape, m_look.card);
    painter->setRenderHint(QPainter::Antialiasing, false);

    // The line's detail, in the small muted font at the right end of box, at most half its
    // width; what is left of box is given back for the path.
    const auto drawDetail = [&](const QRect& box) {
        const QString detail = index.data(GroupListModel::DetailRole).toString();
        if (detail.isEmpty() || box.width() <= 0)
            return box;
        const int width = qMin(QFontMetrics(m_look.folderFont).horizontalAdvance(detail), box.width() / 2);
        painter->setPen(m_look.folderColor);
        drawTextLine(painter, QRect(box.right() - width + 1, box.y(), width, box.height()), m_look.folderFont, detail);
        // In a box 200 wide, a detail of 60 leaves 200 - 66 = 134 for the path. The qMin stops a
        // tiny box from getting a negative width: at 5 wide, the detail takes 2 and the remainder
        // is 0 rather than -3.
        return box.adjusted(0, 0, -qMin(box.width(), width + rowSpacing), 0);
    };

    if (keeper) {
        const QRect content = row.adjusted(inset, inset, -inset, 0);
        const QRect seal(content.x(), content.y(), pixmapWidth(m_look.seal), m_keeperLine);
        drawCentred(painter, seal, m_look.seal);
        // Runs from 6 pixels after the seal to the end of the content. With content on 10 to 289
        // and a seal 16 wide, the name covers 32 to 289.
        const QRect name(seal.right() + 1 + labelSpacing, content.y(),
            qMax(0, content.right() - seal.right() - labelSpacing), m_keeperLine);
        painter->setPen(m_look.keeperColor);
        drawTextLine(painter, name, m_look.keeperFont, index.data(Qt::DisplayRole).toString());
        const QRect folder = drawDetail(folderArea(row, index));
        painter->setPen(m_look.folderColor);
        drawTextLine(painter, folder, m_look.folderFont, index.data(GroupListModel::FolderRole).toString());
    } else {
        const bool included = index.data(GroupListModel::IncludedRole).toBool();
        const QRect line = duplicateLine(row, index);
        if (ToggleListView::showsFocusRing(option)) {
            painter->setPen(QPen(m_look.focusColor, 1));
            painter->setBrush(Qt::NoBrush);
            // A one-pixel pen draws a rectangle one pixel taller than its size, so the height is
            // cut by one to keep the lower edge on the line's last pixel row.
            painter->drawRect(line.adjusted(-2, 0, 1, -1));
        }
        const bool keepShown = (option.state & QStyle::State_MouseOver) || ToggleListView::showsFocusRing(option);
        QRect path = pathArea(row, index);
        const QRect keep = keepShown ? actionArea(row, index) : QRect();
        // The path is shortened before drawDetail runs, so the detail ends up left of the button
        // and not under it. A button starting at 240 ends the path at 233, leaving 6 free pixels.
        if (!keep.isEmpty())
            path.setRight(qMax(path.left(), keep.left() - rowSpacing - 1));
        // Set after the focus outline, which therefore stays at full strength, and in force for
        // the check box, trash symbol, detail and path.
        painter->setOpacity(included ? 1.0 : excludedOpacity);
        drawCentred(painter, checkBoxArea(row, index), included ? m_look.checkOn : m_look.checkOff);
        const QPixmap& trash = included ? m_look.trashOn : m_look.trashOff;
        const QRect trashBox(line.x() + checkWidth + rowSpacing, line.y(), pixmapWidth(trash), line.height());
        drawCentred(painter, trashBox, trash);
        path = drawDetail(path);
        painter->setPen(m_look.pathColor);
        drawTextLine(painter, path, m_look.pathFont, index.data(GroupListModel::PathRole).toString());
        if (!keep.isEmpty())
            paintKeepButton(painter, keep);
    }
    painter->restore();
}

void GroupRowDelegate::paintKeepButton(QPainter* painter, const QRect& box) const
{
    // An outlined capsule like the ghost buttons, at full strength also on an excluded line.
    painter->save();
    // setOpacity replaces the value paint has set instead of multiplying with it, and the restore
    // at the end brings that value back.
    painter->setOpacity(1.0);
    painter->setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards puts the centre of the one-pixel outline on pixel centres, so it fills
    // whole pixels and stays inside the box.
    const QRectF outline = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->setPen(QPen(m_look.keepOutline, 1.0));
    painter->setBrush(m_look.keepFill);
    painter->drawRoundedRect(outline, outline.height() / 2.0, outline.height() / 2.0);
    painter->setPen(m_look.keepColor);
    drawTextLine(painter, box.adjusted(keepPadding, 0, -keepPadding, 0), m_look.keepFont, m_look.keepLabel);
    painter->restore();
}
