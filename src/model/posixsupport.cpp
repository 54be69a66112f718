/*
 * Writes whole buffers to a descriptor and converts file names between bytes and QString. Decoding
 * keeps valid UTF-8 as ordinary characters and carries each other byte as a lone low surrogate
 * from 0xDC80 to 0xDCFF; encoded turns these back into the same bytes. Names that are not UTF-8
 * thus survive the way from disk to text and back. The two directions must change together, or
 * such names would no longer reach their files.
 */
#include "model/posixsupport.h"

#include "model/systemcalls.h"

#include <cerrno>
#include <cstring>

namespace FileServices::Posix {

// One write may take fewer bytes than asked, so the loop advances by what was taken until nothing
// is left. The result is 0 or the errno value; after a failure, part of the data may already be
// written.
int writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = systemCalls().write(fd, data, size_t(size));
        if (written < 0) {
            // A signal interrupted the call before any byte was written, so the same range is
            // tried again.
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        size -= written;
    }
    return 0;
}

namespace {

// The first surrogate that carries a raw byte; byte b is carried by escapeBase + b (b >= 0x80).
constexpr char16_t escapeBase = 0xDC00;

// The range starts at 0x80 because ASCII bytes are valid by themselves and need no escape.
bool isEscape(char32_t c)
{
    return c >= escapeBase + 0x80 && c <= escapeBase + 0xFF;
}

// Does not reject surrogates, so the caller must sort them out first. As an example, U+20AC takes
// the three-byte branch and gives E2 82 AC.
void appendUtf8(QByteArray& out, char32_t c)
{
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xC0 | (c >> 6)));
        out.append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(char(0xE0 | (c >> 12)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    } else {
        out.append(char(0xF0 | (c >> 18)));
        out.append(char(0x80 | ((c >> 12) & 0x3F)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    }
}

// The length of the valid UTF-8 sequence at bytes[0..size) and its code point; 0 when invalid
// (overlong forms, surrogates and values past U+10FFFF are invalid).
int validSequence(const unsigned char* bytes, qsizetype size, char32_t* codePoint)
{
    const unsigned char lead = bytes[0];
    int length;
    char32_t c;
    char32_t minimum;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        minimum = 0x10000;
    } else {
        // Continuation bytes, C0, C1 and F5 upwards cannot start a sequence. ASCII ends here as
        // well, so callers must handle it before calling.
        return 0;
    }
    if (size < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((bytes[i] & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (bytes[i] & 0x3F);
    }
    // E0 80 80 yields 0, below the minimum 0x800. Accepting it would decode different bytes to the
    // same text, and encoded could not restore them.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    *codePoint = c;
    return length;
}

} // namespace

QString errorText(int error)
{
    char buffer[256];
    // GNU strerror_r: the returned pointer may or may not be the buffer.
    return QString::fromLocal8Bit(strerror_r(error, buffer, sizeof buffer));
}

QByteArray encoded(const QString& path)
{
    const qsizetype size = path.size();
    const QChar* units = path.constData();
    // Most paths are ASCII throughout, and their bytes are their code units: written in one go.
    QByteArray out(size, Qt::Uninitialized);
    char* bytes = out.data();
    qsizetype i = 0;
    for (; i < size && units[i].unicode() < 0x80; ++i)
        bytes[i] = char(units[i].unicode());
    if (i == size)
        return out;
    // Cuts off the part of the buffer that was never filled; the slow loop goes on from the first
    // non-ASCII unit.
    out.truncate(i);
    out.reserve(size + 8);
    for (; i < size; ++i) {
        const char16_t unit = path.at(i).unicode();
        if (unit < 0x80) {
            // Pairs must be tested before escapes, because the low half of a real pair can lie in
            // the escape range: U+1F480 is D83D DC80, and its DC80 is no raw byte.
            out.append(char(unit));
        } else if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(path.at(i + 1).unicode())) {
            appendUtf8(out, QChar::surrogateToUcs4(unit, path.at(i + 1).unicode()));
            ++i;
        } else if (isEscape(unit)) {
            out.append(char(unit - escapeBase));
        } else if (QChar::isSurrogate(unit)) {
            appendUtf8(out, 0xFFFD); // a lone surrogate that carries no byte has no encoding
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

void appendDecoded(QString& out, const char* bytes, qsizetype size)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes);
    qsizetype ascii = 0;
    while (ascii < size && data[ascii] < 0x80)
        ++ascii;
    out.append(QLatin1StringView(bytes, ascii));
    for (qsizetype i = ascii; i < size;) {
        if (data[i] < 0x80) {
            out.append(QChar(char16_t(data[i])));
            ++i;
            continue;
        }
        char32_t c = 0;
        const int length = validSequence(data + i, size - i, &c);
        if (length == 0) {
            // Only the one byte is escaped, and decoding resumes at the next: E9 41 gives U+DCE9
            // and then "A".
            out.append(QChar(char16_t(escapeBase + data[i])));
            ++i;
            continue;
        }
        if (c >= 0x10000) {
            out.append(QChar(QChar::highSurrogate(c)));
            out.append(QChar(QChar::lowSurrogate(c)));
        } else {
            out.append(QChar(char16_t(c)));
        }
        i += length;
    }
}

QString decoded(const char* bytes, qsizetype size)
{
    QString out;
    // Enough for the whole result: sequences of one to three bytes give one unit, and four bytes
    // give two.
    out.reserve(size);
    appendDecoded(out, bytes, size);
    return out;
}

QString decoded(const QByteArray& bytes)
{
    return decoded(bytes.constData(), bytes.size());
}

} // namespace FileServices::Posix
