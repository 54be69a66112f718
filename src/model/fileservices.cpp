#include "model/fileservices.h"

#include "model/paths.h"
#include "model/posixsupport.h"
#include "model/systemcalls.h"
#include "model/textdecoding.h"
#include "model/trashrestore.h"

#include <QCoreApplication>
#include <QList>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
// GLib names struct fields "signals", which Qt defines as a keyword macro.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")
#include <utility>

namespace FileServices {

using Posix::decoded;
using Posix::encoded;
using Posix::errorText;

namespace {

ItemInfo infoFrom(const struct stat& st)
{
    ItemInfo info;
    info.isRegularFile = S_ISREG(st.st_mode);
    info.isDirectory = S_ISDIR(st.st_mode);
    info.isSymLink = S_ISLNK(st.st_mode);
    info.fileSize = qint64(st.st_size);
    info.permissions = unsigned(st.st_mode & 07777);
    info.identity.device = quint64(st.st_dev);
    info.identity.inode = quint64(st.st_ino);
    info.identity.size = qint64(st.st_size);
    info.identity.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + qint64(st.st_mtim.tv_nsec);
    info.identity.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + qint64(st.st_ctim.tv_nsec);
    info.identity.links = quint64(st.st_nlink);
    return info;
}

struct Entry {
    QString path;
    QByteArray bytes; // the path as the file system spells it, kept for folders
    ItemInfo info;
};

// The kind of an item as the folder listing gives it, without a query; no value where the file
// system leaves it unknown.
std::optional<ItemInfo> kindFromListing(unsigned char type)
{
    ItemInfo info;
    switch (type) {
    case DT_REG:
        info.isRegularFile = true;
        return info;
    case DT_DIR:
        info.isDirectory = true;
        return info;
    case DT_LNK:
        info.isSymLink = true;
        return info;
    case DT_FIFO:
    case DT_SOCK:
    case DT_CHR:
    case DT_BLK:
        return info;
    default:
        return std::nullopt;
    }
}

// True for the errors of an item that went away or was replaced while the walk ran: nothing is
// there to report as unreadable.
bool vanished(int error)
{
    return error == ENOENT || error == ENOTDIR || error == ELOOP;
}

void reportUnreadable(const WalkOptions& options, const QString& path, int error)
{
    if (options.unreadable && !vanished(error))
        options.unreadable(path, errorText(error));
}

QString joined(const QString& folder, const char* name, qsizetype length)
{
    QString path;
    path.reserve(folder.size() + 1 + length);
    path.append(folder);
    if (!folder.endsWith(u'/'))
        path.append(u'/');
    Posix::appendDecoded(path, name, length);
    return path;
}

// The entries of an open folder with their resource values; the descriptor is consumed.
QList<Entry> readEntries(
    int fd, const QString& folder, const QByteArray& folderBytes, const WalkOptions& options, const StopToken& stop)
{
    const SystemCalls& sys = systemCalls();
    QList<Entry> entries;
    DIR* dir = sys.fdopendir(fd);
    if (!dir) {
        reportUnreadable(options, folder, errno);
        sys.close(fd);
        return entries;
    }
    while (!stop.stopRequested()) {
        errno = 0;
        const dirent* entry = sys.readdir(dir);
        if (!entry) {
            // The end of the folder, or a read error: the rest is passed over.
            if (errno != 0)
                reportUnreadable(options, folder, errno);
            break;
        }
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        if (options.skipHidden && name[0] == '.')
            continue;
        const qsizetype length = qsizetype(std::strlen(name));
        // With a file filter the listing's own record of the kind saves a query per item; only
        // the files the filter takes (when asked to), and items of a kind the listing leaves
        // open, are queried.
        std::optional<ItemInfo> info = options.acceptsFile ? kindFromListing(entry->d_type) : std::nullopt;
        if (info && info->isRegularFile && !options.acceptsFile(QByteArrayView(name, length)))
            continue;
        if (!info || (info->isRegularFile && options.queryFiles)) {
            struct stat st;
            if (sys.fstatat(dirfd(dir), name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
                reportUnreadable(options, joined(folder, name, length), errno);
                continue;
            }
            info = infoFrom(st);
            if (options.acceptsFile && info->isRegularFile && !options.acceptsFile(QByteArrayView(name, length)))
                continue;
        }
        Entry& added = entries.emplace_back();
        added.path = joined(folder, name, length);
        if (info->isDirectory) {
            added.bytes.reserve(folderBytes.size() + 1 + length);
            added.bytes.append(folderBytes);
            if (!folderBytes.endsWith('/'))
                added.bytes.append('/');
            added.bytes.append(name, length);
        }
        added.info = *info;
    }
    sys.closedir(dir);
    return entries;
}

// The device of an open folder; no value when it cannot be asked.
std::optional<dev_t> deviceOf(int fd)
{
    struct stat st;
    if (systemCalls().fstat(fd, &st) != 0)
        return std::nullopt;
    return st.st_dev;
}

// Visits the entries of one folder, entering subfolders as they come. No descriptor stays open
// while a subfolder is walked, so depth is not limited by the number of open files. device is
// the walked folder's, for options.oneFileSystem.
void walkEntries(const QList<Entry>& entries, const WalkOptions& options,
    const std::function<void(const QString&, const ItemInfo&)>& visit, dev_t device, const StopToken& stop)
{
    for (const Entry& entry : entries) {
        if (stop.stopRequested())
            return;
        if (!entry.info.isDirectory) {
            visit(entry.path, entry.info);
            continue;
        }
        // O_NOFOLLOW: a folder replaced by a link since it was read is not entered.
        const int fd = systemCalls().open(entry.bytes.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0);
        const int openError = errno;
        // A mount point shows the device of the file system mounted there.
        if (fd >= 0 && options.oneFileSystem && deviceOf(fd) != device) {
            systemCalls().close(fd);
            continue;
        }
        visit(entry.path, entry.info);
        if (fd < 0) {
            reportUnreadable(options, entry.path, openError);
            continue;
        }
        walkEntries(readEntries(fd, entry.path, entry.bytes, options, stop), options, visit, device, stop);
    }
}

} // namespace

std::optional<ItemInfo> itemInfo(const QString& path)
{
    struct stat st;
    if (systemCalls().lstat(encoded(path).constData(), &st) != 0)
        return std::nullopt;
    return infoFrom(st);
}

std::optional<FileIdentity> identityOf(const QString& path)
{
    const std::optional<ItemInfo> info = itemInfo(path);
    if (!info)
        return std::nullopt;
    return info->identity;
}

bool unchangedSince(const QString& path, const FileIdentity& seen)
{
    const std::optional<FileIdentity> now = identityOf(path);
    return !now || *now == seen;
}

QString changedSinceScan()
{
    return QCoreApplication::translate("FileServices", "changed since the scan");
}

QUrl fileUrl(const QString& path)
{
    return QUrl::fromEncoded("file://" + encoded(path).toPercentEncoding("/"), QUrl::StrictMode);
}

QString currentFolder()
{
    // getcwd fails with ERANGE until the buffer holds the whole path.
    QByteArray buffer(256, Qt::Uninitialized);
    while (!systemCalls().getcwd(buffer.data(), size_t(buffer.size()))) {
        if (errno != ERANGE || buffer.size() > (1 << 20))
            return {};
        buffer.resize(buffer.size() * 2);
    }
    return decoded(buffer.constData(), qsizetype(std::strlen(buffer.constData())));
}

QString absolutePath(const QString& path)
{
    const QString current = path.startsWith(u'/') ? QString() : currentFolder();
    // Without a working folder the path stays relative, and using it fails with the system's reason.
    return Paths::standardized(current.isEmpty() ? path : Paths::appending(current, path));
}

bool itemExists(const QString& path)
{
    struct stat st;
    return systemCalls().lstat(encoded(path).constData(), &st) == 0;
}

bool walk(const QString& folder, const WalkOptions& options,
    const std::function<void(const QString& path, const ItemInfo& info)>& visit, const StopToken& stop)
{
    const QString root = folder.size() > 1 && folder.endsWith(u'/') ? folder.chopped(1) : folder;
    const QByteArray rootBytes = encoded(root);
    const int fd = systemCalls().open(rootBytes.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) {
        if (options.unreadable)
            options.unreadable(root, errorText(errno));
        return false;
    }
    const dev_t device = deviceOf(fd).value_or(0);
    walkEntries(readEntries(fd, root, rootBytes, options, stop), options, visit, device, stop);
    return true;
}

std::optional<QStringList> listFolder(const QString& folder, QString* error)
{
    const SystemCalls& sys = systemCalls();
    const int fd = sys.open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    DIR* dir = fd < 0 ? nullptr : sys.fdopendir(fd);
    if (!dir) {
        const int openError = errno;
        if (fd >= 0)
            sys.close(fd);
        if (error)
            *error = errorText(openError);
        return std::nullopt;
    }
    QStringList names;
    while (true) {
        errno = 0;
        const dirent* entry = sys.readdir(dir);
        if (!entry) {
            const int readError = errno;
            sys.closedir(dir);
            if (readError != 0) {
                if (error)
                    *error = errorText(readError);
                return std::nullopt;
            }
            return names;
        }
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.append(decoded(entry->d_name, qsizetype(std::strlen(entry->d_name))));
    }
}

Outcome createFolder(const QString& path, const BeforeMaking& beforeEach)
{
    const SystemCalls& sys = systemCalls();
    const QString target = Paths::standardized(path);
    struct stat st;
    if (sys.stat(encoded(target).constData(), &st) == 0)
        return S_ISDIR(st.st_mode) ? Outcome::success() : Outcome::failure(errorText(EEXIST));
    // Create each missing folder from the top down.
    QString prefix = target.startsWith(u'/') ? QStringLiteral("/") : QString();
    for (const QString& part : target.split(u'/', Qt::SkipEmptyParts)) {
        prefix = prefix.isEmpty() ? part : Paths::appending(prefix, part);
        if (beforeEach && sys.stat(encoded(prefix).constData(), &st) != 0) {
            if (const QString refusal = beforeEach(prefix); !refusal.isEmpty())
                return Outcome::failure(refusal);
        }
        // 0777 less the umask, as every program's new folders.
        if (sys.mkdir(encoded(prefix).constData(), 0777) == 0)
            continue;
        const int error = errno;
        if (error != EEXIST)
            return Outcome::failure(errorText(error));
        // Something is there already: fine when it is a folder (or a link to one).
        if (sys.stat(encoded(prefix).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            return Outcome::failure(errorText(EEXIST));
    }
    return Outcome::success();
}

Outcome makeFolder(const QString& path, unsigned permissions)
{
    const SystemCalls& sys = systemCalls();
    const QByteArray name = encoded(path);
    // Made closed, then opened up to the bits asked for: mkdir's own bits pass through the umask.
    if (sys.mkdir(name.constData(), 0700) != 0)
        return Outcome::failure(errorText(errno));
    const int fd = sys.open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0);
    if (fd < 0)
        return Outcome::failure(errorText(errno));
    const int error = sys.fchmod(fd, mode_t(permissions & 07777)) == 0 ? 0 : errno;
    sys.close(fd);
    return error == 0 ? Outcome::success() : Outcome::failure(errorText(error));
}

namespace {

// Why the home Trash cannot take the item at path, when that is where it goes, as far as can be
// seen without making anything: the home folder is not there, or something other than a folder
// stands where the Trash folder or one of its parents would be. Empty when none of these holds.
QString homeTrashProblem(const QString& path)
{
    const SystemCalls& sys = systemCalls();
    const auto problem = [](const QString& at, int error) {
        //: %1 is a folder, %2 the system's reason
        return QCoreApplication::translate("FileServices", "the home Trash cannot be used (%1: %2)")
            .arg(Paths::displayText(at), errorText(error));
    };
    struct stat st;
    const QString home = homeFolder();
    if (sys.stat(encoded(home).constData(), &st) != 0)
        return problem(home, errno);
    if (!trashFolderFor(path).base.isEmpty())
        return {};
    QString at = homeTrashFolder();
    while (sys.stat(encoded(at).constData(), &st) != 0) {
        if (errno != ENOENT)
            return problem(at, errno);
        if (at == u"/")
            return {};
        at = Paths::parent(at);
    }
    return S_ISDIR(st.st_mode) ? QString() : problem(at, ENOTDIR);
}

} // namespace

Outcome trashItem(const QString& path)
{
    GFile* file = g_file_new_for_path(encoded(path).constData());
    GError* error = nullptr;
    const gboolean trashed = g_file_trash(file, nullptr, &error);
    g_object_unref(file);
    if (trashed)
        return Outcome::success();
    QString text = error ? QString::fromUtf8(error->message) : errorText(EIO);
    if (error)
        g_error_free(error);
    // GIO says only "No such file or directory" when there is no home folder to hold its Trash.
    if (const QString problem = homeTrashProblem(path); !problem.isEmpty())
        text = problem;
    return Outcome::failure(text);
}

Outcome removeItem(const QString& path)
{
    const SystemCalls& sys = systemCalls();
    const QByteArray name = encoded(path);
    struct stat st;
    if (sys.lstat(name.constData(), &st) != 0)
        return Outcome::failure(errorText(errno));
    // rmdir never removes a folder that still holds something.
    const int result = S_ISDIR(st.st_mode) ? sys.rmdir(name.constData()) : sys.unlink(name.constData());
    return result == 0 ? Outcome::success() : Outcome::failure(errorText(errno));
}

std::optional<QByteArray> readBytes(const QString& path)
{
    ReadHandle handle;
    if (!handle.open(path))
        return std::nullopt;
    QByteArray bytes;
    constexpr qint64 chunk = 1 << 16;
    while (true) {
        const auto piece = handle.read(chunk);
        if (!piece)
            return std::nullopt;
        if (piece->isEmpty())
            break;
        bytes += *piece;
    }
    return bytes;
}

std::optional<QString> readText(const QString& path)
{
    const std::optional<QByteArray> bytes = readBytes(path);
    if (!bytes)
        return std::nullopt;
    return TextDecoding::decoded(*bytes);
}

} // namespace FileServices
