#pragma once

#include <QString>
#include <QtGlobal>

// A byte count as a file size is written for people: decimal units (1 KB is 1,000 bytes),
// "Zero KB", "1 byte", "532 bytes", whole KB, MB with one decimal, GB and above with two,
// trailing zeros dropped ("1.5 MB", "2 GB", "1.23 TB"). The number is written in the user's locale
// ("1,5 MB" in German).
QString formattedByteCount(qint64 bytes);
