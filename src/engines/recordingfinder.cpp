/*
 * Turns a list of paths into groups of copies of one recording, plus notes on files that could not
 * be judged. The paths first become items, one per file on disk, filled from the scan cache where
 * it has a usable entry; the rest are decoded and their results stored. The matcher then sees only
 * fingerprints and works in indices, which are mapped back to items to build the groups. A raised
 * stop ends each stage early, and the caller then gets an empty search rather than a partial one.
 */
#include "engines/recordingfinder.h"

#include "engines/keeperorder.h"
#include "engines/recordingmatcher.h"
#include "model/collation.h"
#include "model/fileservices.h"
#include "model/paths.h"
#include "model/posixsupport.h"
#include "model/scancache.h"
#include "tags/audioproperties.h"
#include "tags/fingerprinter.h"

#include <QDataStream>
#include <QIODevice>
#include <QSet>
#include <QUuid>
#include <algorithm>
#include <optional>
#include <vector>

namespace RecordingFinder {

namespace {

// The version of the audio properties' encoding in the cache; an entry of another version is
// read again from the file.
constexpr quint8 propertiesVersion = 1;

// The field order and widths here must match decoded() exactly, since the bytes carry no field
// names. The casts to qint32 fix the width of the plain integers. A change to the layout needs a
// new propertiesVersion, or old entries would be read into the wrong fields.
QByteArray encoded(const AudioProperties& properties)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << propertiesVersion << properties.format << properties.lossless << qint32(properties.bitrate)
        << qint32(properties.sampleRate) << qint32(properties.bitDepth) << qint32(properties.channels)
        << properties.durationMs << qint32(properties.tagScore);
    return bytes;
}

// Gives nothing for bytes of another version or bytes that end too soon; itemsOf then treats the
// file as unknown and it is decoded again.
std::optional<AudioProperties> decoded(const QByteArray& bytes)
{
    QDataStream in(bytes);
    quint8 version = 0;
    in >> version;
    // Empty bytes leave version at 0, which differs from 1, so an entry without properties is
    // turned away here too.
    if (version != propertiesVersion)
        return std::nullopt;
    AudioProperties properties;
    qint32 bitrate = 0;
    qint32 sampleRate = 0;
    qint32 bitDepth = 0;
    qint32 channels = 0;
    qint32 tagScore = 0;
    in >> properties.format >> properties.lossless >> bitrate >> sampleRate >> bitDepth >> channels
        >> properties.durationMs >> tagScore;
    // A stream that runs out sets its status instead of throwing, so one check after the last read
    // covers all the fields.
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    properties.bitrate = bitrate;
    properties.sampleRate = sampleRate;
    properties.bitDepth = bitDepth;
    properties.channels = channels;
    properties.tagScore = tagScore;
    return properties;
}

// Size, both times and the path are part of the key along with device and inode, so a file that
// was modified or renamed no longer matches its old entry.
ScanCache::Key cacheKey(const QString& path, const FileIdentity& identity)
{
    return { identity.device, identity.inode, identity.size, identity.modifiedNs, identity.changedNs,
        FileServices::Posix::encoded(path) };
}

// One file of the search and what is known of it.
struct Item {
    QString path;
    FileIdentity identity;
    RecordingMatcher::Recording recording;
    AudioProperties properties;
    bool known = false; // the cache gave the fingerprint and the properties
    QString note; // why the file has no fingerprint
};

// The files as they are now, each once; the cache's entries filled in.
std::optional<std::vector<Item>> itemsOf(const QStringList& files, const StopToken& stop, ScanCache* cache)
{
    std::vector<Item> items;
    items.reserve(size_t(files.size()));
    QSet<std::pair<quint64, quint64>> seen;
    for (const QString& path : files) {
        if (stop.stopRequested())
            return std::nullopt;
        const std::optional<FileServices::ItemInfo> info = FileServices::itemInfo(path);
        // Missing paths and anything but regular files drop out here without a note.
        if (!info || !info->isRegularFile)
            continue;
        // Device and inode together name a file, so hard links and repeated paths count once,
        // under the path that comes first in the list.
        const std::pair<quint64, quint64> sameFile { info->identity.device, info->identity.inode };
        if (seen.contains(sameFile))
            continue;
        seen.insert(sameFile);
        Item item { path, info->identity, {}, {}, false, {} };
        if (cache) {
            const std::optional<ScanCache::Entry> entry = cache->find(cacheKey(path, info->identity));
            const std::optional<AudioProperties> properties
                = entry ? decoded(entry->audioProperties) : std::optional<AudioProperties>();
            // An entry is used whole or not at all: with unreadable properties or an empty
            // fingerprint the item stays unknown and is decoded afresh.
            if (entry && properties && !entry->fingerprint.empty()) {
                item.recording = { entry->fingerprint, entry->durationSeconds, entry->peak };
                item.properties = *properties;
                item.known = true;
            }
        }
        items.push_back(std::move(item));
    }
    return items;
}

// Fingerprints the files the cache did not know, on all cores, and stores what they give.
bool fingerprintMissing(
    std::vector<Item>& items, const DuplicateFinder::Progress& progress, const StopToken& stop, ScanCache* cache)
{
    QStringList paths;
    // Leads from a position in paths back to the item. With items 0, 1 and 2 of which 1 is known,
    // at is {0, 2}, so result 1 belongs to item 2.
    std::vector<size_t> at;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i].known) {
            paths.append(items[i].path);
            at.push_back(i);
        }
    }
    const QList<Fingerprinter::Result> made = Fingerprinter::fingerprintFiles(paths, progress, stop);
    for (qsizetype m = 0; m < made.size(); ++m) {
        if (stop.stopRequested())
            return false;
        Item& item = items[at[size_t(m)]];
        const Fingerprinter::Result& result = made.at(m);
        if (!result.ok()) {
            // A note that is not empty also keeps the item out of the matching in findRecordings.
            item.note = result.note;
            continue;
        }
        item.recording = { result.items, result.durationSeconds, result.peak };
        // Unreadable properties do not exclude the file: it is still compared by its fingerprint,
        // with default values for its quality.
        item.properties = readAudioProperties(item.path).value_or(AudioProperties {});
        // Fingerprints are stored only for files that have not changed while they were decoded.
        if (cache && !result.items.empty() && FileServices::identityOf(item.path) == item.identity) {
            ScanCache::Entry entry;
            entry.fingerprint = result.items;
            entry.durationSeconds = result.durationSeconds;
            entry.peak = result.peak;
            entry.audioProperties = encoded(item.properties);
            cache->store(cacheKey(item.path, item.identity), entry);
        }
    }
    // A stop raised during the last file, or one that left the results short, must also count as
    // failure.
    return !stop.stopRequested();
}

} // namespace

Search findRecordings(
    const QStringList& files, const DuplicateFinder::Progress& progress, const StopToken& stop, ScanCache* cache)
{
    std::optional<std::vector<Item>> found = itemsOf(files, stop, cache);
    if (!found || !fingerprintMissing(*found, progress, stop, cache))
        return {};
    const std::vector<Item>& items = *found;

    // The files with a fingerprint, and each one's place in the order by quality.
    QList<RecordingMatcher::Recording> recordings;
    // recordings, itemOf and keys grow together and share one index. If item 1 of four has a note,
    // itemOf is {0, 2, 3}, and the matcher's index 1 means item 2.
    std::vector<size_t> itemOf;
    std::vector<KeeperOrder::QualityKey> keys;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i].note.isEmpty())
            continue;
        recordings.append(items[i].recording);
        itemOf.push_back(i);
        keys.push_back(KeeperOrder::qualityKey(items[i].path, items[i].properties));
    }
    const RecordingMatcher::Grouping grouping = RecordingMatcher::group(
        recordings, [&keys](int a, int b) { return KeeperOrder::qualityKeyLess(keys[size_t(a)], keys[size_t(b)]); },
        stop);
    // A stopped grouping comes back without groups, which would otherwise look like a search that
    // found no copies.
    if (stop.stopRequested())
        return {};

    Search search;
    QSet<QString> groupFolders;
    for (const RecordingMatcher::Group& matched : grouping.groups) {
        const Item& keeper = items[itemOf[size_t(matched.keeper)]];
        DuplicateFinder::Group group;
        group.id = QUuid::createUuid();
        group.keeper = keeper.path;
        group.keeperIdentity = keeper.identity;
        group.fileSize = keeper.identity.size;
        group.match = DuplicateMatch::recording;
        group.keeperProperties = keeper.properties;
        group.keeperFingerprint = keeper.recording.fingerprint;
        groupFolders.insert(Paths::parent(keeper.path));
        for (const RecordingMatcher::Copy& copy : matched.copies) {
            const Item& item = items[itemOf[size_t(copy.index)]];
            // The duplicate lists run in parallel: the same position in each describes the same
            // copy, so every copy must append to all of them.
            group.duplicates.append(item.path);
            group.duplicateIdentities.append(item.identity);
            group.duplicateProperties.append(item.properties);
            group.duplicateSimilarities.append(copy.similarity);
            group.duplicateFingerprints.append(item.recording.fingerprint);
            groupFolders.insert(Paths::parent(item.path));
        }
        search.groups.append(group);
    }
    std::stable_sort(search.groups.begin(), search.groups.end(),
        [](const DuplicateFinder::Group& a, const DuplicateFinder::Group& b) {
            return localizedStandardLess(a.keeper, b.keeper);
        });

    // Files that could not be decoded are always named; files left out of the comparison only
    // where they sit beside copies, where the user would look for them.
    qsizetype recording = 0;
    // This loop must skip the same items as the one that filled recordings, because exclusions are
    // numbered by recording, not by item. For three items of which the second has a note, the
    // first reads exclusion 0 and the third exclusion 1.
    for (const Item& item : items) {
        if (!item.note.isEmpty()) {
            search.notes.append({ item.path, item.note });
            continue;
        }
        const RecordingMatcher::Exclusion exclusion = grouping.exclusions.value(recording++);
        if (exclusion != RecordingMatcher::Exclusion::None && groupFolders.contains(Paths::parent(item.path)))
            search.notes.append({ item.path, RecordingMatcher::noteFor(exclusion) });
    }
    // Asked for last, after all lookups and stores of this search.
    if (cache)
        search.cacheNote = cache->note();
    return search;
}

} // namespace RecordingFinder
