#pragma once

#include "model/options.h"
#include "model/trackinfo.h"

#include <QString>

class ExportifyCSV;

// The track data for a file from the chosen source; every field absent when the source gives
// nothing (no CSV, no matching row, unreadable tags). Reads the file only for fileMetadata.
TrackInfo trackInfoFor(const QString& path, MetadataSource source, const ExportifyCSV* csv);

// A part of the track data that a plan cannot do without.
enum class TrackField { title, artist, bpm, year };

// Why a file gets no plan when field is missing from the track data the source gave for it, in a
// few words ("no artist in its tags", "no row of the playlist matched its name").
QString missingFieldReason(const TrackInfo& track, MetadataSource source, TrackField field);
