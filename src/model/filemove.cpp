#include "model/fileservices.h"

#include "model/paths.h"
#include "model/posixsupport.h"
#include "model/volume.h"

#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileServices {

using Posix::encoded;
using Posix::errorText;

namespace {

// A fresh hidden name in the folder for an item on its way to its final name.
QString temporarySibling(const QString& folder)
{
    const quint64 token = QRandomGenerator::global()->generate64();
    return Paths::appending(folder, QStringLiteral(".tessarin-move-") + QString::number(token, 16));
}

// True when both paths name one folder and names that differ only in letter case.
bool isCaseOnlyChange(const QString& from, const QString& to)
{
    return from != to && Paths::parent(from) == Paths::parent(to)
        && Paths::lastComponent(from).toLower() == Paths::lastComponent(to).toLower();
}

bool sameItem(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Renames without ever replacing what is at the destination; 0 or the errno value.
int renameNoReplace(const QByteArray& from, const QByteArray& to)
{
    if (renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    const int error = errno;
    if (error != EINVAL && error != ENOSYS && error != EOPNOTSUPP)
        return error;

    // The file system refuses the flag. A hard link fails by itself when the name is taken.
    struct stat st;
    if (lstat(from.constData(), &st) != 0)
        return errno;
    if (!S_ISDIR(st.st_mode)) {
        if (link(from.constData(), to.constData()) == 0) {
            if (unlink(from.constData()) == 0)
                return 0;
            const int unlinkError = errno;
            unlink(to.constData());
            return unlinkError;
        }
        const int linkError = errno;
        if (linkError != EPERM && linkError != EOPNOTSUPP && linkError != EMLINK)
            return linkError;
    }
    // No hard links here (or a folder): test for the name right before the rename.
    if (lstat(to.constData(), &st) == 0)
        return EEXIST;
    if (errno != ENOENT)
        return errno;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

// Renames an item to a name that the file system takes for the same item, for example a change
// of letter case on a case-insensitive mount: first aside, then to the new name.
Outcome renameThroughTemporary(const QString& from, const QString& to)
{
    const QByteArray source = encoded(from);
    QByteArray aside;
    int error = EEXIST;
    for (int attempt = 0; attempt < 8 && error == EEXIST; ++attempt) {
        aside = encoded(temporarySibling(Paths::parent(from)));
        error = renameNoReplace(source, aside);
    }
    if (error != 0)
        return Outcome::failure(errorText(error));
    error = renameNoReplace(aside, encoded(to));
    if (error != 0) {
        renameNoReplace(aside, source); // back to where it was
        return Outcome::failure(errorText(error));
    }
    return Outcome::success();
}

// Writes all bytes; 0 or the errno value.
int writeAll(int fd, const char* data, ssize_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        size -= written;
    }
    return 0;
}

// Copies the open source into the open target, then flushes the target to disk; 0 or the errno value.
int copyContents(int in, int out, const struct stat& st)
{
    constexpr size_t chunk = 1 << 20;
    QByteArray buffer(qsizetype(chunk), Qt::Uninitialized);
    while (true) {
        const ssize_t got = ::read(in, buffer.data(), chunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (got == 0)
            break;
        if (const int error = writeAll(out, buffer.constData(), got))
            return error;
    }
    fchmod(out, st.st_mode & 07777);
    const struct timespec times[2] = { st.st_atim, st.st_mtim };
    futimens(out, times);
    return fsync(out) == 0 ? 0 : errno;
}

// Moves a regular file to another file system: a copy under a hidden name beside the
// destination, put in place without replacing, and only then the source removed. On any
// failure the source stays and no copy is left.
Outcome moveAcrossFileSystems(const QString& from, const QString& to, const struct stat& sourceStat)
{
    if (!S_ISREG(sourceStat.st_mode))
        return Outcome::failure(errorText(EXDEV));
    const QByteArray source = encoded(from);
    const QByteArray target = encoded(to);
    // A taken destination is found again when the copy is put in place; this only saves the copy.
    struct stat existing;
    if (lstat(target.constData(), &existing) == 0)
        return Outcome::failure(errorText(EEXIST));
    const int in = ::open(source.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (in < 0)
        return Outcome::failure(errorText(errno));
    struct stat st;
    if (fstat(in, &st) != 0 || !sameItem(st, sourceStat)) {
        const int error = errno ? errno : ENOENT;
        ::close(in);
        return Outcome::failure(errorText(error));
    }

    const QString folder = Paths::parent(to);
    QByteArray partial;
    int out = -1;
    for (int attempt = 0; attempt < 8 && out < 0; ++attempt) {
        partial = encoded(temporarySibling(folder));
        out = ::open(partial.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (out < 0 && errno != EEXIST)
            break;
    }
    if (out < 0) {
        const int error = errno;
        ::close(in);
        return Outcome::failure(errorText(error));
    }

    int error = copyContents(in, out, st);
    ::close(in);
    struct stat copied;
    const bool copiedStat = fstat(out, &copied) == 0;
    if (::close(out) != 0 && error == 0)
        error = errno;
    if (error == 0)
        error = renameNoReplace(partial, target);
    if (error != 0) {
        unlink(partial.constData());
        return Outcome::failure(errorText(error));
    }
    const int folderFd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        fsync(folderFd); // the new name reaches the disk before the source goes
        ::close(folderFd);
    }

    if (unlink(source.constData()) != 0) {
        error = errno;
        // Undo the copy, but only while the destination is still the file written here.
        struct stat placed;
        if (copiedStat && lstat(target.constData(), &placed) == 0 && sameItem(placed, copied))
            unlink(target.constData());
        return Outcome::failure(errorText(error));
    }
    return Outcome::success();
}

} // namespace

Outcome moveItem(const QString& from, const QString& to)
{
    const QByteArray source = encoded(from);
    struct stat sourceStat;
    if (lstat(source.constData(), &sourceStat) != 0)
        return Outcome::failure(errorText(errno));
    if (from == to)
        return Outcome::success();
    struct stat targetStat;
    if (lstat(encoded(to).constData(), &targetStat) == 0 && sameItem(sourceStat, targetStat))
        return renameThroughTemporary(from, to);
    // Some drivers (FUSE exFAT) report another inode for each spelling of one name, so a change
    // of letter case on such media is known by the names, not by the inodes.
    if (isCaseOnlyChange(from, to) && volumeTraits(Paths::parent(from)).caseInsensitive)
        return renameThroughTemporary(from, to);
    const int error = renameNoReplace(source, encoded(to));
    if (error == 0)
        return Outcome::success();
    if (error == EXDEV)
        return moveAcrossFileSystems(from, to, sourceStat);
    return Outcome::failure(errorText(error));
}

} // namespace FileServices
