#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>

namespace FileServices {

// The naming rules of the file system that holds a folder. FAT, exFAT and NTFS media (USB sticks,
// SD cards, disks shared with Windows) refuse some characters in names and may take two names
// that differ only in letter case for the same item.
struct VolumeTraits {
    bool caseInsensitive = false; // names that differ only in letter case may name one item
    bool restrictedNames = false; // " * : < > ? \ | are refused in names

    friend bool operator==(const VolumeTraits&, const VolumeTraits&) = default;
};

// The traits of a file system known by its type name as the mount table gives it ("vfat",
// "exfat", "fuseblk", "fuse.exfat", "ntfs3", …); the plain traits for any other type.
VolumeTraits traitsOfType(QByteArrayView type);

// The traits of the file system that holds the folder, from its magic number or, where that is
// shared by many (FUSE), from the mount table; the plain traits when neither can be read.
VolumeTraits volumeTraits(const QString& folder);

// True when the file system that holds the path may keep coarse or unreliable time stamps, so
// that a rewrite can leave a file's size, modification and change time as they were: FAT, exFAT,
// NTFS, every FUSE file system (whose driver reports what it likes) and network file systems.
// Told by statfs; true as well when statfs fails.
bool hasUnreliableTimes(const QString& path);

// Replaces how volumeTraits finds the traits of a folder, until it is called again with an empty
// function. Lets a test act as if a folder were on FAT media.
void setVolumeTraitsQuery(std::function<VolumeTraits(const QString& folder)> query);

} // namespace FileServices
