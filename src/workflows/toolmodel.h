#pragma once

#include "model/audioscan.h"
#include "model/batchlock.h"
#include "model/paths.h"
#include "workflows/backgroundscan.h"
#include "workflows/resultstyle.h"
#include "workflows/scantexts.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>

// The state that every tool shares: the folder, the background scan with its progress, whether
// a preview is shown, the result banner with its failures, and the last batch that can be taken
// back. Each tool adds its options and what its scan finds. Every field is read and written on
// the main thread; every assignment notifies. An empty folder or resultMessage means that none
// is set.
class ToolModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString folder READ folder WRITE setFolder NOTIFY folderChanged)
    Q_PROPERTY(bool isScanning READ isScanning WRITE setIsScanning NOTIFY isScanningChanged)
    Q_PROPERTY(QString progressText READ progressText WRITE setProgressText NOTIFY progressTextChanged)
    Q_PROPERTY(int progressValue READ progressValue WRITE setProgressValue NOTIFY progressValueChanged)
    Q_PROPERTY(int progressTotal READ progressTotal WRITE setProgressTotal NOTIFY progressTotalChanged)
    Q_PROPERTY(qint64 progressBytes READ progressBytes WRITE setProgressBytes NOTIFY progressBytesChanged)
    Q_PROPERTY(
        qint64 progressBytesTotal READ progressBytesTotal WRITE setProgressBytesTotal NOTIFY progressBytesTotalChanged)
    Q_PROPERTY(QString folderProblem READ folderProblem NOTIFY folderProblemChanged)
    Q_PROPERTY(bool scanStopped READ scanStopped NOTIFY scanStoppedChanged)
    Q_PROPERTY(bool scanned READ scanned WRITE setScanned NOTIFY scannedChanged)
    Q_PROPERTY(QString resultMessage READ resultMessage WRITE setResultMessage NOTIFY resultMessageChanged)
    Q_PROPERTY(ResultStyle resultStyle READ resultStyle WRITE setResultStyle NOTIFY resultStyleChanged)
    Q_PROPERTY(QStringList failures READ failures NOTIFY failuresChanged)
    Q_PROPERTY(QList<UnreadablePath> unreadable READ unreadable NOTIFY unreadableChanged)
    Q_PROPERTY(bool canScan READ canScan NOTIFY canScanChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY canUndoChanged)
    Q_PROPERTY(QString batchRefusal READ batchRefusal NOTIFY batchRefusalChanged)
    Q_PROPERTY(bool batchNotStarted READ batchNotStarted NOTIFY batchNotStartedChanged)

public:
    // The folder to work on, subfolders included.
    QString folder() const { return m_folder; }
    void setFolder(const QString& folder);
    // Whether a scan is running.
    bool isScanning() const { return m_isScanning; }
    void setIsScanning(bool isScanning);
    // The text shown while scanning.
    QString progressText() const { return m_progressText; }
    void setProgressText(const QString& progressText);
    // The running number of the item being examined, out of progressTotal.
    int progressValue() const { return m_progressValue; }
    void setProgressValue(int progressValue);
    // The number of items the scan works through; 0 while it is not known yet.
    int progressTotal() const { return m_progressTotal; }
    void setProgressTotal(int progressTotal);
    // For a scan that reads whole files: the bytes read, or passed over, of progressBytesTotal.
    qint64 progressBytes() const { return m_progressBytes; }
    void setProgressBytes(qint64 progressBytes);
    // The bytes such a scan may read; 0 while not known, and for a scan that does not count bytes.
    qint64 progressBytesTotal() const { return m_progressBytesTotal; }
    void setProgressBytesTotal(qint64 progressBytesTotal);
    // Why the last scan could not use the folder at all (it is gone, is no folder, or cannot be
    // read), in the system's words; empty when it could. The result banner then says so, and no
    // preview is shown.
    QString folderProblem() const { return m_folderProblem; }
    // Whether the last scan was stopped before it ended. Cleared when a scan starts and by reset.
    bool scanStopped() const { return m_scanStopped; }
    // What the page says after a scan was stopped.
    static QString scanStoppedText();
    // Whether a scan has finished and its preview is shown.
    bool scanned() const { return m_scanned; }
    void setScanned(bool scanned);
    // The text of the result banner.
    QString resultMessage() const { return m_resultMessage; }
    void setResultMessage(const QString& resultMessage);
    // The look of the result banner.
    ResultStyle resultStyle() const { return m_resultStyle; }
    void setResultStyle(ResultStyle resultStyle);
    // One "{name}: {reason}" line per failed item of the last confirmation or undo.
    QStringList failures() const { return m_failures; }
    // The folders and files the last scan could not read, with the system's reasons, in the order
    // the scan met them; what is below them is missing from the preview.
    QList<UnreadablePath> unreadable() const { return m_unreadable; }
    // "{n} folders or files could not be read", shown beside the preview; empty when none.
    QString unreadableNote() const;
    // One "{path}: {reason}" line per unreadable folder or file, its path below the folder.
    QStringList unreadableLines() const;
    // What the page's failure list shows: the failures, and while the preview is shown, the
    // unreadable folders and files.
    QStringList failureListLines() const;

    // Whether a scan can start: a folder is chosen and none is running.
    virtual bool canScan() const;

    // Clears the outcome of the last scan and of the last confirmation; the folder and the
    // options stay.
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
    // Why the last confirmation did not start: another batch held its folder. Empty when it started.
    QString batchRefusal() const { return m_batchRefusal; }
    // Whether the last confirmation did not start because the journal of its batch could not be
    // written; nothing was changed and resultMessage says why.
    bool batchNotStarted() const { return m_batchNotStarted; }

signals:
    void folderChanged();
    void isScanningChanged();
    void progressTextChanged();
    void progressValueChanged();
    void progressTotalChanged();
    void progressBytesChanged();
    void progressBytesTotalChanged();
    void folderProblemChanged();
    void scanStoppedChanged();
    void scannedChanged();
    void resultMessageChanged();
    void resultStyleChanged();
    void failuresChanged();
    void unreadableChanged();
    void canScanChanged();
    void canUndoChanged();
    void batchRefusalChanged();
    void batchNotStartedChanged();

protected:
    explicit ToolModel(QObject* parent = nullptr);

    void setFailures(const QStringList& failures);
    // The journal id of the batch that undoLast takes back; empty for none.
    void setLastBatch(const QString& id);
    // Takes the batch lock of the folder for a confirmation about to start, held until the lock
    // goes out of scope. When another batch holds the folder past the wait, the lock is not held:
    // batchRefusal and a warning banner say why, the preview stays, and the confirmation must
    // change nothing.
    FileServices::BatchLock lockBatch(const QString& folder);
    // Set at each confirmation: whether its batch did not start because its journal could not be
    // written; with reason, the banner says so.
    void setBatchNotStarted(bool notStarted, const QString& reason = {});

    // What a scan shows as it goes.
    struct ScanWording {
        // Called once the files are listed, with their number.
        std::function<void(int count)> listed;
        // The text shown before each step of the work, out of total.
        std::function<QString(int index, int total)> step;
    };

    // Starts a scan of the folder that works with work, hands its result to store, and then
    // shows the preview. store is called only when the scan is not stopped, no later scan has
    // started, and the folder and the tool's options (stillWanted) are still those the scan
    // started with; otherwise the scan ends without results. Does nothing without a folder.
    template <typename Result>
    void startScan(ScanWording wording,
        std::function<Result(const QStringList& files, const BackgroundScan::Progress&, const StopToken&)> work,
        std::function<bool()> stillWanted, std::function<void(Result)> store);

    // The tool's own outcome of a scan (what it found, the selection, its failures): a copy kept
    // aside while a scan runs (keep false drops it), brought back when the scan is stopped, and
    // cleared by reset.
    virtual void keepResults(bool keep) = 0;
    virtual void restoreKeptResults() = 0;
    virtual void clearResults() = 0;
    // Called when the last batch has been taken back, before the banner and failures are set.
    virtual void batchUndone() { }

    // The folder whose scan gave the current results: confirmations act on it only.
    QString scannedFolder() const { return m_scannedFolder; }

private:
    // What a scan replaces, as it was when the scan started; the tool keeps its own part.
    struct Outcome {
        QString progressText;
        int progressValue = 0;
        int progressTotal = 0;
        qint64 progressBytes = 0;
        qint64 progressBytesTotal = 0;
        bool scanned = false;
        QString resultMessage;
        QList<UnreadablePath> unreadable;
    };
    void restore(const Outcome& outcome);
    // Ends the running scan, whose folder could not be listed at all for the reason.
    void failScan(const QString& reason);
    void setFolderProblem(const QString& folderProblem);
    void setScanStopped(bool scanStopped);
    // Called when a scan ends: true when its results are to be stored. A scan whose folder or
    // options changed meanwhile ends here; one that a later scan replaced leaves the fields to
    // that one.
    bool endScan(quint64 serial, const QString& folder, bool stillWanted);
    void setUnreadable(const QList<UnreadablePath>& unreadable);

    BackgroundScan::Runner m_scan;
    Outcome m_beforeScan;
    quint64 m_scanSerial = 0;
    QString m_scannedFolder;

    QString m_folder;
    bool m_isScanning = false;
    QString m_progressText;
    int m_progressValue = 0;
    int m_progressTotal = 0;
    qint64 m_progressBytes = 0;
    qint64 m_progressBytesTotal = 0;
    QString m_folderProblem;
    bool m_scanStopped = false;
    bool m_scanned = false;
    QString m_resultMessage;
    ResultStyle m_resultStyle = ResultStyle::success;
    QStringList m_failures;
    QList<UnreadablePath> m_unreadable;
    QString m_lastBatch;
    QString m_batchRefusal;
    bool m_batchNotStarted = false;
};

template <typename Result>
void ToolModel::startScan(ScanWording wording,
    std::function<Result(const QStringList& files, const BackgroundScan::Progress&, const StopToken&)> work,
    std::function<bool()> stillWanted, std::function<void(Result)> store)
{
    if (m_folder.isEmpty())
        return;
    // A scan that replaces a running one keeps what was there before the first.
    if (!m_isScanning) {
        m_beforeScan = { m_progressText, m_progressValue, m_progressTotal, m_progressBytes, m_progressBytesTotal,
            m_scanned, m_resultMessage, m_unreadable };
        keepResults(true);
    }
    reset();
    setProgressValue(0);
    setProgressTotal(0);
    setProgressBytes(0);
    setProgressBytesTotal(0);
    setIsScanning(true);
    setProgressText(ScanTexts::scanning());

    const quint64 serial = ++m_scanSerial;
    const QString folder = m_folder;
    BackgroundScan::Steps<Result> steps;
    // Held until the scan's results are stored with them.
    auto unreadable = std::make_shared<QList<UnreadablePath>>();
    steps.unreadable = [unreadable](QList<UnreadablePath> found) { *unreadable = std::move(found); };
    // A folder that could not be opened at all gives no files and names itself as unreadable.
    steps.listed = [this, folder, unreadable, listed = std::move(wording.listed)](int count) {
        if (count == 0) {
            for (const UnreadablePath& path : std::as_const(*unreadable)) {
                if (Paths::standardized(path.path) == Paths::standardized(folder)) {
                    failScan(path.reason);
                    return;
                }
            }
        }
        listed(count);
    };
    steps.plan = std::move(work);
    steps.progress = [this, step = std::move(wording.step)](int index, int total) {
        setProgressValue(index);
        setProgressTotal(total);
        setProgressText(step(index, total));
    };
    steps.bytes = [this](qint64 done, qint64 total) {
        setProgressBytes(done);
        setProgressBytesTotal(total);
    };
    steps.finished = [this, serial, folder, unreadable, stillWanted = std::move(stillWanted), store = std::move(store)](
                         Result result) {
        m_beforeScan = {};
        keepResults(false);
        if (!endScan(serial, folder, stillWanted()))
            return;
        setUnreadable(*unreadable);
        store(std::move(result));
        setScanned(true);
        setIsScanning(false);
    };
    m_scan.start(this, folder, std::move(steps));
}
