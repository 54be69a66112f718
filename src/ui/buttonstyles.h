#pragma once

#include <QColor>

// The filled capsule of a primary action.
struct PillButtonStyle {
    QColor fill;
    QColor textColor;
};

// The outlined capsule of a secondary action.
struct GhostButtonStyle { };
