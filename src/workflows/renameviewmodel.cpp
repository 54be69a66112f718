#include "workflows/renameviewmodel.h"

#include "workflows/backgroundscan.h"
#include "workflows/planselection.h"
#include "workflows/scantexts.h"
#include "workflows/wording.h"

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
    setFailures(PlanSelection::failureLines(m_plans));
}

void RenameViewModel::reset()
{
    setPlans({});
    setSelectedIDs({});
    setSkipped(0);
    setScanned(false);
    setResultMessage({});
}

void RenameViewModel::scan()
{
    if (folder().isEmpty())
        return;
    reset();
    setIsScanning(true);
    setProgressText(ScanTexts::scanning());

    // The options are fixed for this scan; when they change meanwhile, its results are dropped.
    const ScanStart start = startScan();
    const MetadataSource from = start.source;
    const std::optional<ExportifyCSV> table = start.csv;
    const NameFormat format = m_format;

    BackgroundScan::Steps<RenameEngine::BuildResult> steps;
    steps.listed = [this](int count) { setProgressText(ScanTexts::found(count)); };
    steps.plan = [from, table, format](const QList<AudioFile>& files, const BackgroundScan::Progress& progress) {
        return RenameEngine::buildPlans(files, from, table ? &*table : nullptr, format, progress);
    };
    steps.progress = [this](int index, int total) { setProgressText(ScanTexts::analyzing(index, total)); };
    steps.finished = [this, start, format](RenameEngine::BuildResult result) {
        if (!endScan(start, m_format == format))
            return;
        setPlans(result.plans);
        setSelectedIDs(PlanSelection::idsOf(result.plans));
        setSkipped(result.skipped);
        setScanned(true);
        setIsScanning(false);
    };
    BackgroundScan::start(this, start.folder, std::move(steps));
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
    QList<RenameEngine::Plan> chosen = PlanSelection::chosen(m_plans, selectedIDs());
    if (chosen.isEmpty())
        return;

    const RenameEngine::ApplyResult result = RenameEngine::apply(chosen);
    setPlans(PlanSelection::failedOnly(chosen));
    setResultStyle(result.failed > 0 ? ResultStyle::warning : ResultStyle::success);
    setResultMessage(resultMessageFor(result.renamed, result.failed));
    setScanned(false);
}

QString RenameViewModel::resultMessageFor(int renamed, int failed)
{
    if (failed > 0)
        return u"Renamed %1 file%2, %3 failed (see list)."_s.arg(
            QString::number(renamed), pluralS(renamed), QString::number(failed));
    return u"Renamed %1 file%2. All files stayed in their original folders."_s.arg(
        QString::number(renamed), pluralS(renamed));
}
