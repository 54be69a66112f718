#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The interface's symbol images, kept as SVG resources named after the symbol they stand for
// ("folder.fill", "chevron.right.2"), drawn in one colour chosen at run time.
namespace Icons {

// True when a symbol of that name exists.
bool exists(const QString& name);

// The symbol in the colour, size pixels square, for a screen of the given pixel ratio.
QPixmap tinted(const QString& name, const QColor& color, int size, qreal devicePixelRatio = 1.0);

// The symbol in the colour as an icon.
QIcon icon(const QString& name, const QColor& color, int size = 16);

} // namespace Icons
