#include "engines/duplicatefinder.h"

#include "engines/keeperorder.h"
#include "model/collation.h"
#include "model/fileservices.h"
#include "model/paths.h"
#include "model/textrules.h"
#include "model/trashrestore.h"
#include "model/volume.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <memory>
#include <mutex>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <optional>
#include <thread>
#include <vector>

namespace DuplicateFinder {

namespace {

// The size of one read while hashing.
constexpr qint64 pieceSize = 64 * 1024;

// The two files of a size are hashed side by side on one worker only where all candidate bytes
// are at least this many times theirs.
constexpr qint64 allBytesPerPairAtLeast = 8;

// A file's place in the keeper order, computed once per file.
struct KeeperKey {
    const AudioFile* file = nullptr;
    KeeperOrder::PathKey path;
};

KeeperKey keeperKey(const AudioFile& file)
{
    return { &file, KeeperOrder::pathKey(file.path) };
}

bool keeperKeyLess(const KeeperKey& a, const KeeperKey& b)
{
    return KeeperOrder::pathKeyLess(a.path, b.path);
}

// SHA-256 over a whole file, read in small pieces. On a cold cache, small sequential reads let
// the kernel's read-ahead keep the disk busy while each piece is hashed, where large reads and
// filled mappings each wait for their own bytes; bench_duplicates' cold rounds show the gap. On a
// warm cache a piece that fits the processor cache costs no more than a mapping.
class FileHasher {
public:
    FileHasher()
        : m_context(EVP_MD_CTX_new(), &EVP_MD_CTX_free)
        , m_otherContext(EVP_MD_CTX_new(), &EVP_MD_CTX_free)
        , m_buffer(std::make_unique<char[]>(pieceSize))
    {
    }

    // The lower-case hexadecimal digest of the file; no value when it cannot be opened or when
    // stop is raised before the end. A read error ends the digest at the bytes read before it.
    std::optional<QByteArray> digest(const QString& path, const StopToken& stop)
    {
        FileServices::ReadHandle handle;
        if (!handle.open(path))
            return std::nullopt;
        handle.adviseSequential();
        if (!m_context || EVP_DigestInit_ex(m_context.get(), EVP_sha256(), nullptr) != 1)
            return std::nullopt;
        for (;;) {
            if (stop.stopRequested())
                return std::nullopt;
            const qint64 count = handle.readInto(m_buffer.get(), pieceSize);
            if (count <= 0)
                break;
            EVP_DigestUpdate(m_context.get(), m_buffer.get(), size_t(count));
        }
        handle.close();
        return finished(m_context.get());
    }

    // The digests of two files read side by side, each piece compared with the other file's on
    // the way; no value when their bytes differ, either cannot be read to its end, or stop is
    // raised. Each file is read once for both its digest and the comparison.
    std::optional<std::pair<QByteArray, QByteArray>> digestsOfEqual(
        const QString& a, const QString& b, const StopToken& stop)
    {
        if (!m_context || !m_otherContext || EVP_DigestInit_ex(m_context.get(), EVP_sha256(), nullptr) != 1
            || EVP_DigestInit_ex(m_otherContext.get(), EVP_sha256(), nullptr) != 1)
            return std::nullopt;
        const bool equal
            = FileServices::contentsEqual(a, b, stop, [this](const char* first, const char* second, qint64 size) {
                  EVP_DigestUpdate(m_context.get(), first, size_t(size));
                  EVP_DigestUpdate(m_otherContext.get(), second, size_t(size));
              });
        if (!equal)
            return std::nullopt;
        return std::pair { finished(m_context.get()), finished(m_otherContext.get()) };
    }

private:
    // The lower-case hexadecimal digest of what the context was given.
    static QByteArray finished(EVP_MD_CTX* context)
    {
        unsigned char bytes[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        EVP_DigestFinal_ex(context, bytes, &length);
        return QByteArray(reinterpret_cast<const char*>(bytes), int(length)).toHex();
    }

    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> m_context;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> m_otherContext;
    std::unique_ptr<char[]> m_buffer;
};

// The files of one size, in list order, with their digests as they are made.
struct SizeBatch {
    qint64 size = 0;
    QList<AudioFile> files;
    std::vector<std::optional<QByteArray>> digests;
    int unhashed = 0;
    bool comparedEqual = false; // its two files were compared byte by byte, equal, while hashed
    QList<Group> groups;
};

// The groups of one size whose files share a digest, each confirmed byte by byte against its keeper.
QList<Group> groupBatch(const SizeBatch& batch, const StopToken& stop)
{
    // Files by digest, each list and the lists themselves in the order of the batch.
    QHash<QByteArray, qsizetype> digestSlot;
    QList<QList<qsizetype>> sameDigest;
    for (size_t i = 0; i < batch.digests.size(); ++i) {
        const std::optional<QByteArray>& digest = batch.digests[i];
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
            keys.push_back(keeperKey(batch.files[member]));
        std::stable_sort(keys.begin(), keys.end(), keeperKeyLess);

        Group group;
        group.keeper = keys.front().file->path;
        group.keeperIdentity = keys.front().file->identity;
        for (size_t i = 1; i < keys.size(); ++i) {
            if (batch.comparedEqual || FileServices::contentsEqual(group.keeper, keys[i].file->path, stop)) {
                group.duplicates.append(keys[i].file->path);
                group.duplicateIdentities.append(keys[i].file->identity);
            }
        }
        if (group.duplicates.isEmpty())
            continue;
        group.id = QUuid::createUuid();
        group.fileSize = batch.size;
        groups.append(group);
    }
    return groups;
}

// Hands out the candidates one at a time, announcing each before it is handed out, and has the
// worker that hashes the last file of a size form that size's groups while its files are cached.
// The two files of a size with only two are handed out together, hashed side by side and
// compared on the way, so that neither is read a second time; but where such a pair is a large
// share of all the bytes, its files are handed out one by one, so that both workers hash.
class HashPass {
public:
    HashPass(std::vector<SizeBatch>& batches, const Progress& progress, const StopToken& stop)
        : m_batches(batches)
        , m_progress(progress)
        , m_stop(stop)
    {
        qint64 allBytes = 0;
        for (const SizeBatch& batch : m_batches)
            allBytes += batch.size * batch.files.size();
        for (size_t b = 0; b < m_batches.size(); ++b) {
            const qsizetype count = m_batches[b].files.size();
            m_fileCount += int(count);
            if (count == 2 && 2 * m_batches[b].size * allBytesPerPairAtLeast <= allBytes) {
                m_candidates.push_back({ b, 0, true });
                continue;
            }
            for (qsizetype i = 0; i < count; ++i)
                m_candidates.push_back({ b, size_t(i), false });
        }
    }

    // Runs on as many threads as call it, until every candidate is hashed and grouped.
    void work()
    {
        hashAll();
        // OpenSSL keeps per-thread state (its error queue) that it frees when the thread ends.
        // The caller may be a pool thread that is still ending while the process exits, after
        // the library's own clean-up has run; then the state would never be freed. Free it now.
        OPENSSL_thread_stop();
    }

private:
    struct Candidate {
        size_t batch = 0;
        size_t file = 0;
        bool pair = false; // both files of the batch
    };

    void hashAll()
    {
        FileHasher hasher;
        for (;;) {
            Candidate candidate;
            {
                const std::lock_guard lock(m_mutex);
                if (m_next == m_candidates.size() || m_stop.stopRequested())
                    return;
                candidate = m_candidates[m_next++];
                // Under the lock, so that the calls run from 1 to the total in order.
                for (int file = 0; file < (candidate.pair ? 2 : 1); ++file) {
                    ++m_announced;
                    if (m_progress)
                        m_progress(m_announced, m_fileCount);
                }
            }
            SizeBatch& batch = m_batches[candidate.batch];
            if (candidate.pair) {
                const auto digests = hasher.digestsOfEqual(batch.files[0].path, batch.files[1].path, m_stop);
                if (digests && !m_stop.stopRequested()) {
                    batch.digests = { digests->first, digests->second };
                    batch.comparedEqual = true;
                    batch.groups = groupBatch(batch, m_stop);
                }
                continue;
            }
            batch.digests[candidate.file] = hasher.digest(batch.files[qsizetype(candidate.file)].path, m_stop);
            bool last = false;
            {
                const std::lock_guard lock(m_mutex);
                last = --batch.unhashed == 0;
            }
            if (last)
                batch.groups = groupBatch(batch, m_stop);
        }
    }

    std::vector<SizeBatch>& m_batches;
    const Progress& m_progress;
    const StopToken& m_stop;
    std::vector<Candidate> m_candidates;
    int m_fileCount = 0;
    std::mutex m_mutex;
    size_t m_next = 0;
    int m_announced = 0;
};

} // namespace

QList<Group> findDuplicates(const QList<AudioFile>& files, const Progress& progress, const StopToken& stop)
{
    // Size pass, on the sizes given: only files with at least one byte count. A file
    // seen before under another path is the same file, not a copy of it.
    QHash<qint64, qsizetype> batchOfSize;
    std::vector<SizeBatch> sizes;
    QSet<std::pair<quint64, quint64>> seen;
    seen.reserve(files.size());
    for (const AudioFile& file : files) {
        if (stop.stopRequested())
            return {};
        const qint64 size = file.identity.size;
        if (size <= 0)
            continue;
        const std::pair<quint64, quint64> sameFileKey { file.identity.device, file.identity.inode };
        if (seen.contains(sameFileKey))
            continue;
        seen.insert(sameFileKey);
        auto it = batchOfSize.find(size);
        if (it == batchOfSize.end()) {
            it = batchOfSize.insert(size, qsizetype(sizes.size()));
            sizes.push_back({});
            sizes.back().size = size;
        }
        sizes[size_t(*it)].files.append(file);
    }

    // Candidates: the files that share their size with another.
    std::vector<SizeBatch> batches;
    int total = 0;
    for (SizeBatch& batch : sizes) {
        if (batch.files.size() < 2)
            continue;
        batch.digests.resize(size_t(batch.files.size()));
        batch.unhashed = int(batch.files.size());
        total += batch.unhashed;
        batches.push_back(std::move(batch));
    }
    if (total == 0)
        return {};

    // Two files are hashed at a time where there are two cores; the progress calls, the groups
    // and the keepers are the same as with one.
    HashPass pass(batches, progress, stop);
    const int helpers = std::min({ int(std::thread::hardware_concurrency()), 2, total }) - 1;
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

QList<Group> findDuplicates(const QStringList& files, const Progress& progress, const StopToken& stop)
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
    return findDuplicates(queried, progress, stop);
}

namespace {

// Why the copy must stay, checked right before it would go: its kept copy is gone or no longer
// the file the scan compared, or the copy itself changed. Empty when it may go to the Trash. A
// copy that is gone is left to the Trash to report.
QString reasonToKeep(const Group& group, qsizetype copy, const std::optional<FileIdentity>& current)
{
    const std::optional<FileIdentity> keeper = FileServices::identityOf(group.keeper);
    if (!keeper)
        return QStringLiteral("the kept copy is no longer there");
    if (*keeper != group.keeperIdentity)
        return QStringLiteral("the kept copy changed since the scan");
    if (current && *current != group.duplicateIdentities.value(copy))
        return FileServices::changedSinceScan();
    // A rewrite within the time stamps' resolution leaves the identity as it was.
    const QString& path = group.duplicates.at(copy);
    if (current && (FileServices::hasUnreliableTimes(path) || FileServices::hasUnreliableTimes(group.keeper))
        && !FileServices::contentsEqual(group.keeper, path))
        return QStringLiteral("no longer identical to the kept copy");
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
    const QString lost = QStringLiteral("the kept copy was no longer in place after this copy went to the Trash");
    const FileServices::RestoreOutcome restored = FileServices::restoreFromTrash(
        { { path, before.value_or(group.duplicateIdentities.value(copy)), outcome.trashedAfterMs,
            outcome.trashedBeforeMs } }).value(0);
    if (restored.kind == FileServices::RestoreOutcome::Kind::restored) {
        outcome.trashed = false;
        outcome.reason = lost + QStringLiteral("; this copy was put back");
    } else {
        const QString why = restored.error.isEmpty() ? QString() : QStringLiteral(" (") + restored.error + u')';
        outcome.reason = lost + QStringLiteral(", and this copy could not be put back; it is in the Trash") + why;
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
            result.failures.append(
                Paths::displayText(Paths::lastComponent(path)) + QStringLiteral(": ") + outcome.error);
    }
    return result;
}

} // namespace DuplicateFinder
