#include "model/options.h"

#include <array>
#include <utility>

namespace {

template <typename Option, std::size_t N>
std::optional<Option> findByLabel(const std::array<Option, N>& cases, const QString& text)
{
    for (Option option : cases) {
        if (label(option) == text)
            return option;
    }
    return std::nullopt;
}

constexpr std::array sources { MetadataSource::exportifyCSV, MetadataSource::fileMetadata,
    MetadataSource::filenameSongArtist, MetadataSource::filenameArtistSong, MetadataSource::filenameSmart };
constexpr std::array formats { NameFormat::songArtist, NameFormat::artistSong };
constexpr std::array structures { FolderStructure::artist, FolderStructure::artistAlbum, FolderStructure::bpm,
    FolderStructure::year };
constexpr std::array matches { DuplicateMatch::bytes, DuplicateMatch::audio, DuplicateMatch::recording };

} // namespace

QString label(MetadataSource source)
{
    switch (source) {
    case MetadataSource::exportifyCSV:
        return QStringLiteral("Exportify CSV (upload file)");
    case MetadataSource::fileMetadata:
        return QStringLiteral("File metadata (tags)");
    case MetadataSource::filenameSongArtist:
        return QStringLiteral("Current file name (Songname - Artist)");
    case MetadataSource::filenameArtistSong:
        return QStringLiteral("Current file name (Artist - Songname)");
    case MetadataSource::filenameSmart:
        return QStringLiteral("Work out from file name");
    }
    return {};
}

QString label(NameFormat format)
{
    switch (format) {
    case NameFormat::songArtist:
        return QStringLiteral("Songname - Artist");
    case NameFormat::artistSong:
        return QStringLiteral("Artist - Songname");
    }
    return {};
}

QString label(FolderStructure structure)
{
    switch (structure) {
    case FolderStructure::artist:
        return QStringLiteral("Artist");
    case FolderStructure::artistAlbum:
        return QStringLiteral("Artist \u2192 Album");
    case FolderStructure::bpm:
        return QStringLiteral("BPM");
    case FolderStructure::year:
        return QStringLiteral("Year");
    }
    return {};
}

QString label(DuplicateMatch match)
{
    switch (match) {
    case DuplicateMatch::bytes:
        return QStringLiteral("Identical files");
    case DuplicateMatch::audio:
        return QStringLiteral("Same audio, other tags");
    case DuplicateMatch::recording:
        return QStringLiteral("Same recording, any format");
    }
    return {};
}

template <> std::optional<MetadataSource> optionFromLabel<MetadataSource>(const QString& text)
{
    return findByLabel(sources, text);
}
template <> std::optional<NameFormat> optionFromLabel<NameFormat>(const QString& text)
{
    return findByLabel(formats, text);
}
template <> std::optional<FolderStructure> optionFromLabel<FolderStructure>(const QString& text)
{
    return findByLabel(structures, text);
}
template <> std::optional<DuplicateMatch> optionFromLabel<DuplicateMatch>(const QString& text)
{
    return findByLabel(matches, text);
}

template <> QList<MetadataSource> allCases<MetadataSource>()
{
    return { sources.begin(), sources.end() };
}
template <> QList<NameFormat> allCases<NameFormat>()
{
    return { formats.begin(), formats.end() };
}
template <> QList<FolderStructure> allCases<FolderStructure>()
{
    return { structures.begin(), structures.end() };
}
template <> QList<DuplicateMatch> allCases<DuplicateMatch>()
{
    return { matches.begin(), matches.end() };
}
