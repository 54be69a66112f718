#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QFileDialog;
class QWidget;

// Where the folder dialog opens: the folder already chosen while it exists, else the user's Music
// folder (XDG_MUSIC_DIR) while it exists, else the home folder.
QString folderDialogStart(const std::optional<QString>& chosen);

// The folder dialog, opening at start, not yet shown.
std::unique_ptr<QFileDialog> folderDialog(QWidget* parent, const QString& start);

// Asks for a music folder in a modal open dialog that opens at start; no value when the user
// cancels.
std::optional<QString> chooseFolder(QWidget* parent = nullptr, const QString& start = {});

// Asks for a playlist export (CSV or plain text) in a modal open dialog; no value when the user
// cancels.
std::optional<QString> chooseCSVFile(QWidget* parent = nullptr);

// Something that asks the user for a path: the dialogs above, or a stand-in.
using PathChooser = std::function<std::optional<QString>(QWidget* parent)>;
