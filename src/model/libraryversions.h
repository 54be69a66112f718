#pragma once

#include <QList>
#include <QString>

// A library the program uses, and its version as far as it can be told cheaply.
struct LibraryVersion {
    QString name;
    QString version;
};

// Each layer names the libraries it links itself.
namespace LibraryVersions {

// ICU, GLib with GIO, and SQLite, as loaded at run time.
QList<LibraryVersion> model();

} // namespace LibraryVersions
