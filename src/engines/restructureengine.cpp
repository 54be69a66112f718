#include "engines/restructureengine.h"

#include "engines/nameclaims.h"
#include "engines/tracksource.h"
#include "model/batchjournal.h"
#include "model/fileservices.h"
#include "model/namecomposer.h"
#include "model/paths.h"
#include "model/textrules.h"
#include "model/volume.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSet>
#include <algorithm>

namespace RestructureEngine {

namespace {

// True when the file's own folder is already the target folder. Letter case matters; texts that
// differ only in their Unicode composition are the same folder.
bool isInPlace(const QString& file, const QString& targetFolder)
{
    const QString current = Paths::standardized(Paths::parent(file));
    const QString target = Paths::standardized(targetFolder);
    return current == target || TextRules::nfc(current) == TextRules::nfc(target);
}

// True when a folder on the way from root to root/relativeFolder is a symbolic link. A move
// through it would land wherever the link points, possibly outside root.
bool passesThroughLink(const QString& root, const QString& relativeFolder)
{
    QString folder = root;
    for (const QString& component : relativeFolder.split(u'/', Qt::SkipEmptyParts)) {
        folder = Paths::appending(folder, component);
        const std::optional<FileServices::ItemInfo> info = FileServices::itemInfo(folder);
        if (!info)
            return false; // missing from here on: made as real folders
        if (info->isSymLink)
            return true;
    }
    return false;
}

QString linkedTargetFolder()
{
    return QCoreApplication::translate("RestructureEngine", "the target folder is a symbolic link");
}

// The field whose absence leaves a file without a folder in the structure.
TrackField neededField(FolderStructure structure)
{
    switch (structure) {
    case FolderStructure::artist:
    case FolderStructure::artistAlbum:
        return TrackField::artist;
    case FolderStructure::bpm:
        return TrackField::bpm;
    case FolderStructure::year:
        return TrackField::year;
    }
    return TrackField::artist;
}

// The plans for total files: pathAt(i) is the i-th file's path and identityAt(i) what is known of
// it, asked for before anything of the file is read.
template <typename PathAt, typename IdentityAt>
BuildResult plansFor(const QString& root, int total, PathAt pathAt, IdentityAt identityAt, MetadataSource source,
    const ExportifyCSV* csv, FolderStructure structure, const Progress& progress, const StopToken& stop)
{
    BuildResult result;
    // Destinations compare in lower case as whole paths, so target folders that differ only in
    // letter case share their claims.
    NameClaims claims(NameClaims::FolderCase::ignored);
    QSet<QString> relativeFolders;
    const FileServices::VolumeTraits volume = FileServices::volumeTraits(root);
    for (int i = 0; i < total; ++i) {
        if (stop.stopRequested())
            return {};
        if (progress)
            progress(i + 1, total);
        const QString& file = pathAt(i);
        const FileIdentity identity = identityAt(i);
        const TrackInfo track = trackInfoFor(file, source, csv);
        const std::optional<QStringList> components = folderComponents(track, structure, volume);
        if (!components) {
            result.skippedFiles.append({ file, missingFieldReason(track, source, neededField(structure)) });
            ++result.skipped;
            continue;
        }
        QString targetFolder = root;
        for (const QString& component : *components)
            targetFolder = Paths::appending(targetFolder, component);
        if (isInPlace(file, targetFolder)) {
            result.skippedFiles.append({ file, QCoreApplication::translate("RestructureEngine", "already in place") });
            ++result.skipped;
            continue;
        }
        const QString name
            = claims.claim(targetFolder, Paths::lastComponent(Paths::deletingExtension(file)), Paths::extension(file));
        const QString destination = Paths::appending(targetFolder, name);
        // Plans into one folder share its text.
        const QString relativeFolder = *relativeFolders.insert(components->join(u'/'));
        result.plans.append(
            Plan { QUuid::createUuid(), file, relativeFolder, destination, Plan::Status::pending(), identity });
    }
    return result;
}

} // namespace

BuildResult buildPlans(const QString& root, const QStringList& files, MetadataSource source, const ExportifyCSV* csv,
    FolderStructure structure, const Progress& progress, const StopToken& stop)
{
    return plansFor(
        root, int(files.size()), [&](int i) -> const QString& { return files.at(i); },
        [&](int i) { return FileServices::identityOf(files.at(i)).value_or(FileIdentity {}); }, source, csv, structure,
        progress, stop);
}

BuildResult buildPlans(const QString& root, const QList<AudioFile>& files, MetadataSource source,
    const ExportifyCSV* csv, FolderStructure structure, const Progress& progress, const StopToken& stop)
{
    return plansFor(
        root, int(files.size()), [&](int i) -> const QString& { return files.at(i).path; },
        [&](int i) { return files.at(i).identity; }, source, csv, structure, progress, stop);
}

QList<BatchJournal::Change> journalChanges(const QList<Plan>& plans)
{
    // Apply moves a file only while it still has its plan's identity, so that is the identity the
    // file has before the change.
    QList<BatchJournal::Change> changes;
    changes.reserve(plans.size());
    for (const Plan& plan : plans) {
        changes.append({ BatchJournal::Change::Kind::move, plan.url, plan.destination, plan.identity });
    }
    return changes;
}

ApplyResult apply(QList<Plan>& plans, const QString& root, BatchJournal::Writer* journal, const StopToken& stop)
{
    ApplyResult result;
    // Each folder is recorded before it is made, so that undo finds every one.
    FileServices::BeforeMaking recordFolder;
    if (journal)
        recordFolder = [journal](const QString& folder) { return journal->recordCreatedFolder(folder); };
    // A journal that cannot take a record stops the batch after the file in hand, as a stop does.
    const auto stopped = [&] { return stop.stopRequested() || (journal && journal->failed()); };
    for (qsizetype i = 0; i < plans.size() && !stopped(); ++i) {
        Plan& plan = plans[i];
        QString refusal;
        if (!FileServices::unchangedSince(plan.url, plan.identity))
            refusal = FileServices::changedSinceScan();
        else if (passesThroughLink(root, plan.relativeFolder))
            refusal = linkedTargetFolder();
        else if (const FileServices::Outcome created
                 = FileServices::createFolder(Paths::parent(plan.destination), recordFolder);
                 !created.ok())
            refusal = created.error;
        if (!refusal.isEmpty()) {
            plan.status = Plan::Status::failed(refusal);
            ++result.failedCount;
            if (journal)
                journal->recordOutcome(int(i), { false, refusal });
            continue;
        }
        const FileServices::Outcome moved
            = FileServices::moveItem(plan.url, plan.destination, BatchJournal::temporaryRecorder(journal, int(i)));
        if (moved.ok()) {
            plan.status = Plan::Status::done();
            ++result.movedCount;
        } else {
            plan.status = Plan::Status::failed(moved.error);
            ++result.failedCount;
        }
        if (journal)
            journal->recordOutcome(int(i), { moved.ok(), moved.error });
    }
    // A stopped batch leaves the rest of the tree as it was, emptied folders included.
    if (stopped())
        return result;
    result.removedCount = removeEmptyFolders(root, nullptr, journal);
    return result;
}

namespace {

const QString& dsStoreName()
{
    static const QString name = QStringLiteral(".DS_Store");
    return name;
}

// The folders below root that the clean-up looks at, deepest first, so that every folder comes
// after everything inside it; no value when root cannot be opened. Hidden folders are never
// entered: they belong to other tools (".git", a sync tool's ".stfolder" marker), empty or not.
// Nor is another file system mounted below root: its folders (an ext4 volume's "lost+found")
// are not the root's to remove.
std::optional<QStringList> cleanUpCandidates(const QString& root, const StopToken& stop)
{
    QStringList folders;
    const bool opened = FileServices::walk(
        root, FileServices::WalkOptions { .skipHidden = true, .oneFileSystem = true },
        [&folders](const QString& path, const FileServices::ItemInfo& info) {
            if (info.isDirectory && !info.isSymLink)
                folders.append(path);
        },
        stop);
    if (!opened)
        return std::nullopt;
    std::stable_sort(folders.begin(), folders.end(),
        [](const QString& a, const QString& b) { return Paths::componentCount(a) > Paths::componentCount(b); });
    return folders;
}

// True when every item of the folder's listing is a ".DS_Store" file (or link), or one of the
// folders in going.
bool holdsNothingToKeep(const QString& folder, const QStringList& entries, const QSet<QString>& going)
{
    for (const QString& name : entries) {
        const QString path = Paths::appending(folder, name);
        if (going.contains(path))
            continue;
        if (name != dsStoreName())
            return false;
        // A folder of that name holds what someone put there.
        const std::optional<FileServices::ItemInfo> info = FileServices::itemInfo(path);
        if (!info || info->isDirectory)
            return false;
    }
    return true;
}

// Moves a ".DS_Store" file to the Trash, on record in the journal first when there is one, so
// that undo can bring it back; true when it went.
bool trashOnRecord(const QString& path, BatchJournal::Writer* journal)
{
    int index = -1;
    if (journal) {
        const std::optional<FileIdentity> identity = FileServices::identityOf(path);
        if (!identity)
            return false;
        index = journal->recordChange({ BatchJournal::Change::Kind::trash, path, {}, *identity });
        if (index < 0)
            return false;
    }
    // The Trash records the deletion time; the clock around the move finds it again.
    BatchJournal::Outcome outcome;
    outcome.trashedAfterMs = QDateTime::currentMSecsSinceEpoch();
    const FileServices::Outcome trashed = FileServices::trashItem(path);
    outcome.trashedBeforeMs = QDateTime::currentMSecsSinceEpoch();
    outcome.done = trashed.ok();
    outcome.error = trashed.error;
    if (journal)
        journal->recordOutcome(index, outcome);
    return trashed.ok();
}

} // namespace

int removeEmptyFolders(const QString& root, QStringList* removedFolders, BatchJournal::Writer* journal)
{
    const std::optional<QStringList> folders = cleanUpCandidates(root, {});
    if (!folders)
        return 0;
    int removed = 0;
    for (const QString& folder : *folders) {
        // Listed at the moment of the visit: the folders below that went are gone from it.
        const std::optional<QStringList> entries = FileServices::listFolder(folder);
        if (!entries || !holdsNothingToKeep(folder, *entries, {}))
            continue;
        // Recorded with its permissions before anything in it goes, so that undo makes it again
        // as it was; the clean-up ends when the journal cannot take the record.
        if (journal) {
            const std::optional<FileServices::ItemInfo> info = FileServices::itemInfo(folder);
            if (!info || !journal->recordRemovedFolder(folder, info->permissions).isEmpty())
                break;
        }
        const bool cleared = std::all_of(entries->cbegin(), entries->cend(),
            [&](const QString& name) { return trashOnRecord(Paths::appending(folder, name), journal); });
        if (cleared && FileServices::removeItem(folder).ok()) {
            ++removed;
            if (removedFolders)
                removedFolders->append(folder);
        }
    }
    return removed;
}

QStringList emptyFolders(const QString& root, const StopToken& stop)
{
    const std::optional<QStringList> folders = cleanUpCandidates(root, stop);
    if (!folders)
        return {};
    QSet<QString> going;
    QStringList result;
    for (const QString& folder : *folders) {
        if (stop.stopRequested())
            return {};
        const std::optional<QStringList> entries = FileServices::listFolder(folder);
        if (entries && holdsNothingToKeep(folder, *entries, going)) {
            going.insert(folder);
            result.append(folder);
        }
    }
    return result;
}

} // namespace RestructureEngine
