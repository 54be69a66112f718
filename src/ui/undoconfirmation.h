#pragma once

#include "workflows/historymodel.h"

#include <QString>
#include <functional>

class QMessageBox;
class QWidget;

// The question asked before a recorded batch is taken back, naming the batch: its tool, its time
// and its folder.
namespace UndoConfirmation {

// "Undo “{tool}” of {time}?"
QString question(const HistoryModel::Batch& batch);
// The name of the button that asks it: "Undo “{tool}” of {time}"
QString action(const HistoryModel::Batch& batch);
// What the undo will do, in the batch's folder.
QString details(const HistoryModel::Batch& batch);
// The tool's title, or the journal's name for a tool this version does not know.
QString toolTitle(const QString& tool);
// The batch's time as the user's locale writes it.
QString timeText(const HistoryModel::Batch& batch);

// Asks over the window, without blocking, and calls undo once the user agrees. The question
// closes itself; it is returned so that the caller (or a test) can reach it while it is open.
QMessageBox* ask(QWidget* window, const HistoryModel::Batch& batch, std::function<void()> undo);

} // namespace UndoConfirmation
