#pragma once

#include "model/fileidentity.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace FileServices {

// A file that trashItem moved to the Trash, as recorded at the time.
struct TrashedFile {
    QString original; // where it was
    FileIdentity identity; // the file before it was trashed
    // The clock just before and just after the move, in milliseconds since the epoch; 0 when
    // unknown, then only the path and the identity decide.
    qint64 afterMs = 0;
    qint64 beforeMs = 0;
};

// What became of one file to take back from the Trash.
struct RestoreOutcome {
    enum class Kind { restored, notInTrash, changed, placeTaken, failed };
    Kind kind = Kind::failed;
    QString error; // the system's text when failed
};

// The home folder: $HOME, as GIO takes it.
QString homeFolder();

// The user's own Trash folder: $XDG_DATA_HOME/Trash, or ~/.local/share/Trash.
QString homeTrashFolder();

// A Trash folder and the folder that the relative paths it records start from.
struct TrashFolder {
    QString path;
    QString base; // the top of the volume it belongs to; empty for the home Trash, which records absolute paths
};

// The Trash folder that trashItem puts the item at path in: the home Trash when the item's folder
// is on the home folder's file system (or either cannot be queried), else the Trash at the top
// of the item's own file system. Also right after the item went.
TrashFolder trashFolderFor(const QString& path);

// Moves each file back from the freedesktop.org Trash to its original place, never replacing
// anything there. An entry counts when its original path and deletion time match; it is taken
// only while its size and identity are still those of the trashed file. Its parent folders are
// created when they are gone. One outcome per file, in order.
QList<RestoreOutcome> restoreFromTrash(const QList<TrashedFile>& files);

} // namespace FileServices
