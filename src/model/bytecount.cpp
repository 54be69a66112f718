#include "model/bytecount.h"

#include <array>
#include <cmath>

namespace {

struct Unit {
    const char* name;
    int decimals;
};

// The number with at most the given decimals, trailing zeros and a bare point dropped.
QString trimmedNumber(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

} // namespace

QString formattedByteCount(qint64 bytes)
{
    if (bytes == 0)
        return QStringLiteral("Zero KB");
    if (bytes == 1)
        return QStringLiteral("1 byte");
    if (bytes < 1000)
        return QString::number(bytes) + QStringLiteral(" bytes");

    static constexpr std::array<Unit, 6> units { { { "KB", 0 }, { "MB", 1 }, { "GB", 2 }, { "TB", 2 }, { "PB", 2 },
        { "EB", 2 } } };
    double value = double(bytes) / 1000.0;
    for (std::size_t index = 0; index < units.size(); ++index) {
        const Unit& unit = units[index];
        const double scale = std::pow(10.0, unit.decimals);
        const double rounded = std::round(value * scale) / scale;
        // A value that rounds up to 1,000 is written in the next unit ("1 MB", not "1000 KB").
        if (rounded < 1000.0 || index + 1 == units.size())
            return trimmedNumber(rounded, unit.decimals) + u' ' + QLatin1StringView(unit.name);
        value /= 1000.0;
    }
    return {};
}
