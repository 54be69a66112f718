#pragma once

#include "ui/pages/togglelistview.h"

#include <QColor>
#include <QFont>
#include <QPixmap>

// Colours, font and symbols of a plan row.
struct PlanRowLook {
    QFont font; // every text of a row
    QColor stripe; // background of the rows at even positions
    QColor nameColor; // the current file name
    QColor targetColor; // the new name or the target folder
    QColor focusColor; // outline of the current row while the list has keyboard focus
    QPixmap checkOn, checkOff; // the check box of an included and of an excluded plan
    QPixmap arrow; // between the two names
    QString targetSuffix; // shown after every target ("/" after a folder), before a final name
};

// Paints one plan: check box, current name, arrow, target; the whole row toggles the plan.
class PlanRowDelegate : public ToggleRowDelegate {
    Q_OBJECT
public:
    explicit PlanRowDelegate(PlanRowLook look, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QRect checkBoxArea(const QRect& rowRect, const QModelIndex& index) const override;
    QString checkBoxToolTip(const QModelIndex& index) const override;

    // The text drawn after the arrow: the target, its suffix, and the final name when there is one.
    QString targetText(const QModelIndex& index) const;

    // The rectangles of the current name and of the target inside a row.
    QRect nameArea(const QRect& rowRect) const;
    QRect targetArea(const QRect& rowRect) const;

private:
    PlanRowLook m_look;
    int m_rowHeight;
};
