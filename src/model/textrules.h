#pragma once

#include <QString>

// Text helpers shared by the readers and engines. Lengths and cuts count user-perceived
// characters (grapheme clusters).
namespace TextRules {

// Unicode space separators (Zs) and the tab.
bool isWhitespace(char32_t c);
// isWhitespace plus U+000A to U+000D, U+0085 and the line and paragraph separators.
bool isWhitespaceOrNewline(char32_t c);

// The text without whitespace at either end.
QString trimmedWhitespace(const QString& text);
// The text without whitespace or newlines at either end.
QString trimmedWhitespaceAndNewlines(const QString& text);

// The number of grapheme clusters in the text.
qsizetype graphemeCount(const QString& text);
// The first n grapheme clusters of the text (all of it when it is shorter).
QString graphemePrefix(const QString& text, qsizetype n);

// The longest prefix of whole grapheme clusters whose clusters' weights add up to at most budget.
QString graphemePrefixWithin(const QString& text, qsizetype budget, qsizetype (*weight)(QStringView cluster));

// The canonical composition (NFC) of the text.
QString nfc(const QString& text);

// Case- and diacritic-insensitive folding under the user's locale.
QString folded(const QString& text);

} // namespace TextRules
