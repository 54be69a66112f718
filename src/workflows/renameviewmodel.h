#pragma once

#include "csv/exportifycsv.h"
#include "engines/renameengine.h"
#include "model/options.h"
#include "workflows/resultstyle.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>
#include <optional>

// The state of the Change File Name tool: folder and options, the scan, the preview selection
// and the result of a confirmation. Lives on the main thread; every assignment notifies.
class RenameViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString folder READ folder WRITE setFolder NOTIFY folderChanged)
    Q_PROPERTY(MetadataSource source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(NameFormat format READ format WRITE setFormat NOTIFY formatChanged)
    Q_PROPERTY(QString csvURL READ csvURL WRITE setCsvURL NOTIFY csvURLChanged)
    Q_PROPERTY(std::optional<ExportifyCSV> csv READ csv WRITE setCsv NOTIFY csvChanged)
    Q_PROPERTY(QString csvError READ csvError WRITE setCsvError NOTIFY csvErrorChanged)
    Q_PROPERTY(bool isScanning READ isScanning WRITE setIsScanning NOTIFY isScanningChanged)
    Q_PROPERTY(QString progressText READ progressText WRITE setProgressText NOTIFY progressTextChanged)
    Q_PROPERTY(QList<RenameEngine::Plan> plans READ plans WRITE setPlans NOTIFY plansChanged)
    Q_PROPERTY(QSet<QUuid> selectedIDs READ selectedIDs WRITE setSelectedIDs NOTIFY selectedIDsChanged)
    Q_PROPERTY(int skipped READ skipped WRITE setSkipped NOTIFY skippedChanged)
    Q_PROPERTY(bool scanned READ scanned WRITE setScanned NOTIFY scannedChanged)
    Q_PROPERTY(QString resultMessage READ resultMessage WRITE setResultMessage NOTIFY resultMessageChanged)
    Q_PROPERTY(ResultStyle resultStyle READ resultStyle WRITE setResultStyle NOTIFY resultStyleChanged)
    Q_PROPERTY(bool canScan READ canScan NOTIFY canScanChanged)

public:
    explicit RenameViewModel(QObject* parent = nullptr);

    // The folder to work on, subfolders included; empty when none is chosen.
    QString folder() const { return m_folder; }
    void setFolder(const QString& folder);
    // Where song and artist come from.
    MetadataSource source() const { return m_source; }
    void setSource(MetadataSource source);
    // The form of the new names.
    NameFormat format() const { return m_format; }
    void setFormat(NameFormat format);
    // The CSV file the user chose; empty when none.
    QString csvURL() const { return m_csvURL; }
    void setCsvURL(const QString& csvURL);
    // The loaded CSV.
    std::optional<ExportifyCSV> csv() const { return m_csv; }
    void setCsv(const std::optional<ExportifyCSV>& csv);
    // The error text of the last failed CSV load; empty when there is none.
    QString csvError() const { return m_csvError; }
    void setCsvError(const QString& csvError);
    // Whether a scan is running.
    bool isScanning() const { return m_isScanning; }
    void setIsScanning(bool isScanning);
    // The text shown while scanning.
    QString progressText() const { return m_progressText; }
    void setProgressText(const QString& progressText);
    // The preview before a confirmation; the failed plans after it.
    QList<RenameEngine::Plan> plans() const { return m_plans; }
    void setPlans(const QList<RenameEngine::Plan>& plans);
    // The ids of the plans the user includes.
    QSet<QUuid> selectedIDs() const { return m_selectedIDs; }
    void setSelectedIDs(const QSet<QUuid>& selectedIDs);
    // The number of files of the last scan that got no plan.
    int skipped() const { return m_skipped; }
    void setSkipped(int skipped);
    // Whether a scan has finished and its preview is shown.
    bool scanned() const { return m_scanned; }
    void setScanned(bool scanned);
    // The text of the result banner; empty when there is none.
    QString resultMessage() const { return m_resultMessage; }
    void setResultMessage(const QString& resultMessage);
    // The look of the result banner.
    ResultStyle resultStyle() const { return m_resultStyle; }
    void setResultStyle(ResultStyle resultStyle);

    // Whether a scan can start now.
    bool canScan() const;

    // Clears the outcome of the last scan and of the last confirmation.
    Q_INVOKABLE void reset();
    // Starts a scan of the folder with the current options and returns at once.
    Q_INVOKABLE void scan();
    // Includes or excludes one plan.
    Q_INVOKABLE void toggle(const QUuid& id);
    // Includes every plan.
    Q_INVOKABLE void selectAll();
    // Renames the included files and sets the result banner.
    Q_INVOKABLE void applySelected();

    // The result banner's text for a confirmation.
    static QString resultMessageFor(int renamed, int failed);

signals:
    void folderChanged();
    void sourceChanged();
    void formatChanged();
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
    NameFormat m_format = NameFormat::songArtist;
    QString m_csvURL;
    std::optional<ExportifyCSV> m_csv;
    QString m_csvError;
    bool m_isScanning = false;
    QString m_progressText;
    QList<RenameEngine::Plan> m_plans;
    QSet<QUuid> m_selectedIDs;
    int m_skipped = 0;
    bool m_scanned = false;
    QString m_resultMessage;
    ResultStyle m_resultStyle = ResultStyle::success;
};
