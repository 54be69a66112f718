#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QPalette>

class QWidget;

// The interface colours and gradients. Every colour is created once, on first use, and shared.
namespace Palette {

const QColor& backgroundDeep();
const QColor& background();
const QColor& surface();
const QColor& surfaceHighlight();
const QColor& textOnAccent();
const QColor& accentSoft();
const QColor& accent();
const QColor& danger();
const QColor& gold();
const QColor& textPrimary();
const QColor& textSecondary();
const QColor& textMuted();
const QColor& success();
// The failure colour, the same value as danger.
const QColor& error();
// The warning colour, the same value as gold.
const QColor& warning();

// Leading to trailing edge through textOnAccent, accentSoft, accent and danger; in object
// coordinates (0 to 1 across whatever it fills).
const QLinearGradient& brandGradient();
// Top-leading to bottom-trailing corner, accent to danger; in object coordinates.
const QLinearGradient& accentGradient();

// The gradient stretched over the given rectangle in logical coordinates.
QLinearGradient spanning(const QLinearGradient& gradient, const QRectF& rect);

// The colour with its alpha multiplied by the given opacity (0 to 1).
QColor withOpacity(const QColor& color, qreal opacity);

// The dark application palette every widget is drawn with.
QPalette applicationPalette();

// Fills the widget's background with the colour, behind everything it draws.
void fillBackground(QWidget* widget, const QColor& color);

} // namespace Palette
