#pragma once

#include "model/options.h"
#include "model/trackinfo.h"

#include <QString>
#include <QStringList>

// Song and artist worked out of a file's base name (its last path component without extension).

// The base name split at its first " - " in the order the source names (filenameSongArtist or
// filenameArtistSong); the whole name as title and no artist when it does not split in two.
TrackInfo splitFileName(const QString& baseName, MetadataSource source);

// Title and artist read from a messy downloaded name as "Artist - Song" once bracketed tags,
// video and quality words, track numbers and catalogue codes are removed.
TrackInfo parseFileName(const QString& baseName);

namespace FileNameCleanup {

// The lower-case phrases that mark video, quality and download noise, longest first.
const QStringList& noisePhrases();

// The text without its square-bracket and curly-brace groups, each replaced by a space.
QString removingBracketGroups(const QString& text);

// The text without parenthesised groups whose inside contains a noise phrase, each replaced by a space.
QString removingNoiseGroups(const QString& text);

// The text with every whole-word noise phrase, in any letter case, replaced by a space.
QString removingNoiseWords(const QString& text);

// The text without a leading track number such as "01. " or "3 - ".
QString removingTrackNumber(const QString& text);

// The text with " | ", " – " and " — " written as " - ".
QString normalizingSeparators(const QString& text);

// The text with whitespace runs collapsed and separator characters trimmed from both ends.
QString cleanedPart(const QString& text);

// Whether a cleaned part is a code, a number or other noise rather than a name.
bool isNoisePart(const QString& part);

} // namespace FileNameCleanup
