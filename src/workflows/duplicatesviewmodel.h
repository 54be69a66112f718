#pragma once

#include "engines/duplicatefinder.h"
#include "workflows/backgroundscan.h"
#include "workflows/resultstyle.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

// The state of the Remove Duplicates tool: the folder, the background scan with its progress
// texts, the groups of identical files and the copies the user includes, and the outcome of
// moving them to the Trash. Every field is read and written on the main thread; every assignment
// notifies. An empty folder or resultMessage means that none is set.
class DuplicatesViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString folder READ folder WRITE setFolder NOTIFY folderChanged)
    Q_PROPERTY(bool isScanning READ isScanning WRITE setIsScanning NOTIFY isScanningChanged)
    Q_PROPERTY(QString progressText READ progressText WRITE setProgressText NOTIFY progressTextChanged)
    Q_PROPERTY(int progressValue READ progressValue WRITE setProgressValue NOTIFY progressValueChanged)
    Q_PROPERTY(int progressTotal READ progressTotal WRITE setProgressTotal NOTIFY progressTotalChanged)
    Q_PROPERTY(QList<DuplicateFinder::Group> groups READ groups WRITE setGroups NOTIFY groupsChanged)
    Q_PROPERTY(QSet<QString> selectedPaths READ selectedPaths WRITE setSelectedPaths NOTIFY selectedPathsChanged)
    Q_PROPERTY(bool scanned READ scanned WRITE setScanned NOTIFY scannedChanged)
    Q_PROPERTY(QString resultMessage READ resultMessage WRITE setResultMessage NOTIFY resultMessageChanged)
    Q_PROPERTY(ResultStyle resultStyle READ resultStyle WRITE setResultStyle NOTIFY resultStyleChanged)
    Q_PROPERTY(QStringList failures READ failures WRITE setFailures NOTIFY failuresChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY canUndoChanged)

public:
    explicit DuplicatesViewModel(QObject* parent = nullptr);

    QString folder() const { return m_folder; }
    bool isScanning() const { return m_isScanning; }
    QString progressText() const { return m_progressText; }
    // The running number of the candidate being hashed, out of progressTotal.
    int progressValue() const { return m_progressValue; }
    // The number of candidates; 0 while it is not known yet.
    int progressTotal() const { return m_progressTotal; }
    QList<DuplicateFinder::Group> groups() const { return m_groups; }
    QSet<QString> selectedPaths() const { return m_selectedPaths; }
    bool scanned() const { return m_scanned; }
    QString resultMessage() const { return m_resultMessage; }
    ResultStyle resultStyle() const { return m_resultStyle; }
    QStringList failures() const { return m_failures; }

    void setFolder(const QString& folder);
    void setIsScanning(bool isScanning);
    void setProgressText(const QString& progressText);
    void setProgressValue(int progressValue);
    void setProgressTotal(int progressTotal);
    void setGroups(const QList<DuplicateFinder::Group>& groups);
    void setSelectedPaths(const QSet<QString>& selectedPaths);
    void setScanned(bool scanned);
    void setResultMessage(const QString& resultMessage);
    void setResultStyle(ResultStyle resultStyle);
    void setFailures(const QStringList& failures);

    // The number of extra copies over all groups.
    int totalDuplicates() const;
    // The bytes the included copies take.
    qint64 selectedBytes() const;

    // Drops the groups, the selection and the result; the folder stays.
    Q_INVOKABLE void reset();
    // Starts a scan of the folder and returns at once; does nothing without a folder.
    Q_INVOKABLE void scan();
    // Stops the running scan: it stores nothing, and every field it changed is as before it
    // started. Does nothing when no scan runs.
    Q_INVOKABLE void stop();
    // Includes the copy when it is excluded, excludes it otherwise.
    Q_INVOKABLE void toggle(const QString& path);
    // Includes every extra copy of every group.
    Q_INVOKABLE void selectAll();
    // Makes the copy at path the kept copy of its group, with what the scan saw of it, so that the
    // checks before each move guard it; the old kept copy takes its place among the extra copies,
    // included. Does nothing when path is not an extra copy of any group.
    Q_INVOKABLE void keepCopy(const QString& path);
    // Moves the included copies to the Trash and words the result; does nothing when none is included.
    Q_INVOKABLE void trashSelected();
    // The same, ending early once stop is raised: the copy being moved is finished, the journal is
    // completed, and the copies not reached stay where they are.
    void trashSelectedUntil(const StopToken& stop);

    // Whether the last confirmed batch can be taken back.
    bool canUndo() const { return !m_lastBatch.isEmpty(); }
    // The journal id of the last confirmed batch; empty when there is none to take back.
    QString lastBatch() const { return m_lastBatch; }
    // Brings the copies of the last confirmed batch back from the Trash and sets the result banner
    // and failures.
    Q_INVOKABLE void undoLast();

signals:
    void folderChanged();
    void isScanningChanged();
    void progressTextChanged();
    void progressValueChanged();
    void progressTotalChanged();
    void groupsChanged();
    void selectedPathsChanged();
    void scannedChanged();
    void resultMessageChanged();
    void resultStyleChanged();
    void failuresChanged();
    void canUndoChanged();

private:
    // What a scan replaces, as it was when the scan started.
    struct Outcome {
        QString progressText;
        int progressValue = 0;
        int progressTotal = 0;
        QList<DuplicateFinder::Group> groups;
        QSet<QString> selectedPaths;
        bool scanned = false;
        QString resultMessage;
        QStringList failures;
    };

    QSet<QString> allDuplicatePaths() const;
    void restore(const Outcome& outcome);
    void setLastBatch(const QString& id);

    QString m_folder;
    bool m_isScanning = false;
    QString m_progressText;
    int m_progressValue = 0;
    int m_progressTotal = 0;
    QList<DuplicateFinder::Group> m_groups;
    QSet<QString> m_selectedPaths;
    bool m_scanned = false;
    QString m_resultMessage;
    ResultStyle m_resultStyle = ResultStyle::success;
    QStringList m_failures;
    BackgroundScan::Runner m_scan;
    Outcome m_beforeScan;
    QString m_lastBatch;
};
