#include "model/audioscan.h"

#include "model/collation.h"
#include "model/fileservices.h"

#include <QHash>
#include <QList>
#include <algorithm>
#include <numeric>
#include <thread>
#include <vector>

const QSet<QString>& audioExtensions()
{
    // A function-local static is initialised once even when several threads arrive together.
    static const QSet<QString> extensions {
        QStringLiteral("mp3"),
        QStringLiteral("flac"),
        QStringLiteral("wav"),
        QStringLiteral("aiff"),
        QStringLiteral("aif"),
        QStringLiteral("m4a"),
        QStringLiteral("aac"),
        QStringLiteral("ogg"),
        QStringLiteral("opus"),
        QStringLiteral("wma"),
        QStringLiteral("alac"),
        QStringLiteral("aifc"),
    };
    return extensions;
}

namespace {

// True when the name (in the file system's bytes) ends in one of the audio extensions, in any
// letter case. The extensions are ASCII, so the bytes decide without decoding the name.
bool hasAudioExtension(QByteArrayView name)
{
    // The extensions as bytes, made once from the set of record.
    static const std::vector<QByteArray> known = [] {
        std::vector<QByteArray> bytes;
        for (const QString& extension : audioExtensions())
            bytes.push_back(extension.toLatin1());
        return bytes;
    }();
    constexpr qsizetype longest = 4;
    const qsizetype dot = name.lastIndexOf('.');
    if (dot < 0 || name.size() - dot - 1 > longest)
        return false;
    char lower[longest];
    const QByteArrayView extension = name.sliced(dot + 1);
    for (qsizetype i = 0; i < extension.size(); ++i) {
        const char c = extension[i];
        lower[i] = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    }
    const QByteArrayView candidate(lower, extension.size());
    return std::any_of(known.cbegin(), known.cend(), [&](const QByteArray& e) { return e == candidate; });
}

// The collation keys of paths, side by side in one buffer. A long list is shared with a second
// thread where there is a second core, as the keys are most of the listing's own work. The
// helper writes only into memory made here, so that none stays with its own allocator.
class PathKeys {
public:
    explicit PathKeys(const QStringList& paths)
        : m_start(size_t(paths.size()) + 1)
        , m_length(size_t(paths.size()))
    {
        // Room for twice the path's length and a little: what a key of such a text takes.
        for (qsizetype i = 0; i < paths.size(); ++i)
            m_start[size_t(i) + 1] = m_start[size_t(i)] + paths[i].size() * 2 + 16;
        m_bytes.resize(m_start.back());
        constexpr qsizetype worthSharing = 4096;
        if (paths.size() < worthSharing || std::thread::hardware_concurrency() < 2) {
            write(paths, 0, paths.size());
        } else {
            const qsizetype half = paths.size() / 2;
            std::thread helper([&] { write(paths, half, paths.size()); });
            write(paths, 0, half);
            helper.join();
        }
        // A key longer than its room is made again here, in a buffer of its own.
        for (qsizetype i = 0; i < paths.size(); ++i) {
            if (m_length[size_t(i)] > room(i))
                m_oversized.insert(i, localizedStandardSortKey(paths[i]));
        }
    }

    QByteArrayView operator[](qsizetype i) const
    {
        const auto oversized = m_oversized.constFind(i);
        if (oversized != m_oversized.cend())
            return *oversized;
        return QByteArrayView(m_bytes.constData() + m_start[size_t(i)], m_length[size_t(i)]);
    }

private:
    qsizetype room(qsizetype i) const { return m_start[size_t(i) + 1] - m_start[size_t(i)]; }

    void write(const QStringList& paths, qsizetype from, qsizetype to)
    {
        for (qsizetype i = from; i < to; ++i)
            m_length[size_t(i)] = writeLocalizedStandardSortKey(paths[i], m_bytes.data() + m_start[size_t(i)], room(i));
    }

    QByteArray m_bytes;
    std::vector<qsizetype> m_start; // where each key's room begins; the last is the end of all
    std::vector<qsizetype> m_length;
    QHash<qsizetype, QByteArray> m_oversized;
};

} // namespace

QStringList audioFiles(const QString& folder, const StopToken& stop, QList<UnreadablePath>* unreadable)
{
    QStringList found;
    FileServices::WalkOptions options;
    options.skipHidden = true;
    options.acceptsFile = hasAudioExtension;
    options.queryFiles = false;
    if (unreadable) {
        options.unreadable = [unreadable](const QString& path, const QString& reason) {
            unreadable->append({ path, reason });
        };
    }
    FileServices::walk(
        folder, options,
        [&](const QString& path, const FileServices::ItemInfo& info) {
            // Links are never regular files here, so a linked file is not listed twice.
            if (info.isRegularFile)
                found.append(path);
        },
        stop);
    if (stop.stopRequested())
        return {};

    // Sort once by collation key; equal keys keep the order of the walk.
    const PathKeys keys(found);
    std::vector<qsizetype> order(size_t(found.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return keys[a] < keys[b]; });
    QStringList sorted;
    sorted.reserve(found.size());
    for (qsizetype index : order)
        sorted.append(std::move(found[index]));
    return sorted;
}
