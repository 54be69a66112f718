#include "model/audioscan.h"

#include "model/collation.h"
#include "model/fileservices.h"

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

QStringList pathsOf(const QList<AudioFile>& files)
{
    QStringList paths;
    paths.reserve(files.size());
    for (const AudioFile& file : files)
        paths.append(file.path);
    return paths;
}

QList<AudioFile> audioFilesAt(const QStringList& paths)
{
    QList<AudioFile> files;
    files.reserve(paths.size());
    for (const QString& path : paths)
        files.append({ path, FileServices::identityOf(path).value_or(FileIdentity {}) });
    return files;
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

// The collation key of each path. A long list is shared with a second thread where there is a
// second core: the keys are most of the listing's own work.
std::vector<QByteArray> sortKeys(const QStringList& paths)
{
    constexpr qsizetype worthSharing = 4096;
    std::vector<QByteArray> keys(size_t(paths.size()));
    const auto makeKeys = [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i)
            keys[size_t(i)] = localizedStandardSortKey(paths[i]);
    };
    if (paths.size() < worthSharing || std::thread::hardware_concurrency() < 2) {
        makeKeys(0, paths.size());
        return keys;
    }
    const qsizetype half = paths.size() / 2;
    std::thread helper(makeKeys, half, paths.size());
    makeKeys(0, half);
    helper.join();
    return keys;
}

} // namespace

QStringList audioFiles(const QString& folder, const StopToken& stop)
{
    QStringList found;
    FileServices::WalkOptions options;
    options.skipHidden = true;
    options.acceptsFile = hasAudioExtension;
    options.queryFiles = false;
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
    const std::vector<QByteArray> keys = sortKeys(found);
    std::vector<qsizetype> order(size_t(found.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(
        order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return keys[size_t(a)] < keys[size_t(b)]; });
    QStringList sorted;
    sorted.reserve(found.size());
    for (qsizetype index : order)
        sorted.append(std::move(found[index]));
    return sorted;
}
