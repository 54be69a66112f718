#pragma once

#include "csv/exportifycsv.h"
#include "engines/restructureengine.h"
#include "model/options.h"
#include "workflows/resultstyle.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>
#include <optional>

// The state of the Restructure Folders tool: the user's choices, the background scan with its
// progress texts, the plans and the selection, and the outcome of carrying them out. Every field
// is read and written on the main thread; every assignment notifies. An empty folder, csvURL,
// csvError or resultMessage means that none is set.
class RestructureViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString folder READ folder WRITE setFolder NOTIFY folderChanged)
    Q_PROPERTY(MetadataSource source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(FolderStructure structure READ structure WRITE setStructure NOTIFY structureChanged)
    Q_PROPERTY(QString csvURL READ csvURL WRITE setCsvURL NOTIFY csvURLChanged)
    Q_PROPERTY(std::optional<ExportifyCSV> csv READ csv WRITE setCsv NOTIFY csvChanged)
    Q_PROPERTY(QString csvError READ csvError WRITE setCsvError NOTIFY csvErrorChanged)
    Q_PROPERTY(bool isScanning READ isScanning WRITE setIsScanning NOTIFY isScanningChanged)
    Q_PROPERTY(QString progressText READ progressText WRITE setProgressText NOTIFY progressTextChanged)
    Q_PROPERTY(QList<RestructureEngine::Plan> plans READ plans WRITE setPlans NOTIFY plansChanged)
    Q_PROPERTY(QSet<QUuid> selectedIDs READ selectedIDs WRITE setSelectedIDs NOTIFY selectedIDsChanged)
    Q_PROPERTY(int skipped READ skipped WRITE setSkipped NOTIFY skippedChanged)
    Q_PROPERTY(bool scanned READ scanned WRITE setScanned NOTIFY scannedChanged)
    Q_PROPERTY(QString resultMessage READ resultMessage WRITE setResultMessage NOTIFY resultMessageChanged)
    Q_PROPERTY(ResultStyle resultStyle READ resultStyle WRITE setResultStyle NOTIFY resultStyleChanged)
    Q_PROPERTY(bool canScan READ canScan NOTIFY canScanChanged)

public:
    explicit RestructureViewModel(QObject* parent = nullptr);

    QString folder() const { return m_folder; }
    MetadataSource source() const { return m_source; }
    FolderStructure structure() const { return m_structure; }
    QString csvURL() const { return m_csvURL; }
    std::optional<ExportifyCSV> csv() const { return m_csv; }
    QString csvError() const { return m_csvError; }
    bool isScanning() const { return m_isScanning; }
    QString progressText() const { return m_progressText; }
    QList<RestructureEngine::Plan> plans() const { return m_plans; }
    QSet<QUuid> selectedIDs() const { return m_selectedIDs; }
    int skipped() const { return m_skipped; }
    bool scanned() const { return m_scanned; }
    QString resultMessage() const { return m_resultMessage; }
    ResultStyle resultStyle() const { return m_resultStyle; }

    // Whether a scan can start: a folder is chosen, none is running, and a CSV is loaded when
    // the source needs one.
    bool canScan() const;

    void setFolder(const QString& folder);
    void setSource(MetadataSource source);
    void setStructure(FolderStructure structure);
    void setCsvURL(const QString& csvURL);
    void setCsv(const std::optional<ExportifyCSV>& csv);
    void setCsvError(const QString& csvError);
    void setIsScanning(bool isScanning);
    void setProgressText(const QString& progressText);
    void setPlans(const QList<RestructureEngine::Plan>& plans);
    void setSelectedIDs(const QSet<QUuid>& selectedIDs);
    void setSkipped(int skipped);
    void setScanned(bool scanned);
    void setResultMessage(const QString& resultMessage);
    void setResultStyle(ResultStyle resultStyle);

    // Starts a scan of the folder with the current options and returns at once.
    Q_INVOKABLE void scan();
    // Moves the included files, removes the folders left empty and words the result.
    Q_INVOKABLE void applySelected();
    // Drops the preview and the result banner; the options stay.
    Q_INVOKABLE void reset();
    // Includes the plan when it is excluded, excludes it otherwise.
    Q_INVOKABLE void toggle(const QUuid& id);
    // Includes every plan.
    Q_INVOKABLE void selectAll();

    // The result banner's text for the given counts.
    static QString resultMessageFor(int movedCount, int removedCount, int failedCount);

signals:
    void folderChanged();
    void sourceChanged();
    void structureChanged();
    void csvURLChanged();
    void csvChanged();
    void csvErrorChanged();
    void isScanningChanged();
    void progressTextChanged();
    void plansChanged();
    void selectedIDsChanged();
    void skippedChanged();
    void scannedChanged();
    void resultMessageChanged();
    void resultStyleChanged();
    void canScanChanged();

private:
    QString m_folder;
    MetadataSource m_source = MetadataSource::fileMetadata;
    FolderStructure m_structure = FolderStructure::artist;
    QString m_csvURL;
    std::optional<ExportifyCSV> m_csv;
    QString m_csvError;
    bool m_isScanning = false;
    QString m_progressText;
    QList<RestructureEngine::Plan> m_plans;
    QSet<QUuid> m_selectedIDs;
    int m_skipped = 0;
    bool m_scanned = false;
    QString m_resultMessage;
    ResultStyle m_resultStyle = ResultStyle::success;
};
