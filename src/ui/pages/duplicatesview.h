#pragma once

#include "ui/components/featurepage.h"
#include "ui/components/openpanels.h"

class CountPill;
class DuplicatesViewModel;
class FailureList;
class FolderPickerRow;
class OptionMenu;
class PlainButton;
class QListWidget;
class GroupListModel;
class GroupRowDelegate;
class QLabel;
class ResultBanner;
class ScanProgressView;
class SelectAllBar;
class StepCard;
class StyledButton;
class ToggleListView;

// The Remove Duplicates page: folder, search, then the review of the groups of identical files
// and the move of the extra copies to the Trash. Everything it shows comes from its own
// DuplicatesViewModel, made with the page.
class DuplicatesView : public FeaturePage {
    Q_OBJECT
public:
    explicit DuplicatesView(QWidget* parent = nullptr);

    // The page's workflow model.
    DuplicatesViewModel* model() const { return m_model; }

    // Replaces the folder dialog, for tests and scripted runs.
    void setFolderChooser(PathChooser chooser);
    // Replaces the dialog that picks a folder to prefer copies in.
    void setPreferredFolderChooser(PathChooser chooser);

    FolderPickerRow* folderRow() const { return m_folderRow; }
    OptionMenu* matchMenu() const { return m_matchMenu; }
    QListWidget* preferredList() const { return m_preferredList; }
    PlainButton* addPreferredButton() const { return m_addPreferred; }
    PlainButton* removePreferredButton() const { return m_removePreferred; }
    StyledButton* findButton() const { return m_findButton; }
    QLabel* stoppedLabel() const { return m_stopped; }
    ScanProgressView* progressView() const { return m_progress; }
    StepCard* reviewStep() const { return m_reviewStep; }
    ResultBanner* cleanBanner() const { return m_cleanBanner; }
    QWidget* review() const { return m_review; }
    CountPill* countPill() const { return m_countPill; }
    QLabel* summaryLabel() const { return m_summary; }
    SelectAllBar* selectAllBar() const { return m_selectAll; }
    ToggleListView* groupList() const { return m_list; }
    GroupListModel* groupLines() const { return m_lines; }
    GroupRowDelegate* lineDelegate() const { return m_delegate; }
    StyledButton* confirmButton() const { return m_confirm; }
    StyledButton* cancelButton() const { return m_cancel; }
    ResultBanner* banner() const { return m_banner; }
    FailureList* failureList() const { return m_failures; }
    QLabel* unreadableLabel() const { return m_unreadable; }
    QLabel* notComparedLabel() const { return m_notCompared; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void redraw();
    void redrawGroups();
    void redrawSelection();
    void redrawOptions();
    // Offers the line's copy to be kept instead of its group's kept copy.
    void showLineMenu(int line, const QPoint& globalPos);

    DuplicatesViewModel* m_model;
    FolderPickerRow* m_folderRow;
    StepCard* m_searchStep;
    OptionMenu* m_matchMenu;
    QListWidget* m_preferredList;
    PlainButton* m_addPreferred;
    PlainButton* m_removePreferred;
    PathChooser m_preferredChooser;
    StyledButton* m_findButton;
    ScanProgressView* m_progress;
    QLabel* m_stopped;
    StepCard* m_reviewStep;
    ResultBanner* m_cleanBanner;
    QWidget* m_review;
    CountPill* m_countPill;
    QLabel* m_summary;
    SelectAllBar* m_selectAll;
    ToggleListView* m_list;
    GroupListModel* m_lines;
    GroupRowDelegate* m_delegate;
    StyledButton* m_confirm;
    StyledButton* m_cancel;
    QLabel* m_unreadable;
    QLabel* m_notCompared = nullptr;
    ResultBanner* m_banner;
    FailureList* m_failures;
};
