#include "workflows/plantoolmodel.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>
#include <memory>

PlanToolModel::PlanToolModel(QObject* parent)
    : QObject(parent)
{
}

bool PlanToolModel::canScan() const
{
    return !m_folder.isEmpty() && !m_isScanning
        && (m_source != MetadataSource::exportifyCSV || (m_csv.has_value() && !m_csvLoading));
}

void PlanToolModel::loadCsv(const QString& path)
{
    setCsvURL(path);
    const quint64 load = ++m_csvLoadCount;
    m_csvLoading = true;
    emit csvLoadingChanged();
    emit canScanChanged();
    QPointer<PlanToolModel> guard(this);
    QThreadPool::globalInstance()->start([guard, path, load] {
        auto loaded = std::make_shared<std::optional<ExportifyCSV>>(ExportifyCSV::load(path));
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, loaded, load] {
                if (!guard || load != guard->m_csvLoadCount)
                    return;
                guard->finishCsvLoad(std::move(*loaded));
            },
            Qt::QueuedConnection);
    });
}

void PlanToolModel::finishCsvLoad(std::optional<ExportifyCSV> loaded)
{
    const bool ok = loaded.has_value();
    m_csvLoading = false;
    setCsv(std::move(loaded));
    setCsvError(ok ? QString() : csvLoadErrorText());
    emit csvLoadingChanged();
    emit canScanChanged();
}

QString PlanToolModel::csvLoadErrorText()
{
    return QStringLiteral("Couldn't read that CSV — is it an Exportify export with a “Track Name” column?");
}

PlanToolModel::ScanStart PlanToolModel::startScan()
{
    return { ++m_scanSerial, m_folder, m_source, m_csv };
}

bool PlanToolModel::endScan(const ScanStart& start, bool ownOptionUnchanged)
{
    if (start.serial != m_scanSerial)
        return false;
    const bool csvUnchanged = m_source != MetadataSource::exportifyCSV || start.csv == m_csv;
    if (!ownOptionUnchanged || start.folder != m_folder || start.source != m_source || !csvUnchanged) {
        setIsScanning(false);
        return false;
    }
    m_scannedFolder = start.folder;
    return true;
}

void PlanToolModel::setFolder(const QString& folder)
{
    m_folder = folder;
    emit folderChanged();
    emit canScanChanged();
}

void PlanToolModel::setSource(MetadataSource source)
{
    m_source = source;
    emit sourceChanged();
    emit canScanChanged();
}

void PlanToolModel::setCsvURL(const QString& csvURL)
{
    m_csvURL = csvURL;
    emit csvURLChanged();
}

void PlanToolModel::setCsv(const std::optional<ExportifyCSV>& csv)
{
    m_csv = csv;
    emit csvChanged();
    emit canScanChanged();
}

void PlanToolModel::setCsvError(const QString& csvError)
{
    m_csvError = csvError;
    emit csvErrorChanged();
}

void PlanToolModel::setIsScanning(bool isScanning)
{
    m_isScanning = isScanning;
    emit isScanningChanged();
    emit canScanChanged();
}

void PlanToolModel::setProgressText(const QString& progressText)
{
    m_progressText = progressText;
    emit progressTextChanged();
}

void PlanToolModel::setSelectedIDs(const QSet<QUuid>& selectedIDs)
{
    m_selectedIDs = selectedIDs;
    emit selectedIDsChanged();
}

void PlanToolModel::setSkipped(int skipped)
{
    m_skipped = skipped;
    emit skippedChanged();
}

void PlanToolModel::setScanned(bool scanned)
{
    m_scanned = scanned;
    emit scannedChanged();
}

void PlanToolModel::setResultMessage(const QString& resultMessage)
{
    m_resultMessage = resultMessage;
    emit resultMessageChanged();
}

void PlanToolModel::setResultStyle(ResultStyle resultStyle)
{
    m_resultStyle = resultStyle;
    emit resultStyleChanged();
}

void PlanToolModel::setFailures(const QStringList& failures)
{
    m_failures = failures;
    emit failuresChanged();
}
