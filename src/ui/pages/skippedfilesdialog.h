#pragma once

#include "model/skippedfile.h"

#include <QDialog>

class QTreeWidget;

// The files a scan skipped, each with why: its path below the scanned folder and the reason, in
// the order the scan met them.
class SkippedFilesDialog : public QDialog {
    Q_OBJECT
public:
    SkippedFilesDialog(const QString& root, const QList<SkippedFile>& files, QWidget* parent = nullptr);

    QTreeWidget* list() const { return m_list; }

private:
    QTreeWidget* m_list;
};

// Opens the list of the skipped files below root over parent's window; it closes on its own.
void showSkippedFiles(QWidget* parent, const QString& root, const QList<SkippedFile>& files);
