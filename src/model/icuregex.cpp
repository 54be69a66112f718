/*
 * Runs ICU regular expressions over Qt strings. The constructor compiles the pattern once; each
 * search then builds its own matcher, which reads the caller's string in place, and currentMatch
 * turns a hit into UTF-16 offsets and copied texts. The replacing methods are built on these
 * searches. After a failed compile m_pattern stays null, so searches find nothing and replacements
 * return the text unchanged.
 */
#include "model/icuregex.h"

#include <climits>
#include <unicode/regex.h>
#include <unicode/unistr.h>
#include <unicode/utypes.h>

struct IcuRegex::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
};

// A matcher of the pattern over a read-only view of the text; no matcher when the text is too
// long for ICU or the matcher cannot be made. The text must outlive the search.
struct IcuRegex::Search {
    // The matcher keeps a reference to input, so input is declared first and destroyed last;
    // copying is deleted for the same reason.
    icu::UnicodeString input;
    std::unique_ptr<icu::RegexMatcher> matcher;

    Search(const Compiled& compiled, const QString& text)
    {
        if (text.size() >= INT32_MAX)
            return;
        // Aliases the QString's buffer instead of copying it; false tells ICU not to count on a
        // terminating NUL.
        input.setTo(false, text.utf16(), int32_t(text.size()));
        UErrorCode status = U_ZERO_ERROR;
        matcher.reset(compiled.pattern->matcher(input, status));
        if (U_FAILURE(status))
            matcher.reset();
    }
    Search(const Search&) = delete;
    Search& operator=(const Search&) = delete;
};

namespace {

// Index 0 is the whole match and index g is group g. A group that took no part still gets an empty
// entry, so the numbering holds: (a)|(b) on "b" leaves index 1 empty and puts 0 to 1 at index 2.
IcuRegex::Match currentMatch(const icu::RegexMatcher& matcher, const QString& text)
{
    IcuRegex::Match match;
    const int32_t groups = matcher.groupCount();
    match.spans.reserve(groups + 1);
    match.texts.reserve(groups + 1);
    for (int32_t g = 0; g <= groups; ++g) {
        UErrorCode status = U_ZERO_ERROR;
        const int32_t start = matcher.start(g, status);
        const int32_t end = matcher.end(g, status);
        if (U_FAILURE(status) || start < 0) {
            match.spans.append(IcuRegex::Match::Span {});
            match.texts.append(QString());
            continue;
        }
        match.spans.append({ start, end });
        match.texts.append(text.mid(start, end - start));
    }
    return match;
}

} // namespace

IcuRegex::IcuRegex(const QString& pattern)
{
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    const icu::UnicodeString source(pattern.utf16(), int32_t(pattern.size()));
    std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(source, 0, parseError, status));
    if (U_FAILURE(status) || !compiled) {
        m_error = QString::fromLatin1(u_errorName(status));
        return;
    }
    auto holder = std::make_shared<Compiled>();
    holder->pattern = std::move(compiled);
    m_pattern = std::move(holder);
}

// A start equal to the text's size is allowed, since an empty match can lie there. The text before
// it still counts as context: ^a on "ba" from 1 finds nothing.
std::optional<IcuRegex::Match> IcuRegex::firstMatch(const QString& text, qsizetype from) const
{
    if (!m_pattern || from < 0 || from > text.size())
        return std::nullopt;
    Search search(*m_pattern, text);
    UErrorCode status = U_ZERO_ERROR;
    if (!search.matcher || !search.matcher->find(int64_t(from), status) || U_FAILURE(status))
        return std::nullopt;
    return currentMatch(*search.matcher, text);
}

QList<IcuRegex::Match> IcuRegex::allMatches(const QString& text) const
{
    QList<Match> matches;
    if (!m_pattern)
        return matches;
    Search search(*m_pattern, text);
    if (!search.matcher)
        return matches;
    // find() without arguments resumes after the previous match and steps past an empty one.
    UErrorCode status = U_ZERO_ERROR;
    // An error during the search ends the loop, and the matches found before it are kept.
    while (search.matcher->find(status) && U_SUCCESS(status))
        matches.append(currentMatch(*search.matcher, text));
    return matches;
}

bool IcuRegex::matchesWhole(const QString& text) const
{
    if (!m_pattern)
        return false;
    Search search(*m_pattern, text);
    UErrorCode status = U_ZERO_ERROR;
    // Unlike a find, this backtracks until the match spans the whole text: a|ab accepts "ab",
    // where a find stops at "a".
    return search.matcher && search.matcher->matches(status) && U_SUCCESS(status);
}

// The replacement goes in literally, so "$1" is not expanded.
QString IcuRegex::replacedAll(const QString& text, const QString& replacement) const
{
    const QList<Match> matches = allMatches(text);
    if (matches.isEmpty())
        return text;
    QString result;
    result.reserve(text.size());
    qsizetype copied = 0;
    for (const Match& match : matches) {
        // Matches come in order without overlap, so this length is never negative. Replacing \d+
        // by "#" in "a1b22" copies "a", moves copied to 2, copies "b", moves it to 5, and gives
        // "a#b#".
        result += QStringView(text).sliced(copied, match.start() - copied);
        result += replacement;
        copied = match.end();
    }
    result += QStringView(text).sliced(copied);
    return result;
}

QString IcuRegex::replacedFirst(const QString& text, const QString& replacement) const
{
    const std::optional<Match> match = firstMatch(text);
    if (!match)
        return text;
    QString result = text;
    result.replace(match->start(), match->end() - match->start(), replacement);
    return result;
}

QString IcuRegex::escapedLiteral(const QString& text)
{
    // A backslash before any ASCII punctuation makes it literal in ICU syntax. Letters and digits
    // must stay bare: "\d" and "\1" would mean something else.
    QString escaped;
    escaped.reserve(text.size() * 2);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // The four ASCII ranges around the digits and letters, underscore included: "a.b_1"
        // becomes "a\.b\_1". Surrogates lie outside them, so pairs stay whole.
        const bool punctuation = (u >= 0x21 && u <= 0x2F) || (u >= 0x3A && u <= 0x40) || (u >= 0x5B && u <= 0x60)
            || (u >= 0x7B && u <= 0x7E);
        if (punctuation)
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}
