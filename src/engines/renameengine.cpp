#include "engines/renameengine.h"

#include "engines/nameclaims.h"
#include "engines/tracksource.h"
#include "model/batchjournal.h"
#include "model/fileservices.h"
#include "model/namecomposer.h"
#include "model/paths.h"
#include "model/textrules.h"
#include "model/volume.h"

#include <QCoreApplication>
#include <QHash>
#include <variant>

namespace RenameEngine {

namespace {

// The new name before collisions are resolved, or why the file cannot be named.
std::variant<QString, SkippedFile> composedName(const QString& url, const TrackInfo& track, const QString& extension,
    MetadataSource source, NameFormat format, const FileServices::VolumeTraits& volume)
{
    // A title or artist of nothing but whitespace is no title or artist.
    const auto present = [](const std::optional<QString>& field) {
        return field && !TextRules::trimmedWhitespaceAndNewlines(*field).isEmpty();
    };
    if (!present(track.title))
        return SkippedFile { url, missingFieldReason(track, source, TrackField::title) };
    if (present(track.artist))
        return composeFileName(*track.title, *track.artist, extension, format, volume);
    if (source != MetadataSource::filenameSmart)
        return SkippedFile { url, missingFieldReason(track, source, TrackField::artist) };
    return fittedFileName(sanitizedComponent(*track.title, volume), extension);
}

} // namespace

namespace {

// The plans for total files: pathAt(i) is the i-th file's path and identityAt(i) what is known of
// it, asked for before anything of the file is read.
template <typename PathAt, typename IdentityAt>
BuildResult plansFor(int total, PathAt pathAt, IdentityAt identityAt, MetadataSource source, const ExportifyCSV* csv,
    NameFormat format, const Progress& progress, const StopToken& stop)
{
    BuildResult result;
    NameClaims claims;
    QHash<QString, FileServices::VolumeTraits> volumes; // folder -> the rules of its file system
    for (int i = 0; i < total; ++i) {
        if (stop.stopRequested())
            return {};
        if (progress)
            progress(i + 1, total);
        const QString& url = pathAt(i);
        const FileIdentity identity = identityAt(i);
        const QString extension = Paths::extension(url);
        const QString folder = Paths::parent(url);
        auto volume = volumes.find(folder);
        if (volume == volumes.end())
            volume = volumes.insert(folder, FileServices::volumeTraits(folder));
        const std::variant<QString, SkippedFile> composed
            = composedName(url, trackInfoFor(url, source, csv), extension, source, format, *volume);
        if (const auto* skipped = std::get_if<SkippedFile>(&composed)) {
            result.skippedFiles.append(*skipped);
            ++result.skipped;
            continue;
        }
        const QString* name = std::get_if<QString>(&composed);
        if (*name == Paths::lastComponent(url)) {
            result.skippedFiles.append({ url, QCoreApplication::translate("RenameEngine", "already named correctly") });
            ++result.skipped;
            continue;
        }
        // The composed name always ends in "." + the file's extension when it has one; what
        // comes before is the stem that collision numbers attach to.
        const QString stem = extension.isEmpty() ? *name : name->chopped(extension.size() + 1);
        const QString newName = claims.claim(folder, stem, extension, { .renumber = true, .ownPath = url });
        result.plans.append(Plan { QUuid::createUuid(), url, newName, Plan::Status::pending(), identity });
    }
    return result;
}

} // namespace

BuildResult buildPlans(const QStringList& files, MetadataSource source, const ExportifyCSV* csv, NameFormat format,
    const Progress& progress, const StopToken& stop)
{
    return plansFor(
        int(files.size()), [&](int i) -> const QString& { return files.at(i); },
        [&](int i) { return FileServices::identityOf(files.at(i)).value_or(FileIdentity {}); }, source, csv, format,
        progress, stop);
}

BuildResult buildPlans(const QList<AudioFile>& files, MetadataSource source, const ExportifyCSV* csv, NameFormat format,
    const Progress& progress, const StopToken& stop)
{
    return plansFor(
        int(files.size()), [&](int i) -> const QString& { return files.at(i).path; },
        [&](int i) { return files.at(i).identity; }, source, csv, format, progress, stop);
}

QString destination(const Plan& plan)
{
    return Paths::appending(Paths::parent(plan.url), plan.newName);
}

QList<BatchJournal::Change> journalChanges(const QList<Plan>& plans)
{
    // Apply moves a file only while it still has its plan's identity, so that is the identity the
    // file has before the change.
    QList<BatchJournal::Change> changes;
    changes.reserve(plans.size());
    for (const Plan& plan : plans) {
        changes.append({ BatchJournal::Change::Kind::move, plan.url, destination(plan), plan.identity });
    }
    return changes;
}

ApplyResult apply(QList<Plan>& plans, BatchJournal::Writer* journal, const StopToken& stop)
{
    ApplyResult result;
    // A journal that cannot take a record stops the batch after the file in hand, as a stop does.
    for (qsizetype i = 0; i < plans.size() && !stop.stopRequested() && !(journal && journal->failed()); ++i) {
        Plan& plan = plans[i];
        const FileServices::Outcome outcome = FileServices::unchangedSince(plan.url, plan.identity)
            ? FileServices::moveItem(plan.url, destination(plan), BatchJournal::temporaryRecorder(journal, int(i)))
            : FileServices::Outcome::failure(FileServices::changedSinceScan());
        if (outcome.ok()) {
            plan.status = Plan::Status::done();
            ++result.renamed;
        } else {
            plan.status = Plan::Status::failed(outcome.error);
            ++result.failed;
        }
        if (journal)
            journal->recordOutcome(int(i), { outcome.ok(), outcome.error });
    }
    return result;
}

} // namespace RenameEngine
