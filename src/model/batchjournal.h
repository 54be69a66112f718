#pragma once

#include "model/fileidentity.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <optional>

// The write-ahead record of one batch of confirmed changes: before the batch touches the disk,
// one record per planned change is written and flushed to disk; after each change one record
// with its outcome is appended. The format is described in docs/journal.md.
namespace BatchJournal {

// One planned change: a move (a rename is a move within the folder) or a move to the Trash.
struct Change {
    enum class Kind { move, trash };
    Kind kind = Kind::move;
    QString from; // the file before the change
    QString to; // a move's destination; empty for the Trash
    FileIdentity identity; // the file before the change

    friend bool operator==(const Change&, const Change&) = default;
};

// What became of one change.
struct Outcome {
    bool done = false;
    QString error; // when not done
    // A file moved to the Trash: the clock just before and just after the move, in milliseconds
    // since the epoch. The Trash records its deletion time within this window.
    qint64 trashedAfterMs = 0;
    qint64 trashedBeforeMs = 0;

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// Everything a journal file holds, as far as it could be read.
struct Batch {
    QString id; // the file's name without its extension
    QDateTime time; // UTC
    QString tool; // "rename", "restructure" or "duplicates"
    QString folder;
    int plannedCount = 0; // the number of changes the header announced
    QList<Change> changes; // the planned changes that could be read, in order
    QList<std::optional<Outcome>> outcomes; // parallel to changes; none when no outcome was recorded
    QStringList createdFolders; // folders the batch created, in the order of creation
    QStringList removedFolders; // empty folders the clean-up removed, deepest first
    QHash<QString, unsigned> removedPermissions; // the permission bits of each removed folder, where recorded
    QHash<int, QStringList> temporaries; // by change: hidden names its move was about to use
    QSet<int> undid; // changes an undo has taken back
    bool finished = false; // the batch recorded its end
    std::optional<QDateTime> undoneAt; // set once every change of the batch was taken back

    bool undone() const { return undoneAt.has_value(); }
    // The number of changes that were carried out.
    int doneCount() const;
    // The number of changes carried out and not taken back yet; 0 once undone.
    int leftCount() const;
    // Some changes were taken back, others are still to be.
    bool partlyUndone() const { return !undone() && !undid.isEmpty(); }
};

// The folder that holds the journals: $XDG_STATE_HOME/tessarin/batches, where XDG_STATE_HOME
// defaults to ~/.local/state.
QString folder();

// The number of journals kept; older ones are removed when a new batch starts.
constexpr int keptBatches = 50;

// Writes the journal of one batch. The plan reaches the disk before begin returns; outcomes are
// appended in small groups, at most a tenth of a second after they come, and flushed to disk at
// the end and once a second in between. What is about to be made or removed (a folder, a hidden
// name of a move) is written out before it happens. Once a record cannot be written, the writer
// is failed: the batch is to stop after the change in hand.
class Writer {
public:
    Writer() = default;
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    Writer(Writer&& other) noexcept;
    Writer& operator=(Writer&& other) noexcept;

    // Creates a new journal in the journal folder with the planned changes and flushes it to disk.
    // An invalid writer (error set) when the journal cannot be written. Before that, the hidden
    // copies that an interrupted earlier batch in an overlapping folder left behind are removed.
    static Writer begin(
        const QString& tool, const QString& folder, const QList<Change>& changes, QString* error = nullptr);
    // The same in the given folder; for tests and benchmarks.
    static Writer beginIn(const QString& journalFolder, const QString& tool, const QString& folder,
        const QList<Change>& changes, QString* error = nullptr);

    // True once begun, also after finish.
    bool isValid() const { return !m_id.isEmpty(); }
    QString id() const { return m_id; }
    QString path() const { return m_path; }
    // True when a record could not be written; failure() says why.
    bool failed() const { return !m_failure.isEmpty(); }
    QString failure() const { return m_failure; }
    // True while the journal holds a batch to undo: begun, and after finish only when the batch
    // changed something.
    bool isRecorded() const { return isValid() && !m_dropped; }

    // Records one more change, found while the batch runs, after those planned at begin; it is
    // written and flushed to disk before this returns, so that it is on record before it is made.
    // Its index for recordOutcome, or -1 when it could not be written (it must then not be made).
    int recordChange(const Change& change);
    // Records the outcome of the change at index.
    void recordOutcome(int index, const Outcome& outcome);
    // Records a folder the batch is about to create, and writes it out; the error text when the
    // record could not be written (the folder must then not be made).
    QString recordCreatedFolder(const QString& path);
    // Records an empty folder the clean-up is about to remove, with its permission bits, and
    // writes it out; the error text when the record could not be written.
    QString recordRemovedFolder(const QString& path, unsigned permissions);
    // Records the hidden name that the move of the change at index is about to make, and writes
    // it out; the error text when the record could not be written.
    QString recordTemporary(int index, const QString& path);
    // Records the end of the batch, flushes the journal to disk and closes it. A batch that
    // carried out nothing and left no folder made or removed is not kept.
    void finish();

private:
    void append(const QByteArray& line);
    // Appends the record and writes out everything pending at once.
    QString writeNow(const QByteArray& line);
    // Writes out or flushes the pending records when they are due.
    void pendingGrew();
    void writePending();
    void flush();

    int m_fd = -1;
    QString m_id;
    QString m_path;
    QString m_failure;
    bool m_changedAnything = false; // a change was carried out
    QSet<QString> m_createdFolders; // folders made, and those removed: one made and removed again
    QSet<QString> m_removedFolders; // changed nothing
    bool m_dropped = false;
    QByteArray m_pending; // records not yet written
    QElapsedTimer m_clock; // started when the plan was written
    qint64 m_lastWriteMs = 0;
    qint64 m_lastFlushMs = 0;
    int m_changeCount = 0; // the changes on record, planned or found later
};

// What records the hidden name of the move of the change at index in the journal before it is
// made; nothing without a journal.
std::function<QString(const QString& path)> temporaryRecorder(Writer* journal, int index);

// The path of the journal with the given id.
QString pathOf(const QString& id, const QString& journalFolder = folder());

// Reads a journal, also one cut short at any point; no value when not even its header is there.
std::optional<Batch> read(const QString& path);
// Reads a journal from its bytes.
std::optional<Batch> parse(const QByteArray& bytes, const QString& id);

// The ids of the journals in the folder, oldest first.
QStringList ids(const QString& journalFolder = folder());

// Appends the records of an undo: the changes it took back and, when the batch is now wholly
// undone, the record of that with its time. Flushed to disk; the system's error text on failure.
QString recordUndo(const QString& id, const QList<int>& taken, const std::optional<QDateTime>& undoneAt,
    const QString& journalFolder = folder());

// Removes what an interrupted move of the batch left under a hidden name: a partial copy goes,
// while the file it copies is still at its place; a file set aside on its way to a new name goes
// back to its old name. Only changes without an outcome are looked at.
void clearLeftovers(const Batch& batch);

} // namespace BatchJournal
