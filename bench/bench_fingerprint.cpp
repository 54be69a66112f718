// Times acoustic fingerprinting and recording matching over a generated set of recordings
// (scripts/make-recordings.sh: every piece as FLAC, MP3 at two bitrates, Opus and AAC, a copy
// with other tags, and decoys), against fpcalc run once per file as a user's script would:
//   - files per second, ours on all cores against fpcalc's;
//   - how many of our fingerprints equal fpcalc's, and how far the others are;
//   - the similarities of true pairs and of decoys, the pairs found and the false pairs;
//   - grouping time for many fingerprints, made from the real ones (each XORed with its own
//     random word, so that they stay fingerprint-like but unrelated, plus damaged copies);
//   - a scan through the scan cache: first with an empty cache, then again unchanged, both as the
//     raw cache and as the duplicates workflow runs it (listing, cache, fingerprints, grouping).
// The machine is shared with other work: timings are noisy; run it more than once.
//
// Usage: bench_fingerprint [pieces (20)] [seconds (130)] [fingerprints to group (20000)] [set folder]
// With a set folder that exists, its files are used instead of making a new set.

#include "engines/recordingmatcher.h"
#include "model/scancache.h"
#include "tags/fingerprinter.h"
#include "workflows/duplicatesviewmodel.h"

#include "benchtiming.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <bit>
#include <cstdio>
#include <ctime>

using namespace Qt::StringLiterals;

namespace {

QString kindOf(const QString& name)
{
    return name.section(u'.', 0, 0).section(u'_', 1);
}

QString pieceOf(const QString& name)
{
    return name.section(u'_', 0, 0);
}

bool isCopyKind(const QString& kind)
{
    static const QStringList copies { u"flac"_s, u"mp3hi"_s, u"mp3lo"_s, u"opus"_s, u"aac"_s, u"retag"_s };
    return copies.contains(kind);
}

// True when the two generated files hold one recording.
bool sameRecording(const QString& a, const QString& b)
{
    return pieceOf(a) == pieceOf(b) && pieceOf(a) != u"x"_s && isCopyKind(kindOf(a)) && isCopyKind(kindOf(b));
}

std::vector<quint32> fpcalc(const QString& path)
{
    QProcess process;
    process.start(u"fpcalc"_s, { u"-raw"_s, u"-length"_s, u"120"_s, path });
    process.waitForFinished(-1);
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    std::vector<quint32> items;
    for (const QString& line : output.split(u'\n')) {
        if (!line.startsWith(u"FINGERPRINT="_s))
            continue;
        for (const QString& item : line.mid(12).split(u',', Qt::SkipEmptyParts))
            items.push_back(item.toUInt());
    }
    return items;
}

RecordingMatcher::Recording recordingOf(const Fingerprinter::Result& result)
{
    return { result.items, result.durationSeconds, result.peak };
}

// Keeps the FLAC copy, then the lower index.
RecordingMatcher::KeeperOrder losslessFirst(const QStringList& names)
{
    return [names](int a, int b) {
        const bool x = names[a].endsWith(u".flac"_s);
        const bool y = names[b].endsWith(u".flac"_s);
        return x != y ? x : a < b;
    };
}

// Each group as "keeper copy copy…", sorted.
QStringList describe(const RecordingMatcher::Grouping& grouping, const QStringList& names)
{
    QStringList out;
    for (const RecordingMatcher::Group& group : grouping.groups) {
        QStringList members { names[group.keeper] };
        for (const RecordingMatcher::Copy& copy : group.copies)
            members << names[copy.index];
        out << members.join(u' ');
    }
    out.sort();
    return out;
}

// A scan of the files through the cache: a hit gives the fingerprint, a miss is fingerprinted
// (all misses together, on all cores) and stored.
QList<RecordingMatcher::Recording> cachedScan(const QStringList& paths, ScanCache& cache)
{
    QList<RecordingMatcher::Recording> recordings(paths.size());
    QStringList missing;
    QList<int> missingAt;
    QList<std::optional<ScanCache::Key>> keys;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        keys << ScanCache::keyOf(paths[i]);
        const std::optional<ScanCache::Entry> entry = keys.back() ? cache.find(*keys.back()) : std::nullopt;
        if (entry && !entry->fingerprint.empty()) {
            recordings[i] = { entry->fingerprint, entry->durationSeconds, entry->peak };
        } else {
            missing << paths[i];
            missingAt << int(i);
        }
    }
    const QList<Fingerprinter::Result> made = Fingerprinter::fingerprintFiles(missing, {});
    for (qsizetype m = 0; m < made.size(); ++m) {
        const int i = missingAt[m];
        recordings[i] = recordingOf(made[m]);
        if (made[m].ok() && keys[i]) {
            ScanCache::Entry entry;
            entry.fingerprint = made[m].items;
            entry.durationSeconds = made[m].durationSeconds;
            entry.peak = made[m].peak;
            cache.store(*keys[i], entry);
        }
    }
    return recordings;
}

// The groups a scan of the folder for the same recording finds through the duplicates workflow,
// each as "keeper copy copy…", sorted.
QStringList modelScan(const QString& folder)
{
    DuplicatesViewModel model;
    model.setFolder(folder);
    model.setMatch(DuplicateMatch::recording);
    QEventLoop loop;
    QObject::connect(&model, &DuplicatesViewModel::scannedChanged, &loop, [&] {
        if (model.scanned())
            loop.quit();
    });
    model.scan();
    loop.exec();
    QStringList out;
    for (const DuplicateFinder::Group& group : model.groups())
        out << (QStringList { group.keeper } + group.duplicates).join(u' ');
    out.sort();
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The workflow keeps its cache under XDG_CACHE_HOME: a private one, so that the first scan
    // starts empty and the user's cache is left alone.
    QTemporaryDir cacheHome;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome.path()));
    const int pieces = args.size() > 1 ? args[1].toInt() : 20;
    const int length = args.size() > 2 ? args[2].toInt() : 130;
    const int synthetic = args.size() > 3 ? args[3].toInt() : 20000;

    QTemporaryDir dir;
    const bool given = args.size() > 4 && QDir(args[4]).exists();
    const QString folder = given ? args[4] : dir.filePath(u"set"_s);
    if (!given)
        std::printf("making %d pieces of %d s with ffmpeg…\n", pieces, length);
    std::fflush(stdout);
    if (!given
        && QProcess::execute(QStringLiteral(TESSARIN_SOURCE_DIR "/scripts/make-recordings.sh"),
               { folder, QString::number(pieces), QString::number(length) })
            != 0)
        qFatal("making the recordings failed");
    QStringList names = QDir(folder).entryList(QDir::Files);
    names.sort();
    QStringList paths;
    for (const QString& name : names)
        paths << folder + u'/' + name;
    const int files = int(paths.size());

    // Files per second, ours first, then fpcalc's; the files were just written and are in the page cache.
    QList<Fingerprinter::Result> ours;
    const double ourSeconds = seconds([&] { ours = Fingerprinter::fingerprintFiles(paths, {}); });
    QList<std::vector<quint32>> theirs;
    const double theirSeconds = seconds([&] {
        for (const QString& path : paths)
            theirs << fpcalc(path);
    });
    std::printf("\n%d files, %d cores\n", files, QThread::idealThreadCount());
    std::printf("fingerprinting  tessarin %.1f files/s   fpcalc -raw -length 120 (one run per file) %.1f files/s   "
                "ratio %.2fx\n",
        files / ourSeconds, files / theirSeconds, theirSeconds / ourSeconds);

    // Agreement with fpcalc.
    int equal = 0;
    QStringList differing;
    for (int i = 0; i < files; ++i) {
        if (ours[i].items == theirs[i]) {
            ++equal;
            continue;
        }
        const RecordingMatcher::Comparison c = RecordingMatcher::compare(ours[i].items, theirs[i]);
        differing << u"  %1: %2 vs %3 items, bit error rate %4, offset %5"_s.arg(names[i])
                         .arg(ours[i].items.size())
                         .arg(theirs[i].size())
                         .arg(c.bitErrorRate, 0, 'f', 4)
                         .arg(c.offset);
    }
    std::printf("equal to fpcalc  %d of %d (%.1f %%)\n", equal, files, 100.0 * equal / files);
    for (const QString& line : differing)
        std::printf("%s\n", qPrintable(line));

    // Similarities of true pairs and of everything else, for choosing the threshold.
    QList<RecordingMatcher::Recording> recordings;
    for (const Fingerprinter::Result& result : ours)
        recordings << recordingOf(result);
    double worstTrue = 1;
    double bestFalse = 0;
    QString worstTrueName;
    QString bestFalseName;
    int truePairs = 0;
    for (int a = 0; a < files; ++a) {
        if (RecordingMatcher::exclusionOf(recordings[a]) != RecordingMatcher::Exclusion::None)
            continue;
        for (int b = a + 1; b < files; ++b) {
            if (RecordingMatcher::exclusionOf(recordings[b]) != RecordingMatcher::Exclusion::None)
                continue;
            const double s = RecordingMatcher::compare(recordings[a].fingerprint, recordings[b].fingerprint).similarity;
            if (sameRecording(names[a], names[b])) {
                ++truePairs;
                if (s < worstTrue) {
                    worstTrue = s;
                    worstTrueName = names[a] + u" ~ "_s + names[b];
                }
            } else if (s > bestFalse) {
                bestFalse = s;
                bestFalseName = names[a] + u" ~ "_s + names[b];
            }
        }
    }
    std::printf("similarity  lowest of one recording %.3f (%s)   highest of different ones %.3f (%s)   "
                "threshold %.2f\n",
        worstTrue, qPrintable(worstTrueName), bestFalse, qPrintable(bestFalseName), RecordingMatcher::matchThreshold);

    // Pairs found by grouping: keeper-copy pairs; a group of n holds n-1 of the n(n-1)/2 pairs.
    const RecordingMatcher::Grouping grouping = RecordingMatcher::group(recordings, losslessFirst(names));
    int found = 0;
    int falsePairs = 0;
    for (const RecordingMatcher::Group& group : grouping.groups) {
        for (const RecordingMatcher::Copy& copy : group.copies)
            (sameRecording(names[group.keeper], names[copy.index]) ? found : falsePairs)++;
    }
    int expected = 0;
    for (const QString& name : names)
        expected += name.endsWith(u"_flac.flac"_s) ? 5 : 0;
    std::printf("grouping the set  %d groups, keeper-copy pairs found %d of %d, false pairs %d (all pairs of one "
                "recording: %d)\n",
        int(grouping.groups.size()), found, expected, falsePairs, truePairs);

    // Grouping time for many fingerprints.
    QList<RecordingMatcher::Recording> many;
    QRandomGenerator random(7);
    QList<int> usable;
    for (int i = 0; i < files; ++i) {
        if (RecordingMatcher::exclusionOf(recordings[i]) == RecordingMatcher::Exclusion::None)
            usable << i;
    }
    while (many.size() < synthetic) {
        const RecordingMatcher::Recording& base = recordings[usable[random.bounded(int(usable.size()))]];
        const quint32 mask = random.generate();
        const double duration = 120 + random.bounded(300.0);
        RecordingMatcher::Recording made { base.fingerprint, duration, base.peak };
        for (quint32& item : made.fingerprint)
            item = item == RecordingMatcher::silenceItem ? item : item ^ mask;
        many << made;
        // One in four gets a damaged copy or two, as another encoding would give.
        const int copies = random.bounded(4) == 0 ? 1 + random.bounded(2) : 0;
        for (int c = 0; c < copies && many.size() < synthetic; ++c) {
            RecordingMatcher::Recording copy = made;
            copy.durationSeconds += random.bounded(1.0);
            for (quint32& item : copy.fingerprint) {
                if (random.bounded(10) == 0)
                    item ^= 1u << random.bounded(32);
            }
            many << copy;
        }
    }
    RecordingMatcher::Grouping big;
    const std::clock_t cpuBefore = std::clock();
    const double groupSeconds
        = seconds([&] { big = RecordingMatcher::group(many, [](int a, int b) { return a < b; }); });
    const double groupCpu = double(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    std::printf("grouping %d fingerprints (%zu items each at most)  %.2f s wall, %.2f s processor time on all "
                "threads, %d groups\n",
        int(many.size()), recordings[usable[0]].fingerprint.size(), groupSeconds, groupCpu, int(big.groups.size()));

    // The scan through the cache, first empty, then with the library unchanged.
    const QString cachePath = dir.filePath(u"cache/cache.sqlite"_s);
    QStringList firstGroups;
    QStringList secondGroups;
    const double firstScan = seconds([&] {
        ScanCache cache(cachePath);
        firstGroups = describe(RecordingMatcher::group(cachedScan(paths, cache), losslessFirst(names)), names);
    });
    const double secondScan = seconds([&] {
        ScanCache cache(cachePath);
        secondGroups = describe(RecordingMatcher::group(cachedScan(paths, cache), losslessFirst(names)), names);
    });
    std::printf("recording scan  first %.2f s   unchanged rescan %.3f s   ratio %.1fx   same groups: %s\n", firstScan,
        secondScan, firstScan / secondScan, firstGroups == secondGroups ? "yes" : "NO");

    // The same through the duplicates workflow, as the window and the command line scan.
    QStringList firstModel;
    QStringList secondModel;
    const double firstModelScan = seconds([&] { firstModel = modelScan(folder); });
    const double secondModelScan = seconds([&] { secondModel = modelScan(folder); });
    std::printf("recording scan through the workflow  first %.2f s   unchanged rescan %.3f s   ratio %.1fx   "
                "same groups: %s (%d groups)\n",
        firstModelScan, secondModelScan, firstModelScan / secondModelScan, firstModel == secondModel ? "yes" : "NO",
        int(firstModel.size()));
    std::printf("(the machine is shared with other builds: timings are noisy)\n");
    return 0;
}
