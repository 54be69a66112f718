/*
 * Makes an exFAT file system in an image file and mounts it through a loop device, running a
 * system tool for each step. The constructor stops at the first step that fails and keeps its
 * reason. The destructor undoes only the steps that succeeded, in reverse order.
 */
#include "exfatmount.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Runs the program to its end; its standard output on success, no value with *error set otherwise.
std::optional<QString> run(const QString& program, const QStringList& arguments, QString* error)
{
    // Given a list of folders, findExecutable searches these and not PATH, so the sbin tools are
    // found even when a user's PATH lacks them.
    const QString found = QStandardPaths::findExecutable(program, { u"/usr/sbin"_s, u"/sbin"_s, u"/usr/bin"_s });
    if (found.isEmpty()) {
        *error = program + u" is not installed (exfatprogs, exfat-fuse)"_s;
        return std::nullopt;
    }
    QProcess process;
    process.start(found, arguments);
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = program + u" failed: "_s + QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        return std::nullopt;
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

} // namespace

ExfatMount::ExfatMount()
{
    if (!m_dir.isValid() || !QFile::exists(u"/dev/fuse"_s)) {
        m_whyNot = u"no /dev/fuse or no temporary folder"_s;
        return;
    }
    const QString image = m_dir.filePath(u"media.img"_s);
    m_mountPoint = m_dir.filePath(u"media"_s);
    QFile file(image);
    // 8 << 20 is 8 * 1,048,576 = 8,388,608 bytes, the room mkfs.exfat gets to format.
    if (!file.open(QIODevice::WriteOnly) || !file.resize(8 << 20) || !QDir().mkpath(m_mountPoint)) {
        m_whyNot = u"cannot make the image file"_s;
        return;
    }
    file.close();
    if (!run(u"mkfs.exfat"_s, { image }, &m_whyNot))
        return;
    const std::optional<QString> device = run(u"losetup"_s, { u"--find"_s, u"--show"_s, image }, &m_whyNot);
    if (!device)
        return;
    // Kept before the mount is tried, so that the destructor detaches the device even when
    // mounting fails.
    m_loopDevice = *device;
    m_mounted = run(u"mount.exfat-fuse"_s, { m_loopDevice, m_mountPoint }, &m_whyNot).has_value();
}

ExfatMount::~ExfatMount()
{
    QString ignored;
    if (m_mounted)
        run(u"umount"_s, { m_mountPoint }, &ignored);
    if (!m_loopDevice.isEmpty())
        run(u"losetup"_s, { u"--detach"_s, m_loopDevice }, &ignored);
}
