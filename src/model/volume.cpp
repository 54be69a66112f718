/*
 * Tells from a folder's file system whether names there are case-insensitive and restricted, and
 * whether its time stamps can be relied on. Both questions start from the statfs magic number. For
 * traits, a FUSE magic number is not enough, so the device number is looked up in the mount table
 * and the type name found there decides. A query set through setVolumeTraitsQuery() replaces the
 * traits lookup but leaves hasUnreliableTimes() untouched.
 */
#include "model/volume.h"

#include "model/fileservices.h"
#include "model/posixsupport.h"
#include "model/systemcalls.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>

namespace FileServices {

namespace {

// Magic numbers of struct statfs's f_type (linux/magic.h and the drivers' own).
constexpr unsigned long msdosMagic = 0x4d44; // vfat and msdos
constexpr unsigned long exfatMagic = 0x2011BAB0;
constexpr unsigned long ntfsMagic = 0x5346544e; // ntfs
constexpr unsigned long ntfs3Magic = 0x7366746e; // ntfs3
constexpr unsigned long fuseMagic = 0x65735546; // any FUSE file system: the mount table tells which
// Network file systems, whose time stamps come from the server.
constexpr unsigned long nfsMagic = 0x6969;
constexpr unsigned long smbMagic = 0x517B;
constexpr unsigned long cifsMagic = 0xFF534D42;
constexpr unsigned long smb2Magic = 0xFE534D42;
constexpr unsigned long v9fsMagic = 0x01021997;
constexpr unsigned long cephMagic = 0x00C36400;
constexpr unsigned long afsMagic = 0x6B414653;
constexpr unsigned long codaMagic = 0x73757245;

constexpr VolumeTraits restricted { .caseInsensitive = true, .restrictedNames = true };

// Guards injectedQuery(), which is read and replaced only while this is held.
QMutex& queryMutex()
{
    static QMutex mutex;
    return mutex;
}

std::function<VolumeTraits(const QString&)>& injectedQuery()
{
    static std::function<VolumeTraits(const QString&)> query;
    return query;
}

// The mount table's type name of the file system with the device number; empty when not found.
// Each line of mountinfo reads "id parent major:minor root mountpoint options… - type source …".
QByteArray mountedType(dev_t device)
{
    ReadHandle table;
    if (!table.open(QStringLiteral("/proc/self/mountinfo")))
        return {};
    QByteArray text;
    // Reads until an empty piece, since files under /proc do not report their size in advance.
    // After a read error the lines gathered so far are still searched.
    while (true) {
        const std::optional<QByteArray> piece = table.read(1 << 16);
        if (!piece || piece->isEmpty())
            break;
        text += *piece;
    }
    const QByteArray wanted = QByteArray::number(major(device)) + ':' + QByteArray::number(minor(device));
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 3 || fields.at(2) != wanted)
            continue;
        // The number of optional fields varies, so the type is located by the lone "-". In "36 35
        // 8:1 / /mnt rw shared:1 - fuseblk /dev/sdb1 rw" the separator is field 7 and the type
        // field 8.
        const qsizetype separator = fields.indexOf("-");
        if (separator > 0 && separator + 1 < fields.size())
            return fields.at(separator + 1);
    }
    return {};
}

VolumeTraits queriedTraits(const QString& folder)
{
    const QByteArray path = Posix::encoded(folder);
    struct statfs info;
    if (systemCalls().statfs(path.constData(), &info) != 0)
        return {};
    // The cast lets constants above 0x7FFFFFFF, such as cifsMagic, match where f_type is a signed
    // 32-bit value.
    switch (static_cast<unsigned long>(info.f_type)) {
    case msdosMagic:
    case exfatMagic:
    case ntfsMagic:
    case ntfs3Magic:
        return restricted;
    case fuseMagic: {
        struct stat st;
        if (systemCalls().stat(path.constData(), &st) != 0)
            return {};
        return traitsOfType(mountedType(st.st_dev));
    }
    default:
        return {};
    }
}

} // namespace

VolumeTraits traitsOfType(QByteArrayView type)
{
    // FUSE mounts read "fuseblk" for a block device, else "fuse.{driver}".
    static const QList<QByteArrayView> types { "vfat", "msdos", "exfat", "fuseblk", "ntfs", "ntfs3", "fuse.exfat",
        "fuse.ntfs-3g", "fuse.ntfs", "fuse.fuse-exfat" };
    // The match is exact, so an unlisted FUSE driver, or a device not found in the mount table,
    // gets the default traits.
    return types.contains(type) ? restricted : VolumeTraits {};
}

VolumeTraits volumeTraits(const QString& folder)
{
    std::function<VolumeTraits(const QString&)> query;
    {
        // The query is copied under the lock and called after its release, so a slow query does
        // not block other threads and may itself call setVolumeTraitsQuery() without deadlock.
        const QMutexLocker lock(&queryMutex());
        query = injectedQuery();
    }
    return query ? query(folder) : queriedTraits(folder);
}

bool hasUnreliableTimes(const QString& path)
{
    struct statfs info;
    // A failed query counts as unreliable here, whereas queriedTraits() answers a failure with
    // default traits.
    if (systemCalls().statfs(Posix::encoded(path).constData(), &info) != 0)
        return true;
    switch (static_cast<unsigned long>(info.f_type)) {
    case msdosMagic:
    case exfatMagic:
    case ntfsMagic:
    case ntfs3Magic:
    // Any FUSE mount counts, whatever its driver; the mount table is not consulted.
    case fuseMagic:
    case nfsMagic:
    case smbMagic:
    case cifsMagic:
    case smb2Magic:
    case v9fsMagic:
    case cephMagic:
    case afsMagic:
    case codaMagic:
        return true;
    default:
        return false;
    }
}

void setVolumeTraitsQuery(std::function<VolumeTraits(const QString& folder)> query)
{
    // An empty function brings back the system lookup. A call already running in another thread
    // finishes with its own copy of the former query.
    const QMutexLocker lock(&queryMutex());
    injectedQuery() = std::move(query);
}

} // namespace FileServices
