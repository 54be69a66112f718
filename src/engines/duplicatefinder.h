#pragma once

#include "model/audioscan.h"
#include "model/fileextent.h"
#include "model/fileidentity.h"
#include "model/options.h"
#include "model/stoptoken.h"
#include "tags/audioproperties.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QtGlobal>
#include <functional>
#include <vector>

// Finds files with byte-for-byte identical contents, picks the copy of each set that stays in
// place, and moves confirmed copies to the Trash. Holds no state.
namespace DuplicateFinder {

// One set of files with identical contents: the copy that stays and the others, each with what
// the scan saw of it. Where the content is the whole file, every file has fileSize bytes.
struct Group {
    QUuid id;
    QString keeper;
    QStringList duplicates; // never empty, never holds the keeper
    qint64 fileSize = 0; // the keeper's size; each file's own is in its identity
    FileIdentity keeperIdentity {};
    QList<FileIdentity> duplicateIdentities {}; // parallel to duplicates
    qint64 contentSize = 0; // the bytes compared in each file: fileSize where that is the whole file
    DuplicateMatch match = DuplicateMatch::bytes; // what the files of the group share
    AudioProperties keeperProperties {};
    QList<AudioProperties> duplicateProperties {}; // parallel to duplicates
    // Where copies are the same recording in other encodings: how alike each copy sounds to the
    // kept copy, 0 to 1, parallel to duplicates, and the acoustic fingerprint the scan made of
    // each file. Empty where the copies share their bytes.
    QList<double> duplicateSimilarities {};
    std::vector<quint32> keeperFingerprint {};
    QList<std::vector<quint32>> duplicateFingerprints {}; // parallel to duplicates

    friend bool operator==(const Group&, const Group&) = default;
};

// Called before each candidate is hashed: its 1-based running number and the number of candidates.
using Progress = std::function<void(int index, int total)>;

// Called as the candidates' contents are read: the bytes read or passed over so far, of the bytes
// of all candidates. It may be called from more than one thread, never at the same time, and the
// count never goes back.
using ByteProgress = std::function<void(qint64 done, qint64 total)>;

// The runs of a file that make up the content to compare, given its path and size. Runs that
// lie outside the file, or one run over the whole file, make the content the whole file.
using ContentLocator = std::function<FileExtents(const QString& path, qint64 fileSize)>;

// The groups of files with identical contents among files, sorted by keeper path in
// file-browser order. The content is the whole file, or what locate finds in it; locate is called
// once per file, in list order, on the calling thread; a content of no bytes, as an empty file,
// is never reported. Sizes and identities are the ones given;
// paths that name one file (hard links, bind mounts) count once, as the first of them in list
// order. Once stop is raised, the work ends at the next file or chunk and the result is empty.
QList<Group> findDuplicates(const QList<AudioFile>& files, const Progress& progress, const StopToken& stop = {},
    const ContentLocator& locate = {}, const ByteProgress& bytes = {});
// The same for files known by their paths only, as a scan lists them: each is queried for its
// size and identity first, and one that is no longer a regular file is passed over.
QList<Group> findDuplicates(const QStringList& files, const Progress& progress, const StopToken& stop = {},
    const ContentLocator& locate = {}, const ByteProgress& bytes = {});

// What a match compares of each file: the whole file for bytes (no locator), the audio payload
// otherwise, or the whole file where no payload is found.
ContentLocator locatorFor(DuplicateMatch match);

// The groups of copies among files for the match, each marked with it and with the audio
// properties of its files. Where copies may differ, the copy of the best quality is the keeper,
// as KeeperOrder ranks them; for bytes the path order stays.
QList<Group> findCopies(const QStringList& files, DuplicateMatch match, const Progress& progress,
    const StopToken& stop = {}, const ByteProgress& bytes = {});

// Makes the copy at index copy the group's keeper, with what the scan saw of it; the old keeper
// takes its place among the copies. Where copies are the same recording, each copy's similarity
// is then measured against the new keeper.
void makeKeeper(Group& group, qsizetype copy);

// In each group, the first folder in order that holds a file of the group keeps it: the keeper
// stays when it is under that folder, otherwise the first copy under it becomes the keeper.
void preferFolders(QList<Group>& groups, const QStringList& folders);

// True when the content the match compares is still the same in the keeper and the copy.
bool stillSame(const Group& group, qsizetype copy);

// The outcome of moving files to the Trash: how many moved, and "{name}: {reason}" per failure.
struct TrashResult {
    int count = 0;
    QStringList failures;
};

// Moves each file to the Trash, in order; a failure never stops the others.
TrashResult trash(const QStringList& files);

// What became of one copy that was to go to the Trash.
struct CopyOutcome {
    bool trashed = false; // the copy is in the Trash now
    QString reason; // why it stayed, or what went wrong after the move; empty when all went well
    // The kept copy was not in place after the move: no further copy of the group may go.
    bool keeperLost = false;
    // The clock just before and just after the move, in milliseconds since the epoch; the Trash
    // records the deletion time, and these find the entry again.
    qint64 trashedAfterMs = 0;
    qint64 trashedBeforeMs = 0;
};

// Moves one copy of the group to the Trash while it and the kept copy are still the files the
// scan compared; where either lies on a volume with unreliable time stamps, the two are compared
// byte for byte once more first (for copies of one recording, each is fingerprinted again and must
// give the fingerprint the scan made). After the move the kept copy must still be at its path with the
// identity the scan saw; when it is not (the two were one file seen through two paths, or
// something else took it meanwhile), the copy is put back from the Trash at once.
CopyOutcome trashCopy(const Group& group, qsizetype copy);

} // namespace DuplicateFinder

Q_DECLARE_METATYPE(DuplicateFinder::Group)
