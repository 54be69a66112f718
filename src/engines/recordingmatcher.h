#pragma once

#include "model/stoptoken.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

// Finds files that hold the same recording in any encoding by their acoustic fingerprints, and
// forms groups around the copy that stays. Holds no state.
namespace RecordingMatcher {

// The fingerprint item that Chromaprint's default algorithm gives for digital silence.
inline constexpr quint32 silenceItem = 627964279;
// Fingerprint items per second of audio (an item every 4096/3 samples at 11025 Hz).
inline constexpr double itemsPerSecond = 11025.0 / (4096.0 / 3.0);

// What grouping knows of one file.
struct Recording {
    std::vector<quint32> fingerprint; // the raw items
    double durationSeconds = 0; // the length of the whole stream
    int peak = 32767; // the largest decoded sample value, 0 to 32768
};

// How two fingerprints compare at their best alignment.
struct Comparison {
    double similarity = 0; // 0 (unrelated) to 1 (identical items)
    double bitErrorRate = 1; // the share of differing bits over the overlap
    int offset = 0; // items of b that come before the aligned start of a (negative: of a)
    int overlap = 0; // aligned pairs of items of which neither encodes silence
};

// Compares two raw fingerprints: the offset that most items' top bits agree on, then the bits
// that differ over the aligned items, the items that encode silence left out. Offsets beyond
// maxOffset items either way are not considered.
inline constexpr int defaultMaxOffset = 80;
Comparison compare(const std::vector<quint32>& a, const std::vector<quint32>& b, int maxOffset = defaultMaxOffset);

// Why a file takes no part in grouping.
enum class Exclusion {
    None,
    TooShort, // shorter than ten seconds
    Silent, // silent or nearly silent
    TooLittleAudio, // the fingerprint covers too little sound to judge
};

// Whether a file can be grouped at all, and why not.
Exclusion exclusionOf(const Recording& recording);

// The per-item note for a file left out of grouping; empty for Exclusion::None.
QString noteFor(Exclusion exclusion);

// True when the files' lengths are close enough for them to be one recording.
bool durationsClose(double a, double b);

// The similarity from which two fingerprints count as one recording. Chosen on the recordings
// that scripts/make-recordings.sh writes (bench_fingerprint prints both figures): copies of one
// recording in every format and bitrate scored 0.86 or more, the closest decoys (another mix,
// a pitched or slower take, another piece) 0.55 or less. The bar sits between the two, nearer
// the decoys, because real encoders at low bitrates lose more than the generated set shows.
inline constexpr double matchThreshold = 0.75;

// One copy of a group and how similar it is to the group's keeper.
struct Copy {
    int index = 0; // into the list of recordings
    double similarity = 0;
    friend bool operator==(const Copy&, const Copy&) = default;
};

// The files that hold one recording: the copy that stays and the others.
struct Group {
    int keeper = 0;
    QList<Copy> copies; // never empty; in keeper order
    friend bool operator==(const Group&, const Group&) = default;
};

// True when the recording at a should stay rather than the one at b.
using KeeperOrder = std::function<bool(int a, int b)>;

// The groups and, parallel to the input, why each file left out of grouping was left out.
struct Grouping {
    QList<Group> groups;
    QList<Exclusion> exclusions;
};

// The pairs of files (first < second by index) that are close in length and share enough
// fingerprint items to be worth comparing in full.
QList<std::pair<int, int>> candidatePairs(const QList<Recording>& recordings, const StopToken& stop = {});

// Groups the recordings: each file, best first by keeper, becomes the keeper of the files not yet
// grouped that match it, so that a file joins a group only by matching its keeper. Files close
// in length are reached through an index, never by comparing all pairs. Once stop is raised,
// the result is empty.
Grouping group(const QList<Recording>& recordings, const KeeperOrder& keeperFirst, const StopToken& stop = {});

} // namespace RecordingMatcher
