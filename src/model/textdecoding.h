#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Decoding the bytes of a text file whose encoding is not declared.
namespace TextDecoding {

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or cut sequences).
bool isUtf8(QByteArrayView bytes);

// The bytes read as Windows-1252, the encoding that spreadsheets on Windows save in. The five
// bytes it leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) give the C1 controls of the same value.
QString fromWindows1252(QByteArrayView bytes);

// The bytes as UTF-8 when they are well-formed UTF-8, else as Windows-1252.
QString decoded(QByteArrayView bytes);

// The bytes as UTF-8, each line (up to and including its CR or LF) that is not well-formed UTF-8
// read as Windows-1252: one line that a spreadsheet added in Windows-1252 does not change how
// the others read.
QByteArray utf8ByLine(QByteArrayView bytes);

} // namespace TextDecoding
