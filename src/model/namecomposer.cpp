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

// Zero-width characters and bidirectional controls: invisible in a tag, confusing in a name.
bool isInvisibleFormat(char16_t c)
{
    return (c >= 0x200B && c <= 0x200D) || c == 0x2060 || c == 0xFEFF || (c >= 0x202A && c <= 0x202E)
        || (c >= 0x2066 && c <= 0x2069);
}

// Whether the character at i is a zero-width joiner or non-joiner that shapes the text around it:
// one between two characters beyond ASCII, neither of them a space, as in emoji sequences,
// Persian words and Indic conjuncts.
bool isShapingJoiner(const QString& text, qsizetype i)
{
    const char16_t c = text.at(i).unicode();
    if (c != 0x200C && c != 0x200D)
        return false;
    const auto shapes = [](QChar neighbour) {
        return neighbour.unicode() >= 0x80 && !neighbour.isSpace() && !isInvisibleFormat(neighbour.unicode());
    };
    return i > 0 && i + 1 < text.size() && shapes(text.at(i - 1)) && shapes(text.at(i + 1));
}

// The text without zero-width characters and bidirectional controls, but for joiners that shape it.
QString withoutInvisibleFormats(const QString& text)
{
    QString visible;
    visible.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isInvisibleFormat(text.at(i).unicode()) || isShapingJoiner(text, i))
            visible += text.at(i);
    }
    return visible;
}

// The text with each run of two or more space separators written as one space.
QString withSpaceRunsCollapsed(const QString& text)
{
    QString collapsed;
    collapsed.reserve(text.size());
    bool inRun = false;
    for (const QChar c : text) {
        const bool space = c.category() == QChar::Separator_Space;
        if (space && inRun) {
            collapsed.back() = u' ';
            continue;
        }
        inRun = space;
        collapsed += c;
    }
    return collapsed;
}

// Room kept after a shortened title for a collision number up to " (999)".
constexpr qsizetype collisionNumberBytes = 6;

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

// The corner and lenticular brackets that CJK titles and download names use as Latin ones use
// parentheses: 「」『』【】.
bool isCjkBracket(char32_t c)
{
    return c >= 0x300C && c <= 0x3011;
}

// The text with a space for each hyphen that joins two letters ("DAFT PUNK-GET LUCKY",
// "Adele-Hello"). Every such hyphen counts, whatever the letter case, so that a name written in
// lower case ("wu-tang clan") meets the key of the same name in capitals ("Wu-Tang Clan").
QString withLetterJoinsSpaced(const QString& text)
{
    QString spaced;
    for (qsizetype i = text.indexOf(u'-'); i > 0 && i + 1 < text.size(); i = text.indexOf(u'-', i + 1)) {
        if (!text.at(i - 1).isLetter() || !text.at(i + 1).isLetter())
            continue;
        if (spaced.isEmpty())
            spaced = text;
        spaced[i] = u' ';
    }
    return spaced.isEmpty() ? text : spaced;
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
    s = withoutInvisibleFormats(s);
    for (QChar& c : s) {
        if (c == u'/' || c == u':' || (volume.restrictedNames && isRefusedOnRestricted(c.unicode())))
            c = u'-';
    }
    // Control characters are replaced only after the trim, so that a tag ending in a newline or
    // tab simply loses it.
    s = withSpaceRunsCollapsed(TextRules::trimmedWhitespaceAndNewlines(s));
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

QString fittedFileName(const QString& stem, const QString& extension)
{
    if (extension.isEmpty())
        return fittedName(stem, QString());
    QString s = fittedName(stem, u'.' + extension).chopped(extension.size() + 1);
    // A stem ending in a dot ("Song - Ms.") would give "..mp3".
    while (s.size() > 1 && s.back() == u'.')
        s.chop(1);
    return s + u'.' + extension;
}

QString composeFileName(const QString& title, const QString& artist, const QString& extension, NameFormat format,
    const FileServices::VolumeTraits& volume)
{
    QString t = sanitizedComponent(title, volume);
    const QString a = sanitizedComponent(artist, volume);
    const auto stemWith = [&a, format](const QString& titlePart) {
        return format == NameFormat::songArtist ? titlePart + QStringLiteral(" - ") + a
                                                : a + QStringLiteral(" - ") + titlePart;
    };
    const qsizetype tailBytes = extension.isEmpty() ? 0 : nameBytes(extension) + 1;
    if (nameBytes(stemWith(t)) + tailBytes > maximumNameBytes) {
        // A long title gives way, so that the artist, a collision number and the extension still
        // fit; only an artist too long for that is cut as well.
        const qsizetype budget = maximumNameBytes - tailBytes - collisionNumberBytes - nameBytes(stemWith(QString()));
        const QString shortened
            = TextRules::trimmedWhitespace(TextRules::graphemePrefixWithin(t, qMax<qsizetype>(budget, 0), nameBytes));
        if (!shortened.isEmpty())
            t = shortened;
    }
    return fittedFileName(stemWith(t), extension);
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
    // names ("ABBA_-_Dancing_Queen", "abba.dancing.queen"), so they separate words too, as do the
    // CJK corner and lenticular brackets and a hyphen between two letters ("Adele-Hello").
    const QString folded = TextRules::folded(withLetterJoinsSpaced(text));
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
        if (TextRules::isWhitespace(c) || isCjkBracket(c))
            gap = true;
        else if (isAlphanumeric(c))
            keep(QStringView(folded).sliced(i, length));
        i += length;
    }
    return key;
}
