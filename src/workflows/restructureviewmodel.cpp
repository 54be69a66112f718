#include "workflows/restructureviewmodel.h"

#include "workflows/backgroundscan.h"
#include "workflows/planselection.h"
#include "workflows/scantexts.h"
#include "workflows/wording.h"

#include <memory>

RestructureViewModel::RestructureViewModel(QObject* parent)
    : QObject(parent)
{
}

bool RestructureViewModel::canScan() const
{
    return !m_folder.isEmpty() && !m_isScanning && (m_source != MetadataSource::exportifyCSV || m_csv.has_value());
}

void RestructureViewModel::setFolder(const QString& folder)
{
    m_folder = folder;
    emit folderChanged();
    emit canScanChanged();
}

void RestructureViewModel::setSource(MetadataSource source)
{
    m_source = source;
    emit sourceChanged();
    emit canScanChanged();
}

void RestructureViewModel::setStructure(FolderStructure structure)
{
    m_structure = structure;
    emit structureChanged();
}

void RestructureViewModel::setCsvURL(const QString& csvURL)
{
    m_csvURL = csvURL;
    emit csvURLChanged();
}

void RestructureViewModel::setCsv(const std::optional<ExportifyCSV>& csv)
{
    m_csv = csv;
    emit csvChanged();
    emit canScanChanged();
}

void RestructureViewModel::setCsvError(const QString& csvError)
{
    m_csvError = csvError;
    emit csvErrorChanged();
}

void RestructureViewModel::setIsScanning(bool isScanning)
{
    m_isScanning = isScanning;
    emit isScanningChanged();
    emit canScanChanged();
}

void RestructureViewModel::setProgressText(const QString& progressText)
{
    m_progressText = progressText;
    emit progressTextChanged();
}

void RestructureViewModel::setPlans(const QList<RestructureEngine::Plan>& plans)
{
    m_plans = plans;
    emit plansChanged();
}

void RestructureViewModel::setSelectedIDs(const QSet<QUuid>& selectedIDs)
{
    m_selectedIDs = selectedIDs;
    emit selectedIDsChanged();
}

void RestructureViewModel::setSkipped(int skipped)
{
    m_skipped = skipped;
    emit skippedChanged();
}

void RestructureViewModel::setScanned(bool scanned)
{
    m_scanned = scanned;
    emit scannedChanged();
}

void RestructureViewModel::setResultMessage(const QString& resultMessage)
{
    m_resultMessage = resultMessage;
    emit resultMessageChanged();
}

void RestructureViewModel::setResultStyle(ResultStyle resultStyle)
{
    m_resultStyle = resultStyle;
    emit resultStyleChanged();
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
    if (m_folder.isEmpty())
        return;
    reset();
    setIsScanning(true);
    setProgressText(ScanTexts::scanning());

    // The scan works with the options as they are now, whatever the user changes meanwhile.
    const QString root = m_folder;
    const MetadataSource source = m_source;
    const FolderStructure structure = m_structure;
    const auto csv = std::make_shared<const std::optional<ExportifyCSV>>(m_csv);

    BackgroundScan::Steps<RestructureEngine::BuildResult> steps;
    steps.listed = [this](int count) { setProgressText(ScanTexts::found(count)); };
    steps.plan = [root, source, structure, csv](const QStringList& files, const BackgroundScan::Progress& progress) {
        const ExportifyCSV* table = csv->has_value() ? &csv->value() : nullptr;
        return RestructureEngine::buildPlans(root, files, source, table, structure, progress);
    };
    steps.progress = [this](int index, int total) { setProgressText(ScanTexts::analyzing(index, total)); };
    steps.finished = [this](RestructureEngine::BuildResult result) {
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
    if (m_folder.isEmpty())
        return;
    QList<RestructureEngine::Plan> chosen = PlanSelection::chosen(m_plans, m_selectedIDs);
    if (chosen.isEmpty())
        return;

    const RestructureEngine::ApplyResult counts = RestructureEngine::apply(chosen, m_folder);

    setPlans(PlanSelection::failedOnly(chosen));
    setResultMessage(resultMessageFor(counts.movedCount, counts.removedCount, counts.failedCount));
    setResultStyle(counts.failedCount > 0 ? ResultStyle::warning : ResultStyle::success);
    setScanned(false);
}

void RestructureViewModel::toggle(const QUuid& id)
{
    setSelectedIDs(PlanSelection::toggled(m_selectedIDs, id));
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
