/*
 * Turns a file's base name into a title and an artist in two ways. splitFileName cuts at the first
 * " - " and takes the order of the two sides from the source. parseFileName strips noise in a
 * fixed series of FileNameCleanup steps, splits what is left at each separator, drops the parts
 * that still look like noise and reads the rest as artist, then title. The steps share one set of
 * compiled patterns, built on first use from the noise phrases.
 */
#include "tags/filenameparser.h"

#include "model/icuregex.h"
#include "model/textrules.h"

#include <QList>

namespace {

using namespace Qt::StringLiterals;

// The expressions of the cleanup, compiled once.
struct Patterns {
    IcuRegex squareBracketGroup { uR"(\[[^\]]*\])"_s };
    IcuRegex curlyBraceGroup { uR"(\{[^}]*\})"_s };
    IcuRegex parenthesisedGroup { uR"(\(([^)]*)\))"_s }; // capture 1 is the inside
    // Needs white space after the punctuation and at most three digits, so "01. Song" loses its
    // number while "99 Songs" and "1999 - Song" keep theirs.
    IcuRegex leadingTrackNumber { uR"(^\s*\d{1,3}\s*[.\-–—]\s+)"_s };
    IcuRegex whitespaceRun { uR"(\s{2,})"_s };
    IcuRegex catalogueCode { uR"(^[A-Za-z]{0,6}\.?\s*#?\d+([\-.:x/]\d+)*$)"_s };
    // Catches what catalogueCode lets through, such as "12 34", where a space parts the digits.
    IcuRegex digitsAndPunctuation { uR"(^[\d\s\-.:#]+$)"_s };
    QList<IcuRegex> noiseWords; // one whole-word, case-insensitive pattern per noise phrase, in order

    Patterns()
    {
        // The phrases must keep their order: were "music video" struck first, "official music
        // video" would leave "official" behind.
        for (const QString& phrase : FileNameCleanup::noisePhrases())
            noiseWords.append(IcuRegex(u"(?i)\\b"_s + IcuRegex::escapedLiteral(phrase) + u"\\b"_s));
    }
};

const Patterns& patterns()
{
    static const Patterns compiled;
    return compiled;
}

bool isEdgeTrimmed(QChar c)
{
    switch (c.unicode()) {
    case u' ':
    case u'\t':
    case u'-':
    case u'\u2013':
    case u'\u2014':
    case u'_':
    case u'.':
    case u',':
    case u'\u00B7':
    case u'|':
        return true;
    default:
        return false;
    }
}

const QString separator = u" - "_s;

} // namespace

namespace FileNameCleanup {

const QStringList& noisePhrases()
{
    static const QStringList phrases = {
        u"official music video"_s,
        u"official lyric video"_s,
        u"official video"_s,
        u"official audio"_s,
        u"official visualizer"_s,
        u"official hd video"_s,
        u"music video"_s,
        u"lyric video"_s,
        u"lyrics video"_s,
        u"with lyrics"_s,
        u"lyrics"_s,
        u"original video"_s,
        u"full video"_s,
        u"video oficial"_s,
        u"audio oficial"_s,
        u"visualizer"_s,
        u"visualiser"_s,
        u"free download"_s,
        u"downloaded"_s,
        u"download"_s,
        u"high quality"_s,
        u"youtube"_s,
        u"1080p"_s,
        u"720p"_s,
        u"480p"_s,
        u"4k"_s,
        u"hd"_s,
        u"hq"_s,
    };
    return phrases;
}

QString removingBracketGroups(const QString& text)
{
    return patterns().curlyBraceGroup.replacedAll(patterns().squareBracketGroup.replacedAll(text, u" "_s), u" "_s);
}

QString removingNoiseGroups(const QString& text)
{
    QString result = text;
    const QList<IcuRegex::Match> groups = patterns().parenthesisedGroup.allMatches(text);
    // From the last group to the first, so that the positions of the earlier ones stay valid.
    for (auto it = groups.crbegin(); it != groups.crend(); ++it) {
        const QString inside = it->captured(1).toLower();
        for (const QString& phrase : noisePhrases()) {
            // A plain substring test, without word boundaries: "(Live in HD)" goes as a whole,
            // "(Live)" stays.
            if (inside.contains(phrase)) {
                result.replace(it->start(), it->end() - it->start(), u" "_s);
                break;
            }
        }
    }
    return result;
}

QString removingNoiseWords(const QString& text)
{
    QString result = text;
    for (const IcuRegex& pattern : patterns().noiseWords)
        result = pattern.replacedAll(result, u" "_s);
    return result;
}

QString removingTrackNumber(const QString& text)
{
    return patterns().leadingTrackNumber.replacedAll(text, QString());
}

QString normalizingSeparators(const QString& text)
{
    QString result = text;
    result.replace(u" | "_s, separator);
    result.replace(u" \u2013 "_s, separator);
    result.replace(u" \u2014 "_s, separator);
    return result;
}

QString cleanedPart(const QString& text)
{
    const QString collapsed = patterns().whitespaceRun.replacedAll(text, u" "_s);
    qsizetype begin = 0;
    qsizetype end = collapsed.size();
    while (begin < end && isEdgeTrimmed(collapsed.at(begin)))
        ++begin;
    while (end > begin && isEdgeTrimmed(collapsed.at(end - 1)))
        --end;
    return collapsed.sliced(begin, end - begin);
}

bool isNoisePart(const QString& part)
{
    return part.isEmpty() || part.contains(u'#') || patterns().catalogueCode.matchesWhole(part)
        || patterns().digitsAndPunctuation.matchesWhole(part);
}

} // namespace FileNameCleanup

TrackInfo splitFileName(const QString& baseName, MetadataSource source)
{
    TrackInfo info;
    const qsizetype at = baseName.indexOf(separator);
    if (at >= 0) {
        const QString first = TextRules::trimmedWhitespace(baseName.first(at));
        const QString second = TextRules::trimmedWhitespace(baseName.sliced(at + separator.size()));
        // A name with nothing on one side, such as " - Song", falls through and becomes the title
        // as it stands.
        if (!first.isEmpty() && !second.isEmpty()) {
            const bool songFirst = source != MetadataSource::filenameArtistSong;
            info.title = songFirst ? first : second;
            info.artist = songFirst ? second : first;
            return info;
        }
    }
    info.title = baseName;
    return info;
}

// "01. Artist_-_Song_(Official_Video)_[HD]" loses "[HD]", then the parenthesised group, then "01.
// ", which leaves the artist "Artist" and the title "Song".
TrackInfo parseFileName(const QString& baseName)
{
    using namespace FileNameCleanup;

    QString text = baseName;
    // Comes first because later steps rely on it: \b takes an underscore as part of a word, so
    // "_hd_" would not match, and "_-_" is no separator.
    text.replace(u'_', u' ');
    text = removingBracketGroups(text);
    text = removingNoiseGroups(text);
    text = removingNoiseWords(text);
    // Must come before the split: in "01. Artist - Song" the number would otherwise stay with the
    // artist, as cleanedPart trims no digits.
    text = removingTrackNumber(text);
    text = normalizingSeparators(text);

    QStringList kept;
    for (const QString& part : text.split(separator)) {
        const QString cleaned = cleanedPart(part);
        if (!isNoisePart(cleaned))
            kept.append(cleaned);
    }

    TrackInfo info;
    switch (kept.size()) {
    case 0: {
        // Everything was dropped as noise, as with the name "1999"; the cleaned text then serves
        // as the title rather than nothing.
        const QString whole = cleanedPart(text);
        if (!whole.isEmpty())
            info.title = whole;
        break;
    }
    case 1:
        info.title = kept.front();
        break;
    default:
        info.artist = kept.front();
        // "A - B - C" gives the artist "A" and the title "B - C".
        info.title = kept.sliced(1).join(separator);
        break;
    }
    return info;
}
