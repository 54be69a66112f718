#include "csv/titleversions.h"

#include "model/textrules.h"

#include <QStringList>
#include <QStringView>

namespace {

using namespace Qt::StringLiterals;

QStringList words(QStringView text)
{
    QStringList result;
    for (const QStringView word : text.split(u' ', Qt::SkipEmptyParts))
        result.append(word.toString().toLower());
    return result;
}

bool isYear(const QString& word)
{
    if (word.size() != 4)
        return false;
    for (const QChar c : word) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

bool isRemaster(const QString& word)
{
    return word == u"remaster" || word == u"remastered";
}

} // namespace

bool namesVersionNote(QStringView note)
{
    QStringList w = words(note);
    if (w.isEmpty())
        return false;
    if (w.front() == u"live") {
        static const QStringList places { u"at"_s, u"from"_s, u"in"_s, u"on"_s, u"version"_s };
        return w.size() == 1 || places.contains(w.at(1)) || (w.size() == 2 && isYear(w.at(1)));
    }
    if (w == QStringList { u"radio"_s, u"edit"_s } || w == QStringList { u"single"_s, u"version"_s })
        return true;
    if (w.size() > 1 && w.back() == u"version")
        w.removeLast();
    if (w.size() == 1)
        return isRemaster(w.front()) || w.front() == u"mono" || w.front() == u"stereo";
    if (w.size() == 2)
        return (isRemaster(w.front()) && isYear(w.back())) || (isYear(w.front()) && isRemaster(w.back()));
    return false;
}

bool namesGuestArtists(QStringView inside)
{
    const QString lower = inside.toString().toLower();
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
        if (shorter.isEmpty())
            break;
        shortened = shorter;
        cut = true;
    }
    return cut ? shortened : title;
}
