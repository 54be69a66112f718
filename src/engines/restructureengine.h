#pragma once

#include "model/audioscan.h"
#include "model/fileidentity.h"
#include "model/options.h"
#include "model/planstatus.h"
#include "model/skippedfile.h"
#include "model/stoptoken.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>

class ExportifyCSV;
namespace BatchJournal {
class Writer;
struct Change;
} // namespace BatchJournal

// Moves audio files into a folder layout under a root folder (Artist, Artist → Album, BPM or
// Year), then removes the folders left empty. Paths are absolute file-system paths.
namespace RestructureEngine {

// One file to move.
struct Plan {
    using Status = PlanStatus;

    QUuid id; // made anew by every planning run
    QString url; // where the file is now
    QString relativeFolder; // target folder below the root, components joined with "/"
    QString destination; // root / relativeFolder / final file name
    Status status;
    FileIdentity identity {}; // the file as the scan saw it; apply moves only a file that still matches

    friend bool operator==(const Plan&, const Plan&) = default;
};

// The plans of one run, in file order, and the files that got none, in file order with the reason.
struct BuildResult {
    QList<Plan> plans;
    int skipped = 0; // the number of skippedFiles
    QList<SkippedFile> skippedFiles;
};

// The counts of one run of apply.
struct ApplyResult {
    int movedCount = 0;
    int failedCount = 0;
    int removedCount = 0;
};

// Called before each file with its 1-based position and the number of files.
using Progress = std::function<void(int index, int total)>;

// One plan for every file that belongs in another folder under root, and the rest as skipped.
// Reads only; csv is used only with the exportifyCSV source and may be null. Each plan carries the
// identity the scan saw of its file. Once stop is raised, no further file is examined and the
// result is empty.
BuildResult buildPlans(const QString& root, const QList<AudioFile>& files, MetadataSource source,
    const ExportifyCSV* csv, FolderStructure structure, const Progress& progress = {}, const StopToken& stop = {});
// The same for files known by their paths only, as a scan lists them: each file's identity is
// taken just before the file is read.
BuildResult buildPlans(const QString& root, const QStringList& files, MetadataSource source, const ExportifyCSV* csv,
    FolderStructure structure, const Progress& progress = {}, const StopToken& stop = {});

// The journal's planned changes for the plans, one per plan in the same order.
QList<BatchJournal::Change> journalChanges(const QList<Plan>& plans);

// Carries out the plans in order, setting each status, then removes the empty folders under root.
// A file that no longer matches its scan identity stays, and a target folder path that passes
// through a symbolic link below root is never used: those plans fail. With a journal begun on
// journalChanges(plans), each outcome, each folder created and each folder removed is recorded
// there as it comes. Once stop is raised, no further plan is started: the file being moved is
// finished, the plans not reached stay pending, and no empty folder is removed.
ApplyResult apply(
    QList<Plan>& plans, const QString& root, BatchJournal::Writer* journal = nullptr, const StopToken& stop = {});

// The number of folders under root removed because they held nothing but ".DS_Store" files;
// each one removed is appended to removed, deepest first, and recorded in the journal, when one
// is given, with its permissions before anything in it goes (the clean-up ends when that record
// cannot be written). The ".DS_Store" files go to the Trash,
// each recorded in the journal, when one is given, before it goes; a folder whose ".DS_Store"
// cannot be recorded or trashed stays. The clean-up stays on root's file system: hidden folders
// and folders of another file system mounted below root are never entered nor removed.
int removeEmptyFolders(const QString& root, QStringList* removed = nullptr, BatchJournal::Writer* journal = nullptr);

// The folders under root that removeEmptyFolders would remove as things stand, deepest first:
// those that hold nothing but ".DS_Store" files and such folders. Reads only; empty once stop is
// raised.
QStringList emptyFolders(const QString& root, const StopToken& stop = {});

} // namespace RestructureEngine

Q_DECLARE_METATYPE(RestructureEngine::Plan)
