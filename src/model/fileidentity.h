#pragma once

#include <QtGlobal>

// What a scan saw of one file: which file it is (device and inode) and, through its size, last
// modification and last change, which content it had. A file that still matches is taken to be
// unchanged. The change time is set by the system on every write and rename and cannot be put
// back, so a rewrite that restores the size and the modification time still shows.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0; // nanoseconds since the epoch
    qint64 changedNs = 0; // status change (st_ctim), nanoseconds since the epoch
    // The number of names the file had (hard links); 0 when not known. It tells how much space
    // the file frees when a name goes, not which file or content it is, so comparisons leave it out.
    quint64 links = 0;

    // True when both name the same file on the same device, whatever its content.
    bool sameFile(const FileIdentity& other) const { return device == other.device && inode == other.inode; }

    // True when this, read after a move, is still the file that had the identity before: a move
    // on one device keeps device and inode; a copy to another device keeps size and modification
    // time. The change time is left out: the move itself sets it.
    bool movedFrom(const FileIdentity& before) const
    {
        return size == before.size && modifiedNs == before.modifiedNs && (sameFile(before) || device != before.device);
    }

    friend bool operator==(const FileIdentity& a, const FileIdentity& b)
    {
        return a.device == b.device && a.inode == b.inode && a.size == b.size && a.modifiedNs == b.modifiedNs
            && a.changedNs == b.changedNs;
    }
};
