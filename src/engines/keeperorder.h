#pragma once

#include "tags/audioproperties.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// The order in which the copies of one content are offered to stay: the first copy is kept.
namespace KeeperOrder {

// A path's place in the path order, computed once per path: the path with fewer user-perceived
// characters first, then the smaller in code-point order of its canonical composition.
struct PathKey {
    qsizetype length = 0;
    QList<uint> codePoints;
};

PathKey pathKey(const QString& path);

// True when the path of a comes before the path of b.
bool pathKeyLess(const PathKey& a, const PathKey& b);

// A copy's place in the order by quality, for copies whose bytes differ.
struct QualityKey {
    AudioProperties properties;
    PathKey path;
};

QualityKey qualityKey(const QString& path, const AudioProperties& properties);

// True when a comes before b: lossless before lossy, then the higher bit depth, sample rate,
// bitrate and tag score, and between copies equal in all of these, the path order.
bool qualityKeyLess(const QualityKey& a, const QualityKey& b);

} // namespace KeeperOrder
