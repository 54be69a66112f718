#pragma once

#include "model/fileextent.h"
#include "model/fileidentity.h"
#include "model/stoptoken.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QUrl>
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
    unsigned permissions = 0; // the mode's permission bits (07777)
    FileIdentity identity; // from the same query
};

// The item's resource values; no value when the query fails.
std::optional<ItemInfo> itemInfo(const QString& path);

// The item's identity, read without following a symbolic link; no value when the query fails.
std::optional<FileIdentity> identityOf(const QString& path);

// False when the item at the path is not what a scan saw there: another file, or the same file
// with another size, modification time or change time. True when it still matches, and when nothing is there
// (an operation on it then fails with the system's own reason).
bool unchangedSince(const QString& path, const FileIdentity& seen);

// The failure text of an item left alone because it changed after the scan.
QString changedSinceScan();

// The file URL of a path, its bytes percent-encoded as they are, so that a name that is not
// UTF-8 still names the same item.
QUrl fileUrl(const QString& path);

// The process's working folder, decoded from its bytes as every path is; empty when it cannot be
// read (it was removed, or is too long).
QString currentFolder();

// The absolute, standardised form of a path: a relative one is taken from the working folder.
QString absolutePath(const QString& path);

// True for an item of any kind at the path, a dangling symbolic link included.
bool itemExists(const QString& path);

// Options of a deep enumeration.
struct WalkOptions {
    bool skipHidden = false; // names beginning with "." are passed over and hidden folders not entered
    // When set, only the regular files whose name (in the file system's bytes) it accepts are
    // visited, and the walk trusts the folder listing for the kind of each item: only accepted
    // files, and items of a kind the listing leaves open, are queried for size and identity.
    // Folders, links and other items are then visited with their kind alone.
    std::function<bool(QByteArrayView name)> acceptsFile = nullptr;
    // With acceptsFile: false leaves accepted files whose kind the listing gives unqueried, so
    // they are visited without size or identity.
    bool queryFiles = true;
    // When set, a folder on another file system than the walked folder (a mount point) is
    // neither visited nor entered.
    bool oneFileSystem = false;
    // When given, called for each folder that could not be opened or listed to its end and each
    // item that could not be queried, with the system's reason; the walk goes on without it.
    // Items that vanish while the walk runs are not reported.
    std::function<void(const QString& path, const QString& reason)> unreadable = nullptr;
};

// Calls visit for every item below the folder (not the folder itself), depth first, with its
// resource values. Symbolic links are reported but never followed; unreadable folders are passed
// over (and handed to options.unreadable). Returns false when the folder itself cannot be opened,
// which options.unreadable hears of too. Once stop is raised, no further entry is read or
// reported.
bool walk(const QString& folder, const WalkOptions& options,
    const std::function<void(const QString& path, const ItemInfo& info)>& visit, const StopToken& stop = {});

// The names of a folder's direct contents, hidden ones included; no value with *error set on failure.
std::optional<QStringList> listFolder(const QString& folder, QString* error = nullptr);

// Called with a path before the item is made there; an error text refuses it, and the
// operation then fails with that text.
using BeforeMaking = std::function<QString(const QString& path)>;

// Creates the folder and any missing parents; success when it already exists as a folder.
// beforeEach, when given, hears of each folder to make, parents first, before it is made.
Outcome createFolder(const QString& path, const BeforeMaking& beforeEach = {});

// Makes one folder, whose parent exists, with exactly the given permission bits.
Outcome makeFolder(const QString& path, unsigned permissions);

// Moves an item atomically; fails, never replaces, when something exists at the destination.
// Works across file systems (copy, then remove the source) and for a change of letter case only.
// Both go through a hidden name beside the destination (".tessarin-move-…"); beforeTemporary,
// when given, hears of that name before anything is made under it.
Outcome moveItem(const QString& from, const QString& to, const BeforeMaking& beforeTemporary = {});

// Moves the item to the user's Trash (freedesktop.org Trash specification): the home Trash, or
// the Trash of the item's own volume when it lies on another file system than the home folder
// (trashFolderFor tells which). When the home Trash cannot be used, the failure says so.
Outcome trashItem(const QString& path);

// Removes a file, or a folder only when it is empty.
Outcome removeItem(const QString& path);

// True only when both files are readable and byte-for-byte identical; false once stop is raised,
// which is looked at between chunks.
bool contentsEqual(const QString& a, const QString& b, const StopToken& stop = {});
// The same for the content of each file: the given runs of it, read one after another, or the
// whole file where no runs are given. False when a run lies outside its file.
bool contentsEqual(const QString& a, const std::optional<FileExtents>& extentsA, const QString& b,
    const std::optional<FileExtents>& extentsB, const StopToken& stop = {});

// The file's bytes; no value when unreadable.
std::optional<QByteArray> readBytes(const QString& path);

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
    // The file's size when it was opened.
    qint64 size() const { return m_size; }
    // Closes the file; errors are ignored.
    void close();

private:
    int m_fd = -1;
    qint64 m_size = 0;
};

// Reads the content of a file as one stream: the whole file, on to its end, or given runs of
// it one after another.
class ContentReader {
public:
    // Opens the file; without extents its content is the whole file. False when it cannot be
    // opened or when a run lies outside it.
    bool open(const QString& path, const std::optional<FileExtents>& extents = std::nullopt);
    // Fills buffer with n bytes of content, fewer only at its end: the count read, 0 at the end,
    // -1 on a read error or when the file ends inside a run.
    qint64 readInto(char* buffer, qint64 n);
    // Moves to a position in the content; false on failure.
    bool seek(qint64 position);
    // The content's size when the file was opened.
    qint64 size() const { return m_size; }
    // Hints that the content will be read once from start to end.
    void adviseSequential() { m_handle.adviseSequential(); }

private:
    ReadHandle m_handle;
    std::optional<FileExtents> m_runs; // none: the whole file
    qsizetype m_run = 0; // the run being read
    qint64 m_inRun = 0; // bytes of it read
    qint64 m_size = 0;
};

} // namespace FileServices
