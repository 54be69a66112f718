#pragma once

#include <QString>

// A FUSE view of a folder (bindfs) mounted on another folder for one test: the same files, on
// another file system, as a NAS share, an sshfs or a gvfs view shows them. Unmounted when it goes
// out of scope.
class BindfsMount {
public:
    // Creates the mount point when it is missing and shows source there.
    BindfsMount(const QString& source, const QString& mountPoint);
    ~BindfsMount();
    BindfsMount(const BindfsMount&) = delete;
    BindfsMount& operator=(const BindfsMount&) = delete;

    // Whether the view is in place; when not, why not.
    bool isMounted() const { return m_mounted; }
    QString whyNot() const { return m_whyNot; }
    QString path() const { return m_mountPoint; }

private:
    QString m_mountPoint;
    bool m_mounted = false;
    QString m_whyNot;
};
