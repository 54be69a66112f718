#pragma once

#include "ui/focusringbutton.h"

// The sidebar's footer button: double chevrons pointing the way the sidebar will go and, while
// expanded, the word "Collapse".
class CollapseButton : public FocusRingButton {
    Q_OBJECT

public:
    explicit CollapseButton(QWidget* parent = nullptr);

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);

    // How much of the word shows, following the sidebar's animation.
    void setTitleOpacity(qreal opacity);

    // The symbol shown now.
    QString symbolName() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_expanded = true;
    qreal m_titleOpacity = 1.0;
};
