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
    bool undone = false; // every change carried out was taken back
    int leftCount = 0; // changes carried out and not taken back yet
    bool partlyUndone = false; // an undo took back some changes and left others

    friend bool operator==(const Summary&, const Summary&) = default;
};

// The recorded batches, newest first.
QList<Summary> history(const QString& journalFolder = BatchJournal::folder());

// The outcome of undoing one batch.
struct Result {
    // undone: the undo ran (failures may remain); newerFirst: refused, a newer batch changed the
    // same files and must be undone first.
    enum class Status { undone, notFound, alreadyUndone, newerFirst };
    Status status = Status::notFound;
    QString tool;
    QString folder;
    int reversed = 0; // changes taken back
    QStringList failures; // "{path}: {reason}", one per change left as it is, the path relative to folder
    QString newerBatch; // with newerFirst: the newest batch in the way
};

// Reverses the batch: moved files go back to their old paths without replacing anything, empty
// folders the clean-up removed are made again with their permissions, folders the batch created
// are removed when empty again, and trashed files come back from the Trash. A file that changed,
// vanished or whose old place is taken stays where it is and gets a failure line. A change that
// was never carried out (no outcome, and the file is still as it was) or that an earlier undo
// took back is passed over without a line. The batch is marked undone once every change it
// carried out is taken back; until then each change taken back is recorded, and a later undo
// takes back the rest. A batch is not touched while a newer batch, not undone, changed one of
// its paths: that one is to be undone first.
Result undo(const QString& id, const QString& journalFolder = BatchJournal::folder());

// The failure reasons of undo, in English; failure lines carry them in the user's language.
namespace Reasons {
inline constexpr char changed[] = QT_TRANSLATE_NOOP("BatchUndo", "changed since the batch");
inline constexpr char gone[] = QT_TRANSLATE_NOOP("BatchUndo", "no longer there");
inline constexpr char placeTaken[] = QT_TRANSLATE_NOOP("BatchUndo", "its old place is taken");
inline constexpr char notInTrash[] = QT_TRANSLATE_NOOP("BatchUndo", "no longer in the Trash");
} // namespace Reasons

} // namespace BatchUndo
