#pragma once

#include "model/fileidentity.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <optional>

// Every disk access of the system goes through these functions. Failures carry the system's
// human-readable description ("No such file or directory"), which reaches the user unchanged.
namespace FileServices {

// The outcome of an operation that changes the disk: ok, or the system's error text.
struct [[nodiscard]] Outcome {
    QString error; // empty on success
    bool ok() const { return error.isEmpty(); }
    static Outcome success() { return {}; }
    static Outcome failure(const QString& text) { return { text }; }
};

// Resource values of one item, read without following a symbolic link.
struct ItemInfo {
    bool isRegularFile = false;
    bool isDirectory = false;
    bool isSymLink = false;
    qint64 fileSize = 0;
    FileIdentity identity; // from the same query
};

// The item's resource values; no value when the query fails.
std::optional<ItemInfo> itemInfo(const QString& path);

// The item's identity, read without following a symbolic link; no value when the query fails.
std::optional<FileIdentity> identityOf(const QString& path);

// False when the item at the path is not what a scan saw there: another file, or the same file
// with another size or modification time. True when it still matches, and when nothing is there
// (an operation on it then fails with the system's own reason).
bool unchangedSince(const QString& path, const FileIdentity& seen);

// The failure text of an item left alone because it changed after the scan.
QString changedSinceScan();

// True for an item of any kind at the path, a dangling symbolic link included.
bool itemExists(const QString& path);

// Options of a deep enumeration.
struct WalkOptions {
    bool skipHidden = false; // names beginning with "." are passed over and hidden folders not entered
};

// Calls visit for every item below the folder (not the folder itself), depth first, with its
// resource values. Symbolic links are reported but never followed; unreadable folders are passed
// over. Returns false when the folder itself cannot be opened.
bool walk(const QString& folder, const WalkOptions& options,
    const std::function<void(const QString& path, const ItemInfo& info)>& visit);

// The names of a folder's direct contents, hidden ones included; no value with *error set on failure.
std::optional<QStringList> listFolder(const QString& folder, QString* error = nullptr);

// Creates the folder and any missing parents; success when it already exists as a folder.
Outcome createFolder(const QString& path);

// Moves an item atomically; fails, never replaces, when something exists at the destination.
// Works across file systems (copy, then remove the source) and for a change of letter case only.
Outcome moveItem(const QString& from, const QString& to);

// Moves the item to the user's Trash (freedesktop.org Trash specification).
Outcome trashItem(const QString& path);

// Removes a file, or a folder only when it is empty.
Outcome removeItem(const QString& path);

// True only when both files are readable and byte-for-byte identical.
bool contentsEqual(const QString& a, const QString& b);

// The file's text decoded as strict UTF-8, else as Windows-1252; no value when unreadable.
std::optional<QString> readText(const QString& path);

// A read-only file handle, closed when it goes out of scope.
class ReadHandle {
public:
    ReadHandle() = default;
    ~ReadHandle();
    ReadHandle(const ReadHandle&) = delete;
    ReadHandle& operator=(const ReadHandle&) = delete;
    ReadHandle(ReadHandle&& other) noexcept;
    ReadHandle& operator=(ReadHandle&& other) noexcept;

    // Opens the file for reading; false on failure.
    bool open(const QString& path);
    bool isOpen() const { return m_fd >= 0; }
    // Up to n bytes from the current offset: fewer at the end, empty at end of file, no value on error.
    std::optional<QByteArray> read(qint64 n);
    // Reads up to n bytes into buffer; the count read, 0 at end of file, -1 on error.
    qint64 readInto(char* buffer, qint64 n);
    // The current offset, -1 on error.
    qint64 offset() const;
    // Moves to an absolute offset; false on failure.
    bool seek(qint64 offset);
    // Hints that the file will be read once from start to end.
    void adviseSequential();
    // Closes the file; errors are ignored.
    void close();

private:
    int m_fd = -1;
};

} // namespace FileServices
