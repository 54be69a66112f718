/*
 * Turns the option enums into text and back. The englishLabel overloads hold one English literal
 * per case; label sends it through Qt's translation, while storedLabel returns it unchanged.
 * Reading back needs no table of its own: findByLabel walks the array of an enum and compares
 * stored labels, and allCases copies the same array. A new case therefore needs both a switch
 * branch and an array entry; without the entry it would be neither listed nor read back.
 */
#include "model/options.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace {

// The comparison is exact and case-sensitive, so a translated label is found only where it equals
// the English one. Labels differ within an enum, so the first hit is the sole one.
template <typename Option, std::size_t N>
std::optional<Option> findByLabel(const std::array<Option, N>& cases, const QString& text)
{
    for (Option option : cases) {
        if (storedLabel(option) == text)
            return option;
    }
    // Empty text ends here too, as no listed case has an empty label.
    return std::nullopt;
}

constexpr std::array sources { MetadataSource::exportifyCSV, MetadataSource::fileMetadata,
    MetadataSource::filenameSongArtist, MetadataSource::filenameArtistSong, MetadataSource::filenameSmart };
constexpr std::array formats { NameFormat::songArtist, NameFormat::artistSong };
constexpr std::array structures { FolderStructure::artist, FolderStructure::artistAlbum, FolderStructure::bpm,
    FolderStructure::year };
constexpr std::array matches { DuplicateMatch::bytes, DuplicateMatch::audio, DuplicateMatch::recording };

// QT_TRANSLATE_NOOP leaves the literal as it is and marks it for extraction under "Options", which
// must equal the context given to translate. Rewording a literal also changes the stored form, so
// text saved with the old wording would no longer be found.
const char* englishLabel(MetadataSource source)
{
    switch (source) {
    case MetadataSource::exportifyCSV:
        return QT_TRANSLATE_NOOP("Options", "Exportify CSV (upload file)");
    case MetadataSource::fileMetadata:
        return QT_TRANSLATE_NOOP("Options", "File metadata (tags)");
    case MetadataSource::filenameSongArtist:
        return QT_TRANSLATE_NOOP("Options", "Current file name (Songname - Artist)");
    case MetadataSource::filenameArtistSong:
        return QT_TRANSLATE_NOOP("Options", "Current file name (Artist - Songname)");
    case MetadataSource::filenameSmart:
        return QT_TRANSLATE_NOOP("Options", "Work out from file name");
    }
    // Reached only by a value outside the enumerators. Without a default branch the compiler can
    // warn about an unhandled new case.
    return "";
}

const char* englishLabel(NameFormat format)
{
    switch (format) {
    case NameFormat::songArtist:
        return QT_TRANSLATE_NOOP("Options", "Songname - Artist");
    case NameFormat::artistSong:
        return QT_TRANSLATE_NOOP("Options", "Artist - Songname");
    }
    return "";
}

const char* englishLabel(FolderStructure structure)
{
    switch (structure) {
    case FolderStructure::artist:
        return QT_TRANSLATE_NOOP("Options", "Artist");
    case FolderStructure::artistAlbum:
        return QT_TRANSLATE_NOOP("Options", "Artist → Album");
    case FolderStructure::bpm:
        return QT_TRANSLATE_NOOP("Options", "BPM");
    case FolderStructure::year:
        return QT_TRANSLATE_NOOP("Options", "Year");
    }
    return "";
}

const char* englishLabel(DuplicateMatch match)
{
    switch (match) {
    case DuplicateMatch::bytes:
        return QT_TRANSLATE_NOOP("Options", "Identical files");
    case DuplicateMatch::audio:
        return QT_TRANSLATE_NOOP("Options", "Same audio, other tags");
    case DuplicateMatch::recording:
        return QT_TRANSLATE_NOOP("Options", "Same recording, any format");
    }
    return "";
}

} // namespace

QString label(MetadataSource source)
{
    // translate falls back to the English source when no translation is found.
    return QCoreApplication::translate("Options", englishLabel(source));
}
QString label(NameFormat format)
{
    return QCoreApplication::translate("Options", englishLabel(format));
}
QString label(FolderStructure structure)
{
    return QCoreApplication::translate("Options", englishLabel(structure));
}
QString label(DuplicateMatch match)
{
    return QCoreApplication::translate("Options", englishLabel(match));
}

QString storedLabel(MetadataSource source)
{
    return QString::fromUtf8(englishLabel(source));
}
QString storedLabel(NameFormat format)
{
    return QString::fromUtf8(englishLabel(format));
}
QString storedLabel(FolderStructure structure)
{
    // Decoding as UTF-8 matters here: the artistAlbum label holds an arrow, which is not ASCII.
    return QString::fromUtf8(englishLabel(structure));
}
QString storedLabel(DuplicateMatch match)
{
    return QString::fromUtf8(englishLabel(match));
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
    // Two iterators in braces copy the range, because they do not convert to the enum and so
    // cannot be taken as elements.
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
