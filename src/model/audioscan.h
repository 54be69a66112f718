#pragma once

#include <QSet>
#include <QStringList>

// The twelve lower-case extensions that count as audio files.
const QSet<QString>& audioExtensions();

// Every audio file below the folder, any depth, as absolute paths in file-browser order.
// Hidden items and symbolic links are passed over; a folder that cannot be read gives an empty list.
QStringList audioFiles(const QString& folder);
