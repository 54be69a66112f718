#pragma once

#include <QString>
#include <QTemporaryDir>

// A small exFAT file system mounted for one test through FUSE (exfatprogs and exfat-fuse): an
// image file in a temporary folder, attached to a loop device and mounted below that folder.
// Unmounted and detached again when it goes out of scope.
class ExfatMount {
public:
    ExfatMount();
    ~ExfatMount();
    ExfatMount(const ExfatMount&) = delete;
    ExfatMount& operator=(const ExfatMount&) = delete;

    // Whether the mount is in place; when not, why not.
    bool isMounted() const { return m_mounted; }
    QString whyNot() const { return m_whyNot; }
    // The folder where the file system is mounted.
    QString path() const { return m_mountPoint; }

private:
    QTemporaryDir m_dir;
    QString m_mountPoint;
    QString m_loopDevice;
    bool m_mounted = false;
    QString m_whyNot;
};
