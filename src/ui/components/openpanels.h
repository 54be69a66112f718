#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// Asks for a music folder in a modal open dialog; no value when the user cancels.
std::optional<QString> chooseFolder(QWidget* parent = nullptr);

// Asks for a playlist export (CSV or plain text) in a modal open dialog; no value when the user
// cancels.
std::optional<QString> chooseCSVFile(QWidget* parent = nullptr);

// Something that asks the user for a path: the dialogs above, or a stand-in.
using PathChooser = std::function<std::optional<QString>(QWidget* parent)>;
