#pragma once

#include <QByteArray>
#include <QString>

// The one place where paths change between the file system's bytes and the program's text.
// Names are UTF-8 bytes; a byte that is not part of valid UTF-8 becomes the lone surrogate
// U+DC80–U+DCFF that carries it, and turns back into the same byte, so every path round-trips
// exactly. Text shown to people replaces those surrogates with U+FFFD (Paths::displayText).
namespace FileServices::Posix {

// The system's human-readable text for an errno value ("No such file or directory").
QString errorText(int error);

// The path in the file system's byte encoding.
QByteArray encoded(const QString& path);

// The text of a name or path in the file system's byte encoding.
QString decoded(const char* bytes, qsizetype size);
QString decoded(const QByteArray& bytes);
// Appends the text of bytes in the file system's encoding to out.
void appendDecoded(QString& out, const char* bytes, qsizetype size);

// Writes all bytes to the open file, going on after EINTR; 0 or the errno value.
int writeAll(int fd, const char* data, qint64 size);

} // namespace FileServices::Posix
