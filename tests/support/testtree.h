#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// Helpers for tests that build folder trees in a temporary folder.
namespace TestTree {

// Writes the bytes to root/relativePath, creating folders on the way; returns the absolute path.
QString write(const QString& root, const QString& relativePath, const QByteArray& bytes);

// Copies a committed fixture (tests/fixtures/<name>) to root/relativePath; returns the absolute path.
QString copyFixture(const QString& fixtureName, const QString& root, const QString& relativePath);

// Writes a large file of zeros that takes no room on disk (a sparse file) at path, creating its
// folder; true on success.
bool writeSparse(const QString& path, qint64 size);

// The absolute path of a committed fixture.
QString fixturePath(const QString& fixtureName);

// Every regular file below root, as paths relative to root, sorted.
QStringList relativeFiles(const QString& root);

// True when the folder of path lists an item named exactly path's last component, so that a
// name cut short on its way to the disk (at a NUL, by a driver) is caught.
bool nameOnDisk(const QString& path);

// Ways a file can change between a scan and the change the user confirms.
enum class Change {
    replaced, // another file of the same size takes its path
    rewritten, // same file, same size, other bytes, a later modification time
    rewrittenKeepingTime, // same file, same size, other bytes, the modification time put back
    grown, // same file, bytes appended
};

// Changes the file at path in that way.
void change(const QString& path, Change how);

// For a data function: an int column "how" and one row per way of changing a file.
void addChangeRows();

// How many files below root hold each content (a multiset of file contents).
QMap<QByteArray, int> contentCounts(const QString& root);

// Every item below root by its path relative to root: a file with its bytes, a folder (empty
// ones included) with a trailing "/" and no bytes. Hidden items included.
QMap<QString, QByteArray> snapshot(const QString& root);

} // namespace TestTree
