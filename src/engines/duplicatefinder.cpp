#include "engines/duplicatefinder.h"

#include "engines/keeperorder.h"
#include "engines/recordingmatcher.h"
#include "model/collation.h"
#include "model/fileservices.h"
#include "model/paths.h"
#include "model/textrules.h"
#include "model/trashrestore.h"
#include "model/volume.h"
#include "tags/audiopayload.h"
#include "tags/fingerprinter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <mutex>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <optional>
#include <thread>
#include <vector>

namespace DuplicateFinder {

namespace {

// The size of one read. On a cold cache, small sequential reads let the kernel's read-ahead keep
// the disk busy while each piece is compared and hashed, where large reads and filled mappings
// each wait for their own bytes; bench_duplicates' cold rounds show the gap. On a warm cache a
// piece that fits the processor cache costs no more than a mapping.
constexpr qint64 pieceSize = 64 * 1024;

// At most this many files are read side by side, each with one piece in memory and an open file.
constexpr qsizetype sideBySideAtMost = 16;

// A file's place in the keeper order, computed once per file.
struct KeeperKey {
    qsizetype index = 0; // in its batch
    KeeperOrder::PathKey path;
};

KeeperKey keeperKey(const AudioFile& file, qsizetype index)
{
    return { index, KeeperOrder::pathKey(file.path) };
}

bool keeperKeyLess(const KeeperKey& a, const KeeperKey& b)
{
    return KeeperOrder::pathKeyLess(a.path, b.path);
}

// A file whose content has the size of another's: the file as listed and where its content lies.
struct Candidate {
    AudioFile file;
    std::optional<FileExtents> extents; // none: the whole file, read on to its end
};

// The candidates whose contents have one size, in list order, and the groups found among them.
struct SizeBatch {
    qint64 size = 0;
    QList<Candidate> files;
    QList<Group> groups;
};

// The runs of a file that make up its content, empty ones left out; none, for the whole file,
// where a run lies outside the file or one run covers all of it.
std::optional<FileExtents> locatedRuns(const FileExtents& runs, qint64 fileSize)
{
    FileExtents kept;
    for (const FileExtent& run : runs) {
        if (run.offset < 0 || run.length < 0 || run.offset > fileSize || run.length > fileSize - run.offset)
            return std::nullopt;
        if (run.length > 0)
            kept.append(run);
    }
    if (kept.size() == 1 && kept.front() == FileExtent { 0, fileSize })
        return std::nullopt;
    return kept;
}

// A fingerprint of the first and the last piece of a file's content; no value when either cannot
// be read. Files whose fingerprints differ differ; equal fingerprints only say that they may not.
std::optional<std::pair<size_t, size_t>> endsOf(const Candidate& candidate, qint64 size, char* buffer)
{
    FileServices::ContentReader reader;
    if (!reader.open(candidate.file.path, candidate.extents))
        return std::nullopt;
    const qint64 head = std::min(pieceSize, size);
    if (reader.readInto(buffer, head) != head)
        return std::nullopt;
    std::pair<size_t, size_t> ends { qHashBits(buffer, size_t(head)), 0 };
    if (size > pieceSize) {
        if (!reader.seek(size - pieceSize) || reader.readInto(buffer, pieceSize) != pieceSize)
            return std::nullopt;
        ends.second = qHashBits(buffer, size_t(pieceSize));
    }
    return ends;
}

// Counts the bytes of a search for its progress. Each candidate counts its whole content once: the
// pieces as they are read, and the rest once it is known that the rest will not be read. Reports
// go out in steps of a thousandth of the total at least, one at a time, in rising order.
class ByteMeter {
public:
    ByteMeter(const ByteProgress& report, qint64 total)
        : m_report(report)
        , m_total(total)
        , m_step(std::max<qint64>(total / 1000, 1))
    {
    }

    void add(qint64 bytes)
    {
        if (!m_report || bytes <= 0)
            return;
        const std::lock_guard lock(m_mutex);
        m_done = std::min(m_done + bytes, m_total);
        if (m_done - m_reported < m_step && m_done < m_total)
            return;
        m_reported = m_done;
        m_report(m_done, m_total);
    }

private:
    const ByteProgress& m_report;
    const qint64 m_total;
    const qint64 m_step;
    std::mutex m_mutex;
    qint64 m_done = 0;
    qint64 m_reported = 0;
};

// The files of a batch that agree at both ends of their content with at least one other, as
// classes of files that agree with one another, each in list order. A file that agrees with no
// other has no copy, and is read no further. Empty once stop is raised.
QList<QList<qsizetype>> agreeingAtEnds(const SizeBatch& batch, ByteMeter& meter, const StopToken& stop)
{
    const auto buffer = std::make_unique<char[]>(pieceSize);
    QHash<std::pair<size_t, size_t>, qsizetype> classOfEnds;
    QList<QList<qsizetype>> classes;
    for (qsizetype i = 0; i < batch.files.size(); ++i) {
        if (stop.stopRequested())
            return {};
        const std::optional<std::pair<size_t, size_t>> ends = endsOf(batch.files[i], batch.size, buffer.get());
        if (!ends) {
            meter.add(batch.size);
            continue;
        }
        const auto slot = classOfEnds.constFind(*ends);
        if (slot == classOfEnds.cend()) {
            classOfEnds.insert(*ends, classes.size());
            classes.append(QList<qsizetype> { i });
        } else {
            classes[*slot].append(i);
        }
    }
    // The files left out are read no further.
    classes.removeIf([&](const QList<qsizetype>& members) {
        if (members.size() >= 2)
            return false;
        meter.add(batch.size);
        return true;
    });
    return classes;
}

using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// The lower-case hexadecimal digest of what the context was given.
QByteArray finished(EVP_MD_CTX* context)
{
    unsigned char bytes[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context, bytes, &length);
    return QByteArray(reinterpret_cast<const char*>(bytes), int(length)).toHex();
}

// What the reading found out about one file of a batch.
struct Reading {
    std::optional<QByteArray> digest; // SHA-256 of all of its content
    int lane = -1; // files of one lane were compared equal piece by piece while they were hashed
};

// Files of one content size, read side by side in pieces and hashed, so that each is read once
// for its digest and for the comparison with the others. The files that were equal so far form
// a lane, which is hashed once, since equal bytes give equal digests. Each piece of a file is
// compared with the piece of its lane's first file; a file whose piece differs leaves with the
// files whose pieces agree with its own, as a new lane whose digest goes on from the old one's.
class SideBySide {
public:
    // Files whose contents have size bytes each; the bytes read go to meter.
    SideBySide(const std::vector<const Candidate*>& files, qint64 size, ByteMeter& meter)
        : m_files(files)
        , m_readers(files.size())
        , m_counts(files.size(), 0)
        , m_read(files.size(), 0)
        , m_settled(files.size(), false)
        , m_size(size)
        , m_meter(meter)
        , m_pieces(std::make_unique<char[]>(size_t(pieceSize) * files.size()))
    {
    }

    // The reading of each file: none for a file that cannot be read to the end of its content,
    // nor, unless loners is set, for one that turns out to be equal to no other file, which is
    // then read no further. No value once stop is raised.
    std::optional<std::vector<Reading>> read(bool loners, const StopToken& stop)
    {
        std::vector<Reading> readings(m_files.size());
        Lane all { DigestContext(EVP_MD_CTX_new(), &EVP_MD_CTX_free), {} };
        if (!all.context || EVP_DigestInit_ex(all.context.get(), EVP_sha256(), nullptr) != 1)
            return readings;
        for (size_t f = 0; f < m_files.size(); ++f) {
            if (m_readers[f].open(m_files[f]->file.path, m_files[f]->extents)) {
                m_readers[f].adviseSequential();
                all.members.push_back(f);
            }
        }
        std::vector<Lane> lanes;
        lanes.push_back(std::move(all));
        int laneNumber = 0;
        while (!lanes.empty()) {
            if (stop.stopRequested())
                return std::nullopt;
            qint64 bytesRead = 0;
            for (const Lane& lane : lanes) {
                for (size_t f : lane.members) {
                    m_counts[f] = m_readers[f].readInto(piece(f), pieceSize);
                    const qint64 count = std::max<qint64>(m_counts[f], 0);
                    m_read[f] += count;
                    bytesRead += count;
                }
            }
            m_meter.add(bytesRead);
            std::vector<Lane> parted;
            for (Lane& lane : lanes)
                part(lane, parted);
            std::move(parted.begin(), parted.end(), std::back_inserter(lanes));

            std::vector<Lane> going;
            for (Lane& lane : lanes) {
                if (lane.members.empty() || (!loners && lane.members.size() == 1)) {
                    for (size_t f : lane.members)
                        settle(f);
                    continue;
                }
                const size_t first = lane.members.front();
                if (m_counts[first] == 0) {
                    const QByteArray digest = finished(lane.context.get());
                    for (size_t f : lane.members)
                        readings[f] = { digest, laneNumber };
                    ++laneNumber;
                    continue;
                }
                EVP_DigestUpdate(lane.context.get(), piece(size_t(first)), size_t(m_counts[first]));
                going.push_back(std::move(lane));
            }
            lanes = std::move(going);
        }
        // Files read to their end, and files that could not be read.
        for (size_t f = 0; f < m_files.size(); ++f)
            settle(f);
        return readings;
    }

private:
    struct Lane {
        DigestContext context;
        std::vector<size_t> members; // in list order
    };

    char* piece(size_t file) const { return m_pieces.get() + file * size_t(pieceSize); }

    // Counts what is left of the file's content as done: it is read no further.
    void settle(size_t file)
    {
        if (m_settled[file])
            return;
        m_settled[file] = true;
        m_meter.add(m_size - m_read[file]);
    }

    bool samePiece(size_t a, size_t b) const
    {
        return m_counts[a] == m_counts[b] && std::memcmp(piece(a), piece(b), size_t(m_counts[a])) == 0;
    }

    // Drops the lane's files that could not be read, and moves those whose latest piece differs
    // from its first file's to new lanes in parted, one per piece they hold.
    void part(Lane& lane, std::vector<Lane>& parted) const
    {
        std::erase_if(lane.members, [this](size_t f) { return m_counts[f] < 0; });
        if (lane.members.size() < 2)
            return;
        const size_t firstNew = parted.size();
        std::vector<size_t> staying { lane.members.front() };
        for (size_t i = 1; i < lane.members.size(); ++i) {
            const size_t f = lane.members[i];
            if (samePiece(f, staying.front())) {
                staying.push_back(f);
                continue;
            }
            const auto joined = std::find_if(parted.begin() + qsizetype(firstNew), parted.end(),
                [&](const Lane& other) { return samePiece(f, other.members.front()); });
            if (joined != parted.end()) {
                joined->members.push_back(f);
                continue;
            }
            Lane own { DigestContext(EVP_MD_CTX_new(), &EVP_MD_CTX_free), { f } };
            if (own.context && EVP_MD_CTX_copy_ex(own.context.get(), lane.context.get()) == 1)
                parted.push_back(std::move(own));
        }
        lane.members = std::move(staying);
    }

    const std::vector<const Candidate*>& m_files;
    std::vector<FileServices::ContentReader> m_readers;
    std::vector<qint64> m_counts; // of the latest piece of each file; -1 after a read error
    std::vector<qint64> m_read; // of each file so far
    std::vector<bool> m_settled; // the file's content is counted in full
    const qint64 m_size;
    ByteMeter& m_meter;
    std::unique_ptr<char[]> m_pieces;
};

// The groups of one batch whose files share a digest, each confirmed byte by byte against its
// keeper: by the side-by-side reading for the keeper's lane, by reading again for another lane.
QList<Group> groupBatch(const SizeBatch& batch, const std::vector<Reading>& readings, const StopToken& stop)
{
    // Files by digest, each list and the lists themselves in the order of the batch.
    QHash<QByteArray, qsizetype> digestSlot;
    QList<QList<qsizetype>> sameDigest;
    for (size_t i = 0; i < readings.size(); ++i) {
        const std::optional<QByteArray>& digest = readings[i].digest;
        if (!digest)
            continue;
        auto slot = digestSlot.find(*digest);
        if (slot == digestSlot.end()) {
            slot = digestSlot.insert(*digest, sameDigest.size());
            sameDigest.append(QList<qsizetype>());
        }
        sameDigest[*slot].append(qsizetype(i));
    }

    QList<Group> groups;
    for (const QList<qsizetype>& members : std::as_const(sameDigest)) {
        if (members.size() < 2)
            continue;
        std::vector<KeeperKey> keys;
        keys.reserve(size_t(members.size()));
        for (qsizetype member : members)
            keys.push_back(keeperKey(batch.files[member].file, member));
        std::stable_sort(keys.begin(), keys.end(), keeperKeyLess);

        const Candidate& keeper = batch.files[keys.front().index];
        const int keeperLane = readings[size_t(keys.front().index)].lane;
        // Files of one lane are equal, so one comparison with the keeper answers for all of them.
        QHash<int, bool> laneEqual;
        Group group;
        group.keeper = keeper.file.path;
        group.keeperIdentity = keeper.file.identity;
        for (size_t i = 1; i < keys.size(); ++i) {
            const Candidate& other = batch.files[keys[i].index];
            const int lane = readings[size_t(keys[i].index)].lane;
            auto equal = laneEqual.constFind(lane);
            if (lane != keeperLane && equal == laneEqual.cend())
                equal = laneEqual.insert(lane,
                    FileServices::contentsEqual(
                        keeper.file.path, keeper.extents, other.file.path, other.extents, stop));
            if (lane == keeperLane || *equal) {
                group.duplicates.append(other.file.path);
                group.duplicateIdentities.append(other.file.identity);
            }
        }
        if (group.duplicates.isEmpty())
            continue;
        group.id = QUuid::createUuid();
        group.fileSize = keeper.file.identity.size;
        group.contentSize = batch.size;
        groups.append(group);
    }
    return groups;
}

// The groups of one batch. Only the files that agree with another at both ends of their content
// are read in full, side by side with those they agree with, at most sideBySideAtMost at a time;
// where there are more, files in different turns are compared again. Empty once stop is raised.
QList<Group> searchBatch(const SizeBatch& batch, ByteMeter& meter, const StopToken& stop)
{
    std::vector<Reading> readings(size_t(batch.files.size()));
    int lanes = 0;
    for (const QList<qsizetype>& members : agreeingAtEnds(batch, meter, stop)) {
        const qsizetype turns = (members.size() + sideBySideAtMost - 1) / sideBySideAtMost;
        for (qsizetype turn = 0; turn < turns; ++turn) {
            const qsizetype from = members.size() * turn / turns;
            const qsizetype to = members.size() * (turn + 1) / turns;
            std::vector<const Candidate*> files;
            for (qsizetype m = from; m < to; ++m)
                files.push_back(&batch.files[members[m]]);
            // A file equal to none of its turn may still equal a file of another turn.
            const std::optional<std::vector<Reading>> read = SideBySide(files, batch.size, meter).read(turns > 1, stop);
            if (!read)
                return {};
            for (size_t f = 0; f < files.size(); ++f) {
                Reading reading = (*read)[f];
                if (reading.lane >= 0)
                    reading.lane += lanes;
                readings[size_t(members[from + qsizetype(f)])] = reading;
            }
            lanes += int(files.size());
        }
    }
    if (stop.stopRequested())
        return {};
    return groupBatch(batch, readings, stop);
}

// Hands out the batches one at a time, announcing each of their files before a batch is handed
// out, and has the worker that took a batch search it.
class SearchPass {
public:
    SearchPass(std::vector<SizeBatch>& batches, int fileCount, const Progress& progress, ByteMeter& meter,
        const StopToken& stop)
        : m_batches(batches)
        , m_fileCount(fileCount)
        , m_progress(progress)
        , m_meter(meter)
        , m_stop(stop)
    {
    }

    // Runs on as many threads as call it, until every batch is searched.
    void work()
    {
        searchAll();
        // OpenSSL keeps per-thread state (its error queue) that it frees when the thread ends.
        // The caller may be a pool thread that is still ending while the process exits, after
        // the library's own clean-up has run; then the state would never be freed. Free it now.
        OPENSSL_thread_stop();
    }

private:
    void searchAll()
    {
        for (;;) {
            SizeBatch* batch = nullptr;
            {
                const std::lock_guard lock(m_mutex);
                if (m_next == m_batches.size())
                    return;
                batch = &m_batches[m_next++];
                // Under the lock, so that the calls run from 1 to the total in order.
                for (qsizetype i = 0; i < batch->files.size(); ++i) {
                    if (m_stop.stopRequested())
                        return;
                    ++m_announced;
                    if (m_progress)
                        m_progress(m_announced, m_fileCount);
                }
            }
            batch->groups = searchBatch(*batch, m_meter, m_stop);
        }
    }

    std::vector<SizeBatch>& m_batches;
    const int m_fileCount;
    const Progress& m_progress;
    ByteMeter& m_meter;
    const StopToken& m_stop;
    std::mutex m_mutex;
    size_t m_next = 0;
    int m_announced = 0;
};

} // namespace

QList<Group> findDuplicates(const QList<AudioFile>& files, const Progress& progress, const StopToken& stop,
    const ContentLocator& locate, const ByteProgress& bytes)
{
    // Size pass, on the sizes given or on those of the located contents: only contents with at
    // least one byte count. A file seen before under another path is the same file, not a copy.
    QHash<qint64, qsizetype> batchOfSize;
    std::vector<SizeBatch> sizes;
    QSet<std::pair<quint64, quint64>> seen;
    seen.reserve(files.size());
    for (const AudioFile& file : files) {
        if (stop.stopRequested())
            return {};
        if (file.identity.size <= 0)
            continue;
        const std::pair<quint64, quint64> sameFileKey { file.identity.device, file.identity.inode };
        if (seen.contains(sameFileKey))
            continue;
        seen.insert(sameFileKey);
        Candidate candidate { file, std::nullopt };
        qint64 size = file.identity.size;
        if (locate) {
            candidate.extents = locatedRuns(locate(file.path, size), size);
            if (candidate.extents) {
                size = 0;
                for (const FileExtent& run : std::as_const(*candidate.extents))
                    size += run.length;
                if (size == 0)
                    continue;
            }
        }
        auto it = batchOfSize.find(size);
        if (it == batchOfSize.end()) {
            it = batchOfSize.insert(size, qsizetype(sizes.size()));
            sizes.push_back({});
            sizes.back().size = size;
        }
        sizes[size_t(*it)].files.append(candidate);
    }

    // Candidates: the files whose content shares its size with another's.
    std::vector<SizeBatch> batches;
    int total = 0;
    qint64 totalBytes = 0;
    for (SizeBatch& batch : sizes) {
        if (batch.files.size() < 2)
            continue;
        total += int(batch.files.size());
        totalBytes += batch.size * batch.files.size();
        batches.push_back(std::move(batch));
    }
    if (total == 0)
        return {};
    ByteMeter meter(bytes, totalBytes);

    // Two batches are searched at a time where there are two cores to run on; the progress
    // calls, the groups and the keepers are the same as with one.
    SearchPass pass(batches, total, progress, meter, stop);
    const int helpers = std::min({ QThread::idealThreadCount(), 2, int(batches.size()) }) - 1;
    std::vector<std::thread> threads;
    for (int i = 0; i < helpers; ++i)
        threads.emplace_back([&pass] { pass.work(); });
    pass.work();
    for (std::thread& thread : threads)
        thread.join();
    if (stop.stopRequested())
        return {};

    QList<Group> groups;
    for (const SizeBatch& batch : batches)
        groups += batch.groups;
    std::stable_sort(groups.begin(), groups.end(),
        [](const Group& a, const Group& b) { return localizedStandardLess(a.keeper, b.keeper); });
    return groups;
}

QList<Group> findDuplicates(const QStringList& files, const Progress& progress, const StopToken& stop,
    const ContentLocator& locate, const ByteProgress& bytes)
{
    QList<AudioFile> queried;
    queried.reserve(files.size());
    for (const QString& path : files) {
        if (stop.stopRequested())
            return {};
        const std::optional<FileServices::ItemInfo> info = FileServices::itemInfo(path);
        if (info && info->isRegularFile)
            queried.append({ path, info->identity });
    }
    return findDuplicates(queried, progress, stop, locate, bytes);
}

ContentLocator locatorFor(DuplicateMatch match)
{
    if (match == DuplicateMatch::bytes)
        return {};
    return [](const QString& path, qint64 fileSize) {
        AudioPayload::Location location = AudioPayload::locateFile(path);
        // A file whose payload is not found, or which cannot be opened now, counts as a whole.
        if (location.wholeFile)
            return FileExtents { { 0, fileSize } };
        return std::move(location.extents);
    };
}

namespace {

// The copies of a group ranked by quality, best first; the path order breaks ties.
void keepBest(Group& group)
{
    std::vector<std::pair<KeeperOrder::QualityKey, qsizetype>> keys; // -1: the keeper
    keys.reserve(size_t(group.duplicates.size()) + 1);
    keys.emplace_back(KeeperOrder::qualityKey(group.keeper, group.keeperProperties), -1);
    for (qsizetype i = 0; i < group.duplicates.size(); ++i)
        keys.emplace_back(KeeperOrder::qualityKey(group.duplicates.at(i), group.duplicateProperties.value(i)), i);
    const auto best = std::min_element(keys.cbegin(), keys.cend(),
        [](const auto& a, const auto& b) { return KeeperOrder::qualityKeyLess(a.first, b.first); });
    if (best->second >= 0)
        makeKeeper(group, best->second);
}

} // namespace

QList<Group> findCopies(const QStringList& files, DuplicateMatch match, const Progress& progress, const StopToken& stop,
    const ByteProgress& bytes)
{
    QList<Group> groups = findDuplicates(files, progress, stop, locatorFor(match), bytes);
    for (Group& group : groups) {
        if (stop.stopRequested())
            return {};
        group.match = match;
        group.keeperProperties = readAudioProperties(group.keeper).value_or(AudioProperties {});
        group.duplicateProperties.clear();
        for (const QString& copy : std::as_const(group.duplicates)) {
            // Identical files have identical properties.
            group.duplicateProperties.append(match == DuplicateMatch::bytes
                    ? group.keeperProperties
                    : readAudioProperties(copy).value_or(AudioProperties {}));
        }
        if (match != DuplicateMatch::bytes)
            keepBest(group);
    }
    return groups;
}

void makeKeeper(Group& group, qsizetype copy)
{
    if (copy < 0 || copy >= group.duplicates.size())
        return;
    if (group.duplicateIdentities.size() < group.duplicates.size())
        group.duplicateIdentities.resize(group.duplicates.size());
    if (group.duplicateProperties.size() < group.duplicates.size())
        group.duplicateProperties.resize(group.duplicates.size());
    std::swap(group.keeper, group.duplicates[copy]);
    std::swap(group.keeperIdentity, group.duplicateIdentities[copy]);
    std::swap(group.keeperProperties, group.duplicateProperties[copy]);
    // Each file's own size stays with it; fileSize is the keeper's.
    group.fileSize = group.keeperIdentity.size > 0 ? group.keeperIdentity.size : group.fileSize;
    if (group.duplicateFingerprints.size() != group.duplicates.size())
        return;
    // Copies of one recording matched the old keeper; how alike each is to the new one is measured.
    std::swap(group.keeperFingerprint, group.duplicateFingerprints[copy]);
    group.duplicateSimilarities.resize(group.duplicates.size());
    for (qsizetype i = 0; i < group.duplicates.size(); ++i)
        group.duplicateSimilarities[i]
            = RecordingMatcher::compare(group.keeperFingerprint, group.duplicateFingerprints.at(i)).similarity;
}

void preferFolders(QList<Group>& groups, const QStringList& folders)
{
    for (Group& group : groups) {
        for (const QString& folder : folders) {
            const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
            if (group.keeper.startsWith(prefix))
                break;
            const auto copy = std::find_if(group.duplicates.cbegin(), group.duplicates.cend(),
                [&prefix](const QString& path) { return path.startsWith(prefix); });
            if (copy != group.duplicates.cend()) {
                makeKeeper(group, std::distance(group.duplicates.cbegin(), copy));
                break;
            }
        }
    }
}

bool stillSame(const Group& group, qsizetype copy)
{
    const QString& path = group.duplicates.at(copy);
    const std::optional<FileServices::ItemInfo> keeper = FileServices::itemInfo(group.keeper);
    const std::optional<FileServices::ItemInfo> other = FileServices::itemInfo(path);
    if (!keeper || !other)
        return false;
    const ContentLocator locate = locatorFor(group.match);
    if (!locate)
        return FileServices::contentsEqual(group.keeper, path);
    return FileServices::contentsEqual(
        group.keeper, locate(group.keeper, keeper->identity.size), path, locate(path, other->identity.size));
}

namespace {

QString keptCopyChanged()
{
    return QCoreApplication::translate("DuplicateFinder", "the kept copy changed since the scan");
}

// Why the copy must stay, checked right before it would go: its kept copy is gone or no longer
// the file the scan compared, or the copy itself changed. Empty when it may go to the Trash. A
// copy that is gone is left to the Trash to report.
QString reasonToKeep(const Group& group, qsizetype copy, const std::optional<FileIdentity>& current)
{
    const std::optional<FileIdentity> keeper = FileServices::identityOf(group.keeper);
    if (!keeper)
        return QCoreApplication::translate("DuplicateFinder", "the kept copy is no longer there");
    if (*keeper != group.keeperIdentity)
        return keptCopyChanged();
    if (current && *current != group.duplicateIdentities.value(copy))
        return FileServices::changedSinceScan();
    const QString& path = group.duplicates.at(copy);
    // Copies of one recording differ in their bytes: what must not have changed is each file's
    // sound, which a rewrite within the time stamps' resolution could change unseen.
    if (current && group.match == DuplicateMatch::recording) {
        if (!FileServices::hasUnreliableTimes(path) && !FileServices::hasUnreliableTimes(group.keeper))
            return {};
        if (Fingerprinter::fingerprintFile(group.keeper).items != group.keeperFingerprint)
            return keptCopyChanged();
        if (Fingerprinter::fingerprintFile(path).items != group.duplicateFingerprints.value(copy))
            return FileServices::changedSinceScan();
        return {};
    }
    // Copies of the same audio differ in their tags: their audio is compared again before each move.
    if (current && group.match != DuplicateMatch::bytes) {
        if (!stillSame(group, copy))
            return QCoreApplication::translate("DuplicateFinder", "its audio no longer matches the kept copy");
        return {};
    }
    // A rewrite within the time stamps' resolution leaves the identity as it was.
    if (current && (FileServices::hasUnreliableTimes(path) || FileServices::hasUnreliableTimes(group.keeper))
        && !FileServices::contentsEqual(group.keeper, path))
        return QCoreApplication::translate("DuplicateFinder", "no longer identical to the kept copy");
    return {};
}

} // namespace

CopyOutcome trashCopy(const Group& group, qsizetype copy)
{
    const QString& path = group.duplicates.at(copy);
    const std::optional<FileIdentity> before = FileServices::identityOf(path);
    CopyOutcome outcome;
    outcome.reason = reasonToKeep(group, copy, before);
    if (!outcome.reason.isEmpty())
        return outcome;

    outcome.trashedAfterMs = QDateTime::currentMSecsSinceEpoch();
    const FileServices::Outcome moved = FileServices::trashItem(path);
    outcome.trashedBeforeMs = QDateTime::currentMSecsSinceEpoch();
    if (!moved.ok()) {
        outcome.reason = moved.error;
        return outcome;
    }
    outcome.trashed = true;

    const std::optional<FileIdentity> keeper = FileServices::identityOf(group.keeper);
    if (keeper && *keeper == group.keeperIdentity)
        return outcome;
    outcome.keeperLost = true;
    const FileServices::RestoreOutcome restored = FileServices::restoreFromTrash(
        { { path, before.value_or(group.duplicateIdentities.value(copy)), outcome.trashedAfterMs,
            outcome.trashedBeforeMs } }).value(0);
    if (restored.kind == FileServices::RestoreOutcome::Kind::restored) {
        outcome.trashed = false;
        outcome.reason = QCoreApplication::translate("DuplicateFinder",
            "the kept copy was no longer in place after this copy went to the Trash; this copy was put back");
    } else if (restored.error.isEmpty()) {
        outcome.reason = QCoreApplication::translate("DuplicateFinder",
            "the kept copy was no longer in place after this copy went to the "
            "Trash, and this copy could not be put back; it is in the Trash");
    } else {
        //: %1 is the system's reason
        outcome.reason = QCoreApplication::translate("DuplicateFinder",
            "the kept copy was no longer in place after this copy went to the "
            "Trash, and this copy could not be put back; it is in the Trash (%1)")
                             .arg(restored.error);
    }
    return outcome;
}

TrashResult trash(const QStringList& files)
{
    TrashResult result;
    for (const QString& path : files) {
        const FileServices::Outcome outcome = FileServices::trashItem(path);
        if (outcome.ok())
            ++result.count;
        else
            //: %1 is a file name, %2 why it could not be moved to the Trash
            result.failures.append(QCoreApplication::translate("DuplicateFinder", "%1: %2")
                                       .arg(Paths::displayText(Paths::lastComponent(path)), outcome.error));
    }
    return result;
}

} // namespace DuplicateFinder
