#include "model/trashrestore.h"

#include "model/fileservices.h"
#include "model/paths.h"
#include "model/posixsupport.h"
#include "model/systemcalls.h"

#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QSet>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace FileServices {

namespace {

// One entry of a Trash folder.
struct Entry {
    QString file; // the trashed item in files/
    QString info; // its .trashinfo file in info/
    qint64 deletedSecs = 0; // the recorded deletion time, seconds since the epoch
};

// The top folder of the mount that holds path: the highest ancestor on the same device.
QString mountTop(const QString& path)
{
    QString current = Paths::parent(path);
    struct stat st;
    while (systemCalls().lstat(Posix::encoded(current).constData(), &st) != 0) {
        if (current == u"/"_s)
            return current;
        current = Paths::parent(current);
    }
    const dev_t device = st.st_dev;
    while (current != u"/"_s) {
        const QString up = Paths::parent(current);
        if (systemCalls().lstat(Posix::encoded(up).constData(), &st) != 0 || st.st_dev != device)
            break;
        current = up;
    }
    return current;
}

// The Trash folders that may hold a file trashed from path: the home Trash and the Trash
// folders at the top of the file's own mount.
QList<TrashFolder> trashFoldersFor(const QString& path)
{
    const QString top = mountTop(path);
    const QString uid = QString::number(getuid());
    return { { homeTrashFolder(), {} }, { Paths::appending(Paths::appending(top, u".Trash"_s), uid), top },
        { Paths::appending(top, u".Trash-"_s + uid), top } };
}

// The entries of one Trash folder by the original path they record.
QMultiHash<QString, Entry> readTrash(const TrashFolder& trash)
{
    QMultiHash<QString, Entry> entries;
    const QString infoFolder = Paths::appending(trash.path, u"info"_s);
    const std::optional<QStringList> names = listFolder(infoFolder);
    if (!names)
        return entries;
    static const QString suffix = u".trashinfo"_s;
    for (const QString& name : *names) {
        if (!name.endsWith(suffix))
            continue;
        const QString infoPath = Paths::appending(infoFolder, name);
        const std::optional<QString> text = readText(infoPath);
        if (!text)
            continue;
        QString original;
        qint64 deleted = 0;
        for (const QString& line : text->split(u'\n')) {
            if (line.startsWith(u"Path="_s)) {
                const QByteArray bytes = QByteArray::fromPercentEncoding(line.mid(5).trimmed().toUtf8());
                original = Posix::decoded(bytes);
                if (!original.startsWith(u'/'))
                    original = Paths::appending(trash.base, original);
            } else if (line.startsWith(u"DeletionDate="_s)) {
                // Local time, to the second.
                const QDateTime time = QDateTime::fromString(line.mid(13).trimmed(), Qt::ISODate);
                if (time.isValid())
                    deleted = time.toSecsSinceEpoch();
            }
        }
        if (original.isEmpty())
            continue;
        const QString file = Paths::appending(Paths::appending(trash.path, u"files"_s), name.chopped(suffix.size()));
        entries.insert(Paths::standardized(original), Entry { file, infoPath, deleted });
    }
    return entries;
}

bool withinWindow(const Entry& entry, const TrashedFile& trashed)
{
    if (trashed.beforeMs == 0)
        return true;
    // The recorded time is cut to the second; a second of slack either way.
    return entry.deletedSecs >= trashed.afterMs / 1000 - 1 && entry.deletedSecs <= trashed.beforeMs / 1000 + 1;
}

} // namespace

QString homeFolder()
{
    const QString home = qEnvironmentVariable("HOME");
    return home.isEmpty() ? QDir::homePath() : home;
}

QString homeTrashFolder()
{
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (!data.startsWith(u'/'))
        data = Paths::appending(homeFolder(), u".local/share"_s);
    return Paths::appending(data, u"Trash"_s);
}

TrashFolder trashFolderFor(const QString& path)
{
    // As GIO decides: the home Trash for an item on the home folder's file system, else the
    // Trash at the top of the item's own, the shared ".Trash" (a real folder with the sticky
    // bit) where there is one.
    const SystemCalls& sys = systemCalls();
    struct stat home;
    struct stat folder;
    if (sys.stat(Posix::encoded(homeFolder()).constData(), &home) != 0
        || sys.stat(Posix::encoded(Paths::parent(path)).constData(), &folder) != 0 || folder.st_dev == home.st_dev)
        return { homeTrashFolder(), {} };
    const QString top = mountTop(path);
    const QString uid = QString::number(getuid());
    const QString shared = Paths::appending(top, u".Trash"_s);
    struct stat st;
    if (sys.lstat(Posix::encoded(shared).constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX))
        return { Paths::appending(shared, uid), top };
    return { Paths::appending(top, u".Trash-"_s + uid), top };
}

QList<RestoreOutcome> restoreFromTrash(const QList<TrashedFile>& files)
{
    QHash<QString, QMultiHash<QString, Entry>> trashes; // read once per Trash folder
    QSet<QString> taken; // entries already given back
    QList<RestoreOutcome> outcomes;
    for (const TrashedFile& trashed : files) {
        const QString original = Paths::standardized(trashed.original);
        bool matched = false;
        std::optional<Entry> found;
        for (const TrashFolder& trash : trashFoldersFor(original)) {
            auto cached = trashes.find(trash.path);
            if (cached == trashes.end())
                cached = trashes.insert(trash.path, readTrash(trash));
            for (auto it = cached->constFind(original); it != cached->cend() && it.key() == original; ++it) {
                if (taken.contains(it->file) || !withinWindow(*it, trashed))
                    continue;
                matched = true;
                const std::optional<FileIdentity> identity = identityOf(it->file);
                if (identity && identity->movedFrom(trashed.identity)) {
                    found = *it;
                    break;
                }
            }
            if (found)
                break;
        }
        if (!found) {
            outcomes.append({ matched ? RestoreOutcome::Kind::changed : RestoreOutcome::Kind::notInTrash, {} });
            continue;
        }
        if (itemExists(original)) {
            outcomes.append({ RestoreOutcome::Kind::placeTaken, {} });
            continue;
        }
        const Outcome folder = createFolder(Paths::parent(original));
        const Outcome moved = folder.ok() ? moveItem(found->file, original) : folder;
        if (!moved.ok()) {
            outcomes.append({ itemExists(original) ? RestoreOutcome::Kind::placeTaken : RestoreOutcome::Kind::failed,
                moved.error });
            continue;
        }
        taken.insert(found->file);
        (void)removeItem(found->info);
        outcomes.append({ RestoreOutcome::Kind::restored, {} });
    }
    return outcomes;
}

} // namespace FileServices
