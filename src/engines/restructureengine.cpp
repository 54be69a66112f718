#include "engines/restructureengine.h"

#include "engines/nameclaims.h"
#include "engines/tracksource.h"
#include "model/batchjournal.h"
#include "model/fileservices.h"
#include "model/namecomposer.h"
#include "model/paths.h"
#include "model/textrules.h"
#include "model/volume.h"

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
    return QStringLiteral("the target folder is a symbolic link");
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
            ++result.skipped;
            continue;
        }
        QString targetFolder = root;
        for (const QString& component : *components)
            targetFolder = Paths::appending(targetFolder, component);
        if (isInPlace(file, targetFolder)) {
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
    for (qsizetype i = 0; i < plans.size() && !stop.stopRequested(); ++i) {
        Plan& plan = plans[i];
        QString refusal;
        QStringList createdFolders;
        if (!FileServices::unchangedSince(plan.url, plan.identity))
            refusal = FileServices::changedSinceScan();
        else if (passesThroughLink(root, plan.relativeFolder))
            refusal = linkedTargetFolder();
        else if (const FileServices::Outcome created
                 = FileServices::createFolder(Paths::parent(plan.destination), journal ? &createdFolders : nullptr);
                 !created.ok())
            refusal = created.error;
        for (const QString& folder : std::as_const(createdFolders))
            journal->recordCreatedFolder(folder);
        if (!refusal.isEmpty()) {
            plan.status = Plan::Status::failed(refusal);
            ++result.failedCount;
            if (journal)
                journal->recordOutcome(int(i), { false, refusal });
            continue;
        }
        const FileServices::Outcome moved = FileServices::moveItem(plan.url, plan.destination);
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
    if (stop.stopRequested())
        return result;
    QStringList removed;
    result.removedCount = removeEmptyFolders(root, journal ? &removed : nullptr);
    for (const QString& folder : std::as_const(removed))
        journal->recordRemovedFolder(folder);
    return result;
}

int removeEmptyFolders(const QString& root, QStringList* removedFolders)
{
    QStringList folders;
    // Hidden folders are never entered nor removed: they belong to other tools (".git", a sync
    // tool's ".stfolder" marker), empty or not.
    const bool opened = FileServices::walk(root, FileServices::WalkOptions { .skipHidden = true },
        [&folders](const QString& path, const FileServices::ItemInfo& info) {
            if (info.isDirectory && !info.isSymLink)
                folders.append(path);
        });
    if (!opened)
        return 0;

    // Deepest first, so that every folder is looked at after everything inside it.
    std::stable_sort(folders.begin(), folders.end(),
        [](const QString& a, const QString& b) { return Paths::componentCount(a) > Paths::componentCount(b); });

    static const QString dsStore = QStringLiteral(".DS_Store");
    int removed = 0;
    for (const QString& folder : std::as_const(folders)) {
        const std::optional<QStringList> entries = FileServices::listFolder(folder);
        if (!entries)
            continue;
        if (std::any_of(entries->cbegin(), entries->cend(), [](const QString& name) { return name != dsStore; }))
            continue;
        for (const QString& name : *entries)
            (void)FileServices::removeItem(Paths::appending(folder, name));
        if (FileServices::removeItem(folder).ok()) {
            ++removed;
            if (removedFolders)
                removedFolders->append(folder);
        }
    }
    return removed;
}

} // namespace RestructureEngine
