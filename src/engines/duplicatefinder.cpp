#include "engines/duplicatefinder.h"

#include "model/collation.h"
#include "model/fileservices.h"
#include "model/paths.h"
#include "model/textrules.h"

#include <QHash>
#include <algorithm>
#include <memory>
#include <openssl/evp.h>
#include <optional>
#include <vector>

namespace DuplicateFinder {

namespace {

constexpr qint64 chunkSize = 4 * 1024 * 1024;

// A file's place in the keeper order, computed once per file.
struct KeeperKey {
    QString path;
    qsizetype length = 0;
    QList<uint> codePoints;
};

KeeperKey keeperKey(const QString& path)
{
    return { path, TextRules::graphemeCount(path), TextRules::nfc(path).toUcs4() };
}

bool keeperKeyLess(const KeeperKey& a, const KeeperKey& b)
{
    if (a.length != b.length)
        return a.length < b.length;
    return std::lexicographical_compare(
        a.codePoints.cbegin(), a.codePoints.cend(), b.codePoints.cbegin(), b.codePoints.cend());
}

// SHA-256 over a whole file, read in chunks into a buffer that is kept between files.
class FileHasher {
public:
    FileHasher()
        : m_context(EVP_MD_CTX_new(), &EVP_MD_CTX_free)
        , m_buffer(std::make_unique<char[]>(chunkSize))
    {
    }

    // The lower-case hexadecimal digest of the file; no value when it cannot be opened. A read
    // error ends the digest at the bytes read before it.
    std::optional<QByteArray> digest(const QString& path)
    {
        FileServices::ReadHandle handle;
        if (!handle.open(path))
            return std::nullopt;
        handle.adviseSequential();
        if (!m_context || EVP_DigestInit_ex(m_context.get(), EVP_sha256(), nullptr) != 1)
            return std::nullopt;
        for (;;) {
            const qint64 count = handle.readInto(m_buffer.get(), chunkSize);
            if (count <= 0)
                break;
            EVP_DigestUpdate(m_context.get(), m_buffer.get(), size_t(count));
        }
        unsigned char bytes[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        EVP_DigestFinal_ex(m_context.get(), bytes, &length);
        handle.close();
        return QByteArray(reinterpret_cast<const char*>(bytes), int(length)).toHex();
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> m_context;
    std::unique_ptr<char[]> m_buffer;
};

// The groups among files of one size that share a digest, each confirmed byte by byte.
void groupSameDigest(const QList<QStringList>& sameDigest, qint64 fileSize, QList<Group>& groups)
{
    for (const QStringList& paths : sameDigest) {
        if (paths.size() < 2)
            continue;
        std::vector<KeeperKey> keys;
        keys.reserve(size_t(paths.size()));
        for (const QString& path : paths)
            keys.push_back(keeperKey(path));
        std::stable_sort(keys.begin(), keys.end(), keeperKeyLess);

        Group group;
        group.keeper = keys.front().path;
        for (size_t i = 1; i < keys.size(); ++i) {
            if (FileServices::contentsEqual(group.keeper, keys[i].path))
                group.duplicates.append(keys[i].path);
        }
        if (group.duplicates.isEmpty())
            continue;
        group.id = QUuid::createUuid();
        group.fileSize = fileSize;
        groups.append(group);
    }
}

} // namespace

QList<Group> findDuplicates(const QStringList& files, const Progress& progress)
{
    // Size pass: only regular files with at least one byte have a size that counts.
    QList<qint64> sizeOrder;
    QHash<qint64, QStringList> bySize;
    for (const QString& path : files) {
        const auto info = FileServices::itemInfo(path);
        if (!info || !info->isRegularFile || info->fileSize <= 0)
            continue;
        auto it = bySize.find(info->fileSize);
        if (it == bySize.end()) {
            sizeOrder.append(info->fileSize);
            it = bySize.insert(info->fileSize, {});
        }
        it->append(path);
    }

    int total = 0;
    for (const QStringList& paths : std::as_const(bySize)) {
        if (paths.size() >= 2)
            total += int(paths.size());
    }
    if (total == 0)
        return {};

    QList<Group> groups;
    FileHasher hasher;
    int index = 0;
    for (const qint64 size : std::as_const(sizeOrder)) {
        const QStringList& paths = bySize.value(size);
        if (paths.size() < 2)
            continue;
        QHash<QByteArray, qsizetype> digestSlot;
        QList<QStringList> sameDigest;
        for (const QString& path : paths) {
            ++index;
            if (progress)
                progress(index, total);
            const auto digest = hasher.digest(path);
            if (!digest)
                continue;
            auto slot = digestSlot.find(*digest);
            if (slot == digestSlot.end()) {
                slot = digestSlot.insert(*digest, sameDigest.size());
                sameDigest.append(QStringList());
            }
            sameDigest[*slot].append(path);
        }
        groupSameDigest(sameDigest, size, groups);
    }

    std::stable_sort(groups.begin(), groups.end(),
        [](const Group& a, const Group& b) { return localizedStandardLess(a.keeper, b.keeper); });
    return groups;
}

TrashResult trash(const QStringList& files)
{
    TrashResult result;
    for (const QString& path : files) {
        const FileServices::Outcome outcome = FileServices::trashItem(path);
        if (outcome.ok())
            ++result.count;
        else
            result.failures.append(Paths::lastComponent(path) + QStringLiteral(": ") + outcome.error);
    }
    return result;
}

} // namespace DuplicateFinder
