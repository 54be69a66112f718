/*
 * Holds the song data source, the chosen CSV and the preview's selection and skipped files for the
 * tools that build plans. A CSV is read on a pool thread and its result is queued back to the main
 * thread, where the model's fields change. While a scan runs, the previous selection and skipped
 * files wait in m_kept, and the derived tool does the same for its plans.
 */
#include "workflows/plantoolmodel.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>
#include <memory>
#include <utility>

PlanToolModel::PlanToolModel(QObject* parent)
    : ToolModel(parent)
{
}

bool PlanToolModel::canScan() const
{
    // The former CSV stays in m_csv while another one loads, so having a value is not enough: the
    // loading flag must be down too.
    return ToolModel::canScan() && (m_source != MetadataSource::exportifyCSV || (m_csv.has_value() && !m_csvLoading));
}

QString PlanToolModel::scanHint() const
{
    if (m_source != MetadataSource::exportifyCSV || m_csv || m_csvLoading || !m_csvError.isEmpty())
        return {};
    return tr("Upload a CSV file to scan with: this source takes the song data from it.");
}

void PlanToolModel::loadCsv(const QString& path)
{
    setCsvURL(path);
    // Numbers this load so that a late result can be told apart. If load 1 is still running when
    // load 2 starts, the count is 2; the result of load 1 then compares 1 with 2 and is dropped,
    // and csvLoading stays true until load 2 ends.
    const quint64 load = ++m_csvLoadCount;
    m_csvLoading = true;
    emit csvLoadingChanged();
    emit canScanChanged();
    QPointer<PlanToolModel> guard(this);
    QThreadPool::globalInstance()->start([guard, path, load] {
        auto loaded = std::make_shared<ExportifyCSV::LoadResult>(ExportifyCSV::loadReporting(path));
        // The call is queued to the application object, not to the model, which may be destroyed
        // during the load. The guard is tested on the main thread, just before use.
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

void PlanToolModel::finishCsvLoad(ExportifyCSV::LoadResult loaded)
{
    const bool ok = loaded.csv.has_value();
    // The flag falls before setCsv, whose canScanChanged makes listeners ask canScan again; with
    // the flag still up they would be told false.
    m_csvLoading = false;
    setCsv(std::move(loaded.csv));
    if (ok)
        setCsvError(QString());
    else
        setCsvError(loaded.readError.isEmpty() ? csvLoadErrorText() : csvReadErrorText(loaded.readError));
    emit csvLoadingChanged();
    emit canScanChanged();
}

QString PlanToolModel::csvLoadErrorText()
{
    return tr("Couldn't read that CSV — is it an Exportify export with a “Track Name” column?");
}

QString PlanToolModel::csvReadErrorText(const QString& reason)
{
    //: %1 is the reason the file could not be read
    return tr("Couldn't read that CSV — %1").arg(reason);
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
    // The error does not affect canScan, but scanHint depends on it and is notified by this
    // signal.
    emit canScanChanged();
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

void PlanToolModel::setSkippedFiles(const QList<SkippedFile>& skippedFiles)
{
    m_skippedFiles = skippedFiles;
    emit skippedFilesChanged();
    setSkipped(int(skippedFiles.size()));
}

void PlanToolModel::keepResults(bool keep)
{
    m_kept = keep ? Kept { m_selectedIDs, m_skipped, m_skippedFiles } : Kept {};
    keepPlans(keep);
}

void PlanToolModel::restoreKeptResults()
{
    restoreKeptPlans();
    // Taking the copy out with exchange leaves m_kept empty, so it holds no old results after the
    // restore.
    const Kept kept = std::exchange(m_kept, {});
    setSelectedIDs(kept.selectedIDs);
    setSkippedFiles(kept.skippedFiles);
    // Must follow setSkippedFiles, which sets the number to the list's size; a kept number that
    // was set on its own would otherwise be lost.
    setSkipped(kept.skipped);
}

void PlanToolModel::clearResults()
{
    clearPlans();
    setSelectedIDs({});
    setSkippedFiles({});
}

void PlanToolModel::batchUndone()
{
    clearPlans();
}
