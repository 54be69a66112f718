#pragma once

#include <QString>
#include <QStringView>

// The title without the version notes that playlist services append and file names lack: a
// trailing " - Remastered 2011", " - 2011 Remaster", " - Live", " - Live at …", " - Radio Edit" or
// " - Single Version", " - Mono", " - Stereo", each also in brackets ("(Remastered 2009)"), and a trailing "(feat. …)",
// "[feat. …]", "(ft. …)", "(featuring …)" or
// "(with …)", as many as follow one another. The title itself when it ends in none, or when
// nothing would be left.
QString titleWithoutVersion(const QString& title);

// Whether the text, the part of a title after a " - " or inside brackets, names a version of the
// recording: "Remastered", "Remastered 2011", "2011 Remaster", either with " Version" after it;
// "Live", alone, followed by a year, or by "at", "from", "in", "on" or "Version" and more; "Radio Edit";
// "Single Version"; "Mono" or "Stereo", either with " Version" after it.
bool namesVersionNote(QStringView note);

// Whether the text inside brackets names the other artists of the track: "feat. …", "ft. …",
// "featuring …" or "with …".
bool namesGuestArtists(QStringView inside);
