#include "model/bytecount.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <cmath>

namespace {

struct Unit {
    const char* text; // the count with its unit, %1 for the number
    int decimals;
};

// The number in the user's locale with at most the given decimals, trailing zeros and a bare
// decimal separator dropped.
QString trimmedNumber(double value, int decimals)
{
    const QLocale locale;
    QString text = locale.toString(value, 'f', decimals);
    const QString point = locale.decimalPoint();
    if (decimals > 0 && text.contains(point)) {
        const QString zero = locale.zeroDigit();
        while (text.endsWith(zero))
            text.chop(zero.size());
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

} // namespace

QString formattedByteCount(qint64 bytes)
{
    if (bytes == 0)
        return QCoreApplication::translate("ByteCount", "Zero KB");
    if (bytes < 1000)
        return QCoreApplication::translate("ByteCount", "%Ln byte(s)", nullptr, int(bytes));

    static constexpr std::array<Unit, 6> units { {
        { QT_TRANSLATE_NOOP("ByteCount", "%1 KB"), 0 },
        { QT_TRANSLATE_NOOP("ByteCount", "%1 MB"), 1 },
        { QT_TRANSLATE_NOOP("ByteCount", "%1 GB"), 2 },
        { QT_TRANSLATE_NOOP("ByteCount", "%1 TB"), 2 },
        { QT_TRANSLATE_NOOP("ByteCount", "%1 PB"), 2 },
        { QT_TRANSLATE_NOOP("ByteCount", "%1 EB"), 2 },
    } };
    double value = double(bytes) / 1000.0;
    for (std::size_t index = 0; index < units.size(); ++index) {
        const Unit& unit = units[index];
        const double scale = std::pow(10.0, unit.decimals);
        const double rounded = std::round(value * scale) / scale;
        // A value that rounds up to 1,000 is written in the next unit ("1 MB", not "1000 KB").
        if (rounded < 1000.0 || index + 1 == units.size())
            return QCoreApplication::translate("ByteCount", unit.text).arg(trimmedNumber(rounded, unit.decimals));
        value /= 1000.0;
    }
    return {};
}
