#include "engines/batchundo.h"

#include "model/fileservices.h"
#include "model/paths.h"
#include "model/trashrestore.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace BatchUndo {

namespace {

using BatchJournal::Change;
using BatchJournal::Outcome;

QString reason(const char* text)
{
    return QCoreApplication::translate("BatchUndo", text);
}

// The failure line of a file or folder, by its path inside the batch's folder.
QString failureLine(const QString& path, const QString& why)
{
    //: %1 is a path, %2 why it could not be undone
    return QCoreApplication::translate("BatchUndo", "%1: %2").arg(path, why);
}

// The folders sorted by depth: shallowest first, or deepest first.
QStringList byDepth(QStringList folders, bool deepestFirst)
{
    std::stable_sort(folders.begin(), folders.end(), [deepestFirst](const QString& a, const QString& b) {
        const int depthA = Paths::componentCount(a);
        const int depthB = Paths::componentCount(b);
        return deepestFirst ? depthA > depthB : depthA < depthB;
    });
    return folders;
}

// True when the file is still in its place before the change, untouched: the same file with its
// size and modification time. Its change time is left out, as a move there and back sets it.
bool stillInPlace(const Change& change)
{
    const std::optional<FileIdentity> now = FileServices::identityOf(change.from);
    return now && now->sameFile(change.identity) && now->movedFrom(change.identity);
}

// True for a change that may have been carried out and is not taken back yet: not failed, and
// not taken back by an earlier undo.
bool pending(const BatchJournal::Batch& batch, qsizetype i)
{
    const std::optional<Outcome>& outcome = batch.outcomes.at(i);
    return (!outcome || outcome->done) && !batch.undid.contains(int(i));
}

// The paths that the batch's pending changes touch.
QSet<QString> touchedPaths(const BatchJournal::Batch& batch)
{
    QSet<QString> paths;
    for (qsizetype i = 0; i < batch.changes.size(); ++i) {
        if (!pending(batch, i))
            continue;
        paths.insert(batch.changes.at(i).from);
        if (!batch.changes.at(i).to.isEmpty())
            paths.insert(batch.changes.at(i).to);
    }
    return paths;
}

// The newest batch after this one, not undone, that touched one of its paths; empty for none.
QString newerInTheWay(const BatchJournal::Batch& batch, const QString& journalFolder)
{
    const QSet<QString> mine = touchedPaths(batch);
    const QStringList ids = BatchJournal::ids(journalFolder);
    for (auto it = ids.crbegin(); it != ids.crend() && *it > batch.id; ++it) {
        const std::optional<BatchJournal::Batch> newer = BatchJournal::read(BatchJournal::pathOf(*it, journalFolder));
        if (newer && !newer->undone() && touchedPaths(*newer).intersects(mine))
            return newer->id;
    }
    return {};
}

// What became of one change on its way back.
struct Back {
    enum class Kind { reversed, nothingToDo, failed };
    Kind kind = Kind::failed;
    QString failure; // with failed: the line
};

// Moves one file back.
Back moveBack(const Change& change, const QString& root)
{
    const auto failed = [&root](const QString& path, const QString& why) {
        return Back { Back::Kind::failed, failureLine(Paths::relative(root, path), why) };
    };
    const std::optional<FileIdentity> now = FileServices::identityOf(change.to);
    const bool inPlace = stillInPlace(change);
    if (!now || !now->movedFrom(change.identity)) {
        // Never carried out, or already back.
        if (inPlace)
            return { Back::Kind::nothingToDo, {} };
        if (now && now->sameFile(change.identity))
            return failed(change.to, reason(Reasons::changed));
        return failed(change.to, reason(Reasons::gone));
    }
    if (inPlace) {
        if (now->sameFile(change.identity)) {
            // One file under both names: a name that differs in letter case only on a mount that
            // takes them for one, or a hard link whose source was not removed yet.
            const bool oneName = Paths::parent(change.from) == Paths::parent(change.to)
                && Paths::lastComponent(change.from).toLower() == Paths::lastComponent(change.to).toLower();
            const FileServices::Outcome back
                = oneName ? FileServices::moveItem(change.to, change.from) : FileServices::removeItem(change.to);
            if (!back.ok())
                return failed(change.to, back.error);
            return { oneName ? Back::Kind::reversed : Back::Kind::nothingToDo, {} };
        }
        // A copy on another file system whose source was not removed yet: the copy goes, but only
        // while it holds the same bytes.
        if (!FileServices::contentsEqual(change.from, change.to))
            return failed(change.to, reason(Reasons::placeTaken));
        const FileServices::Outcome removed = FileServices::removeItem(change.to);
        if (!removed.ok())
            return failed(change.to, removed.error);
        return { Back::Kind::nothingToDo, {} };
    }
    if (FileServices::itemExists(change.from))
        return failed(change.to, reason(Reasons::placeTaken));
    FileServices::Outcome moved = FileServices::createFolder(Paths::parent(change.from));
    if (moved.ok())
        moved = FileServices::moveItem(change.to, change.from);
    if (!moved.ok())
        return failed(change.to, moved.error);
    return { Back::Kind::reversed, {} };
}

// Takes the trashed files of the batch back from the Trash, last first.
void restoreTrashed(const BatchJournal::Batch& batch, Result& result, QList<int>& taken)
{
    QList<qsizetype> indexes;
    QList<FileServices::TrashedFile> files;
    for (qsizetype i = batch.changes.size() - 1; i >= 0; --i) {
        const Change& change = batch.changes.at(i);
        const std::optional<Outcome>& outcome = batch.outcomes.at(i);
        // A copy whose move to the Trash failed is not in the Trash; one that is still in its place
        // never went.
        if (change.kind != Change::Kind::trash || !pending(batch, i) || stillInPlace(change))
            continue;
        indexes.append(i);
        files.append({ change.from, change.identity, outcome ? outcome->trashedAfterMs : 0,
            outcome ? outcome->trashedBeforeMs : 0 });
    }
    const QList<FileServices::RestoreOutcome> restored = FileServices::restoreFromTrash(files);
    for (qsizetype k = 0; k < restored.size(); ++k) {
        const QString path = Paths::relative(batch.folder, batch.changes.at(indexes.at(k)).from);
        switch (restored.at(k).kind) {
        case FileServices::RestoreOutcome::Kind::restored:
            ++result.reversed;
            taken.append(int(indexes.at(k)));
            break;
        case FileServices::RestoreOutcome::Kind::notInTrash:
            result.failures.append(failureLine(path, reason(Reasons::notInTrash)));
            break;
        case FileServices::RestoreOutcome::Kind::changed:
            result.failures.append(failureLine(path, reason(Reasons::changed)));
            break;
        case FileServices::RestoreOutcome::Kind::placeTaken:
            result.failures.append(failureLine(path, reason(Reasons::placeTaken)));
            break;
        case FileServices::RestoreOutcome::Kind::failed:
            result.failures.append(failureLine(path, restored.at(k).error));
            break;
        }
    }
}

} // namespace

QList<Summary> history(const QString& journalFolder)
{
    QList<Summary> summaries;
    const QStringList ids = BatchJournal::ids(journalFolder);
    for (auto it = ids.crbegin(); it != ids.crend(); ++it) {
        const std::optional<BatchJournal::Batch> batch = BatchJournal::read(BatchJournal::pathOf(*it, journalFolder));
        if (!batch)
            continue;
        summaries.append({ batch->id, batch->time, batch->tool, batch->folder, batch->doneCount(), batch->undone(),
            batch->leftCount(), batch->partlyUndone() });
    }
    return summaries;
}

Result undo(const QString& id, const QString& journalFolder)
{
    Result result;
    const std::optional<BatchJournal::Batch> read = BatchJournal::read(BatchJournal::pathOf(id, journalFolder));
    if (!read)
        return result;
    const BatchJournal::Batch& batch = *read;
    result.tool = batch.tool;
    result.folder = batch.folder;
    if (batch.undone()) {
        result.status = Result::Status::alreadyUndone;
        return result;
    }
    // Taking back a file that a newer batch moved again would leave that batch unable to find it.
    result.newerBatch = newerInTheWay(batch, journalFolder);
    if (!result.newerBatch.isEmpty()) {
        result.status = Result::Status::newerFirst;
        return result;
    }
    result.status = Result::Status::undone;
    BatchJournal::clearLeftovers(batch);

    // A folder both created and removed by the batch was gone again at its end.
    const QSet<QString> created(batch.createdFolders.cbegin(), batch.createdFolders.cend());
    const QSet<QString> removed(batch.removedFolders.cbegin(), batch.removedFolders.cend());

    // First the folders the clean-up removed, so that files can go back into them.
    for (const QString& folder : byDepth(batch.removedFolders, false)) {
        if (created.contains(folder) || FileServices::itemExists(folder))
            continue;
        FileServices::Outcome made = FileServices::createFolder(Paths::parent(folder));
        if (made.ok()) {
            const auto permissions = batch.removedPermissions.constFind(folder);
            made = permissions == batch.removedPermissions.cend() ? FileServices::createFolder(folder)
                                                                  : FileServices::makeFolder(folder, *permissions);
        }
        if (!made.ok())
            result.failures.append(failureLine(Paths::relative(batch.folder, folder), made.error));
    }

    QList<int> taken;
    for (qsizetype i = batch.changes.size() - 1; i >= 0; --i) {
        const Change& change = batch.changes.at(i);
        if (change.kind != Change::Kind::move || !pending(batch, i))
            continue;
        const Back back = moveBack(change, batch.folder);
        if (back.kind == Back::Kind::failed) {
            result.failures.append(back.failure);
        } else if (back.kind == Back::Kind::reversed) {
            ++result.reversed;
            taken.append(int(i));
        }
    }
    restoreTrashed(batch, result, taken);

    // Then the folders the batch created, when nothing is left in them.
    for (const QString& folder : byDepth(batch.createdFolders, true)) {
        if (removed.contains(folder))
            continue;
        const std::optional<QStringList> entries = FileServices::listFolder(folder);
        if (entries && entries->isEmpty())
            (void)FileServices::removeItem(folder);
    }

    // Wholly undone only when nothing is left; otherwise a later undo takes back the rest.
    const std::optional<QDateTime> undoneAt
        = result.failures.isEmpty() ? std::optional(QDateTime::currentDateTimeUtc()) : std::nullopt;
    (void)BatchJournal::recordUndo(id, taken, undoneAt, journalFolder);
    return result;
}

} // namespace BatchUndo
