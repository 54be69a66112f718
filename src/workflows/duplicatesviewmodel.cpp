#include "workflows/duplicatesviewmodel.h"

#include "model/batchjournal.h"
#include "model/fileservices.h"
#include "model/paths.h"
#include "model/scancache.h"
#include "model/trashrestore.h"
#include "workflows/backgroundscan.h"
#include "workflows/wording.h"

#include <QLocale>
#include <QSet>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The result of a move to the Trash that left some copies where they were.
QString trashFailedText(int moved, int failed)
{
    //: %1 is the number of copies that could not be moved
    return QCoreApplication::translate("DuplicatesViewModel", "Moved %Ln to Trash, %1 failed.", nullptr, moved)
        .arg(QLocale().toString(failed));
}

} // namespace

DuplicatesViewModel::DuplicatesViewModel(QObject* parent)
    : ToolModel(parent)
{
}

void DuplicatesViewModel::setGroups(const QList<DuplicateFinder::Group>& groups)
{
    m_groups = groups;
    emit groupsChanged();
}

void DuplicatesViewModel::setSelectedPaths(const QSet<QString>& selectedPaths)
{
    m_selectedPaths = selectedPaths;
    emit selectedPathsChanged();
}

void DuplicatesViewModel::setMatch(DuplicateMatch match)
{
    m_match = match;
    emit matchChanged();
}

void DuplicatesViewModel::setPreferredFolders(const QStringList& preferredFolders)
{
    m_preferredFolders = preferredFolders;
    emit preferredFoldersChanged();
}

QString DuplicatesViewModel::preferredFolderProblem(const QString& preferred) const
{
    const QString chosen = Paths::standardized(folder());
    const QString candidate = Paths::standardized(preferred);
    if (chosen.isEmpty()
        || (candidate != chosen && !candidate.startsWith(chosen.endsWith(u'/') ? chosen : chosen + u'/')))
        //: %1 is a folder
        return tr("“%1” is not inside the chosen folder.").arg(Paths::displayText(candidate));
    return {};
}

bool DuplicatesViewModel::addPreferredFolder(const QString& preferred)
{
    if (const QString problem = preferredFolderProblem(preferred); !problem.isEmpty()) {
        setResultMessage(problem);
        setResultStyle(ResultStyle::warning);
        return false;
    }
    const QString candidate = Paths::standardized(preferred);
    if (!m_preferredFolders.contains(candidate))
        setPreferredFolders(m_preferredFolders + QStringList { candidate });
    return true;
}

void DuplicatesViewModel::removePreferredFolder(const QString& preferred)
{
    QStringList folders = m_preferredFolders;
    if (folders.removeAll(preferred) > 0)
        setPreferredFolders(folders);
}

int DuplicatesViewModel::totalDuplicates() const
{
    int total = 0;
    for (const DuplicateFinder::Group& group : m_groups)
        total += int(group.duplicates.size());
    return total;
}

qint64 DuplicatesViewModel::selectedBytes() const
{
    // Moving a name to the Trash frees the file's bytes only when no other name of it stays
    // (hard links, a "cp -al" snapshot): each file counts once, and only when every name it had
    // at the scan is among the included copies.
    struct Names {
        qint64 size = 0;
        quint64 links = 0;
        quint64 included = 0;
    };
    QHash<std::pair<quint64, quint64>, Names> files;
    qint64 bytes = 0;
    for (const DuplicateFinder::Group& group : m_groups) {
        for (qsizetype i = 0; i < group.duplicates.size(); ++i) {
            if (!m_selectedPaths.contains(group.duplicates.at(i)))
                continue;
            // Copies of the same audio may differ in size; each counts its own. A copy whose
            // names were not counted counts as the file's only name.
            if (group.duplicateIdentities.size() <= i || group.duplicateIdentities.at(i).links == 0) {
                bytes += group.duplicateIdentities.size() > i ? group.duplicateIdentities.at(i).size : group.fileSize;
                continue;
            }
            const FileIdentity& identity = group.duplicateIdentities.at(i);
            Names& names = files[{ identity.device, identity.inode }];
            names.size = identity.size;
            names.links = identity.links;
            ++names.included;
        }
    }
    for (const Names& names : std::as_const(files)) {
        if (names.included >= names.links)
            bytes += names.size;
    }
    return bytes;
}

bool DuplicatesViewModel::preselected(const DuplicateFinder::Group& group, qsizetype copy)
{
    return group.match != DuplicateMatch::recording || group.duplicateSimilarities.value(copy) >= preselectedSimilarity;
}

QSet<QString> DuplicatesViewModel::preselectedPaths() const
{
    QSet<QString> paths;
    for (const DuplicateFinder::Group& group : m_groups) {
        for (qsizetype i = 0; i < group.duplicates.size(); ++i) {
            if (preselected(group, i))
                paths.insert(group.duplicates.at(i));
        }
    }
    return paths;
}

QString DuplicatesViewModel::fileNotesSummary() const
{
    if (m_fileNotes.isEmpty())
        return {};
    return tr("%Ln files were not compared", nullptr, int(m_fileNotes.size()));
}

QStringList DuplicatesViewModel::fileNoteLines() const
{
    QStringList lines;
    const QString root = scannedFolder();
    for (const RecordingFinder::FileNote& note : m_fileNotes) {
        // A note outside the folder, as the cache's, keeps its full path.
        lines.append(reasonLine(Paths::displayText(Paths::relative(root, note.path)), note.note));
    }
    return lines;
}

void DuplicatesViewModel::setFileNotes(const QList<RecordingFinder::FileNote>& fileNotes)
{
    m_fileNotes = fileNotes;
    emit fileNotesChanged();
}

QSet<QString> DuplicatesViewModel::allDuplicatePaths() const
{
    QSet<QString> paths;
    for (const DuplicateFinder::Group& group : m_groups) {
        for (const QString& path : group.duplicates)
            paths.insert(path);
    }
    return paths;
}

void DuplicatesViewModel::keepResults(bool keep)
{
    m_kept = keep ? Kept { m_groups, m_selectedPaths, failures(), m_failedCopies, m_fileNotes } : Kept {};
}

void DuplicatesViewModel::restoreKeptResults()
{
    Kept kept = std::exchange(m_kept, {});
    setGroups(kept.groups);
    setSelectedPaths(kept.selectedPaths);
    setFailures(kept.failures);
    setFailedCopies(kept.failedCopies);
    setFileNotes(kept.fileNotes);
}

void DuplicatesViewModel::clearResults()
{
    setGroups({});
    setSelectedPaths({});
    setFailures({});
    setFailedCopies({});
    setFileNotes({});
}

void DuplicatesViewModel::setFailedCopies(const QHash<QString, QString>& failedCopies)
{
    m_failedCopies = failedCopies;
    emit failedCopiesChanged();
}

void DuplicatesViewModel::scan()
{
    // What a scan finds, with the notes of a search for the same recording.
    struct Found {
        QList<DuplicateFinder::Group> groups;
        QList<RecordingFinder::FileNote> notes;
    };
    const bool recording = m_match == DuplicateMatch::recording;
    ScanWording wording;
    wording.listed = [this](int count) { setProgressText(tr("Comparing %Ln files…", nullptr, count)); };
    wording.step = [recording](int index, int total) {
        return (recording ? tr("Fingerprinting %1 of %2…") : tr("Hashing candidate %1 of %2…"))
            .arg(QLocale().toString(index), QLocale().toString(total));
    };
    startScan<Found>(
        std::move(wording),
        [match = m_match, preferred = m_preferredFolders](
            const QStringList& files, const BackgroundScan::Progress& progress, const StopToken& stop) {
            Found found;
            if (match == DuplicateMatch::recording) {
                ScanCache cache;
                RecordingFinder::Search search = RecordingFinder::findRecordings(files, progress, stop, &cache);
                found.groups = std::move(search.groups);
                found.notes = std::move(search.notes);
                if (!search.cacheNote.isEmpty())
                    found.notes.append({ ScanCache::defaultPath(), search.cacheNote });
            } else {
                found.groups = DuplicateFinder::findCopies(files, match, progress, stop, progress.bytes);
            }
            DuplicateFinder::preferFolders(found.groups, preferred);
            return found;
        },
        [] { return true; },
        [this](Found found) {
            setGroups(found.groups);
            setFileNotes(found.notes);
            setSelectedPaths(preselectedPaths());
        });
}

void DuplicatesViewModel::toggle(const QString& path)
{
    QSet<QString> selected = m_selectedPaths;
    if (!selected.remove(path))
        selected.insert(path);
    setSelectedPaths(selected);
}

void DuplicatesViewModel::selectAll()
{
    setSelectedPaths(allDuplicatePaths());
}

void DuplicatesViewModel::keepCopy(const QString& path)
{
    for (qsizetype g = 0; g < m_groups.size(); ++g) {
        const qsizetype copy = m_groups.at(g).duplicates.indexOf(path);
        if (copy < 0)
            continue;
        QList<DuplicateFinder::Group> groups = m_groups;
        DuplicateFinder::Group& group = groups[g];
        // The two swap places, so the row the user chose now shows the copy that was kept.
        DuplicateFinder::makeKeeper(group, copy);
        QSet<QString> selected = m_selectedPaths;
        selected.remove(path);
        selected.insert(group.duplicates.at(copy));
        for (qsizetype i = 0; i < group.duplicates.size(); ++i) {
            if (!preselected(group, i))
                selected.remove(group.duplicates.at(i));
        }
        setGroups(groups);
        setSelectedPaths(selected);
        return;
    }
}

void DuplicatesViewModel::trashSelected()
{
    trashSelectedUntil({});
}

void DuplicatesViewModel::trashSelectedUntil(const StopToken& stop)
{
    QList<std::pair<const DuplicateFinder::Group*, qsizetype>> targets;
    for (const DuplicateFinder::Group& group : std::as_const(m_groups)) {
        for (qsizetype i = 0; i < group.duplicates.size(); ++i) {
            if (m_selectedPaths.contains(group.duplicates.at(i)))
                targets.append({ &group, i });
        }
    }
    if (targets.isEmpty())
        return;
    // No other batch changes the folder meanwhile: the checks of each kept copy and the moves to
    // the Trash happen under the lock.
    const FileServices::BatchLock lock = lockBatch(folder());
    if (!lock.isHeld())
        return;

    // The journal is on disk before the first copy moves; without it nothing moves.
    QList<BatchJournal::Change> changes;
    for (const auto& [group, copy] : std::as_const(targets)) {
        changes.append({ BatchJournal::Change::Kind::trash, group->duplicates.at(copy), {},
            group->duplicateIdentities.value(copy) });
    }
    QString journalError;
    BatchJournal::Writer journal = BatchJournal::Writer::begin(u"duplicates"_s, folder(), changes, &journalError);
    setBatchNotStarted(!journal.isValid(), journalError);
    if (!journal.isValid())
        return;

    // A copy goes only while it and its kept copy are still the files the scan compared, checked
    // right before each move, and the kept copy is checked again right after it, so that a keeper
    // deleted, replaced, rewritten or seen twice never takes its last copy with it. Once a kept copy
    // was found missing, no further copy of its group is touched.
    int moved = 0;
    int inTrash = 0;
    QStringList volumeTrashes; // where copies went that are not in the home Trash, one line per Trash folder
    QHash<QString, FileServices::TrashFolder> trashOfFolder;
    QStringList failures;
    QHash<QString, QString> failedCopies;
    QSet<const DuplicateFinder::Group*> keeperLost;
    // A journal that cannot take a record stops the batch after the copy in hand, as a stop does.
    for (int i = 0; i < targets.size() && !stop.stopRequested() && !journal.failed(); ++i) {
        const auto& [group, copy] = targets.at(i);
        const QString& path = group->duplicates.at(copy);
        if (keeperLost.contains(group)) {
            const QString reason
                = tr("left in place: the kept copy of its group was not in place after another copy went to the Trash");
            failedCopies.insert(path, reason);
            failures.append(failureLine(path, reason));
            journal.recordOutcome(i, { false, failures.last() });
            continue;
        }
        const DuplicateFinder::CopyOutcome result = DuplicateFinder::trashCopy(*group, copy);
        if (result.keeperLost)
            keeperLost.insert(group);
        if (!result.reason.isEmpty()) {
            failedCopies.insert(path, result.reason);
            failures.append(failureLine(path, result.reason));
        }
        journal.recordOutcome(i,
            { result.trashed, result.reason.isEmpty() ? QString() : failures.last(), result.trashedAfterMs,
                result.trashedBeforeMs });
        inTrash += result.trashed ? 1 : 0;
        moved += result.trashed && result.reason.isEmpty() ? 1 : 0;
        if (result.trashed && result.reason.isEmpty()) {
            const QString parent = Paths::parent(path);
            auto trash = trashOfFolder.constFind(parent);
            if (trash == trashOfFolder.cend())
                trash = trashOfFolder.insert(parent, FileServices::trashFolderFor(path));
            if (!trash->base.isEmpty()) {
                const QString note = volumeTrashText(trash->base, trash->path);
                if (!volumeTrashes.contains(note))
                    volumeTrashes.append(note);
            }
        }
    }
    journal.finish();
    setLastBatch(journal.isRecorded() ? journal.id() : QString());

    setFailedCopies(failedCopies);
    setFailures(failures);
    QString message;
    if (journal.failed()) {
        message = batchStoppedText(journal.failure()) + u' ' + trashFailedText(moved, int(failures.size()));
    } else if (!failures.isEmpty()) {
        message = trashFailedText(moved, int(failures.size()));
    } else {
        message
            = tr("Moved %Ln duplicate file(s) to the Trash. One copy of each track was kept in place.", nullptr, moved);
    }
    for (const QString& note : std::as_const(volumeTrashes))
        message += u' ' + note;
    setResultMessage(message);
    setResultStyle(journal.failed() || !failures.isEmpty() ? ResultStyle::warning : ResultStyle::success);
    setGroups({});
    setScanned(false);
}
