#pragma once

#include "model/fileidentity.h"

#include <QList>
#include <QSet>
#include <QStringList>

// The twelve lower-case extensions that count as audio files.
const QSet<QString>& audioExtensions();

// Every audio file below the folder, any depth, as absolute paths in file-browser order.
// Hidden items and symbolic links are passed over; a folder that cannot be read gives an empty list.
QStringList audioFiles(const QString& folder);

// One audio file found by a scan, with what the scan saw of it.
struct AudioFile {
    QString path;
    FileIdentity identity;
};

// The files of audioFiles, in the same order, each with its identity from the listing itself.
QList<AudioFile> listAudioFiles(const QString& folder);

// The files at the paths, in order, each with its identity as the disk shows it now (an empty
// identity when it cannot be queried). For callers that hold paths from elsewhere than a scan.
QList<AudioFile> audioFilesAt(const QStringList& paths);

// The paths of the files, in order.
QStringList pathsOf(const QList<AudioFile>& files);
