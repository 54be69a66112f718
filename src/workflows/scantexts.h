#pragma once

#include <QString>

// The progress texts of a scan that lists audio files and then reads their metadata.
namespace ScanTexts {

// Shown from the start of a scan until the files are listed.
inline QString scanning()
{
    return QStringLiteral("Scanning folder…");
}

// Shown once the files are listed; the noun keeps one form.
inline QString found(int count)
{
    return QStringLiteral("Found %1 audio files. Reading metadata…").arg(count);
}

// Shown before each file is examined.
inline QString analyzing(int index, int total)
{
    return QStringLiteral("Analyzing %1 of %2…").arg(QString::number(index), QString::number(total));
}

} // namespace ScanTexts
