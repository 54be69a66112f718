#include "workflows/restructureviewmodel.h"

#include "model/batchjournal.h"
#include "workflows/backgroundscan.h"
#include "workflows/planselection.h"
#include "workflows/wording.h"

#include <utility>

RestructureViewModel::RestructureViewModel(QObject* parent)
    : PlanToolModel(parent)
{
}

void RestructureViewModel::setStructure(FolderStructure structure)
{
    m_structure = structure;
    emit structureChanged();
}

void RestructureViewModel::setPlans(const QList<RestructureEngine::Plan>& plans)
{
    m_plans = plans;
    emit plansChanged();
    setFailures(PlanSelection::failureLines(m_plans));
}

void RestructureViewModel::keepPlans(bool keep)
{
    m_keptPlans = keep ? m_plans : decltype(m_plans) {};
}

void RestructureViewModel::restoreKeptPlans()
{
    setPlans(std::exchange(m_keptPlans, {}));
}

void RestructureViewModel::clearPlans()
{
    setPlans({});
}

void RestructureViewModel::scan()
{
    // The scan works with the options as they are now; when they change meanwhile, its results
    // are dropped.
    const MetadataSource from = source();
    const FolderStructure structure = m_structure;
    const std::optional<ExportifyCSV> table = csv();
    startScan<RestructureEngine::BuildResult>(
        [from, structure, table](const QString& root, const QStringList& files,
            const BackgroundScan::Progress& progress, const StopToken& stop) {
            return RestructureEngine::buildPlans(
                root, files, from, table ? &*table : nullptr, structure, progress, stop);
        },
        [this, structure] { return m_structure == structure; },
        [this](RestructureEngine::BuildResult result) {
            setPlans(result.plans);
            setSelectedIDs(PlanSelection::idsOf(result.plans));
            setSkipped(result.skipped);
        });
}

void RestructureViewModel::applySelected()
{
    applySelectedUntil({});
}

void RestructureViewModel::applySelectedUntil(const StopToken& stop)
{
    if (folder().isEmpty() || scannedFolder().isEmpty())
        return;
    QList<RestructureEngine::Plan> chosen = PlanSelection::chosen(m_plans, selectedIDs());
    if (chosen.isEmpty())
        return;
    // No other batch changes the folder meanwhile.
    const FileServices::BatchLock lock = lockBatch(scannedFolder());
    if (!lock.isHeld())
        return;
    // The preview gives its plans up while they are carried out, so that they are held once; the
    // failed ones come back below.
    setPlans({});

    // The journal is written before the first file moves; without it the batch still runs but
    // cannot be undone.
    BatchJournal::Writer journal = BatchJournal::Writer::begin(
        QStringLiteral("restructure"), scannedFolder(), RestructureEngine::journalChanges(chosen));
    const RestructureEngine::ApplyResult counts
        = RestructureEngine::apply(chosen, scannedFolder(), journal.isValid() ? &journal : nullptr, stop);
    journal.finish();
    setLastBatch(journal.isValid() && counts.movedCount + counts.removedCount > 0 ? journal.id() : QString());

    setPlans(PlanSelection::notDone(chosen));
    setResultMessage(resultMessageFor(counts.movedCount, counts.removedCount, counts.failedCount));
    setResultStyle(counts.failedCount > 0 ? ResultStyle::warning : ResultStyle::success);
    setScanned(false);
}

void RestructureViewModel::toggle(const QUuid& id)
{
    setSelectedIDs(PlanSelection::toggled(selectedIDs(), id));
}

void RestructureViewModel::selectAll()
{
    setSelectedIDs(PlanSelection::idsOf(m_plans));
}

QString RestructureViewModel::resultMessageFor(int movedCount, int removedCount, int failedCount)
{
    QString message
        = QStringLiteral("Moved %1 file%2 into the new folder structure.").arg(movedCount).arg(pluralS(movedCount));
    if (removedCount > 0)
        message += QStringLiteral(" Removed %1 empty folder%2.").arg(removedCount).arg(pluralS(removedCount));
    if (failedCount >= 1)
        message += QStringLiteral(" %1 failed (see list).").arg(failedCount);
    return message;
}
