#pragma once

#include <QString>

// A small tmpfs mounted on a folder for one test, so that the folder is the mount point of
// another file system. Needs the right to mount (root); unmounted when it goes out of scope.
class TmpfsMount {
public:
    // Creates the folder when it is missing and mounts a tmpfs on it.
    explicit TmpfsMount(const QString& folder);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    // Whether the mount is in place; when not, why not.
    bool isMounted() const { return m_mounted; }
    QString whyNot() const { return m_whyNot; }
    QString path() const { return m_folder; }

private:
    QString m_folder;
    bool m_mounted = false;
    QString m_whyNot;
};
