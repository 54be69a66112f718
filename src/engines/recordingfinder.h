#pragma once

#include "engines/duplicatefinder.h"
#include "model/stoptoken.h"

#include <QList>
#include <QString>
#include <QStringList>

class ScanCache;

// Finds the files that hold one recording in any encoding, by their acoustic fingerprints, and
// forms duplicate groups around the copy of the best quality. Holds no state.
namespace RecordingFinder {

// A file that the search could not judge, or left out, and why.
struct FileNote {
    QString path;
    QString note;

    friend bool operator==(const FileNote&, const FileNote&) = default;
};

// What a search found.
struct Search {
    // Sorted by keeper path in file-browser order; each copy in keeper order, with its
    // similarity to the keeper.
    QList<DuplicateFinder::Group> groups;
    // In list order: every file that could not be decoded, and every file left out of the
    // comparison (too short, silent, too little sound) whose folder holds a file of a group.
    QList<FileNote> notes;
    // What went wrong with the scan cache; empty when nothing did.
    QString cacheNote;
};

// The groups of copies of one recording among files. A file's fingerprint, length and audio
// properties come from cache where it holds them for the file as it is now; the other files are
// decoded on all cores, each announced to progress as it starts (its running number and the
// number of files to decode), and what they give is stored in cache. cache may be null. Paths
// that name one file count once. Once stop is raised, the work ends at the next file or packet
// and the result is empty.
Search findRecordings(
    const QStringList& files, const DuplicateFinder::Progress& progress, const StopToken& stop, ScanCache* cache);

} // namespace RecordingFinder
