#include "workflows/renameviewmodel.h"

#include "workflows/backgroundscan.h"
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
    setProgressText(u"Scanning folder…"_s);

    // The options are fixed for this scan; later changes only affect the next one.
    const MetadataSource source = m_source;
    const std::optional<ExportifyCSV> csv = m_csv;
    const NameFormat format = m_format;

    BackgroundScan::Steps<RenameEngine::BuildResult> steps;
    steps.listed = [this](int count) { setProgressText(u"Found %1 audio files. Reading metadata…"_s.arg(count)); };
    steps.plan = [source, csv, format](const QStringList& files, const BackgroundScan::Progress& progress) {
        return RenameEngine::buildPlans(files, source, csv ? &*csv : nullptr, format, progress);
    };
    steps.progress = [this](int index, int total) {
        setProgressText(u"Analyzing %1 of %2…"_s.arg(QString::number(index), QString::number(total)));
    };
    steps.finished = [this](RenameEngine::BuildResult result) {
        QSet<QUuid> ids;
        for (const RenameEngine::Plan& plan : std::as_const(result.plans))
            ids.insert(plan.id);
        setPlans(result.plans);
        setSelectedIDs(ids);
        setSkipped(result.skipped);
        setScanned(true);
        setIsScanning(false);
    };
    BackgroundScan::start(this, m_folder, std::move(steps));
}

void RenameViewModel::toggle(const QUuid& id)
{
    QSet<QUuid> ids = m_selectedIDs;
    if (!ids.remove(id))
        ids.insert(id);
    setSelectedIDs(ids);
}

void RenameViewModel::selectAll()
{
    QSet<QUuid> ids;
    for (const RenameEngine::Plan& plan : std::as_const(m_plans))
        ids.insert(plan.id);
    setSelectedIDs(ids);
}

void RenameViewModel::applySelected()
{
    QList<RenameEngine::Plan> chosen;
    for (const RenameEngine::Plan& plan : std::as_const(m_plans)) {
        if (m_selectedIDs.contains(plan.id))
            chosen.append(plan);
    }
    if (chosen.isEmpty())
        return;

    const RenameEngine::ApplyResult result = RenameEngine::apply(chosen);
    QList<RenameEngine::Plan> failures;
    for (const RenameEngine::Plan& plan : std::as_const(chosen)) {
        if (plan.status.isFailed())
            failures.append(plan);
    }
    setPlans(failures);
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
