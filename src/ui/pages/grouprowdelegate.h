#pragma once

#include "ui/pages/togglelistview.h"

#include <QColor>
#include <QFont>
#include <QPixmap>

// Colours, fonts and symbols of the duplicate group cards.
struct GroupRowLook {
    QFont keeperFont; // the kept copy's file name
    QFont folderFont; // the kept copy's folder
    QFont pathFont; // the path of an extra copy
    QColor card; // the card behind each group
    QColor keeperColor;
    QColor folderColor;
    QColor pathColor;
    QColor focusColor; // outline of the current line while the list has keyboard focus
    QPixmap seal; // before the kept copy's name
    QPixmap checkOn, checkOff; // the check box of an included and of an excluded copy
    QPixmap trashOn, trashOff; // the trash symbol of an included and of an excluded copy
    QString keepLabel; // the button that makes an extra copy the kept one
    QFont keepFont;
    QColor keepColor; // its text
    QColor keepOutline;
    QColor keepFill;
};

// Paints the lines of the group list so that each group appears as one rounded card: the kept
// copy and its folder, then one line per extra copy, which toggles that copy when clicked. A copy's
// line under the pointer or with the keyboard focus shows a button that keeps that copy instead.
class GroupRowDelegate : public ToggleRowDelegate {
    Q_OBJECT
public:
    explicit GroupRowDelegate(GroupRowLook look, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QRect toggleArea(const QRect& rowRect, const QModelIndex& index) const override;
    QRect checkBoxArea(const QRect& rowRect, const QModelIndex& index) const override;
    QString checkBoxToolTip(const QModelIndex& index) const override;
    // The keep button of an extra copy's line; empty for a heading line.
    QRect actionArea(const QRect& rowRect, const QModelIndex& index) const override;

    // The rectangle of an extra copy's path inside its line.
    QRect pathArea(const QRect& rowRect, const QModelIndex& index) const;
    // The rectangle of the kept copy's folder inside a heading line.
    QRect folderArea(const QRect& rowRect, const QModelIndex& index) const;
    // The text of the keep button.
    QString keepLabel() const { return m_look.keepLabel; }

private:
    QRect duplicateLine(const QRect& rowRect, const QModelIndex& index) const;
    void paintKeepButton(QPainter* painter, const QRect& box) const;
    int trailing(const QModelIndex& index) const;

    GroupRowLook m_look;
    int m_keeperLine, m_folderLine, m_duplicateLine;
};
