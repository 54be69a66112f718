#include "ui/pages/togglelistview.h"

#include "ui/fonts.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QToolTip>

QRect ToggleRowDelegate::toggleArea(const QRect& rowRect, const QModelIndex&) const
{
    return rowRect;
}

QRect ToggleRowDelegate::checkBoxArea(const QRect&, const QModelIndex&) const
{
    return {};
}

QRect ToggleRowDelegate::actionArea(const QRect&, const QModelIndex&) const
{
    return {};
}

int ToggleRowDelegate::pixmapWidth(const QPixmap& pixmap)
{
    return qRound(pixmap.width() / pixmap.devicePixelRatio());
}

int ToggleRowDelegate::pixmapHeight(const QPixmap& pixmap)
{
    return qRound(pixmap.height() / pixmap.devicePixelRatio());
}

void ToggleRowDelegate::drawCentred(QPainter* painter, const QRect& box, const QPixmap& pixmap)
{
    const QSize size(pixmapWidth(pixmap), pixmapHeight(pixmap));
    painter->drawPixmap(
        QRect(QPoint(box.x() + (box.width() - size.width()) / 2, box.y() + (box.height() - size.height()) / 2), size),
        pixmap);
}

void ToggleRowDelegate::drawTextLine(QPainter* painter, const QRect& box, const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    // The baseline is placed by hand: centring the font's height instead can push the glyphs that
    // reach below the descent out of a box that is just one line tall.
    const int top = box.y() + (box.height() - Fonts::lineHeight(font)) / 2;
    painter->setFont(font);
    painter->drawText(QPoint(box.x(), top + metrics.ascent()), metrics.elidedText(text, Qt::ElideMiddle, box.width()));
}

bool ToggleRowDelegate::editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex&)
{
    return false;
}

QString ToggleRowDelegate::checkBoxToolTip(const QModelIndex&) const
{
    return {};
}

QString ToggleRowDelegate::toggleToolTip(bool included)
{
    return included ? tr("Exclude this item") : tr("Include this item");
}

bool ToggleRowDelegate::helpEvent(
    QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() == QEvent::ToolTip && index.isValid()) {
        const QRect box = checkBoxArea(option.rect, index);
        const QString tip = checkBoxToolTip(index);
        if (box.contains(event->pos()) && !tip.isEmpty()) {
            QToolTip::showText(event->globalPos(), tip, view, box);
            return true;
        }
        // Elsewhere on the row: the full path, which the row may show shortened.
        const QString path = index.data(Qt::ToolTipRole).toString();
        if (!path.isEmpty())
            QToolTip::showText(event->globalPos(), path, view, option.rect);
        else
            QToolTip::hideText();
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

ToggleListView::ToggleListView(QWidget* parent)
    : QListView(parent)
{
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover); // rows show their action button under the pointer
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    QPalette clear = palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    setPalette(clear);
}

void ToggleListView::setBackdrop(const QColor& color, qreal radius)
{
    m_backdrop = color;
    m_radius = radius;
    viewport()->update();
}

void ToggleListView::paintEvent(QPaintEvent* event)
{
    if (m_backdrop.alpha() > 0) {
        QPainter painter(viewport());
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(viewport()->rect()), m_radius, m_radius);
        painter.fillPath(shape, m_backdrop);
    }
    QListView::paintEvent(event);
}

void ToggleListView::setModel(QAbstractItemModel* model)
{
    QListView::setModel(model);
    if (model) {
        connect(model, &QAbstractItemModel::modelReset, this, &QWidget::updateGeometry);
        connect(model, &QAbstractItemModel::rowsInserted, this, &QWidget::updateGeometry);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &QWidget::updateGeometry);
    }
    updateGeometry();
}

int ToggleListView::contentHeight(int limit) const
{
    if (!model())
        return 0;
    const int rows = model()->rowCount(rootIndex());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int height = 0;
    if (uniformItemSizes() && rows > 0) {
        const int one = itemDelegate()->sizeHint(option, model()->index(0, 0, rootIndex())).height();
        return qMin<qint64>(qint64(one) * rows, limit);
    }
    for (int row = 0; row < rows && height < limit; ++row)
        height += itemDelegate()->sizeHint(option, model()->index(row, 0, rootIndex())).height();
    return qMin(height, limit);
}

QSize ToggleListView::sizeHint() const
{
    const int frame = 2 * frameWidth();
    const int limit = maximumHeight() - frame;
    return { QListView::sizeHint().width(), contentHeight(limit) + frame };
}

QSize ToggleListView::minimumSizeHint() const
{
    return { 0, sizeHint().height() };
}

bool ToggleListView::inToggleArea(const QModelIndex& index, const QPoint& pos) const
{
    if (!index.isValid())
        return false;
    const QRect rect = visualRect(index);
    if (auto* rows = qobject_cast<ToggleRowDelegate*>(itemDelegateForIndex(index)))
        return rows->toggleArea(rect, index).contains(pos);
    return rect.contains(pos);
}

bool ToggleListView::inActionArea(const QModelIndex& index, const QPoint& pos) const
{
    if (!index.isValid())
        return false;
    auto* rows = qobject_cast<ToggleRowDelegate*>(itemDelegateForIndex(index));
    return rows && rows->actionArea(visualRect(index), index).contains(pos);
}

bool ToggleListView::hasToggleArea(const QModelIndex& index) const
{
    if (auto* rows = qobject_cast<ToggleRowDelegate*>(itemDelegateForIndex(index)))
        return !rows->toggleArea(visualRect(index), index).isEmpty();
    return true;
}

bool ToggleListView::showsFocusRing(const QStyleOptionViewItem& option)
{
    const auto* list = qobject_cast<const ToggleListView*>(option.widget);
    return (option.state & QStyle::State_HasFocus) && list && list->showsFocusRing();
}

void ToggleListView::focusInEvent(QFocusEvent* event)
{
    // Focus given back by a dialog or a row's menu keeps what the list knew of the keyboard.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        m_keyboardFocus = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    QListView::focusInEvent(event);
}

void ToggleListView::mousePressEvent(QMouseEvent* event)
{
    m_keyboardFocus = false;
    const QModelIndex index = indexAt(event->position().toPoint());
    m_pressed = event->button() == Qt::LeftButton ? QPersistentModelIndex(index) : QPersistentModelIndex();
    if (index.isValid())
        setCurrentIndex(index);
    QListView::mousePressEvent(event);
}

void ToggleListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second click of a double click is one more click on the row.
    const QModelIndex index = indexAt(event->position().toPoint());
    m_pressed = event->button() == Qt::LeftButton ? QPersistentModelIndex(index) : QPersistentModelIndex();
    event->accept();
}

void ToggleListView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    const bool clicked = event->button() == Qt::LeftButton && m_pressed.isValid() && index == m_pressed;
    const bool acts = clicked && inActionArea(index, pos);
    const bool toggles = clicked && !acts && inToggleArea(index, pos);
    m_pressed = QPersistentModelIndex();
    QListView::mouseReleaseEvent(event);
    if (acts)
        emit actionRequested(index.row());
    else if (toggles)
        emit toggleRequested(index.row());
}

bool ToggleListView::requestMenuForCurrent()
{
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return false;
    scrollTo(index);
    const QRect rect = visualRect(index);
    emit menuRequested(index.row(), viewport()->mapToGlobal(QPoint(rect.x() + rect.width() / 4, rect.bottom())));
    return true;
}

void ToggleListView::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() != QContextMenuEvent::Mouse) {
        if (requestMenuForCurrent())
            event->accept();
        else
            event->ignore();
        return;
    }
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        event->ignore();
        return;
    }
    setCurrentIndex(index);
    emit menuRequested(index.row(), event->globalPos());
    event->accept();
}

void ToggleListView::keyPressEvent(QKeyEvent* event)
{
    m_keyboardFocus = true;
    // The menu key and Shift+F10 open the current row's menu; no platform plugin turns Shift+F10
    // into a context menu event, and offscreen ones neither key.
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    if ((menuKey || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier))
        && requestMenuForCurrent()) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        const QModelIndex index = currentIndex();
        if (index.isValid() && hasToggleArea(index)) {
            emit toggleRequested(index.row());
            event->accept();
            return;
        }
        event->ignore();
        return;
    }
    QListView::keyPressEvent(event);
}
