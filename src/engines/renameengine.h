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

// Renames audio files inside their own folders to "Songname - Artist" or "Artist - Songname".
// Paths are absolute file-system paths.
namespace RenameEngine {

// One file to rename.
struct Plan {
    using Status = PlanStatus;

    QUuid id; // made anew by every planning run
    QString url; // the file as it is now
    QString newName; // the complete new file name, extension included, in the same folder
    Status status;
    FileIdentity identity {}; // the file as the scan saw it; apply renames only a file that still matches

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
    int renamed = 0;
    int failed = 0;
};

// Called before each file with its 1-based position and the number of files.
using Progress = std::function<void(int index, int total)>;

// One plan for every file whose song and artist give it a new name, and the rest as skipped.
// Reads only; csv is used only with the exportifyCSV source and may be null. Each plan carries the
// identity the scan saw of its file. Once stop is raised, no further file is examined and the
// result is empty.
BuildResult buildPlans(const QList<AudioFile>& files, MetadataSource source, const ExportifyCSV* csv, NameFormat format,
    const Progress& progress = {}, const StopToken& stop = {});
// The same for files known by their paths only, as a scan lists them: each file's identity is
// taken just before the file is read.
BuildResult buildPlans(const QStringList& files, MetadataSource source, const ExportifyCSV* csv, NameFormat format,
    const Progress& progress = {}, const StopToken& stop = {});

// The path a plan renames its file to.
QString destination(const Plan& plan);

// The journal's planned changes for the plans, one per plan in the same order.
QList<BatchJournal::Change> journalChanges(const QList<Plan>& plans);

// Carries out the plans in order, setting each status; a failure never stops the others. A file
// that no longer matches its scan identity is left alone and its plan fails. With a journal begun
// on journalChanges(plans), each outcome is recorded there as it comes. Once stop is raised, no
// further plan is started: the file being renamed is finished, and the plans not reached stay
// pending.
ApplyResult apply(QList<Plan>& plans, BatchJournal::Writer* journal = nullptr, const StopToken& stop = {});

} // namespace RenameEngine

Q_DECLARE_METATYPE(RenameEngine::Plan)
