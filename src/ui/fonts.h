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

// The height of one line of text in the font: its ascent and descent, and deep enough for the
// glyphs that reach below the descent (the underscore of some monospaced fonts does).
int lineHeight(const QFont& font);

} // namespace Fonts
