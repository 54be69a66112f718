#include "engines/tracksource.h"

#include "csv/exportifycsv.h"
#include "model/paths.h"
#include "tags/filenameparser.h"
#include "tags/trackloader.h"

TrackInfo trackInfoFor(const QString& path, MetadataSource source, const ExportifyCSV* csv)
{
    const QString base = Paths::lastComponent(Paths::deletingExtension(path));
    switch (source) {
    case MetadataSource::exportifyCSV:
        if (!csv)
            return {};
        return ExportifyCSV::match(*csv, base).value_or(TrackInfo {});
    case MetadataSource::fileMetadata:
        return loadTrackInfo(path);
    case MetadataSource::filenameSongArtist:
    case MetadataSource::filenameArtistSong:
        return splitFileName(base, source);
    case MetadataSource::filenameSmart:
        return parseFileName(base);
    }
    return {};
}
