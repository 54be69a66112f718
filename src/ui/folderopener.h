#pragma once

#include <QString>
#include <functional>

// Opens a folder in the desktop's file manager.
namespace FolderOpener {

// Something that opens a folder: the desktop's file manager, or a stand-in.
using Opener = std::function<void(const QString& folder)>;

// Opens the folder with the current opener.
void open(const QString& folder);

// Replaces the opener, for tests; an empty one restores the desktop's.
void setOpener(Opener opener);

// Asks the file manager over D-Bus (org.freedesktop.FileManager1.ShowFolders); where no file
// manager answers, opens the folder's URL with the desktop's default handler.
void openWithDesktop(const QString& folder);

} // namespace FolderOpener
