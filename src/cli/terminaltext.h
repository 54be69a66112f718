#pragma once

#include <QString>

// How many cells of a terminal a text takes: two for each wide or fullwidth character (Chinese,
// Japanese, Korean), none for combining marks and other characters of no width, one for the rest.
qsizetype terminalCells(const QString& text);

// The text cut to the given number of cells, its end replaced by "…" when it is wider.
QString elideToCells(const QString& text, qsizetype cells);

// The text padded with spaces to the given number of cells, after it or, aligned right, before it.
// A text already as wide or wider comes back unchanged.
QString padToCells(const QString& text, qsizetype cells, bool alignRight = false);
