#include "engines/restructureengine.h"

#include "engines/nameclaims.h"
#include "engines/tracksource.h"
#include "model/fileservices.h"
#include "model/namecomposer.h"
#include "model/paths.h"
#include "model/textrules.h"
#include "model/volume.h"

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

} // namespace

BuildResult buildPlans(const QString& root, const QStringList& files, MetadataSource source, const ExportifyCSV* csv,
    FolderStructure structure, const Progress& progress)
{
    return buildPlans(root, audioFilesAt(files), source, csv, structure, progress);
}

BuildResult buildPlans(const QString& root, const QList<AudioFile>& files, MetadataSource source,
    const ExportifyCSV* csv, FolderStructure structure, const Progress& progress)
{
    BuildResult result;
    // Destinations compare in lower case as whole paths, so target folders that differ only in
    // letter case share their claims.
    NameClaims claims(NameClaims::FolderCase::ignored);
    const FileServices::VolumeTraits volume = FileServices::volumeTraits(root);
    const int total = int(files.size());
    for (int i = 0; i < total; ++i) {
        if (progress)
            progress(i + 1, total);
        const QString& file = files.at(i).path;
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
        result.plans.append(Plan { QUuid::createUuid(), file, components->join(u'/'), destination,
            Plan::Status::pending(), files.at(i).identity });
    }
    return result;
}

ApplyResult apply(QList<Plan>& plans, const QString& root)
{
    ApplyResult result;
    for (Plan& plan : plans) {
        QString refusal;
        if (!FileServices::unchangedSince(plan.url, plan.identity))
            refusal = FileServices::changedSinceScan();
        else if (passesThroughLink(root, plan.relativeFolder))
            refusal = linkedTargetFolder();
        else if (const FileServices::Outcome created = FileServices::createFolder(Paths::parent(plan.destination));
                 !created.ok())
            refusal = created.error;
        if (!refusal.isEmpty()) {
            plan.status = Plan::Status::failed(refusal);
            ++result.failedCount;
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
    }
    result.removedCount = removeEmptyFolders(root);
    return result;
}

int removeEmptyFolders(const QString& root)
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
        if (FileServices::removeItem(folder).ok())
            ++removed;
    }
    return removed;
}

} // namespace RestructureEngine
