#pragma once

#include "ui/pages/grouprowdelegate.h"
#include "ui/pages/planrowdelegate.h"

// The look of the plan rows: the target in the given colour, followed by suffix.
PlanRowLook planRowLook(const QColor& targetColor, const QString& suffix, qreal devicePixelRatio);

// The look of the duplicate group cards.
GroupRowLook groupRowLook(qreal devicePixelRatio);
