#include "ui/collapsebutton.h"

CollapseButton::CollapseButton(QWidget* parent)
    : FooterButton(QStringLiteral("chevron.left.2"), QStringLiteral("Collapse"), parent)
{
    setExpanded(true);
}

void CollapseButton::setExpanded(bool expanded)
{
    m_expanded = expanded;
    setSymbolName(expanded ? QStringLiteral("chevron.left.2") : QStringLiteral("chevron.right.2"));
    // Named, for screen readers too, for what a press will do.
    setToolTip(expanded ? QStringLiteral("Collapse menu") : QStringLiteral("Expand menu"));
    setAccessibleName(toolTip());
    setShowsTitle(expanded);
}
