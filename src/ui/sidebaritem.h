#pragma once

#include "ui/feature.h"

#include "ui/focusringbutton.h"

// One tool in the sidebar: its icon and, while the sidebar is expanded, its title, on a rounded
// rectangle that shows the accent gradient when selected and a highlight while hovered.
class SidebarItem : public FocusRingButton {
    Q_OBJECT

public:
    SidebarItem(Feature feature, QWidget* parent = nullptr);

    Feature feature() const { return m_feature; }

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    // How much of the title shows: 1 expanded, 0 collapsed, between while the sidebar animates.
    qreal titleOpacity() const { return m_titleOpacity; }
    void setTitleOpacity(qreal opacity);

    bool isHovering() const { return m_hovering; }

    // The colour of the icon and the title now.
    QColor foreground() const;

    QSize sizeHint() const override;
    // The width the item needs to show its whole title.
    int titledWidth() const;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool hitButton(const QPoint& position) const override;
    void nextCheckState() override;

private:
    Feature m_feature;
    bool m_selected = false;
    bool m_hovering = false;
    qreal m_titleOpacity = 1.0;
};
