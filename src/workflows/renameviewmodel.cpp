/*
 * Turns a scan into rename plans and carries out the ones the user includes. A scan fills the
 * plans, selects them all and lists the skipped files. Applying takes the folder's batch lock,
 * opens the journal, renames, and then publishes the plans left over, the result text and the id
 * of the batch to undo. Failure lines are derived from the plans each time these are set.
 */
#include "workflows/renameviewmodel.h"

#include "model/batchjournal.h"
#include "workflows/backgroundscan.h"
#include "workflows/planselection.h"
#include "workflows/wording.h"

#include <QLocale>

#include <utility>

using namespace Qt::StringLiterals;

RenameViewModel::RenameViewModel(QObject* parent)
    : PlanToolModel(parent)
{
}

void RenameViewModel::setFormat(NameFormat format)
{
    m_format = format;
    emit formatChanged();
}

void RenameViewModel::setPlans(const QList<RenameEngine::Plan>& plans)
{
    m_plans = plans;
    emit plansChanged();
    // Recomputed here so that failures match the plans after a scan, a restore, a clear or a batch
    // alike.
    setFailures(PlanSelection::failureLines(m_plans));
}

void RenameViewModel::keepPlans(bool keep)
{
    m_keptPlans = keep ? m_plans : decltype(m_plans) {};
}

void RenameViewModel::restoreKeptPlans()
{
    setPlans(std::exchange(m_keptPlans, {}));
}

void RenameViewModel::clearPlans()
{
    setPlans({});
}

void RenameViewModel::scan()
{
    // The options are fixed for this scan; when they change meanwhile, its results are dropped.
    const MetadataSource from = source();
    const std::optional<ExportifyCSV> table = csv();
    const NameFormat format = m_format;
    // The base class already compares the folder, the source and the CSV when the scan ends, so
    // only the format is checked here.
    startScan<RenameEngine::BuildResult>(
        [from, table, format](
            const QString&, const QStringList& files, const BackgroundScan::Progress& progress, const StopToken& stop) {
            // The table pointer refers to the lambda's own copy, so it stays valid during the scan
            // even if the model's CSV is replaced. Null means that no CSV is loaded.
            return RenameEngine::buildPlans(files, from, table ? &*table : nullptr, format, progress, stop);
        },
        [this, format] { return m_format == format; },
        [this](RenameEngine::BuildResult result) {
            setPlans(result.plans);
            setSelectedIDs(PlanSelection::idsOf(result.plans));
            setSkippedFiles(result.skippedFiles);
        });
}

void RenameViewModel::toggle(const QUuid& id)
{
    setSelectedIDs(PlanSelection::toggled(selectedIDs(), id));
}

void RenameViewModel::selectAll()
{
    setSelectedIDs(PlanSelection::idsOf(m_plans));
}

void RenameViewModel::applySelected()
{
    applySelectedUntil({});
}

void RenameViewModel::applySelectedUntil(const StopToken& stop)
{
    // Goes by the plans, not by the ids, so a selected id without a plan is ignored.
    QList<RenameEngine::Plan> chosen = PlanSelection::chosen(m_plans, selectedIDs());
    if (chosen.isEmpty())
        return;
    // No other batch changes the folder meanwhile.
    const FileServices::BatchLock lock = lockBatch(folder());
    // The lock lives until the method returns, so it also covers the journal's completion.
    // Returning here leaves plans and selection as they were.
    if (!lock.isHeld())
        return;
    // The journal is on disk before the first file moves; without it nothing moves.
    QString journalError;
    BatchJournal::Writer journal
        = BatchJournal::Writer::begin(u"rename"_s, folder(), RenameEngine::journalChanges(chosen), &journalError);
    // Called on success too, with false, before the validity check ends the method.
    setBatchNotStarted(!journal.isValid(), journalError);
    if (!journal.isValid())
        return;
    // The preview gives its plans up while they are carried out, so that they are held once; the
    // failed ones come back below.
    setPlans({});

    const RenameEngine::ApplyResult result = RenameEngine::apply(chosen, &journal, stop);
    // Comes before isRecorded and failed are read, so that both are asked of the completed
    // journal.
    journal.finish();
    setLastBatch(journal.isRecorded() ? journal.id() : QString());
    // Only chosen plans can come back; those the user excluded leave the preview. With 10 plans, 7
    // chosen, 5 renamed, 1 failed and 1 not reached, 2 remain, and the failed one gives a failure
    // line.
    setPlans(PlanSelection::notDone(chosen));
    // A journal failure alone is enough for a warning, even when no rename failed; its text then
    // precedes the counts.
    setResultStyle(result.failed > 0 || journal.failed() ? ResultStyle::warning : ResultStyle::success);
    const QString message = resultMessageFor(result.renamed, result.failed);
    setResultMessage(journal.failed() ? batchStoppedText(journal.failure()) + u' ' + message : message);
    setScanned(false);
}

QString RenameViewModel::skippedReason() const
{
    return source() == MetadataSource::exportifyCSV ? tr("no row of the playlist matched or already named correctly")
                                                    : tr("no usable metadata or already named correctly");
}

QString RenameViewModel::resultMessageFor(int renamed, int failed)
{
    // tr fills in %Ln with the renamed count and arg then fills %1, so 12 renamed and 3 failed
    // give "Renamed 12 file(s), 3 failed (see list)." when untranslated.
    if (failed > 0)
        //: %1 is the number of files that failed
        return tr("Renamed %Ln file(s), %1 failed (see list).", nullptr, renamed).arg(QLocale().toString(failed));
    return tr("Renamed %Ln file(s). All files stayed in their original folders.", nullptr, renamed);
}
