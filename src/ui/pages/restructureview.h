#pragma once

#include "model/options.h"
#include "ui/components/featurepage.h"
#include "ui/components/openpanels.h"

class FolderPickerRow;
class MetadataSourcePicker;
class OptionMenu;
class PlanReviewPanel;
class QLabel;
class RestructureViewModel;

// The Restructure Folders page: folder, source of the song data, folder structure, then preview
// and confirm. Everything it shows comes from its own RestructureViewModel, made with the page.
class RestructureView : public FeaturePage {
    Q_OBJECT
public:
    explicit RestructureView(QWidget* parent = nullptr);

    // The page's workflow model.
    RestructureViewModel* model() const { return m_model; }

    // Replace the folder and CSV dialogs, for tests and scripted runs.
    void setFolderChooser(PathChooser chooser);
    void setCSVChooser(PathChooser chooser);

    FolderPickerRow* folderRow() const { return m_folderRow; }
    MetadataSourcePicker* sourcePicker() const { return m_sourcePicker; }
    OptionMenu* structureMenu() const { return m_structureMenu; }
    QLabel* exampleLabel() const { return m_example; }
    PlanReviewPanel* review() const { return m_review; }

    // The example path shown for a folder structure.
    static QString exampleText(FolderStructure structure);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void redrawOptions();

    RestructureViewModel* m_model;
    FolderPickerRow* m_folderRow;
    MetadataSourcePicker* m_sourcePicker;
    OptionMenu* m_structureMenu;
    QLabel* m_example;
    PlanReviewPanel* m_review;
};
