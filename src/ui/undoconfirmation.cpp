#include "ui/undoconfirmation.h"

#include "model/paths.h"
#include "ui/feature.h"
#include "workflows/wording.h"

#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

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

QString question(const HistoryModel::Batch& batch)
{
    return u"Undo “%1” of %2?"_s.arg(toolTitle(batch.tool), timeText(batch));
}

QString details(const HistoryModel::Batch& batch)
{
    const QString folder = Paths::displayText(batch.folder);
    // A batch cut short may have changed more than it recorded; the undo looks at each change.
    if (batch.leftCount == 0)
        return u"In %1, whatever the interrupted batch changed is taken back."_s.arg(folder);
    QString what = u"the files go back to where they were"_s;
    if (const std::optional<Feature> feature = featureFromJournalTool(batch.tool)) {
        switch (*feature) {
        case Feature::rename:
            what = u"the files get their old names again"_s;
            break;
        case Feature::duplicates:
            what = u"the copies come back from the Trash"_s;
            break;
        case Feature::restructure:
            what = u"the files go back to their old folders"_s;
            break;
        }
    }
    return u"In %1, %2 change%3 will be taken back: %4."_s.arg(
        folder, QString::number(batch.leftCount), pluralS(batch.leftCount), what);
}

QMessageBox* ask(QWidget* window, const HistoryModel::Batch& batch, std::function<void()> undo)
{
    auto* box = new QMessageBox(QMessageBox::Question, u"Undo Batch"_s, question(batch), QMessageBox::NoButton, window);
    box->setInformativeText(details(batch));
    QPushButton* undoButton = box->addButton(u"Undo"_s, QMessageBox::AcceptRole);
    box->addButton(QMessageBox::Cancel);
    box->setDefaultButton(undoButton);
    box->setEscapeButton(QMessageBox::Cancel);
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, box, [box, undoButton, undo = std::move(undo)] {
        if (box->clickedButton() == undoButton)
            undo();
    });
    box->open();
    return box;
}

} // namespace UndoConfirmation
