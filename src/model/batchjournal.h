#pragma once

#include "model/fileidentity.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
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
    bool finished = false; // the batch recorded its end
    std::optional<QDateTime> undoneAt; // set once the batch was undone

    bool undone() const { return undoneAt.has_value(); }
    // The number of changes that were carried out.
    int doneCount() const;
};

// The folder that holds the journals: $XDG_STATE_HOME/tessarin/batches, where XDG_STATE_HOME
// defaults to ~/.local/state.
QString folder();

// The number of journals kept; older ones are removed when a new batch starts.
constexpr int keptBatches = 50;

// Writes the journal of one batch. The plan reaches the disk before begin returns; outcomes are
// appended in small groups, at most a tenth of a second after they come, and flushed to disk at
// the end and once a second in between.
class Writer {
public:
    Writer() = default;
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    Writer(Writer&& other) noexcept;
    Writer& operator=(Writer&& other) noexcept;

    // Creates a new journal in the journal folder with the planned changes and flushes it to disk.
    // An invalid writer (error set) when the journal cannot be written.
    static Writer begin(
        const QString& tool, const QString& folder, const QList<Change>& changes, QString* error = nullptr);
    // The same in the given folder; for tests and benchmarks.
    static Writer beginIn(const QString& journalFolder, const QString& tool, const QString& folder,
        const QList<Change>& changes, QString* error = nullptr);

    // True once begun, also after finish.
    bool isValid() const { return !m_id.isEmpty(); }
    QString id() const { return m_id; }
    QString path() const { return m_path; }

    // Records one more change, found while the batch runs, after those planned at begin; it is
    // written and flushed to disk before this returns, so that it is on record before it is made.
    // Its index for recordOutcome, or -1 when it could not be written (it must then not be made).
    int recordChange(const Change& change);
    // Records the outcome of the change at index.
    void recordOutcome(int index, const Outcome& outcome);
    // Records a folder the batch created.
    void recordCreatedFolder(const QString& path);
    // Records an empty folder the clean-up removed.
    void recordRemovedFolder(const QString& path);
    // Records the end of the batch, flushes the journal to disk and closes it.
    void finish();

private:
    void append(const QByteArray& line);
    // Writes out or flushes the pending records when they are due.
    void pendingGrew();
    void writePending();
    void flush();

    int m_fd = -1;
    QString m_id;
    QString m_path;
    QByteArray m_pending; // records not yet written
    QElapsedTimer m_clock; // started when the plan was written
    qint64 m_lastWriteMs = 0;
    qint64 m_lastFlushMs = 0;
    int m_changeCount = 0; // the changes on record, planned or found later
};

// The path of the journal with the given id.
QString pathOf(const QString& id, const QString& journalFolder = folder());

// Reads a journal, also one cut short at any point; no value when not even its header is there.
std::optional<Batch> read(const QString& path);
// Reads a journal from its bytes.
std::optional<Batch> parse(const QByteArray& bytes, const QString& id);

// The ids of the journals in the folder, oldest first.
QStringList ids(const QString& journalFolder = folder());

// Appends the record that the batch was undone and flushes it; the system's error text on failure.
QString markUndone(const QString& id, const QDateTime& when, const QString& journalFolder = folder());

} // namespace BatchJournal
