#include "engines/batchundo.h"

#include "model/fileservices.h"
#include "model/paths.h"
#include "model/trashrestore.h"

#include <QSet>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace BatchUndo {

namespace {

using BatchJournal::Change;
using BatchJournal::Outcome;

QString failureLine(const QString& path, const QString& reason)
{
    return Paths::lastComponent(path) + u": "_s + reason;
}

QString reason(const char16_t* text)
{
    return QString::fromUtf16(text);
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

// Moves one file back; a failure line, or nothing when it went back.
std::optional<QString> moveBack(const Change& change, const std::optional<Outcome>& outcome)
{
    const std::optional<FileIdentity> now = FileServices::identityOf(change.to);
    if (!now || !now->movedFrom(change.identity)) {
        if (now && now->sameFile(change.identity))
            return failureLine(change.to, reason(Reasons::changed));
        // Without an outcome the batch stopped before it, or before it could record it.
        if (!outcome)
            return failureLine(change.from, reason(Reasons::notDone));
        return failureLine(change.to, reason(Reasons::gone));
    }
    if (FileServices::itemExists(change.from))
        return failureLine(change.to, reason(Reasons::placeTaken));
    FileServices::Outcome moved = FileServices::createFolder(Paths::parent(change.from));
    if (moved.ok())
        moved = FileServices::moveItem(change.to, change.from);
    if (!moved.ok())
        return failureLine(change.to, moved.error);
    return std::nullopt;
}

// True when the file is still in its place before the change, untouched.
bool stillInPlace(const Change& change)
{
    const std::optional<FileIdentity> now = FileServices::identityOf(change.from);
    return now && *now == change.identity;
}

// Takes the trashed files of the batch back from the Trash, last first.
void restoreTrashed(const BatchJournal::Batch& batch, Result& result)
{
    QList<qsizetype> indexes;
    QList<FileServices::TrashedFile> files;
    for (qsizetype i = batch.changes.size() - 1; i >= 0; --i) {
        const Change& change = batch.changes.at(i);
        const std::optional<Outcome>& outcome = batch.outcomes.at(i);
        if (change.kind != Change::Kind::trash || (outcome && !outcome->done))
            continue;
        if (!outcome && stillInPlace(change)) {
            if (!batch.finished)
                result.failures.append(failureLine(change.from, reason(Reasons::notDone)));
            continue;
        }
        indexes.append(i);
        files.append({ change.from, change.identity, outcome ? outcome->trashedAfterMs : 0,
            outcome ? outcome->trashedBeforeMs : 0 });
    }
    const QList<FileServices::RestoreOutcome> restored = FileServices::restoreFromTrash(files);
    for (qsizetype k = 0; k < restored.size(); ++k) {
        const QString& path = batch.changes.at(indexes.at(k)).from;
        switch (restored.at(k).kind) {
        case FileServices::RestoreOutcome::Kind::restored:
            ++result.reversed;
            break;
        case FileServices::RestoreOutcome::Kind::notInTrash:
            result.failures.append(
                failureLine(path, reason(batch.outcomes.at(indexes.at(k)) ? Reasons::notInTrash : Reasons::notDone)));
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
        summaries.append({ batch->id, batch->time, batch->tool, batch->folder, batch->doneCount(), batch->undone() });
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
    result.status = Result::Status::undone;

    // A folder both created and removed by the batch was gone again at its end.
    const QSet<QString> created(batch.createdFolders.cbegin(), batch.createdFolders.cend());
    const QSet<QString> removed(batch.removedFolders.cbegin(), batch.removedFolders.cend());

    // First the folders the clean-up removed, so that files can go back into them.
    for (const QString& folder : byDepth(batch.removedFolders, false)) {
        if (created.contains(folder))
            continue;
        const FileServices::Outcome made = FileServices::createFolder(folder);
        if (!made.ok())
            result.failures.append(failureLine(folder, made.error));
    }

    for (qsizetype i = batch.changes.size() - 1; i >= 0; --i) {
        const Change& change = batch.changes.at(i);
        const std::optional<Outcome>& outcome = batch.outcomes.at(i);
        if (change.kind != Change::Kind::move || (outcome && !outcome->done))
            continue;
        if (!outcome && batch.finished && stillInPlace(change))
            continue;
        if (const std::optional<QString> failure = moveBack(change, outcome))
            result.failures.append(*failure);
        else
            ++result.reversed;
    }
    restoreTrashed(batch, result);

    // Then the folders the batch created, when nothing is left in them.
    for (const QString& folder : byDepth(batch.createdFolders, true)) {
        if (removed.contains(folder))
            continue;
        const std::optional<QStringList> entries = FileServices::listFolder(folder);
        if (entries && entries->isEmpty())
            (void)FileServices::removeItem(folder);
    }

    (void)BatchJournal::markUndone(id, QDateTime::currentDateTimeUtc(), journalFolder);
    return result;
}

} // namespace BatchUndo
