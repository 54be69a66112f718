#pragma once

#include "csv/exportifycsv.h"
#include "model/options.h"
#include "ui/components/openpanels.h"

#include <QList>
#include <QWidget>
#include <optional>

class CapsuleLabel;
class ElidedLabel;
class QComboBox;
class QLabel;
class StyledButton;
class SymbolLabel;

// The choice of where song data comes from and, for the playlist export, the CSV row that offers
// an upload and shows the chosen file, its track count or that it is loading, and the load's
// error. It shows the values a page hands it from its model: each setter that changes a value
// emits its signal. The upload only reports the chosen file; the model loads it.
class MetadataSourcePicker : public QWidget {
    Q_OBJECT

public:
    MetadataSourcePicker(const QString& label, const QList<MetadataSource>& sources, QWidget* parent = nullptr);

    MetadataSource selection() const { return m_selection; }
    void setSelection(MetadataSource selection);

    std::optional<QString> csvURL() const { return m_csvURL; }
    void setCsvURL(const std::optional<QString>& csvURL);

    const std::optional<ExportifyCSV>& csv() const { return m_csv; }
    void setCsv(const std::optional<ExportifyCSV>& csv);

    std::optional<QString> csvError() const { return m_csvError; }
    void setCsvError(const std::optional<QString>& csvError);

    bool csvLoading() const { return m_csvLoading; }
    void setCsvLoading(bool csvLoading);

    // Replaces the file dialog, for tests.
    void setChooser(PathChooser chooser);

    // Asks for a CSV file and reports the choice, as the upload button does.
    void upload();
    // Reports the CSV file as chosen, as the upload does (for a file dropped on the picker),
    // after switching to the playlist export.
    void choose(const QString& path);
    // Whether the picker offers the playlist export.
    bool offersCsv() const { return m_sources.contains(MetadataSource::exportifyCSV); }

    QComboBox* sourceMenu() const { return m_menu; }
    QWidget* csvRow() const { return m_csvRow; }
    ElidedLabel* csvNameLabel() const { return m_csvName; }
    CapsuleLabel* trackCountLabel() const { return m_trackCount; }
    StyledButton* uploadButton() const { return m_uploadButton; }
    SymbolLabel* errorLabel() const { return m_error; }

signals:
    void selectionChanged(MetadataSource selection);
    void csvURLChanged(const std::optional<QString>& csvURL);
    void csvChanged();
    void csvErrorChanged(const std::optional<QString>& csvError);
    // The user chose this CSV file, the one shown or another.
    void csvChosen(const QString& path);

private:
    void refresh();

    QList<MetadataSource> m_sources;
    MetadataSource m_selection;
    std::optional<QString> m_csvURL;
    std::optional<ExportifyCSV> m_csv;
    std::optional<QString> m_csvError;
    bool m_csvLoading = false;
    PathChooser m_chooser;

    QComboBox* m_menu;
    QWidget* m_csvRow;
    ElidedLabel* m_csvName;
    CapsuleLabel* m_trackCount;
    StyledButton* m_uploadButton;
    SymbolLabel* m_error;
};
