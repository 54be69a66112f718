#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

// The progress texts of a scan that lists audio files and then reads their metadata.
namespace ScanTexts {

// Shown from the start of a scan until the files are listed.
inline QString scanning()
{
    return QCoreApplication::translate("ScanTexts", "Scanning folder…");
}

// Shown once the files are listed; the noun keeps one form.
inline QString found(int count)
{
    return QCoreApplication::translate("ScanTexts", "Found %Ln audio files. Reading metadata…", nullptr, count);
}

// Shown before each file is examined.
inline QString analyzing(int index, int total)
{
    return QCoreApplication::translate("ScanTexts", "Analyzing %1 of %2…")
        .arg(QLocale().toString(index), QLocale().toString(total));
}

} // namespace ScanTexts
