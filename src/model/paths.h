#pragma once

#include <QString>

// Path helpers that never touch the disk. Paths are absolute file-system paths.
namespace Paths {

// The last path component ("" for "/").
QString lastComponent(const QString& path);
// The text after the last "." of the last component, case kept; "" when there is none.
QString extension(const QString& path);
// The path without its extension and that extension's dot.
QString deletingExtension(const QString& path);
// The parent folder.
QString parent(const QString& path);
// The folder joined with one more component.
QString appending(const QString& folder, const QString& component);
// "." and ".." components and a trailing "/" removed; links not resolved.
QString standardized(const QString& path);
// The path relative to root when it lies below root, else the path itself.
QString relative(const QString& root, const QString& path);
// The number of components ("/" counts as one).
int componentCount(const QString& path);
// True when path is folder or lies below it.
bool isWithin(const QString& path, const QString& folder);
// The path or name as shown to people: each byte of the name on disk that is not valid UTF-8
// (carried in the text as a lone surrogate) shows as U+FFFD.
QString displayText(const QString& path);

// A path as the UTF-8 bytes of a JSON text: the path itself when its bytes are UTF-8, else "~"
// and its bytes in base64. A path that itself starts with "~" is encoded too, so every value
// that starts with "~" is such an encoding, and every path comes back exactly (fromJsonText).
QByteArray jsonBytes(const QString& path);
// The same as text.
QString jsonText(const QString& path);
// The path that jsonText gave the text for.
QString fromJsonText(const QString& text);

} // namespace Paths
