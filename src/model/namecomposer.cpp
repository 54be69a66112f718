#include "model/namecomposer.h"

#include "model/posixsupport.h"
#include "model/textrules.h"

#include <utility>

namespace {

constexpr qsizetype maximumComponentLength = 180;

bool isMissing(const std::optional<QString>& field)
{
    return !field || field->isEmpty();
}

// Letters, marks and numbers (general categories L, M and N).
bool isAlphanumeric(char32_t c)
{
    const auto category = QChar::category(c);
    return (category >= QChar::Mark_NonSpacing && category <= QChar::Number_Other)
        || (category >= QChar::Letter_Uppercase && category <= QChar::Letter_Other);
}

// C0 and C1 control characters and DEL: never part of a name, however a tag or cell carries them.
bool isControl(char16_t c)
{
    return c <= 0x1F || (c >= 0x7F && c <= 0x9F);
}

// Characters that FAT, exFAT and NTFS refuse in names (besides "/", ":" and control characters).
bool isRefusedOnRestricted(char16_t c)
{
    return c == u'"' || c == u'*' || c == u'<' || c == u'>' || c == u'?' || c == u'\\' || c == u'|';
}

// Those file systems drop dots and spaces at the end of a name; removed here so that the name on
// disk is the name planned.
QString withoutTrailingDotsAndSpaces(QString text)
{
    while (!text.isEmpty() && (text.back() == u'.' || text.back() == u' '))
        text.chop(1);
    return text;
}

} // namespace

qsizetype nameBytes(QStringView name)
{
    return FileServices::Posix::encoded(name.toString()).size();
}

QString fittedName(const QString& stem, const QString& tail)
{
    const qsizetype budget = maximumNameBytes - nameBytes(tail);
    if (nameBytes(stem) <= budget)
        return stem + tail;
    return TextRules::graphemePrefixWithin(stem, qMax<qsizetype>(budget, 0), nameBytes) + tail;
}

QString sanitizedComponent(const QString& text, const FileServices::VolumeTraits& volume)
{
    static const QString untitled = QStringLiteral("Untitled");
    QString s = text;
    for (QChar& c : s) {
        if (c == u'/' || c == u':' || (volume.restrictedNames && isRefusedOnRestricted(c.unicode())))
            c = u'-';
    }
    // Control characters are replaced only after the trim, so that a tag ending in a newline or
    // tab simply loses it.
    s = TextRules::trimmedWhitespaceAndNewlines(s);
    for (QChar& c : s) {
        if (isControl(c.unicode()))
            c = u'-';
    }
    qsizetype dots = 0;
    while (dots < s.size() && s.at(dots) == u'.')
        ++dots;
    s.remove(0, dots); // a space uncovered here stays
    if (s.isEmpty())
        return untitled;
    if (TextRules::graphemeCount(s) > maximumComponentLength)
        s = TextRules::graphemePrefix(s, maximumComponentLength);
    s = fittedName(s, QString());
    if (volume.restrictedNames) {
        s = withoutTrailingDotsAndSpaces(s);
        if (s.isEmpty())
            return untitled;
    }
    return s;
}

QString composeFileName(const QString& title, const QString& artist, const QString& extension, NameFormat format,
    const FileServices::VolumeTraits& volume)
{
    const QString t = sanitizedComponent(title, volume);
    const QString a = sanitizedComponent(artist, volume);
    const QString stem
        = format == NameFormat::songArtist ? t + QStringLiteral(" - ") + a : a + QStringLiteral(" - ") + t;
    return fittedName(stem, extension.isEmpty() ? QString() : u'.' + extension);
}

std::optional<QStringList> folderComponents(
    const TrackInfo& track, FolderStructure structure, const FileServices::VolumeTraits& volume)
{
    switch (structure) {
    case FolderStructure::artist:
        if (isMissing(track.artist))
            return std::nullopt;
        return QStringList { sanitizedComponent(*track.artist, volume) };
    case FolderStructure::artistAlbum:
        if (isMissing(track.artist))
            return std::nullopt;
        return QStringList { sanitizedComponent(*track.artist, volume),
            sanitizedComponent(isMissing(track.album) ? QStringLiteral("Unknown Album") : *track.album, volume) };
    case FolderStructure::bpm:
        if (!track.bpm || *track.bpm < 1)
            return std::nullopt;
        return QStringList { QString::number(*track.bpm) + QStringLiteral(" BPM") };
    case FolderStructure::year:
        if (isMissing(track.year))
            return std::nullopt;
        return QStringList { sanitizedComponent(*track.year, volume) };
    }
    return std::nullopt;
}

QString normalizedForMatching(const QString& text)
{
    // Dropped characters leave no gap, so a word is a run of letters, marks and numbers between
    // whitespace, whatever was dropped in between. Underscores and dots stand for spaces in file
    // names ("ABBA_-_Dancing_Queen", "abba.dancing.queen"), so they separate words too.
    const QString folded = TextRules::folded(text);
    QString key;
    key.reserve(folded.size());
    bool gap = false; // a separator since the last kept character
    const auto keep = [&key, &gap](QStringView c) {
        if (gap && !key.isEmpty())
            key += u' ';
        gap = false;
        key += c;
    };
    const qsizetype size = folded.size();
    for (qsizetype i = 0; i < size;) {
        const char16_t unit = folded.at(i).unicode();
        if (unit < 0x80) {
            // ASCII: letters and digits stay, space, tab, "_" and "." separate, the rest goes.
            if ((unit >= u'a' && unit <= u'z') || (unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'Z'))
                keep(QStringView(folded).sliced(i, 1));
            else if (unit == u' ' || unit == u'\t' || unit == u'_' || unit == u'.')
                gap = true;
            ++i;
            continue;
        }
        const qsizetype length
            = QChar::isHighSurrogate(unit) && i + 1 < size && folded.at(i + 1).isLowSurrogate() ? 2 : 1;
        const char32_t c = length == 2 ? QChar::surrogateToUcs4(unit, folded.at(i + 1).unicode()) : char32_t(unit);
        if (TextRules::isWhitespace(c))
            gap = true;
        else if (isAlphanumeric(c))
            keep(QStringView(folded).sliced(i, length));
        i += length;
    }
    return key;
}
