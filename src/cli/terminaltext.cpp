/*
 * Measures, cuts and pads text by the terminal cells it fills instead of by its string length. All
 * three operations rest on one per-character width, taken from ICU's Unicode data, and work on
 * whole code points, so a surrogate pair is never split.
 */
#include "cli/terminaltext.h"

#include <QList>
#include <QStringView>
#include <unicode/uchar.h>

namespace {

int cellsOf(uint character)
{
    const auto type = static_cast<UCharCategory>(u_charType(static_cast<UChar32>(character)));
    if (type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_FORMAT_CHAR || type == U_CONTROL_CHAR)
        return 0;
    const int width = u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

} // namespace

qsizetype terminalCells(const QString& text)
{
    qsizetype cells = 0;
    for (const uint character : QStringView(text).toUcs4())
        cells += cellsOf(character);
    return cells;
}

QString elideToCells(const QString& text, qsizetype cells)
{
    if (terminalCells(text) <= cells)
        return text;
    QString kept;
    qsizetype used = 0;
    for (const uint character : QStringView(text).toUcs4()) {
        const int width = cellsOf(character);
        // One cell is kept for the "…". Cutting 日本語 to 4 cells keeps only 日, since a second wide
        // character would need 4 of the 3 cells left, and the result is 3 cells wide.
        if (used + width > cells - 1)
            break;
        const char32_t codePoint = character;
        kept += QString::fromUcs4(&codePoint, 1);
        used += width;
    }
    return kept + u'…';
}

QString padToCells(const QString& text, qsizetype cells, bool alignRight)
{
    const qsizetype missing = cells - terminalCells(text);
    if (missing <= 0)
        return text;
    const QString spaces(missing, QLatin1Char(' '));
    return alignRight ? spaces + text : text + spaces;
}
