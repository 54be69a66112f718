#pragma once

#include "ui/components/openpanels.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class ElidedLabel;
class FocusRingButton;
class StyledButton;
class SymbolView;

// The chosen folder's full path (or "No folder selected") and a button that asks for a folder.
// A choice is reported through picked(); the row shows whatever folder it is given.
class FolderPickerRow : public QWidget {
    Q_OBJECT

public:
    explicit FolderPickerRow(QWidget* parent = nullptr);

    std::optional<QString> folder() const { return m_folder; }
    // Shows the folder; no value shows "No folder selected".
    void setFolder(const std::optional<QString>& folder);

    // Replaces the folder dialog, for tests.
    void setChooser(PathChooser chooser);
    // Reports the folder as chosen, as the dialog does (for a folder dropped on the page).
    void pick(const QString& folder);
    // Where the folder dialog opens now.
    QString dialogStart() const;
    // The control that takes the focus after a folder is chosen in the dialog reached with the
    // keyboard, when it can.
    void setNextFocus(FocusRingButton* next);

    ElidedLabel* pathLabel() const { return m_path; }
    StyledButton* button() const { return m_button; }

signals:
    // The user chose this folder.
    void picked(const QString& folder);

private:
    void choose();
    void refresh();

    std::optional<QString> m_folder;
    PathChooser m_chooser;
    QPointer<FocusRingButton> m_next;
    SymbolView* m_symbol;
    ElidedLabel* m_path;
    StyledButton* m_button;
};
