/*
 * Carries the scan, confirmation and undo steps that the tools have in common. startScan sets the
 * earlier outcome aside and resets the fields; the scan then ends in endScan, failScan or stop,
 * which decide whether new results are stored, a warning is shown or the earlier outcome returns.
 * A confirmation passes lockBatch and setBatchNotStarted and leaves its id for undoLast. The
 * setters notify even when the value is the same as before.
 */
#include "workflows/toolmodel.h"

#include "model/paths.h"
#include "workflows/undoreport.h"
#include "workflows/wording.h"

using namespace Qt::StringLiterals;

ToolModel::ToolModel(QObject* parent)
    : QObject(parent)
{
}

// Derived from the folder and the scanning flag, which is why setFolder and setIsScanning emit
// canScanChanged as well. An override that looks at more has to emit it for its own inputs.
bool ToolModel::canScan() const
{
    return !m_folder.isEmpty() && !m_isScanning;
}

// Neither stops a running scan nor clears results: endScan notices the change when the scan
// finishes, and m_scannedFolder still names the folder of the current preview.
void ToolModel::setFolder(const QString& folder)
{
    m_folder = folder;
    emit folderChanged();
    emit canScanChanged();
}

void ToolModel::setIsScanning(bool isScanning)
{
    m_isScanning = isScanning;
    emit isScanningChanged();
    emit canScanChanged();
}

void ToolModel::setProgressText(const QString& progressText)
{
    m_progressText = progressText;
    emit progressTextChanged();
}

void ToolModel::setProgressValue(int progressValue)
{
    m_progressValue = progressValue;
    emit progressValueChanged();
}

void ToolModel::setProgressTotal(int progressTotal)
{
    m_progressTotal = progressTotal;
    emit progressTotalChanged();
}

void ToolModel::setProgressBytes(qint64 progressBytes)
{
    m_progressBytes = progressBytes;
    emit progressBytesChanged();
}

void ToolModel::setProgressBytesTotal(qint64 progressBytesTotal)
{
    m_progressBytesTotal = progressBytesTotal;
    emit progressBytesTotalChanged();
}

void ToolModel::setFolderProblem(const QString& folderProblem)
{
    m_folderProblem = folderProblem;
    emit folderProblemChanged();
}

void ToolModel::setScanStopped(bool scanStopped)
{
    m_scanStopped = scanStopped;
    emit scanStoppedChanged();
}

QString ToolModel::scanStoppedText()
{
    return tr("Scan stopped. Nothing was changed.");
}

void ToolModel::setScanned(bool scanned)
{
    m_scanned = scanned;
    emit scannedChanged();
}

void ToolModel::setResultMessage(const QString& resultMessage)
{
    m_resultMessage = resultMessage;
    emit resultMessageChanged();
}

void ToolModel::setResultStyle(ResultStyle resultStyle)
{
    m_resultStyle = resultStyle;
    emit resultStyleChanged();
}

void ToolModel::setFailures(const QStringList& failures)
{
    m_failures = failures;
    emit failuresChanged();
}

void ToolModel::setUnreadable(const QList<UnreadablePath>& unreadable)
{
    m_unreadable = unreadable;
    emit unreadableChanged();
}

QString ToolModel::unreadableNote() const
{
    if (m_unreadable.isEmpty())
        return {};
    return tr("%Ln folders or files could not be read", nullptr, int(m_unreadable.size()));
}

QStringList ToolModel::unreadableLines() const
{
    QStringList lines;
    for (const UnreadablePath& path : m_unreadable) {
        // The scanned folder itself is shown by its full path, as its path relative to itself
        // would not name it.
        const QString shown = path.path == m_scannedFolder ? path.path : Paths::relative(m_scannedFolder, path.path);
        lines.append(reasonLine(Paths::displayText(shown), path.reason));
    }
    return lines;
}

QStringList ToolModel::failureListLines() const
{
    // The unreadable paths belong to the preview, so they go when it does; the failures of a
    // confirmation or undo stay.
    return m_scanned ? m_failures + unreadableLines() : m_failures;
}

void ToolModel::setLastBatch(const QString& id)
{
    m_lastBatch = id;
    emit canUndoChanged();
}

FileServices::BatchLock ToolModel::lockBatch(const QString& folder)
{
    // The lock passes to the caller and lasts as long as the caller keeps it, so it has to be
    // stored in a variable for the whole batch.
    FileServices::BatchLock lock = FileServices::BatchLock::acquire(folder);
    m_batchRefusal = lock.isHeld() ? QString() : lock.error();
    emit batchRefusalChanged();
    if (!lock.isHeld()) {
        // Failures of an earlier batch would otherwise stand below a banner that speaks of this
        // one.
        setFailures({});
        setResultStyle(ResultStyle::warning);
        //: %1 is a folder name, %2 why it cannot be used
        setResultMessage(tr("The batch was not started, as the folder “%1” cannot be used: %2. Nothing was changed.")
                             .arg(Paths::displayText(Paths::lastComponent(folder)), m_batchRefusal));
    }
    return lock;
}

void ToolModel::reset()
{
    // The failures are not reset here by name, as they are part of what the tool clears. Since
    // this wipes the outcome, startScan copies it before calling.
    clearResults();
    setScanned(false);
    setResultMessage({});
    setUnreadable({});
    setLastBatch({});
    setFolderProblem({});
    setScanStopped(false);
}

void ToolModel::stop()
{
    if (!m_isScanning)
        return;
    // The scan is stopped before the old values return, so that its progress does not overwrite
    // them.
    m_scan.stop();
    restoreKeptResults();
    restore(std::exchange(m_beforeScan, {}));
    setIsScanning(false);
    setScanStopped(true);
}

void ToolModel::failScan(const QString& reason)
{
    // Nothing below the folder was seen: what the previous scan showed is gone with it.
    m_scan.stop();
    // The kept outcome is dropped, not restored. The preview is already hidden, as startScan
    // called reset.
    m_beforeScan = {};
    keepResults(false);
    setIsScanning(false);
    setProgressValue(0);
    setProgressTotal(0);
    setProgressText({});
    setFolderProblem(reason);
    setResultStyle(ResultStyle::warning);
    setResultMessage(cannotUseFolderText(m_folder, reason));
}

void ToolModel::restore(const Outcome& outcome)
{
    setScanned(outcome.scanned);
    setResultMessage(outcome.resultMessage);
    setUnreadable(outcome.unreadable);
    setProgressValue(outcome.progressValue);
    setProgressTotal(outcome.progressTotal);
    setProgressBytes(outcome.progressBytes);
    setProgressBytesTotal(outcome.progressBytesTotal);
    setProgressText(outcome.progressText);
}

bool ToolModel::endScan(quint64 serial, const QString& folder, bool stillWanted)
{
    // With scan 1 running, starting another raises m_scanSerial to 2; a late end of scan 1 still
    // carries 1 and must not switch off the scanning flag of scan 2.
    if (serial != m_scanSerial)
        return false;
    // The earlier preview does not return here: the kept copies were dropped just before this
    // call.
    if (!stillWanted || folder != m_folder) {
        setIsScanning(false);
        return false;
    }
    // Set before the results are stored, so that code run by store already sees the folder they
    // belong to.
    m_scannedFolder = folder;
    return true;
}

void ToolModel::setBatchNotStarted(bool notStarted, const QString& reason)
{
    m_batchNotStarted = notStarted;
    emit batchNotStartedChanged();
    // On success only the flag changes; the banner is left to the confirmation that goes on.
    if (!notStarted)
        return;
    setFailures({});
    setResultStyle(ResultStyle::warning);
    setResultMessage(batchNotStartedText(reason));
}

void ToolModel::undoLast()
{
    if (!canUndo())
        return;
    const UndoReport report = UndoReport::undo(m_lastBatch);
    // A batch with changes left stays on offer: a later undo takes back the rest.
    if (!report.changesLeft)
        setLastBatch({});
    // The tool's hook may replace the failures, as setting plans does, so the report is shown
    // after it.
    batchUndone();
    setFailures(report.failures);
    setResultStyle(report.style);
    setResultMessage(report.message);
}
