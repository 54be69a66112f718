#pragma once

#include <QByteArray>
#include <QString>

// The file browser's ordering of names and paths: letter case ignored, runs of digits compared
// by value, the user's collation locale (the ICU root locale under C/POSIX). Safe from any thread.
int localizedStandardCompare(const QString& a, const QString& b);

// localizedStandardCompare(a, b) < 0.
inline bool localizedStandardLess(const QString& a, const QString& b)
{
    return localizedStandardCompare(a, b) < 0;
}

// A key whose byte order (as by std::strcmp or QByteArray's operator<) is the order of
// localizedStandardCompare; faster when one text is compared many times.
QByteArray localizedStandardSortKey(const QString& text);

// Writes the key of localizedStandardSortKey into buffer when it fits in capacity bytes. Returns
// the key's length, which is more than capacity when it did not fit.
qsizetype writeLocalizedStandardSortKey(const QString& text, char* buffer, qsizetype capacity);
