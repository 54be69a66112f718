/*
 * Turns bytes of undeclared encoding into text by testing for well-formed UTF-8 and falling back
 * to Windows-1252, which can map any byte. decoded() decides once for the whole input, while
 * utf8ByLine() decides line by line and re-encodes only the lines that fail the test.
 */
#include "model/textdecoding.h"

#include <array>

namespace TextDecoding {

namespace {

// Windows-1252 where it differs from ISO Latin-1: the characters of the bytes 0x80 to 0x9F.
constexpr std::array<char16_t, 32> windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
};

} // namespace

bool isUtf8(QByteArrayView bytes)
{
    return bytes.isValidUtf8();
}

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = byte >= 0x80 && byte < 0xA0 ? windows1252High[byte - 0x80] : char16_t(byte);
    }
    return text;
}

QString decoded(QByteArrayView bytes)
{
    return isUtf8(bytes) ? QString::fromUtf8(bytes) : fromWindows1252(bytes);
}

QByteArray utf8ByLine(QByteArrayView all)
{
    QByteArray utf8;
    // The extra eighth leaves room for Windows-1252 characters that grow in UTF-8, such as 0x80 to
    // three bytes; appending past it still works.
    utf8.reserve(all.size() + all.size() / 8);
    qsizetype begin = 0;
    while (begin < all.size()) {
        qsizetype end = begin;
        while (end < all.size() && all[end] != '\n' && all[end] != '\r')
            ++end;
        // Taking the terminator guarantees progress on empty lines. In CR LF the LF becomes a line
        // of its own and passes through unchanged.
        if (end < all.size())
            ++end;
        const QByteArrayView line = all.sliced(begin, end - begin);
        if (isUtf8(line))
            utf8 += line;
        else
            utf8 += fromWindows1252(line).toUtf8();
        begin = end;
    }
    return utf8;
}

} // namespace TextDecoding
