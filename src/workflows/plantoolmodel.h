#pragma once

#include "csv/exportifycsv.h"
#include "model/options.h"
#include "model/skippedfile.h"
#include "workflows/backgroundscan.h"
#include "workflows/scantexts.h"
#include "workflows/toolmodel.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

// The state that the Change File Name and Restructure Folders tools add to every tool's: where
// the song data comes from, and the preview's selection and skipped count. Each tool adds its
// own option and its plans, and keeps failures in step with its plans. Every field is read and
// written on the main thread; every assignment notifies. An empty csvURL or csvError means that
// none is set.
class PlanToolModel : public ToolModel {
    Q_OBJECT
    Q_PROPERTY(MetadataSource source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString csvURL READ csvURL WRITE setCsvURL NOTIFY csvURLChanged)
    Q_PROPERTY(std::optional<ExportifyCSV> csv READ csv WRITE setCsv NOTIFY csvChanged)
    Q_PROPERTY(QString csvError READ csvError WRITE setCsvError NOTIFY csvErrorChanged)
    Q_PROPERTY(bool csvLoading READ csvLoading NOTIFY csvLoadingChanged)
    Q_PROPERTY(QSet<QUuid> selectedIDs READ selectedIDs WRITE setSelectedIDs NOTIFY selectedIDsChanged)
    Q_PROPERTY(int skipped READ skipped WRITE setSkipped NOTIFY skippedChanged)
    Q_PROPERTY(QList<SkippedFile> skippedFiles READ skippedFiles WRITE setSkippedFiles NOTIFY skippedFilesChanged)
    Q_PROPERTY(QString scanHint READ scanHint NOTIFY canScanChanged)

public:
    // Where song and artist come from.
    MetadataSource source() const { return m_source; }
    void setSource(MetadataSource source);
    // The CSV file the user chose.
    QString csvURL() const { return m_csvURL; }
    void setCsvURL(const QString& csvURL);
    // The loaded CSV.
    std::optional<ExportifyCSV> csv() const { return m_csv; }
    void setCsv(const std::optional<ExportifyCSV>& csv);
    // The error text of the last failed CSV load.
    QString csvError() const { return m_csvError; }
    void setCsvError(const QString& csvError);
    // Whether a CSV file is being loaded.
    bool csvLoading() const { return m_csvLoading; }

    // Makes the file the chosen CSV and loads it off the main thread, afresh even when it is the
    // file already loaded. When the load ends, csv holds the playlist (none when the file is no
    // usable export) and csvError is empty or says why there is none; a later loadCsv supersedes
    // a load still running.
    void loadCsv(const QString& path);
    // The text of csvError after a load of a file that is no usable export.
    static QString csvLoadErrorText();
    // The text of csvError when the file could not be read, for the system's reason.
    static QString csvReadErrorText(const QString& reason);
    // The ids of the plans the user includes.
    QSet<QUuid> selectedIDs() const { return m_selectedIDs; }
    void setSelectedIDs(const QSet<QUuid>& selectedIDs);
    // The number of files of the last scan that got no plan.
    int skipped() const { return m_skipped; }
    void setSkipped(int skipped);
    // The files of the last scan that got no plan, in file order, each with why.
    QList<SkippedFile> skippedFiles() const { return m_skippedFiles; }
    // Sets the skipped files and their number.
    void setSkippedFiles(const QList<SkippedFile>& skippedFiles);

    // Whether a scan can start: a folder is chosen, none is running, and a CSV is loaded, and
    // none is loading, when the source needs one.
    bool canScan() const override;
    // Why a scan cannot start for want of a CSV, shown by the scan button: set while the source
    // needs a CSV and none is loaded, loading or failed to load (the failure says why itself).
    QString scanHint() const;

signals:
    void sourceChanged();
    void csvURLChanged();
    void csvChanged();
    void csvErrorChanged();
    void csvLoadingChanged();
    void selectedIDsChanged();
    void skippedChanged();
    void skippedFilesChanged();

protected:
    explicit PlanToolModel(QObject* parent = nullptr);

    // Starts a scan of the folder that plans with plan, hands its result to store, and then shows
    // the preview. Both are called only when the scan is not stopped; store is called only when
    // the folder, the song data options and the tool's own option (ownOptionUnchanged) are still
    // those the scan started with. Does nothing without a folder.
    template <typename Result>
    void startScan(std::function<Result(const QString& folder, const QStringList& files,
                       const BackgroundScan::Progress&, const StopToken&)>
                       plan,
        std::function<bool()> ownOptionUnchanged, std::function<void(Result)> store);

    // The tool's plans: a copy kept aside while a scan runs (keep false drops it), brought back
    // when the scan is stopped, and cleared by reset and by an undo.
    virtual void keepPlans(bool keep) = 0;
    virtual void restoreKeptPlans() = 0;
    virtual void clearPlans() = 0;

private:
    void keepResults(bool keep) override;
    void restoreKeptResults() override;
    void clearResults() override;
    void batchUndone() override;
    void finishCsvLoad(ExportifyCSV::LoadResult loaded);

    // The selection and skipped files shown before the running scan.
    struct Kept {
        QSet<QUuid> selectedIDs;
        int skipped = 0;
        QList<SkippedFile> skippedFiles;
    };
    Kept m_kept;

    MetadataSource m_source = MetadataSource::fileMetadata;
    QString m_csvURL;
    std::optional<ExportifyCSV> m_csv;
    QString m_csvError;
    bool m_csvLoading = false;
    quint64 m_csvLoadCount = 0; // the number of loads started; only the last one's result is taken
    QSet<QUuid> m_selectedIDs;
    int m_skipped = 0;
    QList<SkippedFile> m_skippedFiles;
};

template <typename Result>
void PlanToolModel::startScan(std::function<Result(const QString& folder, const QStringList& files,
                                  const BackgroundScan::Progress&, const StopToken&)>
                                  plan,
    std::function<bool()> ownOptionUnchanged, std::function<void(Result)> store)
{
    ScanWording wording;
    wording.listed = [this](int count) {
        setProgressTotal(count);
        setProgressText(ScanTexts::found(count));
    };
    wording.step = ScanTexts::analyzing;
    // The options are fixed for this scan; when they change meanwhile, its results are dropped.
    const QString folder = this->folder();
    const MetadataSource source = m_source;
    const std::optional<ExportifyCSV> csv = m_csv;
    ToolModel::startScan<Result>(
        std::move(wording),
        [plan = std::move(plan), folder](const QStringList& files, const BackgroundScan::Progress& progress,
            const StopToken& stop) { return plan(folder, files, progress, stop); },
        [this, source, csv, ownOptionUnchanged = std::move(ownOptionUnchanged)] {
            const bool csvUnchanged = m_source != MetadataSource::exportifyCSV || csv == m_csv;
            return ownOptionUnchanged() && source == m_source && csvUnchanged;
        },
        std::move(store));
}
