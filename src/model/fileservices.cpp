#include "model/fileservices.h"

#include "model/paths.h"
#include "model/posixsupport.h"
#include "model/textdecoding.h"

#include <QFile>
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
    info.identity.device = quint64(st.st_dev);
    info.identity.inode = quint64(st.st_ino);
    info.identity.size = qint64(st.st_size);
    info.identity.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + qint64(st.st_mtim.tv_nsec);
    return info;
}

struct Entry {
    QString path;
    ItemInfo info;
};

// The entries of an open folder with their resource values; the descriptor is consumed.
QList<Entry> readEntries(int fd, const QString& folder, const WalkOptions& options)
{
    QList<Entry> entries;
    DIR* dir = fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return entries;
    }
    while (true) {
        errno = 0;
        const dirent* entry = readdir(dir);
        if (!entry)
            break; // end of the folder, or a read error: the rest is passed over
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        if (options.skipHidden && name[0] == '.')
            continue;
        struct stat st;
        if (fstatat(dirfd(dir), name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        entries.append({ Paths::appending(folder, QFile::decodeName(name)), infoFrom(st) });
    }
    closedir(dir);
    return entries;
}

// Visits the entries of one folder, entering subfolders as they come. No descriptor stays open
// while a subfolder is walked, so depth is not limited by the number of open files.
void walkEntries(const QList<Entry>& entries, const WalkOptions& options,
    const std::function<void(const QString&, const ItemInfo&)>& visit)
{
    for (const Entry& entry : entries) {
        visit(entry.path, entry.info);
        if (!entry.info.isDirectory)
            continue;
        // O_NOFOLLOW: a folder replaced by a link since it was read is not entered.
        const int fd = ::open(encoded(entry.path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue; // unreadable folders are passed over
        walkEntries(readEntries(fd, entry.path, options), options, visit);
    }
}

} // namespace

std::optional<ItemInfo> itemInfo(const QString& path)
{
    struct stat st;
    if (lstat(encoded(path).constData(), &st) != 0)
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
    return QStringLiteral("changed since the scan");
}

bool itemExists(const QString& path)
{
    struct stat st;
    return lstat(encoded(path).constData(), &st) == 0;
}

bool walk(const QString& folder, const WalkOptions& options,
    const std::function<void(const QString& path, const ItemInfo& info)>& visit)
{
    const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const QString root = folder.size() > 1 && folder.endsWith(u'/') ? folder.chopped(1) : folder;
    walkEntries(readEntries(fd, root, options), options, visit);
    return true;
}

std::optional<QStringList> listFolder(const QString& folder, QString* error)
{
    DIR* dir = opendir(encoded(folder).constData());
    if (!dir) {
        if (error)
            *error = errorText(errno);
        return std::nullopt;
    }
    QStringList names;
    while (true) {
        errno = 0;
        const dirent* entry = readdir(dir);
        if (!entry) {
            const int readError = errno;
            closedir(dir);
            if (readError != 0) {
                if (error)
                    *error = errorText(readError);
                return std::nullopt;
            }
            return names;
        }
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.append(QFile::decodeName(entry->d_name));
    }
}

Outcome createFolder(const QString& path)
{
    const QString target = Paths::standardized(path);
    struct stat st;
    if (stat(encoded(target).constData(), &st) == 0)
        return S_ISDIR(st.st_mode) ? Outcome::success() : Outcome::failure(errorText(EEXIST));
    // Create each missing folder from the top down.
    QString prefix = target.startsWith(u'/') ? QStringLiteral("/") : QString();
    for (const QString& part : target.split(u'/', Qt::SkipEmptyParts)) {
        prefix = prefix.isEmpty() ? part : Paths::appending(prefix, part);
        if (mkdir(encoded(prefix).constData(), 0777) == 0)
            continue;
        const int error = errno;
        if (error != EEXIST)
            return Outcome::failure(errorText(error));
        // Something is there already: fine when it is a folder (or a link to one).
        if (stat(encoded(prefix).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            return Outcome::failure(errorText(EEXIST));
    }
    return Outcome::success();
}

Outcome trashItem(const QString& path)
{
    GFile* file = g_file_new_for_path(encoded(path).constData());
    GError* error = nullptr;
    const gboolean trashed = g_file_trash(file, nullptr, &error);
    g_object_unref(file);
    if (trashed)
        return Outcome::success();
    const QString text = error ? QString::fromUtf8(error->message) : errorText(EIO);
    if (error)
        g_error_free(error);
    return Outcome::failure(text);
}

Outcome removeItem(const QString& path)
{
    const QByteArray name = encoded(path);
    struct stat st;
    if (lstat(name.constData(), &st) != 0)
        return Outcome::failure(errorText(errno));
    // rmdir never removes a folder that still holds something.
    const int result = S_ISDIR(st.st_mode) ? rmdir(name.constData()) : unlink(name.constData());
    return result == 0 ? Outcome::success() : Outcome::failure(errorText(errno));
}

bool contentsEqual(const QString& a, const QString& b)
{
    ReadHandle first;
    ReadHandle second;
    if (!first.open(a) || !second.open(b))
        return false;
    // Files of different sizes differ; the comparison below still decides when a size is unknown.
    struct stat statA;
    struct stat statB;
    if (stat(encoded(a).constData(), &statA) == 0 && stat(encoded(b).constData(), &statB) == 0
        && statA.st_size != statB.st_size)
        return false;
    first.adviseSequential();
    second.adviseSequential();
    constexpr qint64 chunk = 1 << 20;
    QByteArray bufferA(chunk, Qt::Uninitialized);
    QByteArray bufferB(chunk, Qt::Uninitialized);
    while (true) {
        const qint64 readA = first.readInto(bufferA.data(), chunk);
        const qint64 readB = second.readInto(bufferB.data(), chunk);
        if (readA < 0 || readB < 0 || readA != readB)
            return false;
        if (readA == 0)
            return true;
        if (std::memcmp(bufferA.constData(), bufferB.constData(), size_t(readA)) != 0)
            return false;
    }
}

std::optional<QString> readText(const QString& path)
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
    return TextDecoding::decoded(bytes);
}

ReadHandle::~ReadHandle()
{
    close();
}

ReadHandle::ReadHandle(ReadHandle&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
{
}

ReadHandle& ReadHandle::operator=(ReadHandle&& other) noexcept
{
    if (this != &other) {
        close();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

bool ReadHandle::open(const QString& path)
{
    close();
    // Only regular files are opened: a fifo would block and a device node may act on being
    // opened. The check is made again on the open file, and O_NONBLOCK keeps a fifo that took
    // the file's place meanwhile from blocking the open.
    const QByteArray name = encoded(path);
    struct stat before;
    if (stat(name.constData(), &before) != 0 || !S_ISREG(before.st_mode))
        return false;
    int fd;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0)
        fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    m_fd = fd;
    return true;
}

std::optional<QByteArray> ReadHandle::read(qint64 n)
{
    QByteArray bytes(qMax<qint64>(n, 0), Qt::Uninitialized);
    const qint64 count = readInto(bytes.data(), bytes.size());
    if (count < 0)
        return std::nullopt;
    bytes.truncate(count);
    return bytes;
}

qint64 ReadHandle::readInto(char* buffer, qint64 n)
{
    if (m_fd < 0)
        return -1;
    qint64 total = 0;
    while (total < n) {
        const ssize_t got = ::read(m_fd, buffer + total, size_t(n - total));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (got == 0)
            break;
        total += got;
    }
    return total;
}

qint64 ReadHandle::offset() const
{
    return m_fd < 0 ? -1 : qint64(lseek(m_fd, 0, SEEK_CUR));
}

bool ReadHandle::seek(qint64 offset)
{
    return m_fd >= 0 && offset >= 0 && lseek(m_fd, off_t(offset), SEEK_SET) == off_t(offset);
}

void ReadHandle::adviseSequential()
{
    if (m_fd >= 0)
        posix_fadvise(m_fd, 0, 0, POSIX_FADV_SEQUENTIAL);
}

void ReadHandle::close()
{
    if (m_fd >= 0) {
        ::close(m_fd); // errors are of no use to a reader
        m_fd = -1;
    }
}

} // namespace FileServices
