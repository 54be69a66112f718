#include "model/textrules.h"

#include "model/userlocale.h"

#include <QChar>
#include <QList>
#include <memory>
#include <string_view>
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace TextRules {

namespace {

// A grapheme-cluster iterator per thread: an ICU break iterator must not be shared between threads.
icu::BreakIterator* characterIterator()
{
    thread_local const std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> it(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status))
            it.reset();
        return it;
    }();
    return iterator.get();
}

const icu::Locale& caseLocale()
{
    static const icu::Locale locale(UserLocale::icuLocaleId("LC_CTYPE").constData());
    return locale;
}

// Whether lower-casing ASCII letters means only mapping A to Z onto a to z. Turkish and Azeri
// lower-case "I" to the dotless "ı".
bool asciiLowerCaseIsPlain()
{
    static const bool plain = [] {
        const std::string_view language = caseLocale().getLanguage();
        return language != "tr" && language != "az";
    }();
    return plain;
}

bool isAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

icu::UnicodeString toIcu(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.constData()), int32_t(text.size()));
}

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// The text without the characters of the set at either end.
template <typename Predicate> QString trimmed(const QString& text, Predicate inSet)
{
    // Every character of both sets lies in the Basic Multilingual Plane, so one UTF-16 unit is one scalar.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && inSet(char32_t(text.at(begin).unicode())))
        ++begin;
    while (end > begin && inSet(char32_t(text.at(end - 1).unicode())))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

bool isWhitespace(char32_t c)
{
    return c == U'\t' || QChar::category(c) == QChar::Separator_Space;
}

bool isWhitespaceOrNewline(char32_t c)
{
    return isWhitespace(c) || (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

QString trimmedWhitespace(const QString& text)
{
    return trimmed(text, isWhitespace);
}

QString trimmedWhitespaceAndNewlines(const QString& text)
{
    return trimmed(text, isWhitespaceOrNewline);
}

qsizetype graphemeCount(const QString& text)
{
    if (text.isEmpty())
        return 0;
    // Among ASCII characters only CR LF forms a cluster of two.
    if (isAscii(text) && !text.contains(u'\r'))
        return text.size();
    icu::BreakIterator* it = characterIterator();
    if (!it)
        return text.toUcs4().size();
    const icu::UnicodeString source = toIcu(text);
    it->setText(source);
    qsizetype count = 0;
    for (int32_t p = it->next(); p != icu::BreakIterator::DONE; p = it->next())
        ++count;
    return count;
}

QString graphemePrefix(const QString& text, qsizetype n)
{
    if (n <= 0)
        return {};
    icu::BreakIterator* it = characterIterator();
    if (!it) {
        const QList<uint> scalars = text.toUcs4();
        return scalars.size() <= n ? text
                                   : QString::fromUcs4(reinterpret_cast<const char32_t*>(scalars.constData()), n);
    }
    const icu::UnicodeString source = toIcu(text);
    it->setText(source);
    qsizetype count = 0;
    for (int32_t p = it->next(); p != icu::BreakIterator::DONE; p = it->next()) {
        if (++count == n)
            return text.left(p);
    }
    return text;
}

QString graphemePrefixWithin(const QString& text, qsizetype budget, qsizetype (*weight)(QStringView cluster))
{
    icu::BreakIterator* it = characterIterator();
    const icu::UnicodeString source = toIcu(text);
    if (it)
        it->setText(source);
    qsizetype used = 0;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end;
        if (it) {
            const int32_t next = it->following(int32_t(start));
            end = next == icu::BreakIterator::DONE ? text.size() : qsizetype(next);
        } else {
            end = start + (text.at(start).isHighSurrogate() && start + 1 < text.size() ? 2 : 1);
        }
        used += weight(QStringView(text).sliced(start, end - start));
        if (used > budget)
            break;
        start = end;
    }
    return text.left(start);
}

QString nfc(const QString& text)
{
    return text.normalized(QString::NormalizationForm_C);
}

QString folded(const QString& text)
{
    // ASCII text has no accents to remove; most names are such text.
    if (asciiLowerCaseIsPlain() && isAscii(text)) {
        QString lower = text;
        for (QChar& c : lower) {
            if (c >= u'A' && c <= u'Z')
                c = QChar(c.unicode() + (u'a' - u'A'));
        }
        return lower;
    }
    icu::UnicodeString s = toIcu(text);
    s.toLower(caseLocale());
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    const icu::Normalizer2* nfcForm = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return fromIcu(s);
    const icu::UnicodeString decomposed = nfd->normalize(s, status);
    if (U_FAILURE(status))
        return fromIcu(s);
    // Accents are the non-spacing marks of the decomposed text; what remains is composed again
    // so that, for example, Hangul syllables come back whole.
    icu::UnicodeString bare;
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        if (u_charType(c) != U_NON_SPACING_MARK)
            bare.append(c);
        i += U16_LENGTH(c);
    }
    const icu::UnicodeString composed = nfcForm->normalize(bare, status);
    return fromIcu(U_FAILURE(status) ? bare : composed);
}

} // namespace TextRules
