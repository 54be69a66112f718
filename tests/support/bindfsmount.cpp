/*
 * Mounts one folder over another by running the bindfs program, and unmounts it on destruction.
 * Each failing step of the constructor records its reason and returns before the mounted flag is
 * set. That flag alone decides whether the destructor runs an unmount.
 */
#include "bindfsmount.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

BindfsMount::BindfsMount(const QString& source, const QString& mountPoint)
    : m_mountPoint(mountPoint)
{
    const QString bindfs = QStandardPaths::findExecutable(u"bindfs"_s);
    if (bindfs.isEmpty()) {
        m_whyNot = u"bindfs is not installed (scripts/deps.sh installs it)"_s;
        return;
    }
    if (!QDir().mkpath(mountPoint)) {
        m_whyNot = u"cannot make the mount point "_s + mountPoint;
        return;
    }
    QProcess mount;
    mount.start(bindfs, { source, mountPoint });
    // bindfs goes to the background once its mount is up, so the started process ends and its exit
    // code tells whether the mount worked.
    if (!mount.waitForFinished(30000) || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0) {
        m_whyNot = u"bindfs cannot mount here (no FUSE device, or not allowed): "_s
            + QString::fromLocal8Bit(mount.readAllStandardError()).trimmed();
        return;
    }
    m_mounted = true;
}

BindfsMount::~BindfsMount()
{
    if (!m_mounted)
        return;
    // Detached when FUSE's own unmount does not take it: a failed test may hold something open.
    if (QProcess::execute(u"fusermount"_s, { u"-u"_s, m_mountPoint }) != 0)
        QProcess::execute(u"umount"_s, { u"-l"_s, m_mountPoint });
}
