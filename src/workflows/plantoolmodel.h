#pragma once

#include "csv/exportifycsv.h"
#include "model/options.h"
#include "workflows/resultstyle.h"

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
    Q_PROPERTY(QSet<QUuid> selectedIDs READ selectedIDs WRITE setSelectedIDs NOTIFY selectedIDsChanged)
    Q_PROPERTY(int skipped READ skipped WRITE setSkipped NOTIFY skippedChanged)
    Q_PROPERTY(bool scanned READ scanned WRITE setScanned NOTIFY scannedChanged)
    Q_PROPERTY(QString resultMessage READ resultMessage WRITE setResultMessage NOTIFY resultMessageChanged)
    Q_PROPERTY(ResultStyle resultStyle READ resultStyle WRITE setResultStyle NOTIFY resultStyleChanged)
    Q_PROPERTY(QStringList failures READ failures NOTIFY failuresChanged)
    Q_PROPERTY(bool canScan READ canScan NOTIFY canScanChanged)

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

signals:
    void folderChanged();
    void sourceChanged();
    void csvURLChanged();
    void csvChanged();
    void csvErrorChanged();
    void csvLoadingChanged();
    void isScanningChanged();
    void progressTextChanged();
    void selectedIDsChanged();
    void skippedChanged();
    void scannedChanged();
    void resultMessageChanged();
    void resultStyleChanged();
    void failuresChanged();
    void canScanChanged();

protected:
    explicit PlanToolModel(QObject* parent = nullptr);

    void setFailures(const QStringList& failures);

    // What a scan started from. Its results are stored only when no later scan has started and
    // the folder and the song data options are still these when it ends.
    struct ScanStart {
        quint64 serial = 0;
        QString folder;
        MetadataSource source = MetadataSource::fileMetadata;
        std::optional<ExportifyCSV> csv;
    };
    // Records the start of a scan with the current folder and options.
    ScanStart startScan();
    // Called when the scan ends, with whether the tool's own option is unchanged; true when its
    // results are to be stored. A scan whose folder or options changed meanwhile ends here
    // without results; one that a later scan replaced leaves the fields to that one.
    bool endScan(const ScanStart& start, bool ownOptionUnchanged);
    // The folder whose scan gave the current plans: confirmations act on it only.
    QString scannedFolder() const { return m_scannedFolder; }

private:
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
    QSet<QUuid> m_selectedIDs;
    int m_skipped = 0;
    bool m_scanned = false;
    QString m_resultMessage;
    ResultStyle m_resultStyle = ResultStyle::success;
    QStringList m_failures;
    quint64 m_scanSerial = 0;
    QString m_scannedFolder;
};
