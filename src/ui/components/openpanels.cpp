#include "ui/components/openpanels.h"

#include <QFileDialog>

namespace {

std::optional<QString> runDialog(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontResolveSymlinks, true);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.constFirst();
}

} // namespace

std::optional<QString> chooseFolder(QWidget* parent)
{
    QFileDialog dialog(parent, QStringLiteral("Select the folder containing your music (subfolders are included)."));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Choose Folder"));
    return runDialog(dialog);
}

std::optional<QString> chooseCSVFile(QWidget* parent)
{
    QFileDialog dialog(parent, QStringLiteral("Select your Exportify playlist export (.csv)."));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setMimeTypeFilters({ QStringLiteral("text/csv"), QStringLiteral("text/plain") });
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Choose CSV"));
    return runDialog(dialog);
}
