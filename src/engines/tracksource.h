#pragma once

#include "model/options.h"
#include "model/trackinfo.h"

#include <QString>

class ExportifyCSV;

// The track data for a file from the chosen source; every field absent when the source gives
// nothing (no CSV, no matching row, unreadable tags). Reads the file only for fileMetadata.
TrackInfo trackInfoFor(const QString& path, MetadataSource source, const ExportifyCSV* csv);
