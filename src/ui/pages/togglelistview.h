#pragma once

#include <QListView>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QStyledItemDelegate>

// A row delegate that tells which part of a row reacts to clicks and where its check box is. Over
// the check box the tooltip says what a click does; elsewhere it is the row's Qt::ToolTipRole.
class ToggleRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The part of the row's rectangle that toggles the row when clicked; empty when none does.
    virtual QRect toggleArea(const QRect& rowRect, const QModelIndex& index) const;
    // The rectangle of the row's check box; empty when the row has none.
    virtual QRect checkBoxArea(const QRect& rowRect, const QModelIndex& index) const;
    // The check box's tooltip for the row.
    virtual QString checkBoxToolTip(const QModelIndex& index) const;
    // The rectangle of the button that does the row's action rather than toggling it; empty when
    // the row has none.
    virtual QRect actionArea(const QRect& rowRect, const QModelIndex& index) const;

    // Rows are toggled by the list, never through the model's check state.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

protected:
    // The check box's tooltip for a row that is included or not: what a click does.
    static QString toggleToolTip(bool included);
    // A pixmap's size in layout pixels, whatever its device pixel ratio.
    static int pixmapWidth(const QPixmap& pixmap);
    static int pixmapHeight(const QPixmap& pixmap);
    // Draws the pixmap at its own size in the middle of the box.
    static void drawCentred(QPainter* painter, const QRect& box, const QPixmap& pixmap);
    // Draws one line of text in the font, shortened in the middle to the box's width, its line
    // (ascent and descent) centred in the box's height.
    static void drawTextLine(QPainter* painter, const QRect& box, const QFont& font, const QString& text);
};

// A list whose rows are switched on and off: one click anywhere in a row's toggle area, or Space
// on the current row, asks for one toggle of that row. A click on a row's action button asks for
// that row's action instead. A right click, the menu key or Shift+F10 asks for a row's menu. It is
// exactly as tall as its rows, up to its maximum height, and scrolls beyond that.
class ToggleListView : public QListView {
    Q_OBJECT
public:
    explicit ToggleListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    // Fills the area behind the rows with a rounded rectangle of the colour.
    void setBackdrop(const QColor& color, qreal radius);

    // True when the current row should show the focus outline: the list has focus and the user
    // reached it or moved in it with the keyboard.
    bool showsFocusRing() const { return m_keyboardFocus && hasFocus(); }
    // True when the row is the current one and shows the focus outline.
    static bool showsFocusRing(const QStyleOptionViewItem& option);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user asked to include or exclude the row.
    void toggleRequested(int row);
    // The user clicked the row's action button.
    void actionRequested(int row);
    // The user asked for the row's menu, to be shown at globalPos.
    void menuRequested(int row, const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool inToggleArea(const QModelIndex& index, const QPoint& pos) const;
    bool inActionArea(const QModelIndex& index, const QPoint& pos) const;
    // Asks for the current row's menu, below the row's start.
    bool requestMenuForCurrent();
    bool hasToggleArea(const QModelIndex& index) const;
    int contentHeight(int limit) const;

    QPersistentModelIndex m_pressed;
    bool m_keyboardFocus = false;
    QColor m_backdrop = Qt::transparent;
    qreal m_radius = 0;
};
