#pragma once

#include "model/options.h"
#include "model/trackinfo.h"

#include <QStringList>
#include <optional>

// A text made safe as one path component; never empty.
QString sanitizedComponent(const QString& text);

// "{title} - {artist}.{extension}" (or artist first), each part sanitised.
QString composeFileName(const QString& title, const QString& artist, const QString& extension, NameFormat format);

// The folder path, relative to the root, where the track belongs; no value when it cannot be placed.
std::optional<QStringList> folderComponents(const TrackInfo& track, FolderStructure structure);

// The case- and diacritic-insensitive comparison key of a name: its words (runs of letters, marks
// and numbers, split at whitespace, "_" and ".") joined by single spaces.
QString normalizedForMatching(const QString& text);
