#include "engines/recordingmatcher.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <mutex>
#include <numeric>
#include <thread>

using namespace Qt::StringLiterals;

namespace RecordingMatcher {

namespace {

// Files shorter than this are never grouped.
constexpr double minimumSeconds = 10;
// Audio that never rises above this sample value (-60 dBFS) is nearly silent.
constexpr int quietPeak = 33;
// Fingerprints with fewer items of sound than this cover too little to judge (about five seconds).
constexpr int minimumSoundItems = 40;
// Two files can only be one recording when their lengths differ by at most this many seconds,
// or this share of the longer one.
constexpr double durationSlackSeconds = 4;
constexpr double durationSlackRatio = 0.025;

// The offset vote looks at the top bits of each item, which survive lossy encoding best.
constexpr int voteBits = 14;
// The candidate index buckets items by their top bits.
constexpr int indexBits = 20;
// A candidate pair shares at least this many bucketed items, and this share of the shorter.
constexpr int minimumSharedItems = 4;
constexpr double minimumSharedShare = 0.02;

int soundItems(const std::vector<quint32>& items)
{
    return int(std::count_if(items.begin(), items.end(), [](quint32 item) { return item != silenceItem; }));
}

// The differing bits and the counted pairs of a and b aligned so that a[i] meets b[i + offset].
std::pair<qint64, int> bitErrors(const std::vector<quint32>& a, const std::vector<quint32>& b, int offset)
{
    const int first = std::max(0, -offset);
    const int last = std::min(int(a.size()), int(b.size()) - offset);
    qint64 errors = 0;
    int counted = 0;
    for (int i = first; i < last; ++i) {
        const quint32 x = a[size_t(i)];
        const quint32 y = b[size_t(i + offset)];
        if (x == silenceItem || y == silenceItem)
            continue;
        errors += std::popcount(x ^ y);
        ++counted;
    }
    return { errors, counted };
}

// The sound items of a fingerprint as (top bits, position) pairs, sorted.
std::vector<quint64> voteKeys(const std::vector<quint32>& items)
{
    std::vector<quint64> keys;
    keys.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i] != silenceItem)
            keys.push_back((quint64(items[i] >> (32 - voteBits)) << 32) | quint64(i));
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

// A fingerprint with its vote keys and its count of sound items, made once for all its comparisons.
struct Prepared {
    const std::vector<quint32>* items = nullptr;
    std::vector<quint64> keys;
    int sound = 0;
};

Prepared prepared(const std::vector<quint32>& items)
{
    return { &items, voteKeys(items), soundItems(items) };
}

Comparison compareSorted(const Prepared& first, const Prepared& second, int maxOffset);

// Compares in one order of the two, so that a tie in the vote is settled the same way both ways round.
Comparison compareBoth(const Prepared& first, const Prepared& second, int maxOffset)
{
    if (*second.items < *first.items) {
        Comparison swapped = compareSorted(second, first, maxOffset);
        swapped.offset = -swapped.offset;
        return swapped;
    }
    return compareSorted(first, second, maxOffset);
}

Comparison compareSorted(const Prepared& first, const Prepared& second, int maxOffset)
{
    const std::vector<quint32>& a = *first.items;
    const std::vector<quint32>& b = *second.items;
    Comparison result;
    if (a.empty() || b.empty())
        return result;
    // Vote: every pair of items whose top bits agree votes for the offset that aligns them.
    const std::vector<quint64>& keysA = first.keys;
    const std::vector<quint64>& keysB = second.keys;
    std::vector<int> votes(size_t(2 * maxOffset + 1), 0);
    size_t i = 0;
    size_t j = 0;
    while (i < keysA.size() && j < keysB.size()) {
        const quint64 keyA = keysA[i] >> 32;
        const quint64 keyB = keysB[j] >> 32;
        if (keyA < keyB) {
            ++i;
            continue;
        }
        if (keyB < keyA) {
            ++j;
            continue;
        }
        size_t endA = i;
        while (endA < keysA.size() && keysA[endA] >> 32 == keyA)
            ++endA;
        size_t endB = j;
        while (endB < keysB.size() && keysB[endB] >> 32 == keyB)
            ++endB;
        for (size_t x = i; x < endA; ++x) {
            for (size_t y = j; y < endB; ++y) {
                const int offset = int(keysB[y] & 0xffffffffu) - int(keysA[x] & 0xffffffffu);
                if (offset >= -maxOffset && offset <= maxOffset)
                    ++votes[size_t(offset + maxOffset)];
            }
        }
        i = endA;
        j = endB;
    }
    // The best-voted offsets are measured in full; a tie or a near miss in the vote is settled
    // by the bits themselves. Offset 0 is always measured, for fingerprints too unlike to vote.
    std::vector<int> order(votes.size());
    std::iota(order.begin(), order.end(), 0);
    const size_t measured = std::min<size_t>(3, order.size());
    std::partial_sort(order.begin(), order.begin() + qsizetype(measured), order.end(), [&](int x, int y) {
        return votes[size_t(x)] > votes[size_t(y)] || (votes[size_t(x)] == votes[size_t(y)] && x < y);
    });
    std::vector<int> offsets { 0 };
    for (size_t k = 0; k < measured; ++k) {
        if (votes[size_t(order[k])] > 0)
            offsets.push_back(order[k] - maxOffset);
    }
    const double shorter = std::max(1, std::min(first.sound, second.sound));
    for (const int offset : offsets) {
        const auto [errors, counted] = bitErrors(a, b, offset);
        if (counted == 0)
            continue;
        const double rate = double(errors) / (32.0 * counted);
        // Unrelated items differ in about half their bits: a rate of one half scores 0. The
        // score shrinks with the share of the shorter fingerprint that the overlap covers.
        const double coverage = std::min(1.0, counted / shorter);
        const double similarity = std::clamp(1.0 - 2.0 * rate, 0.0, 1.0) * coverage;
        if (similarity > result.similarity || result.overlap == 0) {
            result.similarity = similarity;
            result.bitErrorRate = rate;
            result.offset = offset;
            result.overlap = counted;
        }
    }
    return result;
}

} // namespace

Comparison compare(const std::vector<quint32>& a, const std::vector<quint32>& b, int maxOffset)
{
    return compareBoth(prepared(a), prepared(b), maxOffset);
}

Exclusion exclusionOf(const Recording& recording)
{
    if (recording.durationSeconds < minimumSeconds)
        return Exclusion::TooShort;
    const int sound = soundItems(recording.fingerprint);
    if (recording.peak < quietPeak || (!recording.fingerprint.empty() && sound * 2 < int(recording.fingerprint.size())))
        return Exclusion::Silent;
    if (sound < minimumSoundItems)
        return Exclusion::TooLittleAudio;
    return Exclusion::None;
}

QString noteFor(Exclusion exclusion)
{
    switch (exclusion) {
    case Exclusion::None:
        return {};
    case Exclusion::TooShort:
        return QCoreApplication::translate("RecordingMatcher", "Not compared: shorter than 10 seconds");
    case Exclusion::Silent:
        return QCoreApplication::translate("RecordingMatcher", "Not compared: silent or nearly silent");
    case Exclusion::TooLittleAudio:
        return QCoreApplication::translate("RecordingMatcher", "Not compared: too little audio to judge");
    }
    return {};
}

bool durationsClose(double a, double b)
{
    const double longer = std::max(a, b);
    return std::abs(a - b) <= std::max(durationSlackSeconds, durationSlackRatio * longer);
}

namespace {

// The eligible recordings ordered by length, with an inverted index from bucketed item to the
// recordings (by rank in that order) that hold it.
struct Index {
    std::vector<int> byLength; // rank -> recording index
    std::vector<double> lengths; // rank -> duration
    std::vector<quint32> bucketStart; // bucket -> first entry in ranks; one more than buckets
    std::vector<quint32> ranks; // entries: ranks, rising within each bucket
    std::vector<std::vector<quint32>> buckets; // rank -> its distinct buckets

    // The last rank whose length is close enough to the recording at rank r.
    int lastClose(int r) const
    {
        const double length = lengths[size_t(r)];
        const auto end = std::partition_point(
            lengths.begin() + r, lengths.end(), [&](double other) { return durationsClose(length, other); });
        return int(end - lengths.begin()) - 1;
    }
};

Index buildIndex(const QList<Recording>& recordings, const std::vector<int>& eligible)
{
    Index index;
    index.byLength = eligible;
    std::stable_sort(index.byLength.begin(), index.byLength.end(),
        [&](int x, int y) { return recordings[x].durationSeconds < recordings[y].durationSeconds; });
    const size_t count = index.byLength.size();
    index.lengths.resize(count);
    index.buckets.resize(count);
    std::vector<quint32> sizes(size_t(1) << indexBits, 0);
    for (size_t r = 0; r < count; ++r) {
        const Recording& recording = recordings[index.byLength[r]];
        index.lengths[r] = recording.durationSeconds;
        std::vector<quint32>& mine = index.buckets[r];
        mine.reserve(recording.fingerprint.size());
        for (const quint32 item : recording.fingerprint) {
            if (item != silenceItem)
                mine.push_back(item >> (32 - indexBits));
        }
        std::sort(mine.begin(), mine.end());
        mine.erase(std::unique(mine.begin(), mine.end()), mine.end());
        for (const quint32 bucket : mine)
            ++sizes[bucket];
    }
    index.bucketStart.assign(sizes.size() + 1, 0);
    for (size_t b = 0; b < sizes.size(); ++b)
        index.bucketStart[b + 1] = index.bucketStart[b] + sizes[b];
    index.ranks.resize(index.bucketStart.back());
    std::vector<quint32> fill(index.bucketStart.begin(), index.bucketStart.end() - 1);
    for (size_t r = 0; r < count; ++r) {
        for (const quint32 bucket : index.buckets[r])
            index.ranks[fill[bucket]++] = quint32(r);
    }
    return index;
}

// For each rank, the ranks after it that the index makes candidates, through shared buckets.
template <typename Visit>
void visitCandidates(const Index& index, int r, std::vector<quint16>& shared, std::vector<int>& touched, Visit visit)
{
    const int last = index.lastClose(r);
    if (last <= r)
        return;
    touched.clear();
    for (const quint32 bucket : index.buckets[size_t(r)]) {
        const auto begin = index.ranks.begin() + index.bucketStart[bucket];
        const auto end = index.ranks.begin() + index.bucketStart[bucket + 1];
        for (auto it = std::upper_bound(begin, end, quint32(r)); it != end && int(*it) <= last; ++it) {
            if (shared[*it]++ == 0)
                touched.push_back(int(*it));
        }
    }
    const size_t mine = index.buckets[size_t(r)].size();
    for (const int other : touched) {
        const size_t shorter = std::min(mine, index.buckets[size_t(other)].size());
        const int needed = std::max(minimumSharedItems, int(std::ceil(minimumSharedShare * double(shorter))));
        if (shared[size_t(other)] >= needed)
            visit(other);
        shared[size_t(other)] = 0;
    }
}

std::vector<int> eligibleOf(const QList<Recording>& recordings, QList<Exclusion>& exclusions)
{
    std::vector<int> eligible;
    exclusions.reserve(recordings.size());
    for (int i = 0; i < recordings.size(); ++i) {
        exclusions.append(exclusionOf(recordings[i]));
        if (exclusions.back() == Exclusion::None)
            eligible.push_back(i);
    }
    return eligible;
}

struct Match {
    int first = 0; // recording indices
    int second = 0;
    double similarity = 0;
};

// Runs work(worker) on every core, the calling thread included, and waits for all of them.
template <typename Work> void onAllCores(int count, Work work)
{
    const int workers = std::clamp(QThread::idealThreadCount(), 1, std::max(1, count));
    std::vector<std::thread> threads;
    for (int w = 1; w < workers; ++w)
        threads.emplace_back(work);
    work();
    for (std::thread& thread : threads)
        thread.join();
}

} // namespace

QList<std::pair<int, int>> candidatePairs(const QList<Recording>& recordings, const StopToken& stop)
{
    QList<Exclusion> exclusions;
    const Index index = buildIndex(recordings, eligibleOf(recordings, exclusions));
    QList<std::pair<int, int>> pairs;
    std::vector<quint16> shared(index.byLength.size(), 0);
    std::vector<int> touched;
    for (int r = 0; r < int(index.byLength.size()) && !stop.stopRequested(); ++r) {
        visitCandidates(index, r, shared, touched, [&](int other) {
            const int x = index.byLength[size_t(r)];
            const int y = index.byLength[size_t(other)];
            pairs.append({ std::min(x, y), std::max(x, y) });
        });
    }
    std::sort(pairs.begin(), pairs.end());
    return stop.stopRequested() ? QList<std::pair<int, int>> {} : pairs;
}

Grouping group(const QList<Recording>& recordings, const KeeperOrder& keeperFirst, const StopToken& stop)
{
    Grouping result;
    const std::vector<int> eligible = eligibleOf(recordings, result.exclusions);
    const Index index = buildIndex(recordings, eligible);
    const int count = int(index.byLength.size());

    // Each fingerprint's vote keys are made once, on all cores, for all of its comparisons.
    std::vector<Prepared> ready(size_t(recordings.size()));
    std::atomic<int> nextPrepared = 0;
    onAllCores(count, [&] {
        for (int r = nextPrepared++; r < count && !stop.stopRequested(); r = nextPrepared++) {
            const int x = index.byLength[size_t(r)];
            ready[size_t(x)] = prepared(recordings[x].fingerprint);
        }
    });

    // Every candidate pair is compared once, on all cores; each worker keeps its own tallies.
    std::mutex matchesLock;
    std::vector<Match> matches;
    std::atomic<int> next = 0;
    onAllCores(count, [&] {
        std::vector<quint16> shared(size_t(count), 0);
        std::vector<int> touched;
        std::vector<Match> found;
        for (int r = next++; r < count && !stop.stopRequested(); r = next++) {
            const int x = index.byLength[size_t(r)];
            visitCandidates(index, r, shared, touched, [&](int other) {
                const int y = index.byLength[size_t(other)];
                const Comparison comparison = compareBoth(ready[size_t(x)], ready[size_t(y)], defaultMaxOffset);
                if (comparison.similarity >= matchThreshold)
                    found.push_back({ x, y, comparison.similarity });
            });
        }
        const std::lock_guard lock(matchesLock);
        matches.insert(matches.end(), found.begin(), found.end());
    });
    if (stop.stopRequested())
        return { {}, result.exclusions };

    // The matches of each file, and the files best first by keeper.
    std::vector<std::vector<Copy>> neighbours(size_t(recordings.size()));
    for (const Match& match : matches) {
        neighbours[size_t(match.first)].push_back({ match.second, match.similarity });
        neighbours[size_t(match.second)].push_back({ match.first, match.similarity });
    }
    std::vector<int> order = eligible;
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return keeperFirst(x, y); });
    std::vector<int> rank(size_t(recordings.size()), 0);
    for (size_t k = 0; k < order.size(); ++k)
        rank[size_t(order[k])] = int(k);

    // Each file not yet grouped keeps the files not yet grouped that match it. Better keepers
    // come first, so a keeper is the best copy of its group, and matches between two copies
    // never pull in a third.
    std::vector<bool> grouped(size_t(recordings.size()), false);
    for (const int keeper : order) {
        if (grouped[size_t(keeper)])
            continue;
        Group formed;
        formed.keeper = keeper;
        for (const Copy& copy : neighbours[size_t(keeper)]) {
            if (!grouped[size_t(copy.index)])
                formed.copies.append(copy);
        }
        if (formed.copies.isEmpty())
            continue;
        std::sort(formed.copies.begin(), formed.copies.end(),
            [&](const Copy& x, const Copy& y) { return rank[size_t(x.index)] < rank[size_t(y.index)]; });
        grouped[size_t(keeper)] = true;
        for (const Copy& copy : formed.copies)
            grouped[size_t(copy.index)] = true;
        result.groups.append(formed);
    }
    return result;
}

} // namespace RecordingMatcher
