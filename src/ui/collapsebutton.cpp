#include "ui/collapsebutton.h"

CollapseButton::CollapseButton(QWidget* parent)
    : FooterButton(QStringLiteral("chevron.left.2"), tr("Collapse"), parent)
{
    setExpanded(true);
}

void CollapseButton::setExpanded(bool expanded)
{
    m_expanded = expanded;
    setSymbolName(expanded ? QStringLiteral("chevron.left.2") : QStringLiteral("chevron.right.2"));
    // Named, for screen readers too, for what a press will do.
    setToolTip(expanded ? tr("Collapse menu") : tr("Expand menu"));
    setAccessibleName(toolTip());
    setShowsTitle(expanded);
}
