#include "model/audioscan.h"

#include "model/collation.h"
#include "model/fileservices.h"
#include "model/paths.h"

#include <QList>
#include <algorithm>
#include <numeric>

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

QStringList audioFiles(const QString& folder)
{
    return pathsOf(listAudioFiles(folder));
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

QList<AudioFile> listAudioFiles(const QString& folder)
{
    const QSet<QString>& extensions = audioExtensions();
    QList<AudioFile> found;
    FileServices::WalkOptions options;
    options.skipHidden = true;
    FileServices::walk(folder, options, [&](const QString& path, const FileServices::ItemInfo& info) {
        // Links are never regular files here, so a linked file is not listed twice.
        if (info.isRegularFile && extensions.contains(Paths::extension(path).toLower()))
            found.append({ path, info.identity });
    });

    // Sort once by collation key; equal keys keep the order of the walk.
    QList<QByteArray> keys;
    keys.reserve(found.size());
    for (const AudioFile& file : std::as_const(found))
        keys.append(localizedStandardSortKey(file.path));
    QList<qsizetype> order(found.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return keys.at(a) < keys.at(b); });
    QList<AudioFile> sorted;
    sorted.reserve(found.size());
    for (qsizetype index : std::as_const(order))
        sorted.append(found.at(index));
    return sorted;
}
