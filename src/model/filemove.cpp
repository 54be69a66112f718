#include "model/fileservices.h"

#include "model/paths.h"
#include "model/posixsupport.h"
#include "model/systemcalls.h"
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
using Posix::writeAll;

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

// Takes the destination name for a rename that follows: an empty file, or an empty folder for a
// folder (rename puts a folder only over an empty folder). 0 or the errno value; EEXIST when the
// name is taken. *placeholder receives what was made, to know it again.
int claimName(const QByteArray& to, bool folder, struct stat* placeholder)
{
    const SystemCalls& sys = systemCalls();
    if (folder) {
        if (sys.mkdir(to.constData(), 0700) != 0)
            return errno;
        return sys.lstat(to.constData(), placeholder) == 0 ? 0 : errno;
    }
    const int fd = sys.open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    const int error = sys.fstat(fd, placeholder) == 0 ? 0 : errno;
    sys.close(fd);
    return error;
}

// Removes a placeholder of claimName, but only while the name still holds it.
void releaseName(const QByteArray& to, const struct stat& placeholder)
{
    const SystemCalls& sys = systemCalls();
    struct stat st;
    if (sys.lstat(to.constData(), &st) != 0 || !sameItem(st, placeholder))
        return;
    if (S_ISDIR(st.st_mode))
        sys.rmdir(to.constData());
    else
        sys.unlink(to.constData());
}

// Renames without ever replacing what is at the destination; 0 or the errno value.
int renameNoReplace(const QByteArray& from, const QByteArray& to)
{
    const SystemCalls& sys = systemCalls();
    if (sys.renameat2(from.constData(), to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    const int error = errno;
    if (error != EINVAL && error != ENOSYS && error != EOPNOTSUPP)
        return error;

    // The file system refuses the flag. A hard link fails by itself when the name is taken.
    struct stat st;
    if (sys.lstat(from.constData(), &st) != 0)
        return errno;
    const bool folder = S_ISDIR(st.st_mode);
    if (!folder) {
        if (sys.link(from.constData(), to.constData()) == 0) {
            if (sys.unlink(from.constData()) == 0)
                return 0;
            const int unlinkError = errno;
            sys.unlink(to.constData());
            return unlinkError;
        }
        const int linkError = errno;
        if (linkError != EPERM && linkError != EOPNOTSUPP && linkError != EMLINK)
            return linkError;
    }
    // No hard links here (or a folder): claim the name with an exclusive create, which fails
    // when anything is there, then rename over that placeholder of our own. A plain rename
    // onto a name that was merely free a moment ago would replace whatever came meanwhile.
    struct stat placeholder;
    if (const int claimError = claimName(to, folder, &placeholder))
        return claimError;
    if (sys.rename(from.constData(), to.constData()) != 0) {
        const int renameError = errno;
        releaseName(to, placeholder);
        return renameError;
    }
    return 0;
}

// Renames an item to a name that the file system takes for the same item, for example a change
// of letter case on a case-insensitive mount: first aside, then to the new name.
Outcome renameThroughTemporary(const QString& from, const QString& to, const BeforeMaking& beforeTemporary)
{
    const QByteArray source = encoded(from);
    QByteArray aside;
    int error = EEXIST;
    for (int attempt = 0; attempt < 8 && error == EEXIST; ++attempt) {
        const QString name = temporarySibling(Paths::parent(from));
        if (beforeTemporary) {
            if (const QString refusal = beforeTemporary(name); !refusal.isEmpty())
                return Outcome::failure(refusal);
        }
        aside = encoded(name);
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

// Copies the open source into the open target, then flushes the target to disk; 0 or the errno value.
int copyContents(int in, int out, const struct stat& st)
{
    const SystemCalls& sys = systemCalls();
    constexpr size_t chunk = 1 << 20;
    QByteArray buffer(qsizetype(chunk), Qt::Uninitialized);
    while (true) {
        const ssize_t got = sys.read(in, buffer.data(), chunk);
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
    // The copy keeps the source's permission bits and times; it was made 0600. Some file
    // systems (FAT) have no such bits and refuse: the copy is still whole.
    sys.fchmod(out, st.st_mode & 07777);
    const struct timespec times[2] = { st.st_atim, st.st_mtim };
    sys.futimens(out, times);
    return sys.fsync(out) == 0 ? 0 : errno;
}

// Moves a regular file to another file system: a copy under a hidden name beside the
// destination, put in place without replacing, and only then the source removed. On any
// failure the source stays and no copy is left.
Outcome moveAcrossFileSystems(
    const QString& from, const QString& to, const struct stat& sourceStat, const BeforeMaking& beforeTemporary)
{
    if (!S_ISREG(sourceStat.st_mode))
        return Outcome::failure(errorText(EXDEV));
    const SystemCalls& sys = systemCalls();
    const QByteArray source = encoded(from);
    const QByteArray target = encoded(to);
    // A taken destination is found again when the copy is put in place; this only saves the copy.
    struct stat existing;
    if (sys.lstat(target.constData(), &existing) == 0)
        return Outcome::failure(errorText(EEXIST));
    const int in = sys.open(source.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW, 0);
    if (in < 0)
        return Outcome::failure(errorText(errno));
    struct stat st;
    if (sys.fstat(in, &st) != 0 || !sameItem(st, sourceStat)) {
        const int error = errno ? errno : ENOENT;
        sys.close(in);
        return Outcome::failure(errorText(error));
    }

    const QString folder = Paths::parent(to);
    QByteArray partial;
    int out = -1;
    for (int attempt = 0; attempt < 8 && out < 0; ++attempt) {
        const QString name = temporarySibling(folder);
        if (beforeTemporary) {
            if (const QString refusal = beforeTemporary(name); !refusal.isEmpty()) {
                sys.close(in);
                return Outcome::failure(refusal);
            }
        }
        partial = encoded(name);
        out = sys.open(partial.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (out < 0 && errno != EEXIST)
            break;
    }
    if (out < 0) {
        const int error = errno;
        sys.close(in);
        return Outcome::failure(errorText(error));
    }

    int error = copyContents(in, out, st);
    sys.close(in);
    struct stat copied;
    const bool copiedStat = sys.fstat(out, &copied) == 0;
    if (sys.close(out) != 0 && error == 0)
        error = errno;
    if (error == 0)
        error = renameNoReplace(partial, target);
    if (error != 0) {
        sys.unlink(partial.constData());
        return Outcome::failure(errorText(error));
    }
    const int folderFd = sys.open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (folderFd >= 0) {
        sys.fsync(folderFd); // the new name reaches the disk before the source goes
        sys.close(folderFd);
    }

    if (sys.unlink(source.constData()) != 0) {
        error = errno;
        // Undo the copy, but only while the destination is still the file written here.
        struct stat placed;
        if (copiedStat && sys.lstat(target.constData(), &placed) == 0 && sameItem(placed, copied))
            sys.unlink(target.constData());
        return Outcome::failure(errorText(error));
    }
    return Outcome::success();
}

} // namespace

Outcome moveItem(const QString& from, const QString& to, const BeforeMaking& beforeTemporary)
{
    const SystemCalls& sys = systemCalls();
    const QByteArray source = encoded(from);
    struct stat sourceStat;
    if (sys.lstat(source.constData(), &sourceStat) != 0)
        return Outcome::failure(errorText(errno));
    if (from == to)
        return Outcome::success();
    struct stat targetStat;
    if (sys.lstat(encoded(to).constData(), &targetStat) == 0 && sameItem(sourceStat, targetStat))
        return renameThroughTemporary(from, to, beforeTemporary);
    // Some drivers (FUSE exFAT) report another inode for each spelling of one name, so a change
    // of letter case on such media is known by the names, not by the inodes.
    if (isCaseOnlyChange(from, to) && volumeTraits(Paths::parent(from)).caseInsensitive)
        return renameThroughTemporary(from, to, beforeTemporary);
    const int error = renameNoReplace(source, encoded(to));
    if (error == 0)
        return Outcome::success();
    if (error == EXDEV)
        return moveAcrossFileSystems(from, to, sourceStat, beforeTemporary);
    return Outcome::failure(errorText(error));
}

} // namespace FileServices
