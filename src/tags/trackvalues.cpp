/*
 * Turns tag text into a year or a tempo, giving no value for text that does not fit. Both work on
 * the characters themselves, independent of the user's locale.
 */
#include "tags/trackvalues.h"

#include <QChar>
#include <QList>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace TrackValues {

std::optional<QString> extractYear(const QString& text)
{
    QList<char32_t> run;
    for (char32_t c : text.toUcs4()) {
        const auto category = QChar::category(c);
        const bool numeric = category == QChar::Number_DecimalDigit || category == QChar::Number_Letter
            || category == QChar::Number_Other;
        if (!numeric) {
            // Digits before a break do not count: "12/1999" drops "12" and gives "1999", while
            // "19991231" returns at its fourth digit.
            run.clear();
            continue;
        }
        run.append(c);
        if (run.size() == 4)
            return QString::fromUcs4(run.constData(), run.size());
    }
    return std::nullopt;
}

std::optional<qint64> tempo(const QString& text)
{
    // strtod_l with the C locale: a dot as separator whatever the user's locale is.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    const QByteArray bytes = text.toUtf8();
    if (bytes.isEmpty())
        return std::nullopt;
    const char first = bytes.front();
    // strtod accepts leading spaces, hexadecimal forms and "inf"/"nan"; a decimal number only.
    if (!(first == '+' || first == '-' || first == '.' || (first >= '0' && first <= '9')))
        return std::nullopt;
    for (char c : bytes) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E'))
            return std::nullopt;
    }
    char* end = nullptr;
    const double value = strtod_l(bytes.constData(), &end, cLocale);
    // The number must use up the whole text: "1.2.3" stops at the second dot and is refused, and
    // "1e999" overflows to infinity.
    if (end != bytes.constData() + bytes.size() || !std::isfinite(value))
        return std::nullopt;
    const double rounded = std::round(value); // halves away from zero
    // The limits lie just inside the 64-bit range of about 9.22e18, since converting a double
    // beyond it is undefined.
    if (rounded < -9.2e18 || rounded > 9.2e18)
        return std::nullopt;
    return qint64(rounded);
}

} // namespace TrackValues
