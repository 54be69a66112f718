#pragma once

#include "model/fileidentity.h"
#include "model/stoptoken.h"

#include <QList>
#include <QSet>
#include <QStringList>

// The twelve lower-case extensions that count as audio files.
const QSet<QString>& audioExtensions();

// A folder or file that a scan could not read, with the system's reason.
struct UnreadablePath {
    QString path;
    QString reason;

    friend bool operator==(const UnreadablePath&, const UnreadablePath&) = default;
};

// Every audio file below the folder, any depth, as absolute paths in file-browser order. Hidden
// items and symbolic links are passed over; a folder that cannot be read gives an empty list.
// The folder listing tells files from folders and links, so a file is not queried: its identity
// is taken by whoever reads it next. Once stop is raised the walk ends at the next entry and the
// result is empty. The folders and items that could not be read, the folder itself included, are
// appended to unreadable in the order the walk met them.
QStringList audioFiles(const QString& folder, const StopToken& stop = {}, QList<UnreadablePath>* unreadable = nullptr);

// One audio file, with what was seen of it when it was taken up.
struct AudioFile {
    QString path;
    FileIdentity identity;
};
