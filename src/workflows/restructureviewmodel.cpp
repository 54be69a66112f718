#include "workflows/restructureviewmodel.h"

#include "workflows/backgroundscan.h"
#include "workflows/planselection.h"
#include "workflows/scantexts.h"
#include "workflows/wording.h"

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

void RestructureViewModel::reset()
{
    setPlans({});
    setSelectedIDs({});
    setSkipped(0);
    setScanned(false);
    setResultMessage({});
}

void RestructureViewModel::scan()
{
    if (folder().isEmpty())
        return;
    reset();
    setIsScanning(true);
    setProgressText(ScanTexts::scanning());

    // The scan works with the options as they are now; when they change meanwhile, its results
    // are dropped.
    const ScanStart start = startScan();
    const QString root = start.folder;
    const MetadataSource from = start.source;
    const FolderStructure structure = m_structure;
    const std::optional<ExportifyCSV> table = start.csv;

    BackgroundScan::Steps<RestructureEngine::BuildResult> steps;
    steps.listed = [this](int count) { setProgressText(ScanTexts::found(count)); };
    steps.plan
        = [root, from, structure, table](const QList<AudioFile>& files, const BackgroundScan::Progress& progress) {
              return RestructureEngine::buildPlans(root, files, from, table ? &*table : nullptr, structure, progress);
          };
    steps.progress = [this](int index, int total) { setProgressText(ScanTexts::analyzing(index, total)); };
    steps.finished = [this, start, structure](RestructureEngine::BuildResult result) {
        if (!endScan(start, m_structure == structure))
            return;
        setPlans(result.plans);
        setSelectedIDs(PlanSelection::idsOf(result.plans));
        setSkipped(result.skipped);
        setScanned(true);
        setIsScanning(false);
    };
    BackgroundScan::start(this, root, std::move(steps));
}

void RestructureViewModel::applySelected()
{
    if (folder().isEmpty() || scannedFolder().isEmpty())
        return;
    QList<RestructureEngine::Plan> chosen = PlanSelection::chosen(m_plans, selectedIDs());
    if (chosen.isEmpty())
        return;

    const RestructureEngine::ApplyResult counts = RestructureEngine::apply(chosen, scannedFolder());

    setPlans(PlanSelection::failedOnly(chosen));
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
