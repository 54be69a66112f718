#pragma once

#include "model/options.h"
#include "model/trackinfo.h"
#include "model/volume.h"

#include <QStringList>
#include <optional>

// The most bytes a file or folder name may take on disk.
constexpr qsizetype maximumNameBytes = 255;

// The number of bytes the name takes on disk.
qsizetype nameBytes(QStringView name);

// stem + tail, the stem cut at a grapheme boundary where needed so that the whole name fits in
// maximumNameBytes. The tail (a collision number, the extension) is kept whole.
QString fittedName(const QString& stem, const QString& tail);

// A text made safe as one path component on the given kind of volume: never empty, no "/", no
// control characters, zero-width characters or bidirectional controls, no runs of spaces, at
// most maximumNameBytes.
QString sanitizedComponent(const QString& text, const FileServices::VolumeTraits& volume = {});

// stem + "." + extension (no dot when the extension is empty), cut to fit a name as fittedName
// does, without dots at the end of the stem.
QString fittedFileName(const QString& stem, const QString& extension);

// "{title} - {artist}.{extension}" (or artist first), each part sanitised. A name too long is cut
// in its title, at a grapheme boundary, so that the artist, a collision number and the extension
// fit.
QString composeFileName(const QString& title, const QString& artist, const QString& extension, NameFormat format,
    const FileServices::VolumeTraits& volume = {});

// The folder path, relative to the root, where the track belongs; no value when it cannot be placed.
std::optional<QStringList> folderComponents(
    const TrackInfo& track, FolderStructure structure, const FileServices::VolumeTraits& volume = {});

// The case- and diacritic-insensitive comparison key of a name: its words (runs of letters, marks
// and numbers, split at whitespace, "_" and ".") joined by single spaces.
QString normalizedForMatching(const QString& text);
