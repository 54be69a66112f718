#pragma once

#include "ui/components/featurepage.h"
#include "ui/components/openpanels.h"

class FolderPickerRow;
class MetadataSourcePicker;
class OptionMenu;
class PlanReviewPanel;
class QLabel;
class RenameViewModel;
class StepCard;

// The Change File Name page: folder, source of song and artist, name format, then scan, review
// and confirm. Everything it shows comes from its own RenameViewModel, made with the page.
class RenameView : public FeaturePage {
    Q_OBJECT
public:
    explicit RenameView(QWidget* parent = nullptr);

    // The page's workflow model.
    RenameViewModel* model() const { return m_model; }

    // Replace the folder and CSV dialogs, for tests and scripted runs.
    void setFolderChooser(PathChooser chooser);
    void setCSVChooser(PathChooser chooser);

    FolderPickerRow* folderRow() const { return m_folderRow; }
    MetadataSourcePicker* sourcePicker() const { return m_sourcePicker; }
    QLabel* smartExplanation() const { return m_smartExplanation; }
    OptionMenu* formatMenu() const { return m_formatMenu; }
    PlanReviewPanel* review() const { return m_review; }

    // The explanation shown for the cleaning source.
    static QString smartExplanationText();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void redrawOptions();

    RenameViewModel* m_model;
    FolderPickerRow* m_folderRow;
    MetadataSourcePicker* m_sourcePicker;
    QLabel* m_smartExplanation;
    OptionMenu* m_formatMenu;
    PlanReviewPanel* m_review;
};
