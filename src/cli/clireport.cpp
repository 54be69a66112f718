/*
 * Turns paths, changes and results into the text lines and JSON objects that a command prints. A
 * path is first made relative to the root, then takes one of two forms: quoted for a terminal line
 * through the character helpers, or encoded for JSON. A change combines these path forms with its
 * status word, and the finished document gets its schema number as it is turned into bytes.
 * Nothing here keeps state or writes output itself.
 */
#include "cli/clireport.h"

#include "model/paths.h"

#include <QJsonDocument>
#include <algorithm>

using namespace Qt::StringLiterals;

QString relativePath(const QString& root, const QString& path)
{
    return Paths::relative(root, path);
}

namespace {

// Whether the character is shown as an escape: a control character, a line or paragraph
// separator, or a byte that is not UTF-8 (carried as a lone surrogate).
bool escaped(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || (c >= 0xD800 && c <= 0xDFFF);
}

// The escapes of one character inside $'…': a letter where the shell has one, else the octal
// value of each byte.
QString escapesOf(char32_t c)
{
    switch (c) {
    case U'\a':
        return u"\\a"_s;
    case U'\b':
        return u"\\b"_s;
    case U'\t':
        return u"\\t"_s;
    case U'\n':
        return u"\\n"_s;
    case U'\v':
        return u"\\v"_s;
    case U'\f':
        return u"\\f"_s;
    case U'\r':
        return u"\\r"_s;
    default:
        break;
    }
    // A lone surrogate from 0xDC80 to 0xDCFF carries one raw byte in its low part: 0xDCE9 gives
    // byte 0xE9, written \351. Other characters are written as their UTF-8 bytes, so U+0085
    // becomes \302\205.
    const QByteArray bytes
        = c >= 0xDC80 && c <= 0xDCFF ? QByteArray(1, char(c - 0xDC00)) : QString::fromUcs4(&c, 1).toUtf8();
    QString text;
    // The cast to uchar keeps bytes from 0x80 up from turning negative where char is signed.
    // Padding to three octal digits stops a digit that follows from being read as part of the
    // escape.
    for (const char byte : bytes)
        text += u"\\%1"_s.arg(uint(uchar(byte)), 3, 8, QLatin1Char('0'));
    return text;
}

// The characters of the text, a lone surrogate standing for itself.
QList<char32_t> charactersOf(const QString& text)
{
    QList<char32_t> characters;
    characters.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            characters.append(QChar::surrogateToUcs4(c, text.at(i + 1)));
            ++i;
        } else {
            characters.append(c.unicode());
        }
    }
    return characters;
}

} // namespace

QString shownPath(const QString& path)
{
    const QList<char32_t> characters = charactersOf(path);
    // Nothing is quoted unless a character needs an escape, so a path with only spaces or quotes
    // comes back as it is.
    if (std::none_of(characters.cbegin(), characters.cend(), escaped))
        return path;
    // Runs of plain characters in '…', runs of escaped ones in $'…', a quote as \'.
    QString text = u"'"_s;
    bool inEscapes = false;
    // Traced for a, newline, b: 'a, then '$' and \n, then '' and b, then the closing quote, giving
    // 'a'$'\n''b'.
    for (const char32_t c : characters) {
        if (escaped(c)) {
            if (!inEscapes)
                text += u"'$'"_s;
            inEscapes = true;
            text += escapesOf(c);
            continue;
        }
        // The first quote written here closes whichever quoting is open, plain or $'…', and the
        // last one opens a plain run, so no extra '' is needed after escapes.
        if (c == U'\'') {
            text += u"'\\''"_s;
        } else {
            if (inEscapes)
                text += u"''"_s;
            text += QString::fromUcs4(&c, 1);
        }
        inEscapes = false;
    }
    text += u"'"_s;
    return text;
}

QString shownPath(const QString& root, const QString& path)
{
    return shownPath(relativePath(root, path));
}

QString jsonPath(const QString& root, const QString& path)
{
    return Paths::jsonText(relativePath(root, path));
}

QString changeLine(const QString& root, const ChangeReport& change)
{
    return shownPath(root, change.from) + u" → "_s + shownPath(root, change.to);
}

QString statusWord(ChangeReport::Status status)
{
    switch (status) {
    case ChangeReport::Status::planned:
        return u"planned"_s;
    case ChangeReport::Status::done:
        return u"done"_s;
    case ChangeReport::Status::failed:
        return u"failed"_s;
    case ChangeReport::Status::notDone:
        return u"not done"_s;
    case ChangeReport::Status::left:
        return u"left"_s;
    }
    return {};
}

QString styleWord(ResultStyle style)
{
    switch (style) {
    case ResultStyle::success:
        return u"success"_s;
    case ResultStyle::warning:
        return u"warning"_s;
    case ResultStyle::error:
        return u"error"_s;
    }
    return {};
}

QJsonObject changeJson(const QString& root, const ChangeReport& change)
{
    QJsonObject object { { u"from"_s, jsonPath(root, change.from) }, { u"status"_s, statusWord(change.status) } };
    if (!change.to.isEmpty())
        object.insert(u"to"_s, jsonPath(root, change.to));
    // The key is present for every failed change, with an empty text when no reason was recorded.
    if (change.status == ChangeReport::Status::failed)
        object.insert(u"reason"_s, change.reason);
    return object;
}

QJsonObject resultJson(const QString& message, ResultStyle style, const QStringList& failures)
{
    return { { u"message"_s, message }, { u"style"_s, styleWord(style) },
        { u"failures"_s, QJsonArray::fromStringList(failures) } };
}

QByteArray documentText(QJsonObject document)
{
    // The object was taken by value, so the caller's copy stays without the schema.
    document.insert(u"schema"_s, 1);
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}
