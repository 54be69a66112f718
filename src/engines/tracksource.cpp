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

namespace {

QString tagNoun(TrackField field)
{
    switch (field) {
    case TrackField::title:
        return QStringLiteral("title");
    case TrackField::artist:
        return QStringLiteral("artist");
    case TrackField::bpm:
        return QStringLiteral("BPM");
    case TrackField::year:
        return QStringLiteral("year");
    }
    return {};
}

// The playlist's column for the field, as people know it.
QString csvNoun(TrackField field)
{
    switch (field) {
    case TrackField::title:
        return QStringLiteral("track name");
    case TrackField::artist:
        return QStringLiteral("artist");
    case TrackField::bpm:
        return QStringLiteral("tempo");
    case TrackField::year:
        return QStringLiteral("release date");
    }
    return {};
}

} // namespace

QString missingFieldReason(const TrackInfo& track, MetadataSource source, TrackField field)
{
    // A source that gave nothing at all says so rather than naming one field.
    const bool nothing = track == TrackInfo {};
    switch (source) {
    case MetadataSource::exportifyCSV:
        return nothing ? QStringLiteral("no row of the playlist matched its name")
                       : QStringLiteral("its playlist row has no ") + csvNoun(field);
    case MetadataSource::fileMetadata:
        return nothing ? QStringLiteral("its tags could not be read or are empty")
                       : QStringLiteral("no ") + tagNoun(field) + QStringLiteral(" in its tags");
    case MetadataSource::filenameSongArtist:
    case MetadataSource::filenameArtistSong:
    case MetadataSource::filenameSmart:
        break;
    }
    // A file name gives a song and an artist at most.
    if (field != TrackField::title && field != TrackField::artist)
        return QStringLiteral("its name gives no ") + tagNoun(field);
    switch (source) {
    case MetadataSource::filenameSongArtist:
        return QStringLiteral("its name does not read as “Songname - Artist”");
    case MetadataSource::filenameArtistSong:
        return QStringLiteral("its name does not read as “Artist - Songname”");
    default:
        return field == TrackField::title ? QStringLiteral("no song name was left after cleaning its name")
                                          : QStringLiteral("no artist was found in its name");
    }
}
