#pragma once

#include "engines/duplicatefinder.h"

#include <QString>

// What the duplicates list and the command line say about each copy of a group.
namespace CopyNotes {

// The coding of a file in a few words: "FLAC · 16-bit · 44.1 kHz · 3:25" for a lossless file,
// "MP3 · 320 kbit/s · 44.1 kHz · 3:25" for a lossy one. Parts that are not known are left out.
QString audioSummary(const AudioProperties& properties);

// What differs in the copy from the kept copy, in a few words: "identical" where the bytes are
// the same, otherwise "other tags", "other format", "other bitrate" and so on.
QString difference(const DuplicateFinder::Group& group, qsizetype copy);

// How alike the copy sounds to the kept copy, as "97 % similar", rounded down so that a copy
// shown at the bar of pre-selection is over it; empty where the copies share their bytes.
QString similarity(const DuplicateFinder::Group& group, qsizetype copy);

// What the list shows of a copy: its coding, its similarity and what differs from the kept copy,
// joined by middle dots.
QString copyDetail(const DuplicateFinder::Group& group, qsizetype copy);

} // namespace CopyNotes
