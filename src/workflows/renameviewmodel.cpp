#include "workflows/renameviewmodel.h"

#include "workflows/backgroundscan.h"
#include "workflows/planselection.h"
#include "workflows/scantexts.h"
#include "workflows/wording.h"

using namespace Qt::StringLiterals;

RenameViewModel::RenameViewModel(QObject* parent)
    : QObject(parent)
{
}

void RenameViewModel::setFolder(const QString& folder)
{
    m_folder = folder;
    emit folderChanged();
    emit canScanChanged();
}

void RenameViewModel::setSource(MetadataSource source)
{
    m_source = source;
    emit sourceChanged();
    emit canScanChanged();
}

void RenameViewModel::setFormat(NameFormat format)
{
    m_format = format;
    emit formatChanged();
}

void RenameViewModel::setCsvURL(const QString& csvURL)
{
    m_csvURL = csvURL;
    emit csvURLChanged();
}

void RenameViewModel::setCsv(const std::optional<ExportifyCSV>& csv)
{
    m_csv = csv;
    emit csvChanged();
    emit canScanChanged();
}

void RenameViewModel::setCsvError(const QString& csvError)
{
    m_csvError = csvError;
    emit csvErrorChanged();
}

void RenameViewModel::setIsScanning(bool isScanning)
{
    m_isScanning = isScanning;
    emit isScanningChanged();
    emit canScanChanged();
}

void RenameViewModel::setProgressText(const QString& progressText)
{
    m_progressText = progressText;
    emit progressTextChanged();
}

void RenameViewModel::setPlans(const QList<RenameEngine::Plan>& plans)
{
    m_plans = plans;
    emit plansChanged();
}

void RenameViewModel::setSelectedIDs(const QSet<QUuid>& selectedIDs)
{
    m_selectedIDs = selectedIDs;
    emit selectedIDsChanged();
}

void RenameViewModel::setSkipped(int skipped)
{
    m_skipped = skipped;
    emit skippedChanged();
}

void RenameViewModel::setScanned(bool scanned)
{
    m_scanned = scanned;
    emit scannedChanged();
}

void RenameViewModel::setResultMessage(const QString& resultMessage)
{
    m_resultMessage = resultMessage;
    emit resultMessageChanged();
}

void RenameViewModel::setResultStyle(ResultStyle resultStyle)
{
    m_resultStyle = resultStyle;
    emit resultStyleChanged();
}

bool RenameViewModel::canScan() const
{
    return !m_folder.isEmpty() && !m_isScanning && (m_source != MetadataSource::exportifyCSV || m_csv.has_value());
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
    if (m_folder.isEmpty())
        return;
    reset();
    setIsScanning(true);
    setProgressText(ScanTexts::scanning());

    // The options are fixed for this scan; later changes only affect the next one.
    const MetadataSource source = m_source;
    const std::optional<ExportifyCSV> csv = m_csv;
    const NameFormat format = m_format;

    BackgroundScan::Steps<RenameEngine::BuildResult> steps;
    steps.listed = [this](int count) { setProgressText(ScanTexts::found(count)); };
    steps.plan = [source, csv, format](const QStringList& files, const BackgroundScan::Progress& progress) {
        return RenameEngine::buildPlans(files, source, csv ? &*csv : nullptr, format, progress);
    };
    steps.progress = [this](int index, int total) { setProgressText(ScanTexts::analyzing(index, total)); };
    steps.finished = [this](RenameEngine::BuildResult result) {
        setPlans(result.plans);
        setSelectedIDs(PlanSelection::idsOf(result.plans));
        setSkipped(result.skipped);
        setScanned(true);
        setIsScanning(false);
    };
    BackgroundScan::start(this, m_folder, std::move(steps));
}

void RenameViewModel::toggle(const QUuid& id)
{
    setSelectedIDs(PlanSelection::toggled(m_selectedIDs, id));
}

void RenameViewModel::selectAll()
{
    setSelectedIDs(PlanSelection::idsOf(m_plans));
}

void RenameViewModel::applySelected()
{
    QList<RenameEngine::Plan> chosen = PlanSelection::chosen(m_plans, m_selectedIDs);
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
