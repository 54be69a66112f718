/*
 * Turns a file's path into track data through the one chosen source, and words the reason when a
 * needed field is absent. trackInfoFor hands the work to the playlist matcher, the tag loader or a
 * name parser, and a playlist without a match yields a default TrackInfo. missingFieldReason,
 * given the same source, compares the data with a default TrackInfo to tell a source that gave
 * nothing from a single missing field. Neither function keeps state between calls.
 */
#include "engines/tracksource.h"

#include "csv/exportifycsv.h"
#include "model/paths.h"
#include "tags/filenameparser.h"
#include "tags/trackloader.h"

#include <QCoreApplication>

TrackInfo trackInfoFor(const QString& path, MetadataSource source, const ExportifyCSV* csv)
{
    // The folder and the extension are dropped, so "/music/Song - Artist.mp3" is matched and
    // parsed as "Song - Artist"; the tag loader needs the full path instead.
    const QString base = Paths::lastComponent(Paths::deletingExtension(path));
    switch (source) {
    case MetadataSource::exportifyCSV:
        // A null csv counts as a playlist without a match.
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

// Why a source gives no value for a field: a playlist row (the field named as the playlist's
// column), a file's tags, and a file name, which gives a song and an artist at most.
struct MissingTexts {
    const char* playlistRow;
    const char* tags;
    const char* name;
};

// The texts are only marked for translation here; missingFieldReason translates them under the
// same context, which must stay equal for the lookup to succeed. Title and artist have an empty
// name text because missingFieldReason words those two itself.
MissingTexts missingTexts(TrackField field)
{
    switch (field) {
    case TrackField::title:
        return { QT_TRANSLATE_NOOP("TrackSource", "its playlist row has no track name"),
            QT_TRANSLATE_NOOP("TrackSource", "no title in its tags"), "" };
    case TrackField::artist:
        return { QT_TRANSLATE_NOOP("TrackSource", "its playlist row has no artist"),
            QT_TRANSLATE_NOOP("TrackSource", "no artist in its tags"), "" };
    case TrackField::bpm:
        return { QT_TRANSLATE_NOOP("TrackSource", "its playlist row has no tempo"),
            QT_TRANSLATE_NOOP("TrackSource", "no BPM in its tags"),
            QT_TRANSLATE_NOOP("TrackSource", "its name gives no BPM") };
    case TrackField::year:
        return { QT_TRANSLATE_NOOP("TrackSource", "its playlist row has no release date"),
            QT_TRANSLATE_NOOP("TrackSource", "no year in its tags"),
            QT_TRANSLATE_NOOP("TrackSource", "its name gives no year") };
    }
    return { "", "", "" };
}

} // namespace

QString missingFieldReason(const TrackInfo& track, MetadataSource source, TrackField field)
{
    // A source that gave nothing at all says so rather than naming one field.
    const bool nothing = track == TrackInfo {};
    switch (source) {
    case MetadataSource::exportifyCSV:
        return nothing ? QCoreApplication::translate("TrackSource", "no row of the playlist matched its name")
                       : QCoreApplication::translate("TrackSource", missingTexts(field).playlistRow);
    case MetadataSource::fileMetadata:
        return nothing ? QCoreApplication::translate("TrackSource", "its tags could not be read or are empty")
                       : QCoreApplication::translate("TrackSource", missingTexts(field).tags);
    case MetadataSource::filenameSongArtist:
    case MetadataSource::filenameArtistSong:
    case MetadataSource::filenameSmart:
        break;
    }
    // A file name gives a song and an artist at most.
    if (field != TrackField::title && field != TrackField::artist)
        return QCoreApplication::translate("TrackSource", missingTexts(field).name);
    // Only a missing title or artist gets here. The two fixed layouts give one text for both
    // fields, while smart parsing, the default case, names the field it could not find.
    switch (source) {
    case MetadataSource::filenameSongArtist:
        return QCoreApplication::translate("TrackSource", "its name does not read as “Songname - Artist”");
    case MetadataSource::filenameArtistSong:
        return QCoreApplication::translate("TrackSource", "its name does not read as “Artist - Songname”");
    default:
        return field == TrackField::title
            ? QCoreApplication::translate("TrackSource", "no song name was left after cleaning its name")
            : QCoreApplication::translate("TrackSource", "no artist was found in its name");
    }
}
