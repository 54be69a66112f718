#pragma once

#include <QString>

// The file browser's ordering of names and paths: letter case ignored, runs of digits compared
// by value, the user's collation locale (the ICU root locale under C/POSIX). Safe from any thread.
int localizedStandardCompare(const QString &a, const QString &b);

// localizedStandardCompare(a, b) < 0.
inline bool localizedStandardLess(const QString &a, const QString &b) { return localizedStandardCompare(a, b) < 0; }
