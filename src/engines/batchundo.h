#pragma once

#include "model/batchjournal.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// Takes back a recorded batch of changes, working from its journal alone, and lists the batches
// the journal holds. Holds no state.
namespace BatchUndo {

// One recorded batch, as the history lists it.
struct Summary {
    QString id;
    QDateTime time; // UTC
    QString tool; // "rename", "restructure" or "duplicates"
    QString folder;
    int changeCount = 0; // changes carried out
    bool undone = false;
};

// The recorded batches, newest first.
QList<Summary> history(const QString& journalFolder = BatchJournal::folder());

// The outcome of undoing one batch.
struct Result {
    enum class Status { undone, notFound, alreadyUndone };
    Status status = Status::notFound;
    QString tool;
    QString folder;
    int reversed = 0; // changes taken back
    QStringList failures; // "{file name}: {reason}", one per change left as it is
};

// Reverses the batch: moved files go back to their old paths without replacing anything, empty
// folders the clean-up removed are made again, folders the batch created are removed when empty
// again, and trashed files come back from the Trash. A file that changed, vanished or whose old
// place is taken stays where it is and gets a failure line. A change that a batch stopped before
// it reached is left out: the batch recorded its end but no outcome for it, and the file is still
// as it was. The batch is then marked undone.
Result undo(const QString& id, const QString& journalFolder = BatchJournal::folder());

// The failure reasons of undo.
namespace Reasons {
inline constexpr char16_t changed[] = u"changed since the batch";
inline constexpr char16_t gone[] = u"no longer there";
inline constexpr char16_t placeTaken[] = u"its old place is taken";
inline constexpr char16_t notInTrash[] = u"no longer in the Trash";
inline constexpr char16_t notDone[] = u"not done before the batch stopped";
} // namespace Reasons

} // namespace BatchUndo
