#pragma once

#include "model/trackinfo.h"
#include "tags/tagadapter.h"

#include <QString>

// The track record that a file's tag items give: title, artist and album from the common items
// (the last of each deciding), the year from the creation date or else the first format item that
// gives one, the tempo from the first format item that gives one.
TrackInfo trackInfoFromTags(const TagAdapter::Tags& tags);

// The title, artist, album, year and tempo of an audio file's tags; all absent when it cannot be read.
TrackInfo loadTrackInfo(const QString& path);
