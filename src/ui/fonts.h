#pragma once

#include <QFont>

// The system fonts the interface is set in. Sizes are device-independent pixels.
namespace Fonts {

enum class Design { standard, serif, monospaced };

// The system font of the given design at the given size and weight.
QFont system(int size, QFont::Weight weight = QFont::Normal, Design design = Design::standard);

// The same font in italics.
QFont italic(QFont font);

// The same font with extra space between letters, in pixels.
QFont spaced(QFont font, qreal spacing);

} // namespace Fonts
