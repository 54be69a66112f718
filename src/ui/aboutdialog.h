#pragma once

#include "model/libraryversions.h"

#include <QDialog>

class QLabel;
class StyledButton;

// What the program is: its name and version, its licence, and the libraries it is built on with
// their versions.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);

    QLabel* versionLabel() const { return m_version; }
    QLabel* licenceLabel() const { return m_licence; }
    QLabel* librariesLabel() const { return m_libraries; }
    StyledButton* closeButton() const { return m_close; }

    // Every library the program uses, Qt first.
    static QList<LibraryVersion> libraries();

private:
    QLabel* m_version;
    QLabel* m_licence;
    QLabel* m_libraries;
    StyledButton* m_close;
};
