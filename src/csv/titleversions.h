#pragma once

#include <QString>

// The title without the version notes that playlist services append and file names lack: a
// trailing " - Remastered 2011", " - 2011 Remaster", " - Live", " - Live at …", " - Radio Edit" or
// " - Single Version", and a trailing "(feat. …)", "[feat. …]", "(ft. …)", "(featuring …)" or
// "(with …)", as many as follow one another. The title itself when it ends in none, or when
// nothing would be left.
QString titleWithoutVersion(const QString& title);
