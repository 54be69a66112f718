#include "ui/pages/skippedfilesdialog.h"

#include "model/paths.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

SkippedFilesDialog::SkippedFilesDialog(const QString& root, const QList<SkippedFile>& files, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Skipped files"));
    auto* heading = new QLabel(tr("%Ln file(s) skipped, and why:", nullptr, int(files.size())), this);

    m_list = new QTreeWidget(this);
    m_list->setColumnCount(2);
    //: Column headers: the skipped file, and why it was skipped
    m_list->setHeaderLabels({ tr("File"), tr("Reason") });
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAccessibleName(tr("Skipped files"));
    heading->setBuddy(m_list);
    QList<QTreeWidgetItem*> rows;
    rows.reserve(files.size());
    for (const SkippedFile& file : files) {
        auto* row = new QTreeWidgetItem({ Paths::displayText(Paths::relative(root, file.path)), file.reason });
        row->setToolTip(0, Paths::displayText(file.path));
        rows.append(row);
    }
    m_list->addTopLevelItems(rows);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_list->resizeColumnToContents(0);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    resize(720, 420);
}

void showSkippedFiles(QWidget* parent, const QString& root, const QList<SkippedFile>& files)
{
    auto* dialog = new SkippedFilesDialog(root, files, parent ? parent->window() : nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
