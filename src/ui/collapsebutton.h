#pragma once

#include "ui/footerbutton.h"

// The sidebar's footer button that folds it: double chevrons pointing the way the sidebar will go
// and, while expanded, the word "Collapse".
class CollapseButton : public FooterButton {
    Q_OBJECT

public:
    explicit CollapseButton(QWidget* parent = nullptr);

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);

private:
    bool m_expanded = true;
};
