/*
 * Mounts a tmpfs of at most 1 MB for the object's lifetime; a constructor that fails does not
 * throw but leaves the reason in m_whyNot, so callers check isMounted() first.
 */
#include "tmpfsmount.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>

using namespace Qt::StringLiterals;

TmpfsMount::TmpfsMount(const QString& folder)
    : m_folder(folder)
{
    if (!QDir().mkpath(folder)) {
        m_whyNot = u"cannot make the mount point "_s + folder;
        return;
    }
    if (::mount("tessarin-test", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=1m") != 0) {
        m_whyNot
            = u"cannot mount a tmpfs (needs root or CAP_SYS_ADMIN): "_s + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    // Set last, so that the destructor unmounts only what this object mounted.
    m_mounted = true;
}

TmpfsMount::~TmpfsMount()
{
    // Detached: a test that failed half-way may still hold something open below it.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}
