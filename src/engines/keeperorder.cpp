/*
 * Builds sort keys up front so that comparisons only read stored values; quality decides first,
 * and the path breaks ties.
 */
#include "engines/keeperorder.h"

#include "model/textrules.h"

#include <algorithm>
#include <tuple>

namespace KeeperOrder {

PathKey pathKey(const QString& path)
{
    // Code points, since UTF-16 order would put surrogate pairs (U+10000 and up) before U+E000 to
    // U+FFFF.
    return { TextRules::graphemeCount(path), TextRules::nfc(path).toUcs4() };
}

bool pathKeyLess(const PathKey& a, const PathKey& b)
{
    if (a.length != b.length)
        return a.length < b.length;
    return std::lexicographical_compare(
        a.codePoints.cbegin(), a.codePoints.cend(), b.codePoints.cbegin(), b.codePoints.cend());
}

QualityKey qualityKey(const QString& path, const AudioProperties& properties)
{
    return { properties, pathKey(path) };
}

bool qualityKeyLess(const QualityKey& a, const QualityKey& b)
{
    // The better value of each measure first, hence b's on the left.
    const auto measures = [](const AudioProperties& p) {
        // The first difference decides: among lossless copies, bit depth 24 at 44100 beats 16 at
        // 96000.
        return std::tuple(p.lossless, p.bitDepth, p.sampleRate, p.bitrate, p.tagScore);
    };
    const auto better = measures(a.properties);
    const auto worse = measures(b.properties);
    if (better != worse)
        return worse < better;
    return pathKeyLess(a.path, b.path);
}

} // namespace KeeperOrder
