/*
 * Asks the user for a music folder or a playlist file through modal dialogs. Each chooser sets up
 * a QFileDialog and hands it to one shared helper, which runs it and turns the outcome into an
 * optional path. The starting folder is worked out by a separate function, used when the caller
 * names none.
 */
#include "ui/components/openpanels.h"

#include "model/fileservices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace {

std::optional<QString> runDialog(QFileDialog& dialog)
{
    // With this option a picked symbolic link comes back as the link's own path, not its target's.
    dialog.setOption(QFileDialog::DontResolveSymlinks, true);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.constFirst();
}

bool isFolder(const QString& path)
{
    // A path without item info counts as no folder, so a chosen folder that has gone falls through
    // to the next candidate.
    const auto info = FileServices::itemInfo(path);
    return info && info->isDirectory;
}

} // namespace

QString folderDialogStart(const std::optional<QString>& chosen)
{
    if (chosen && isFolder(*chosen))
        return *chosen;
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    if (!music.isEmpty() && isFolder(music))
        return music;
    return QDir::homePath();
}

std::unique_ptr<QFileDialog> folderDialog(QWidget* parent, const QString& start)
{
    auto dialog = std::make_unique<QFileDialog>(parent,
        QCoreApplication::translate("OpenPanels", "Select the folder containing your music (subfolders are included)."),
        start);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly, true);
    dialog->setLabelText(QFileDialog::Accept, QCoreApplication::translate("OpenPanels", "Choose Folder"));
    return dialog;
}

std::optional<QString> chooseFolder(QWidget* parent, const QString& start)
{
    // The temporary dialog lives until the whole expression ends, so it outlasts the modal run and
    // is deleted afterwards.
    return runDialog(*folderDialog(parent, start.isEmpty() ? folderDialogStart(std::nullopt) : start));
}

std::optional<QString> chooseCSVFile(QWidget* parent)
{
    QFileDialog dialog(
        parent, QCoreApplication::translate("OpenPanels", "Select your Exportify playlist export (.csv)."));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setMimeTypeFilters({ QStringLiteral("text/csv"), QStringLiteral("text/plain") });
    dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("OpenPanels", "Choose CSV"));
    return runDialog(dialog);
}
