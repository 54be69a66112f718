/*
 * Builds the translated texts that name a recorded batch and say what undoing it does, and shows
 * them in a window-modal message box. The question and the action label share the tool's title and
 * the local time, while the details choose a sentence by the tool and by the changes left. ask()
 * puts the question and the details in the box and returns at once; the caller's callback runs
 * later, from the box's finished signal.
 */
#include "ui/undoconfirmation.h"

#include "model/paths.h"
#include "ui/feature.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace UndoConfirmation {

QString toolTitle(const QString& tool)
{
    const std::optional<Feature> feature = featureFromJournalTool(tool);
    return feature ? title(*feature) : tool;
}

QString timeText(const HistoryModel::Batch& batch)
{
    return QLocale().toString(batch.time.toLocalTime(), QLocale::ShortFormat);
}

// The two-argument arg() fills both places in one pass, so a tool name that itself contains %2 is
// not filled in again.
QString question(const HistoryModel::Batch& batch)
{
    //: %1 is a tool's title, %2 the date and time of the batch
    return QCoreApplication::translate("UndoConfirmation", "Undo “%1” of %2?")
        .arg(toolTitle(batch.tool), timeText(batch));
}

QString action(const HistoryModel::Batch& batch)
{
    //: %1 is a tool's title, %2 the date and time of the batch
    return QCoreApplication::translate("UndoConfirmation", "Undo “%1” of %2")
        .arg(toolTitle(batch.tool), timeText(batch));
}

QString details(const HistoryModel::Batch& batch)
{
    // The folder goes in after translate() has replaced %Ln, so a folder name with such a marker
    // in it stays as it is.
    const QString folder = Paths::displayText(batch.folder);
    // A batch cut short may have changed more than it recorded; the undo looks at each change.
    if (batch.leftCount == 0)
        //: %1 is a folder
        return QCoreApplication::translate(
            "UndoConfirmation", "In %1, whatever the interrupted batch changed is taken back.")
            .arg(folder);
    const int count = batch.leftCount;
    // A tool name that gives no feature skips the switch and gets the general sentence at the end.
    if (const std::optional<Feature> feature = featureFromJournalTool(batch.tool)) {
        switch (*feature) {
        case Feature::rename:
            //: %1 is a folder
            return QCoreApplication::translate("UndoConfirmation",
                "In %1, %Ln change(s) will be taken back: the files get their old names again.", nullptr, count)
                .arg(folder);
        case Feature::duplicates:
            //: %1 is a folder
            return QCoreApplication::translate("UndoConfirmation",
                "In %1, %Ln change(s) will be taken back: the copies come back from the Trash.", nullptr, count)
                .arg(folder);
        case Feature::restructure:
            //: %1 is a folder
            return QCoreApplication::translate("UndoConfirmation",
                "In %1, %Ln change(s) will be taken back: the files go back to their old folders.", nullptr, count)
                .arg(folder);
        }
    }
    //: %1 is a folder
    return QCoreApplication::translate("UndoConfirmation",
        "In %1, %Ln change(s) will be taken back: the files go back to where they were.", nullptr, count)
        .arg(folder);
}

QMessageBox* ask(QWidget* window, const HistoryModel::Batch& batch, std::function<void()> undo)
{
    auto* box = new QMessageBox(QMessageBox::Question, QCoreApplication::translate("UndoConfirmation", "Undo Batch"),
        question(batch), QMessageBox::NoButton, window);
    box->setInformativeText(details(batch));
    QPushButton* undoButton
        = box->addButton(QCoreApplication::translate("UndoConfirmation", "Undo"), QMessageBox::AcceptRole);
    box->addButton(QMessageBox::Cancel);
    box->setDefaultButton(undoButton);
    // Picks the Cancel button already in the box, so it has to be added before this call.
    box->setEscapeButton(QMessageBox::Cancel);
    box->setWindowModality(Qt::WindowModal);
    // The box deletes itself once closed, so the returned pointer must not be used after that.
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, box, [box, undoButton, undo = std::move(undo)] {
        // finished also comes after Cancel or Escape, and a custom button has no StandardButton
        // result code, so the clicked button itself decides.
        if (box->clickedButton() == undoButton)
            undo();
    });
    box->open();
    return box;
}

} // namespace UndoConfirmation
