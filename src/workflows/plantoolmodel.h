#pragma once

#include "csv/exportifycsv.h"
#include "model/options.h"
#include "workflows/backgroundscan.h"
#include "workflows/resultstyle.h"
#include "workflows/scantexts.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

// The state that the Change File Name and Restructure Folders tools share: the folder, where the
// song data comes from, the scan with its progress text, the preview's selection and skipped
// count, and the result banner. Each tool adds its own option and its plans. Every field is read
// and written on the main thread; every assignment notifies. An empty folder, csvURL, csvError
// or resultMessage means that none is set.
class PlanToolModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString folder READ folder WRITE setFolder NOTIFY folderChanged)
    Q_PROPERTY(MetadataSource source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString csvURL READ csvURL WRITE setCsvURL NOTIFY csvURLChanged)
    Q_PROPERTY(std::optional<ExportifyCSV> csv READ csv WRITE setCsv NOTIFY csvChanged)
    Q_PROPERTY(QString csvError READ csvError WRITE setCsvError NOTIFY csvErrorChanged)
    Q_PROPERTY(bool csvLoading READ csvLoading NOTIFY csvLoadingChanged)
    Q_PROPERTY(bool isScanning READ isScanning WRITE setIsScanning NOTIFY isScanningChanged)
    Q_PROPERTY(QString progressText READ progressText WRITE setProgressText NOTIFY progressTextChanged)
    Q_PROPERTY(int progressValue READ progressValue WRITE setProgressValue NOTIFY progressValueChanged)
    Q_PROPERTY(int progressTotal READ progressTotal WRITE setProgressTotal NOTIFY progressTotalChanged)
    Q_PROPERTY(QSet<QUuid> selectedIDs READ selectedIDs WRITE setSelectedIDs NOTIFY selectedIDsChanged)
    Q_PROPERTY(int skipped READ skipped WRITE setSkipped NOTIFY skippedChanged)
    Q_PROPERTY(bool scanned READ scanned WRITE setScanned NOTIFY scannedChanged)
    Q_PROPERTY(QString resultMessage READ resultMessage WRITE setResultMessage NOTIFY resultMessageChanged)
    Q_PROPERTY(ResultStyle resultStyle READ resultStyle WRITE setResultStyle NOTIFY resultStyleChanged)
    Q_PROPERTY(QStringList failures READ failures NOTIFY failuresChanged)
    Q_PROPERTY(bool canScan READ canScan NOTIFY canScanChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY canUndoChanged)

public:
    // The folder to work on, subfolders included.
    QString folder() const { return m_folder; }
    void setFolder(const QString& folder);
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
    // The text of csvError after a failed load.
    static QString csvLoadErrorText();
    // Whether a scan is running.
    bool isScanning() const { return m_isScanning; }
    void setIsScanning(bool isScanning);
    // The text shown while scanning.
    QString progressText() const { return m_progressText; }
    void setProgressText(const QString& progressText);
    // The running number of the file being examined, out of progressTotal.
    int progressValue() const { return m_progressValue; }
    void setProgressValue(int progressValue);
    // The number of files the scan works through; 0 while it is not known yet.
    int progressTotal() const { return m_progressTotal; }
    void setProgressTotal(int progressTotal);
    // The ids of the plans the user includes.
    QSet<QUuid> selectedIDs() const { return m_selectedIDs; }
    void setSelectedIDs(const QSet<QUuid>& selectedIDs);
    // The number of files of the last scan that got no plan.
    int skipped() const { return m_skipped; }
    void setSkipped(int skipped);
    // Whether a scan has finished and its preview is shown.
    bool scanned() const { return m_scanned; }
    void setScanned(bool scanned);
    // The text of the result banner.
    QString resultMessage() const { return m_resultMessage; }
    void setResultMessage(const QString& resultMessage);
    // The look of the result banner.
    ResultStyle resultStyle() const { return m_resultStyle; }
    void setResultStyle(ResultStyle resultStyle);
    // One "{name}: {reason}" line per failed plan of the last confirmation, in plan order; kept in
    // step with the plans by each tool.
    QStringList failures() const { return m_failures; }

    // Whether a scan can start: a folder is chosen, none is running, and a CSV is loaded, and
    // none is loading, when the source needs one.
    bool canScan() const;

    // Clears the outcome of the last scan and of the last confirmation.
    Q_INVOKABLE void reset();
    // Stops the running scan: it stores nothing, and every field it changed is as before it
    // started. Does nothing when no scan runs.
    Q_INVOKABLE void stop();
    // Whether the last confirmed batch can be taken back.
    bool canUndo() const { return !m_lastBatch.isEmpty(); }
    // The journal id of the last confirmed batch; empty when there is none to take back.
    QString lastBatch() const { return m_lastBatch; }
    // Takes back the last confirmed batch and sets the result banner and failures.
    Q_INVOKABLE void undoLast();

signals:
    void folderChanged();
    void sourceChanged();
    void csvURLChanged();
    void csvChanged();
    void csvErrorChanged();
    void csvLoadingChanged();
    void isScanningChanged();
    void progressTextChanged();
    void progressValueChanged();
    void progressTotalChanged();
    void selectedIDsChanged();
    void skippedChanged();
    void scannedChanged();
    void resultMessageChanged();
    void resultStyleChanged();
    void failuresChanged();
    void canScanChanged();
    void canUndoChanged();

protected:
    explicit PlanToolModel(QObject* parent = nullptr);

    void setFailures(const QStringList& failures);
    // The journal id of the batch that undoLast takes back; empty for none.
    void setLastBatch(const QString& id);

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
    // when the scan is stopped, and cleared by reset.
    virtual void keepPlans(bool keep) = 0;
    virtual void restoreKeptPlans() = 0;
    virtual void clearPlans() = 0;

    // The folder whose scan gave the current plans: confirmations act on it only.
    QString scannedFolder() const { return m_scannedFolder; }

private:
    // What a scan started from. Its results are stored only when no later scan has started and
    // the folder and the song data options are still these when it ends.
    struct ScanStart {
        quint64 serial = 0;
        QString folder;
        MetadataSource source = MetadataSource::fileMetadata;
        std::optional<ExportifyCSV> csv;
    };
    // Called when the scan ends, with whether the tool's own option is unchanged; true when its
    // results are to be stored. A scan whose folder or options changed meanwhile ends here
    // without results; one that a later scan replaced leaves the fields to that one.
    bool endScan(const ScanStart& start, bool ownOptionUnchanged);

    // What a scan replaces, as it was when the scan started.
    struct Outcome {
        QString progressText;
        int progressValue = 0;
        int progressTotal = 0;
        QSet<QUuid> selectedIDs;
        int skipped = 0;
        bool scanned = false;
        QString resultMessage;
    };
    void restore(const Outcome& outcome);

    BackgroundScan::Runner m_scan;
    Outcome m_beforeScan;
    void finishCsvLoad(std::optional<ExportifyCSV> loaded);

    QString m_folder;
    MetadataSource m_source = MetadataSource::fileMetadata;
    QString m_csvURL;
    std::optional<ExportifyCSV> m_csv;
    QString m_csvError;
    bool m_csvLoading = false;
    quint64 m_csvLoadCount = 0; // the number of loads started; only the last one's result is taken
    bool m_isScanning = false;
    QString m_progressText;
    int m_progressValue = 0;
    int m_progressTotal = 0;
    QSet<QUuid> m_selectedIDs;
    int m_skipped = 0;
    bool m_scanned = false;
    QString m_resultMessage;
    ResultStyle m_resultStyle = ResultStyle::success;
    QStringList m_failures;
    QString m_lastBatch;
    quint64 m_scanSerial = 0;
    QString m_scannedFolder;
};

template <typename Result>
void PlanToolModel::startScan(std::function<Result(const QString& folder, const QStringList& files,
                                  const BackgroundScan::Progress&, const StopToken&)>
                                  plan,
    std::function<bool()> ownOptionUnchanged, std::function<void(Result)> store)
{
    if (m_folder.isEmpty())
        return;
    // A scan that replaces a running one keeps what was there before the first.
    if (!m_isScanning) {
        m_beforeScan = { m_progressText, m_progressValue, m_progressTotal, m_selectedIDs, m_skipped, m_scanned,
            m_resultMessage };
        keepPlans(true);
    }
    reset();
    setProgressValue(0);
    setProgressTotal(0);
    setIsScanning(true);
    setProgressText(ScanTexts::scanning());

    // The options are fixed for this scan; when they change meanwhile, its results are dropped.
    const ScanStart start { ++m_scanSerial, m_folder, m_source, m_csv };
    BackgroundScan::Steps<Result> steps;
    steps.listed = [this](int count) {
        setProgressTotal(count);
        setProgressText(ScanTexts::found(count));
    };
    steps.plan = [plan = std::move(plan), start](const QStringList& files, const BackgroundScan::Progress& progress,
                     const StopToken& stop) { return plan(start.folder, files, progress, stop); };
    steps.progress = [this](int index, int total) {
        setProgressValue(index);
        setProgressTotal(total);
        setProgressText(ScanTexts::analyzing(index, total));
    };
    steps.finished
        = [this, start, ownOptionUnchanged = std::move(ownOptionUnchanged), store = std::move(store)](Result result) {
              m_beforeScan = {};
              keepPlans(false);
              if (!endScan(start, ownOptionUnchanged()))
                  return;
              store(std::move(result));
              setScanned(true);
              setIsScanning(false);
          };
    m_scan.start(this, start.folder, std::move(steps));
}
