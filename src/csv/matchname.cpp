#include "csv/matchname.h"

#include "csv/titleversions.h"
#include "model/namecomposer.h"
#include "tags/filenameparser.h"

#include <QList>
#include <QStringList>
#include <algorithm>
#include <array>
#include <utility>

namespace {

using namespace Qt::StringLiterals;

// One stretch of the name: the inside of a bracketed group, or a part between " - " separators.
struct Piece {
    QString text;
    bool bracketed = false;
};

constexpr std::array<std::pair<char16_t, char16_t>, 6> bracketPairs = { { { u'(', u')' }, { u'[', u']' },
    { u'{', u'}' }, { u'\u300C', u'\u300D' }, { u'\u300E', u'\u300F' }, { u'\u3010', u'\u3011' } } };

void appendParts(QList<Piece>& pieces, QString text)
{
    for (const QString& separator : { u" | "_s, u" \u2013 "_s, u" \u2014 "_s })
        text.replace(separator, u" - "_s);
    for (const QString& part : text.split(u" - "_s))
        pieces.append({ part, false });
}

// The name cut into bracketed groups (not nested; an opening bracket without its closing one is
// text) and the parts between them, split at " - ", " | ", " – " and " — ".
QList<Piece> piecesOf(const QString& name)
{
    QList<Piece> pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        for (const auto& [open, close] : bracketPairs) {
            if (name.at(i) != QChar(open))
                continue;
            const qsizetype end = name.indexOf(QChar(close), i + 1);
            if (end < 0)
                break;
            appendParts(pieces, name.mid(start, i - start));
            pieces.append({ name.mid(i + 1, end - i - 1), true });
            start = end + 1;
            i = end;
            break;
        }
    }
    appendParts(pieces, name.mid(start));
    return pieces;
}

// The download noise phrases as words of matching keys, longest first.
const QList<QStringList>& noisePhraseWords()
{
    static const QList<QStringList> phrases = [] {
        QList<QStringList> words;
        for (const QString& phrase : FileNameCleanup::noisePhrases())
            words.append(normalizedForMatching(phrase).split(u' '));
        return words;
    }();
    return phrases;
}

// Whether one of the noise phrases occurs among the words: a bracketed group that holds one
// ("(Official HD Remastered Video)", "[4K UPGRADE]") is noise as a whole.
bool holdsNoisePhrase(const QStringList& words)
{
    for (const QStringList& phrase : noisePhraseWords()) {
        for (qsizetype i = 0; i + phrase.size() <= words.size(); ++i) {
            if (std::equal(phrase.begin(), phrase.end(), words.begin() + i))
                return true;
        }
    }
    return false;
}

bool isDigits(const QString& word, qsizetype least, qsizetype most)
{
    return word.size() >= least && word.size() <= most
        && std::all_of(word.begin(), word.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Which words of one piece need no row: noise phrases, a remaster or mono/stereo note with the
// year next to it, a featured-artist credit with everything after it, and a track number ("07",
// "Track 07") that opens the piece.
std::vector<bool> incidentalWords(const QStringList& words)
{
    std::vector<bool> marks(size_t(words.size()), false);
    const auto mark
        = [&marks](qsizetype from, qsizetype to) { std::fill(marks.begin() + from, marks.begin() + to, true); };
    for (const QStringList& phrase : noisePhraseWords()) {
        for (qsizetype i = 0; i + phrase.size() <= words.size(); ++i) {
            if (std::equal(phrase.begin(), phrase.end(), words.begin() + i))
                mark(i, i + phrase.size());
        }
    }
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words.at(i);
        if (word == u"feat" || word == u"ft" || word == u"featuring") {
            mark(i, words.size());
            break;
        }
        if (word == u"remastered" || word == u"remaster" || word == u"mono" || word == u"stereo") {
            mark(i, i + 1);
            if (i > 0 && isDigits(words.at(i - 1), 4, 4))
                mark(i - 1, i);
            if (i + 1 < words.size() && isDigits(words.at(i + 1), 4, 4))
                mark(i + 1, i + 2);
        }
    }
    if (!words.isEmpty() && isDigits(words.front(), 1, 3))
        mark(0, 1);
    else if (words.size() > 1 && words.front() == u"track" && isDigits(words.at(1), 1, 3))
        mark(0, 2);
    return marks;
}

bool isTrackNumberSeparator(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'.' || c == u'-' || c == u'_' || c == u'\u2013' || c == u'\u2014';
}

// The name without a leading number of one to three digits ("07", "Track 07") and the separators
// after it; empty when it does not begin so, or nothing follows.
QString withoutTrackNumber(const QString& name)
{
    qsizetype i = 0;
    while (i < name.size() && name.at(i).isSpace())
        ++i;
    if (name.sliced(i).startsWith(u"track "_s, Qt::CaseInsensitive))
        i += 6;
    const qsizetype digits = i;
    while (i < name.size() && name.at(i) >= u'0' && name.at(i) <= u'9')
        ++i;
    if (i == digits || i - digits > 3 || i == name.size() || !isTrackNumberSeparator(name.at(i)))
        return {};
    while (i < name.size() && isTrackNumberSeparator(name.at(i)))
        ++i;
    return name.mid(i);
}

} // namespace

MatchName::MatchName(const QString& baseName)
{
    QString name = baseName;
    name.replace(u'_', u' ');
    for (const Piece& piece : piecesOf(name)) {
        const QString key = normalizedForMatching(piece.text);
        if (key.isEmpty())
            continue;
        const QStringList words = key.split(u' ');
        const bool wholeNote = namesVersionNote(piece.text)
            || (piece.bracketed && (namesGuestArtists(piece.text) || holdsNoisePhrase(words)));
        const std::vector<bool> marks
            = wholeNote ? std::vector<bool>(size_t(words.size()), true) : incidentalWords(words);
        for (qsizetype w = 0; w < words.size(); ++w) {
            if (!m_key.isEmpty())
                m_key += ' ';
            m_wordStarts.push_back(size_t(m_key.size()));
            m_key += words.at(w).toUtf8();
            m_incidental.push_back(marks[size_t(w)]);
        }
    }
    const QString rest = withoutTrackNumber(baseName);
    if (!rest.isEmpty())
        m_keyWithoutNumber = normalizedForMatching(rest).toUtf8();
}

qsizetype MatchName::wordAt(size_t offset) const
{
    return qsizetype(std::lower_bound(m_wordStarts.begin(), m_wordStarts.end(), offset) - m_wordStarts.begin());
}
