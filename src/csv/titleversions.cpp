/*
 * Strips trailing version and guest notes from a song title by cutting one note per pass until
 * none is left or a cut would leave nothing. Each pass looks at a closing bracket first and then
 * at the last " - ", and two predicates decide from the words alone whether that tail is a note.
 * The functions share no mutable state.
 */
#include "csv/titleversions.h"

#include "model/textrules.h"

#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <array>

namespace {

using namespace Qt::StringLiterals;

// The words after "live" that make the rest of a note the place or time of the recording.
constexpr std::array places { "at"_L1, "from"_L1, "in"_L1, "on"_L1, "version"_L1 };

// Whether the word, in any letter case, is the lower-case ASCII word.
bool isWord(QStringView word, QLatin1StringView lower)
{
    if (word.size() != lower.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t c = word[i].unicode();
        // Full Unicode lowering is left to words with a non-ASCII character; the ASCII path below
        // allocates nothing.
        if (c >= 0x80)
            return word.toString().toLower() == lower;
        if ((c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c) != char16_t(lower[i].unicode()))
            return false;
    }
    return true;
}

bool isYear(QStringView word)
{
    return word.size() == 4 && std::all_of(word.begin(), word.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool isRemaster(QStringView word)
{
    return isWord(word, "remaster"_L1) || isWord(word, "remastered"_L1);
}

} // namespace

bool namesVersionNote(QStringView note)
{
    QList<QStringView> w = note.split(u' ', Qt::SkipEmptyParts);
    if (w.isEmpty())
        return false;
    // "Live 2009" and "Live at Leeds" pass, while "Live Forever" does not. The size test also
    // guarantees a second word for the lookup below.
    if (isWord(w.front(), "live"_L1)) {
        if (w.size() == 1 || (w.size() == 2 && isYear(w.at(1))))
            return true;
        return std::any_of(
            places.begin(), places.end(), [&w](QLatin1StringView place) { return isWord(w.at(1), place); });
    }
    if (w.size() == 2
        && ((isWord(w.front(), "radio"_L1) && isWord(w.back(), "edit"_L1))
            || (isWord(w.front(), "single"_L1) && isWord(w.back(), "version"_L1))))
        return true;
    // This must follow the "Single Version" test, which needs the word still in place. "2011
    // Remaster Version" becomes two words here, while a lone "Version" is kept and matches
    // nothing.
    if (w.size() > 1 && isWord(w.back(), "version"_L1))
        w.removeLast();
    if (w.size() == 1)
        return isRemaster(w.front()) || isWord(w.front(), "mono"_L1) || isWord(w.front(), "stereo"_L1);
    if (w.size() == 2)
        return (isRemaster(w.front()) && isYear(w.back())) || (isYear(w.front()) && isRemaster(w.back()));
    return false;
}

bool namesGuestArtists(QStringView inside)
{
    const QString lower = inside.toString().toLower();
    // The space ending each lead keeps "without you" from matching "with ".
    for (const QStringView lead : { u"feat. ", u"feat ", u"ft. ", u"featuring ", u"with " }) {
        if (lower.startsWith(lead) && lower.size() > lead.size())
            return true;
    }
    return false;
}

namespace {

// The title with its last version note removed; empty when it ends in none.
QString withoutLastNote(const QString& title)
{
    const QChar last = title.isEmpty() ? QChar() : title.back();
    if (last == u')' || last == u']') {
        // For "Song (Live)", open is 5 and the slice takes 4 characters from 6, giving "Live". A
        // bracket that is no note falls through to the dash test, so "Song - Live at Leeds
        // (Deluxe)" is still cut.
        const qsizetype open = title.lastIndexOf(last == u')' ? u'(' : u'[');
        const QStringView inside
            = open >= 0 ? QStringView(title).sliced(open + 1, title.size() - open - 2) : QStringView();
        if (open >= 0 && (namesGuestArtists(inside) || namesVersionNote(inside)))
            return title.left(open);
    }
    const qsizetype dash = title.lastIndexOf(u" - ");
    if (dash >= 0 && namesVersionNote(QStringView(title).sliced(dash + 3)))
        return title.left(dash);
    return {};
}

} // namespace

QString titleWithoutVersion(const QString& title)
{
    QString shortened = TextRules::trimmedWhitespace(title);
    bool cut = false;
    while (true) {
        const QString shorter = TextRules::trimmedWhitespace(withoutLastNote(shortened));
        // Empty means either no note or nothing left, so "(Live)" stays whole.
        if (shorter.isEmpty())
            break;
        shortened = shorter;
        cut = true;
    }
    // With no cut, the caller's title comes back untrimmed.
    return cut ? shortened : title;
}
