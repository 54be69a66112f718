/*
 * Checks how audio files are sorted into folders named for artist, album, tempo or year.
 * buildPlans works out a destination for each file and leaves the disk alone; apply then moves the
 * files and clears away folders left empty. Most tests of apply plan first, often change the tree
 * in between, and then compare statuses, counts, names and contents, because apply has to cope
 * with a disk that no longer matches the plan. Trees are written as short specs for makeItem and
 * read back as string lists by entries. The Trash is shared by the whole run, so tests compare its
 * count before and after instead of expecting a fixed number.
 */
#include "csv/exportifycsv.h"
#include "engines/restructureengine.h"
#include "model/audioscan.h"
#include "model/batchjournal.h"
#include "model/systemcalls.h"
#include "support/testtree.h"
#include "support/tmpfsmount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace Qt::StringLiterals;
using RestructureEngine::Plan;

namespace {

// Creates one item below root. "dir:a/b" makes a folder, "link:a/b=/target" a symbolic link to
// the target ("OUT" in the target stands for the outside folder), "out:…" the item below the
// outside folder instead, anything else a file holding its own relative path as content.
void makeItem(const QString& root, const QString& spec, const QString& outside = {})
{
    // Drops the prefix and starts again in the outside folder, so "out:dir:empty" makes a folder
    // there. The inner call gets no outside folder of its own, so "OUT" has no use in a spec
    // behind "out:".
    if (spec.startsWith(u"out:")) {
        makeItem(outside, spec.mid(4));
    } else if (spec.startsWith(u"dir:")) {
        QVERIFY(QDir().mkpath(QDir(root).filePath(spec.mid(4))));
    } else if (spec.startsWith(u"link:")) {
        // A link spec needs its "=", since parts.at(1) has no fallback. A second "=" would cut the
        // target short.
        const QStringList parts = spec.mid(5).split(u'=');
        const QString link = QDir(root).filePath(parts.at(0));
        // symlink() makes no parent folders, so they have to be there first.
        QVERIFY(QDir().mkpath(QFileInfo(link).absolutePath()));
        QString target = parts.at(1);
        target.replace(u"OUT"_s, outside);
        // symlink() does not ask whether the target exists, which is how the rows get their
        // dangling links. A relative target such as "Elsewhere" is stored as written and resolves
        // from the link's own folder.
        QCOMPARE(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
    } else {
        // The content is the path itself, so files at different paths differ in content, and a
        // lost or overwritten one shows up in contentCounts.
        TestTree::write(root, spec, spec.toUtf8());
    }
}

// Returns the paths in the order given; tests rely on this when they pair paths.at(i) with a plan
// or an expected row.
QStringList writeFiles(const QString& root, const QStringList& relativePaths)
{
    QStringList paths;
    for (const QString& relative : relativePaths)
        paths << TestTree::write(root, relative, relative.toUtf8());
    return paths;
}

QString relativeTo(const QString& root, const QString& path)
{
    return QDir(root).relativeFilePath(path);
}

// Every item below root, folders marked with a trailing "/", links with " ->".
QStringList entries(const QString& root)
{
    QStringList out;
    // QDir::System is needed for dangling links, which Qt leaves out of a listing otherwise.
    // Without FollowSymlinks the iterator lists a link but does not go into it, so nothing behind
    // it appears here.
    QDirIterator it(
        root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        QString entry = relativeTo(root, path);
        // Links are tested first because isDir() follows them and would mark a link to a folder as
        // a folder.
        if (info.isSymLink())
            entry += u" ->"_s;
        else if (info.isDir())
            entry += u'/';
        out << entry;
    }
    // Directory order is not defined, so the list is sorted by character code. Expected lists have
    // to be written in that order: "a/.DS_Store" comes before "a/b/".
    out.sort();
    return out;
}

// The number of items in the private Trash.
int trashedCount()
{
    // The Trash keeps one info file for each item, so counting these counts the items, folders
    // included. A Trash that does not exist yet lists as empty and gives 0.
    return int(QDir(QDir::home().filePath(u".local/share/Trash/info"_s)).entryList(QDir::Files | QDir::Hidden).size());
}

// The number of ".DS_Store" items below root that are not folders (links included).
int dsStoreCount(const QString& root)
{
    int count = 0;
    // Name filters ignore case unless QDir::CaseSensitive is set, so a ".ds_store" is counted as
    // well. It stays on disk and cancels out when counts before and after are subtracted.
    QDirIterator it(root, { u".DS_Store"_s }, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // isDir() follows links, so a ".DS_Store" link to a folder needs the separate link test to
        // be counted.
        if (it.fileInfo().isSymLink() || !it.fileInfo().isDir())
            ++count;
    }
    return count;
}

QStringList relativeTo(const QString& root, const QStringList& paths)
{
    QStringList out;
    for (const QString& path : paths)
        out << relativeTo(root, path);
    return out;
}

} // namespace

// Qt Test calls a slot ending in _data first and then runs the slot of the same name once per row.
// Each run makes its own temporary folders, so rows cannot affect one another except through the
// shared Trash.
class TestRestructureEngine : public QObject {
    Q_OBJECT

private slots:
    void destinations_data();
    void destinations();
    void sources_data();
    void sources();
    void decomposedFolderIsInPlace();
    void progress();
    void emptyFileList();
    void removeEmptyFolders_data();
    void removeEmptyFolders();
    void cleanUpStaysOnTheRootsFileSystem_data();
    void cleanUpStaysOnTheRootsFileSystem();
    void cleanUpKeepsWhatItCannotRecord();
    void applyMovesAndCleansUp();
    void applyWithVanishedSource();
    void applyWithDestinationTakenAfterPlanning();
    void applyWithFileInTheWayOfFolder();
    void applyWithNameAtTheLimit();
    void unsafeTagsGiveExactFolders_data();
    void unsafeTagsGiveExactFolders();
    void applyWithNothingToDo();
    void applyLeavesChangedFiles_data();
    void applyLeavesChangedFiles();
    void applyNeverPassesThroughLinks_data();
    void applyNeverPassesThroughLinks();
};

// Where each file is bound when names collide, with song and artist read from the file names
// ("Artist - Song") and one folder per artist.
void TestRestructureEngine::destinations_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("expected"); // destination below root per file, or "skipped"

    QTest::newRow("free name kept") << QStringList {} << QStringList { u"A/Band - Song.mp3"_s }
                                    << QStringList { u"Band/Band - Song.mp3"_s };
    // All three files want the same destination. The first in list order gets the plain name, and
    // later ones get the next free number, starting from 2.
    QTest::newRow("same name from two folders numbered from 2")
        << QStringList {} << QStringList { u"A/Band - Song.mp3"_s, u"B/Band - Song.mp3"_s, u"C/Band - Song.mp3"_s }
        << QStringList { u"Band/Band - Song.mp3"_s, u"Band/Band - Song (2).mp3"_s, u"Band/Band - Song (3).mp3"_s };
    // The file on disk pushes even the first plan to (2). The second plan then has to see both the
    // disk and the claim of the plan before it, and gets (3).
    QTest::newRow("name taken on disk") << QStringList { u"Band/Band - Song.mp3"_s }
                                        << QStringList { u"A/Band - Song.mp3"_s, u"B/Band - Song.mp3"_s }
                                        << QStringList { u"Band/Band - Song (2).mp3"_s, u"Band/Band - Song (3).mp3"_s };
    QTest::newRow("numbers taken on disk are passed over")
        << QStringList { u"Band/Band - Song.mp3"_s, u"Band/Band - Song (2).mp3"_s }
        << QStringList { u"A/Band - Song.mp3"_s } << QStringList { u"Band/Band - Song (3).mp3"_s };
    // Anything at the destination counts as taken, not just a file.
    QTest::newRow("folder on disk blocks the name")
        << QStringList { u"dir:Band/Band - Song.mp3"_s } << QStringList { u"A/Band - Song.mp3"_s }
        << QStringList { u"Band/Band - Song (2).mp3"_s };
    // An existence check that follows links would call this name free, since the link's target is
    // missing.
    QTest::newRow("dangling link on disk blocks the name")
        << QStringList { u"link:Band/Band - Song.mp3=OUT/nowhere"_s } << QStringList { u"A/Band - Song.mp3"_s }
        << QStringList { u"Band/Band - Song (2).mp3"_s };
    // Claims are compared without regard to case, so "SONG" meets "Song" and is numbered. The file
    // still keeps its own spelling.
    QTest::newRow("names differing only in case")
        << QStringList {} << QStringList { u"A/Band - Song.mp3"_s, u"B/Band - SONG.mp3"_s }
        << QStringList { u"Band/Band - Song.mp3"_s, u"Band/Band - SONG (2).mp3"_s };
    // "Band" and "band" may be one folder on a volume that ignores case. Their claims therefore
    // collide although each plan keeps its own folder spelling.
    QTest::newRow("folders differing only in case")
        << QStringList {} << QStringList { u"A/Band - Song.mp3"_s, u"B/band - song.mp3"_s }
        << QStringList { u"Band/Band - Song.mp3"_s, u"band/band - song (2).mp3"_s };
    // A number that is already part of the name is not counted up: "Song (2)" becomes "Song (2)
    // (2)", not "Song (3)".
    QTest::newRow("number in the name is kept")
        << QStringList { u"Band/Band - Song (2).mp3"_s } << QStringList { u"A/Band - Song (2).mp3"_s }
        << QStringList { u"Band/Band - Song (2) (2).mp3"_s };
    QTest::newRow("no extension") << QStringList {} << QStringList { u"A/Band - Intro"_s, u"B/Band - Intro"_s }
                                  << QStringList { u"Band/Band - Intro"_s, u"Band/Band - Intro (2)"_s };
    // The number goes before the last dot, so "a.b.mp3" becomes "a.b (2).mp3" and keeps its
    // extension.
    QTest::newRow("dot inside the name") << QStringList {}
                                         << QStringList { u"A/Band - a.b.mp3"_s, u"B/Band - a.b.mp3"_s }
                                         << QStringList { u"Band/Band - a.b.mp3"_s, u"Band/Band - a.b (2).mp3"_s };
    QTest::newRow("extension case kept") << QStringList { u"Band/Band - Song.MP3"_s }
                                         << QStringList { u"A/Band - Song.MP3"_s }
                                         << QStringList { u"Band/Band - Song (2).MP3"_s };
    // The first file needs no move and gets no plan, but it still holds its name, so the second
    // one is numbered.
    QTest::newRow("already in place") << QStringList {}
                                      << QStringList { u"Band/Band - Song.mp3"_s, u"A/Band - Song.mp3"_s }
                                      << QStringList { u"skipped"_s, u"Band/Band - Song (2).mp3"_s };
    // Unlike a name clash, being in place is judged with case: "band" is not the wanted "Band", so
    // the file gets a plan, and without a number.
    QTest::newRow("folder differing in case is not in place")
        << QStringList {} << QStringList { u"band/Band - Song.mp3"_s } << QStringList { u"Band/Band - Song.mp3"_s };
    // The third file is numbered because of the first one's claim in Band; the claim made in Other
    // between them has no part in it.
    QTest::newRow("claims in one folder do not block another")
        << QStringList {} << QStringList { u"A/Band - Song.mp3"_s, u"B/Other - Song.mp3"_s, u"C/Band - Song.mp3"_s }
        << QStringList { u"Band/Band - Song.mp3"_s, u"Other/Other - Song.mp3"_s, u"Band/Band - Song (2).mp3"_s };
}

void TestRestructureEngine::destinations()
{
    QFETCH(QStringList, existing);
    QFETCH(QStringList, files);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    for (const QString& spec : existing)
        makeItem(root, spec);
    const QStringList paths = writeFiles(root, files);
    const QStringList before = entries(root);

    const RestructureEngine::BuildResult result
        = RestructureEngine::buildPlans(root, paths, MetadataSource::filenameSmart, nullptr, FolderStructure::artist);

    QStringList actual;
    for (const QString& path : paths) {
        // Skipped files have no plan, so positions in the two lists can differ and each plan is
        // looked up by its source path.
        const auto plan = std::find_if(
            result.plans.cbegin(), result.plans.cend(), [&path](const Plan& p) { return p.url == path; });
        actual << (plan == result.plans.cend() ? u"skipped"_s : relativeTo(root, plan->destination));
    }
    QCOMPARE(actual, expected);
    QCOMPARE(result.skipped, int(expected.count(u"skipped"_s)));
    QCOMPARE(entries(root), before); // planning changes nothing on disk
}

// The target folder for one file from each source and structure.
void TestRestructureEngine::sources_data()
{
    QTest::addColumn<MetadataSource>("source");
    QTest::addColumn<FolderStructure>("structure");
    QTest::addColumn<QString>("fixture"); // empty: the file holds a few bytes that are no audio
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("csvText"); // empty: no CSV loaded
    QTest::addColumn<QString>("expected"); // relative folder, or "skipped: " and the reason

    // The artist field names two artists and only the first, "Band Y", becomes the folder. The
    // second row leaves album, date and tempo empty.
    const QString csv = u"Track Name,Artist Name(s),Album Name,Album Release Date,Tempo\n"
                        "Intro,\"Band Y, Guest\",Debut,2019-04-12,120.5\n"
                        "Back In Black,AC/DC,,,\n"_s;
    using S = MetadataSource;
    using F = FolderStructure;

    QTest::newRow("csv artist") << S::exportifyCSV << F::artist << QString() << u"Band Y - Intro.mp3"_s << csv
                                << u"Band Y"_s;
    QTest::newRow("csv artist and album")
        << S::exportifyCSV << F::artistAlbum << QString() << u"Band Y - Intro.mp3"_s << csv << u"Band Y/Debut"_s;
    // 120.5 is rounded up to 121.
    QTest::newRow("csv tempo") << S::exportifyCSV << F::bpm << QString() << u"Band Y - Intro.mp3"_s << csv
                               << u"121 BPM"_s;
    QTest::newRow("csv year") << S::exportifyCSV << F::year << QString() << u"Band Y - Intro.mp3"_s << csv << u"2019"_s;
    // A slash kept in the name would split it into two nested folders, so it becomes a hyphen. The
    // file name has a space in that place and still matches the row.
    QTest::newRow("csv artist with a slash")
        << S::exportifyCSV << F::artist << QString() << u"AC DC - Back In Black.mp3"_s << csv << u"AC-DC"_s;
    // An empty album does not skip the file; it goes into "Unknown Album". A missing artist, tempo
    // or year does skip it, as rows further down show.
    QTest::newRow("csv album missing") << S::exportifyCSV << F::artistAlbum << QString()
                                       << u"AC DC - Back In Black.mp3"_s << csv << u"AC-DC/Unknown Album"_s;
    QTest::newRow("csv without a matching row") << S::exportifyCSV << F::artist << QString() << u"Nothing Alike.mp3"_s
                                                << csv << u"skipped: no row of the playlist matched its name"_s;
    // A null playlist is accepted and gives the same reason as a playlist with no matching row.
    QTest::newRow("csv source without a csv") << S::exportifyCSV << F::artist << QString() << u"Band Y - Intro.mp3"_s
                                              << QString() << u"skipped: no row of the playlist matched its name"_s;

    // Only the first " - " splits, so the song is "Song" and the rest, "Band - Live", is the
    // artist.
    QTest::newRow("song-artist, first separator splits")
        << S::filenameSongArtist << F::artist << QString() << u"Song - Band - Live.mp3"_s << QString()
        << u"Band - Live"_s;
    // The separator needs a space on both sides of the hyphen, and "Song -Band" has none after it.
    QTest::newRow("song-artist without separator")
        << S::filenameSongArtist << F::artist << QString() << u"Song -Band.mp3"_s << QString()
        << u"skipped: its name does not read as “Songname - Artist”"_s;
    QTest::newRow("artist-song") << S::filenameArtistSong << F::artist << QString() << u"Band - Song.mp3"_s << QString()
                                 << u"Band"_s;
    QTest::newRow("artist-song, unknown album") << S::filenameArtistSong << F::artistAlbum << QString()
                                                << u"Band - Song.mp3"_s << QString() << u"Band/Unknown Album"_s;
    // The track number goes and the underscore turns into a space, leaving "Band Name". The extras
    // in brackets belong to the title and do not reach an artist folder.
    QTest::newRow("smart") << S::filenameSmart << F::artist << QString()
                           << u"01. Band_Name - Song (Official Video) [HD].mp3"_s << QString() << u"Band Name"_s;
    QTest::newRow("smart without artist") << S::filenameSmart << F::artist << QString() << u"Song Only.mp3"_s
                                          << QString() << u"skipped: no artist was found in its name"_s;
    QTest::newRow("file names give no tempo") << S::filenameArtistSong << F::bpm << QString() << u"Band - Song.mp3"_s
                                              << QString() << u"skipped: its name gives no BPM"_s;
    QTest::newRow("file names give no year") << S::filenameSmart << F::year << QString() << u"Band - Song.mp3"_s
                                             << QString() << u"skipped: its name gives no year"_s;

    QTest::newRow("tags mp3") << S::fileMetadata << F::artist << u"tagged.mp3"_s << u"track.mp3"_s << QString()
                              << u"Tagged Artist"_s;
    QTest::newRow("tags flac artist and album") << S::fileMetadata << F::artistAlbum << u"tagged.flac"_s
                                                << u"track.flac"_s << QString() << u"Tagged Artist/Tagged Album"_s;
    QTest::newRow("tags m4a tempo") << S::fileMetadata << F::bpm << u"tagged.m4a"_s << u"track.m4a"_s << QString()
                                    << u"120 BPM"_s;
    // The tempo in the tags has decimals, and the folder gets the whole number. The same fixture
    // has no artist and serves for that case further down.
    QTest::newRow("tags tempo rounded") << S::fileMetadata << F::bpm << u"bpm_decimal.mp3"_s << u"track.mp3"_s
                                        << QString() << u"129 BPM"_s;
    QTest::newRow("tags year from the creation date")
        << S::fileMetadata << F::year << u"date_and_tyer.mp3"_s << u"track.mp3"_s << QString() << u"2019"_s;
    QTest::newRow("flac with only an artist") << S::fileMetadata << F::artistAlbum << u"artist_only.flac"_s
                                              << u"track.flac"_s << QString() << u"Only Artist/Unknown Album"_s;
    QTest::newRow("tags without artist") << S::fileMetadata << F::artist << u"bpm_decimal.mp3"_s << u"track.mp3"_s
                                         << QString() << u"skipped: no artist in its tags"_s;
    QTest::newRow("untagged") << S::fileMetadata << F::year << u"untagged.mp3"_s << u"track.mp3"_s << QString()
                              << u"skipped: its tags could not be read or are empty"_s;
    // A file that is no audio gives the same reason as one without tags; both end up skipped, not
    // failed.
    QTest::newRow("tags unreadable") << S::fileMetadata << F::artist << QString() << u"noise.mp3"_s << QString()
                                     << u"skipped: its tags could not be read or are empty"_s;
}

void TestRestructureEngine::sources()
{
    QFETCH(MetadataSource, source);
    QFETCH(FolderStructure, structure);
    QFETCH(QString, fixture);
    QFETCH(QString, file);
    QFETCH(QString, csvText);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    // "Incoming" is not the target folder of any row, so no file counts as already in place.
    const QString relative = u"Incoming/"_s + file;
    const QString path = fixture.isEmpty() ? TestTree::write(root, relative, "not audio")
                                           : TestTree::copyFixture(fixture, root, relative);
    // buildPlans gets a bare pointer into this optional, so it has to live until the call returns.
    std::optional<ExportifyCSV> csv;
    if (!csvText.isEmpty()) {
        csv = ExportifyCSV::fromText(csvText);
        QVERIFY(csv);
    }

    const RestructureEngine::BuildResult result
        = RestructureEngine::buildPlans(root, { path }, source, csv ? &*csv : nullptr, structure);

    if (expected.startsWith(u"skipped: "_s)) {
        QVERIFY(result.plans.isEmpty());
        QCOMPARE(result.skipped, 1);
        // "skipped: " is nine characters long; what follows it is the exact reason expected.
        const QList<SkippedFile> why { { path, expected.sliced(9) } };
        QCOMPARE(result.skippedFiles, why);
        return;
    }
    QCOMPARE(result.skipped, 0);
    QVERIFY(result.skippedFiles.isEmpty());
    QCOMPARE(result.plans.size(), 1);
    const Plan& plan = result.plans.first();
    QVERIFY(!plan.id.isNull());
    QCOMPARE(plan.url, path);
    QCOMPARE(plan.relativeFolder, expected);
    // The file name is carried over unchanged; only the folder depends on source and structure.
    QCOMPARE(plan.destination, root + u'/' + expected + u'/' + QFileInfo(path).fileName());
    QCOMPARE(plan.status, Plan::Status::pending());
}

// A folder whose name is stored decomposed on disk is the same folder as the composed name.
void TestRestructureEngine::decomposedFolderIsInPlace()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Both strings show the same name, once with U+00E9 and once as "e" followed by U+0301. Linux
    // stores them as different bytes, so a plain comparison would plan a move between two folders
    // that look alike.
    const QString composed = u"Beyonc\u00e9"_s;
    const QString decomposed = u"Beyonce\u0301"_s;
    const QString path = TestTree::write(dir.path(), decomposed + u'/' + composed + u" - Halo.mp3"_s, "x");

    const RestructureEngine::BuildResult result = RestructureEngine::buildPlans(
        dir.path(), { path }, MetadataSource::filenameSmart, nullptr, FolderStructure::artist);

    // The artist read from the file name is composed and the folder on disk is not, yet the file
    // counts as in place.
    QVERIFY(result.plans.isEmpty());
    QCOMPARE(result.skipped, 1);
}

void TestRestructureEngine::progress()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The middle file is skipped and still reported.
    const QStringList paths
        = writeFiles(dir.path(), { u"A/Band - One.mp3"_s, u"A/Nothing.mp3"_s, u"A/Band - Two.mp3"_s });
    QList<QPair<int, int>> calls;
    const RestructureEngine::BuildResult result = RestructureEngine::buildPlans(dir.path(), paths,
        MetadataSource::filenameArtistSong, nullptr, FolderStructure::artist, [&calls](int i, int n) {
            calls.append({ i, n });
        });
    // The count starts at 1 and ends at the total, with one call per file, whether or not it gets
    // a plan.
    QCOMPARE(calls, (QList<QPair<int, int>> { { 1, 3 }, { 2, 3 }, { 3, 3 } }));
    QCOMPARE(result.plans.size(), 2);
    QCOMPARE(result.skipped, 1);
    QVERIFY(result.plans.at(0).id != result.plans.at(1).id);
    // Plans keep the order of the files and close the gap left by a skipped one, so plan 1 belongs
    // to file 2.
    QCOMPARE(result.plans.at(0).url, paths.at(0)); // file order
    QCOMPARE(result.plans.at(1).url, paths.at(2));
}

void TestRestructureEngine::emptyFileList()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    int calls = 0;
    const RestructureEngine::BuildResult result = RestructureEngine::buildPlans(dir.path(), QList<AudioFile> {},
        MetadataSource::fileMetadata, nullptr, FolderStructure::artist, [&calls](int, int) { ++calls; });
    QVERIFY(result.plans.isEmpty());
    QCOMPARE(result.skipped, 0);
    // With no files the callback does not run, so a caller cannot count on a closing call to end
    // its progress display.
    QCOMPARE(calls, 0);
}

void TestRestructureEngine::removeEmptyFolders_data()
{
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QStringList>("remaining");

    QTest::newRow("empty root stays") << QStringList {} << 0 << QStringList {};
    QTest::newRow("empty folder") << QStringList { u"dir:a"_s } << 1 << QStringList {};
    QTest::newRow(".DS_Store only") << QStringList { u"a/.DS_Store"_s } << 1 << QStringList {};
    // The root is not up for removal, so its own ".DS_Store" is left alone as well.
    QTest::newRow(".DS_Store in the root stays")
        << QStringList { u".DS_Store"_s } << 0 << QStringList { u".DS_Store"_s };
    // Each level counts: d, c, b and a make 4. The ".DS_Store" in b does not hold the chain,
    // because it goes along with its folder.
    QTest::newRow("chain of empty folders")
        << QStringList { u"dir:a/b/c/d"_s, u"a/b/.DS_Store"_s } << 4 << QStringList {};
    // Only ".DS_Store" is disposable; other hidden files count as contents. As a has to stay for
    // the sake of b, its own ".DS_Store" stays too.
    QTest::newRow("hidden file keeps the folder and its ancestors") << QStringList { u"a/b/._Song.mp3"_s,
        u"a/.DS_Store"_s } << 0 << QStringList { u"a/"_s, u"a/.DS_Store"_s, u"a/b/"_s, u"a/b/._Song.mp3"_s };
    // Hidden folders may belong to other programs, so they are kept even when empty, and so is an
    // empty folder inside one.
    QTest::newRow("hidden folder is never entered nor removed") << QStringList { u"dir:.stfolder"_s,
        u"dir:.hidden/empty"_s } << 0 << QStringList { u".hidden/"_s, u".hidden/empty/"_s, u".stfolder/"_s };
    // Only b goes. The hidden folder counts as contents of a, whatever it holds.
    QTest::newRow("hidden folder keeps its parent") << QStringList { u"dir:a/.git/objects"_s, u"dir:b"_s } << 1
                                                    << QStringList { u"a/"_s, u"a/.git/"_s, u"a/.git/objects/"_s };
    QTest::newRow("sibling emptied, other kept") << QStringList { u"dir:a/empty"_s, u"a/full/song.mp3"_s } << 1
                                                 << QStringList { u"a/"_s, u"a/full/"_s, u"a/full/song.mp3"_s };
    QTest::newRow("name differing in case is no .DS_Store")
        << QStringList { u"a/.ds_store"_s } << 0 << QStringList { u"a/"_s, u"a/.ds_store"_s };
    // The name alone is not enough: a folder called ".DS_Store" is kept, and so is the folder that
    // holds it.
    QTest::newRow(".DS_Store folder with contents is kept")
        << QStringList { u"a/.DS_Store/keep.txt"_s } << 0
        << QStringList { u"a/"_s, u"a/.DS_Store/"_s, u"a/.DS_Store/keep.txt"_s };
    // The link counts as contents and keeps a. The outside folder holds just the things a clean-up
    // would take, so following the link would show.
    QTest::newRow("linked folder is never entered") << QStringList { u"out:dir:empty"_s, u"out:.DS_Store"_s,
        u"link:a/link=OUT"_s } << 0 << QStringList { u"a/"_s, u"a/link ->"_s };
    // Here the link itself counts as a disposable ".DS_Store". Only the link may go; keep.txt
    // behind it has to survive.
    QTest::newRow(".DS_Store link to a folder: the link goes, the folder stays")
        << QStringList { u"out:keep.txt"_s, u"link:a/.DS_Store=OUT"_s } << 1 << QStringList {};
}

void TestRestructureEngine::removeEmptyFolders()
{
    QFETCH(QStringList, tree);
    QFETCH(int, removed);
    QFETCH(QStringList, remaining);

    QTemporaryDir dir;
    QTemporaryDir outsideDir;
    QVERIFY(dir.isValid() && outsideDir.isValid());
    const QString root = dir.path();
    for (const QString& spec : tree)
        makeItem(root, spec, outsideDir.path());
    // Taken after the tree is built, so the comparison at the end shows only what the clean-up did
    // outside.
    const QStringList outside = entries(outsideDir.path());

    // The drop in this count has to equal the growth of the Trash. A ".DS_Store" that is kept
    // changes neither, so the rule holds for rows that remove nothing too.
    const int dsStores = dsStoreCount(root);
    const int trashed = trashedCount();

    // The preview names the folders that go, in the order they go.
    const QStringList expected = RestructureEngine::emptyFolders(root);
    // The preview is taken before the removal, which leaves nothing to preview. Comparing the
    // lists in order matters because a folder can only go after the folders inside it.
    QStringList gone;
    QCOMPARE(RestructureEngine::removeEmptyFolders(root, &gone), removed);
    QCOMPARE(relativeTo(root, gone), relativeTo(root, expected));
    QVERIFY(QFileInfo(root).isDir());
    QCOMPARE(entries(root), remaining);
    QCOMPARE(entries(outsideDir.path()), outside); // nothing reached through a link is touched
    // The ".DS_Store" files that went are in the Trash, not deleted.
    QCOMPARE(trashedCount() - trashed, dsStores - dsStoreCount(root));
}

// The clean-up stays on the root's file system: a file system mounted below the root keeps its
// folders, empty or not, and the mount point and the folder that holds it stay.
void TestRestructureEngine::cleanUpStaysOnTheRootsFileSystem_data()
{
    QTest::addColumn<QStringList>("mounted"); // items made on the mounted file system

    // An empty mount looks like an empty folder, and its mount point could not be removed while
    // mounted.
    QTest::newRow("empty mount") << QStringList {};
    QTest::newRow("empty folder on the mount") << QStringList { u"dir:empty"_s };
    QTest::newRow("lost+found") << QStringList { u"dir:lost+found"_s };
    QTest::newRow(".DS_Store only") << QStringList { u".DS_Store"_s };
    // The same kind of tree is removed when it lies on the root's own file system, so only the
    // mount can be what saves it.
    QTest::newRow("chain of empty folders with a .DS_Store") << QStringList { u"dir:a/b/c"_s, u"a/b/.DS_Store"_s };
}

void TestRestructureEngine::cleanUpStaysOnTheRootsFileSystem()
{
    QFETCH(QStringList, mounted);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    // These two folders lie on the root's own file system and have to go, which shows that the
    // clean-up ran and did not just stop at the mount.
    makeItem(root, u"dir:Old/Empty"_s);
    // Declared after dir, so it is destroyed first, before dir deletes the tree around it.
    const TmpfsMount mount(root + u"/Holder/Volume"_s);
    if (!mount.isMounted())
        QSKIP(qPrintable(mount.whyNot()));
    // Items have to be made after mounting, or they would land in the folder beneath and be hidden
    // by the mount.
    for (const QString& spec : mounted)
        makeItem(mount.path(), spec);
    const QStringList onTheMount = entries(mount.path());
    const int trashed = trashedCount();

    // Inner folders come before outer ones. Holder is missing from the list although it has
    // nothing in it but the mount point.
    QCOMPARE(relativeTo(root, RestructureEngine::emptyFolders(root)), (QStringList { u"Old/Empty"_s, u"Old"_s }));
    QCOMPARE(RestructureEngine::removeEmptyFolders(root), 2);
    QCOMPARE(entries(mount.path()), onTheMount);
    QVERIFY(QFileInfo(mount.path()).isDir());
    QVERIFY(!QFileInfo::exists(root + u"/Old"_s));
    // Covers the rows with a ".DS_Store" on the mount: it may not be sent to the Trash either.
    QCOMPARE(trashedCount(), trashed);
}

// A ".DS_Store" goes only once its move to the Trash is on record: when the journal cannot take
// the record, the file and its folder stay. Other folders still go.
void TestRestructureEngine::cleanUpKeepsWhatItCannotRecord()
{
    QTemporaryDir dir;
    // The journal lies outside the root, so it neither shows up in entries nor keeps a folder from
    // being removed.
    QTemporaryDir journals;
    QVERIFY(dir.isValid() && journals.isValid());
    const QString root = dir.path();
    makeItem(root, u"Finder/.DS_Store"_s);
    makeItem(root, u"dir:Plain"_s);
    BatchJournal::Writer journal = BatchJournal::Writer::beginIn(journals.path(), u"restructure"_s, root, {}, nullptr);
    QVERIFY(journal.isValid());
    const int trashed = trashedCount();

    QStringList gone;
    {
        // Copies the calls in use and replaces only fdatasync, so other file operations still work
        // and the failure can come only from writing the record to disk.
        FileServices::SystemCalls calls = FileServices::systemCalls();
        calls.fdatasync = [](int) {
            errno = EIO;
            return -1;
        };
        // The override ends with this block, which lets the second clean-up below write its record
        // normally.
        const FileServices::SystemCallsOverride failing(calls);
        // Plain holds nothing that needs a record, so it goes although the journal fails. Finder
        // waits for its ".DS_Store" and stays, which makes the count 1.
        QCOMPARE(RestructureEngine::removeEmptyFolders(root, &gone, &journal), 1);
    }
    QCOMPARE(relativeTo(root, gone), QStringList { u"Plain"_s });
    QCOMPARE(entries(root), (QStringList { u"Finder/"_s, u"Finder/.DS_Store"_s }));
    QCOMPARE(trashedCount(), trashed);

    // Once the journal takes records again, the file goes to the Trash on record.
    QCOMPARE(RestructureEngine::removeEmptyFolders(root, &gone, &journal), 1);
    // The journal is finished before it is read back from its path.
    journal.finish();
    QCOMPARE(trashedCount(), trashed + 1);
    const std::optional<BatchJournal::Batch> batch = BatchJournal::read(journal.path());
    QVERIFY(batch);
    // One change only: the attempt that failed earlier left no second one in the journal.
    QCOMPARE(batch->changes.size(), 1);
    QCOMPARE(batch->changes.first().kind, BatchJournal::Change::Kind::trash);
    QCOMPARE(batch->changes.first().from, root + u"/Finder/.DS_Store"_s);
    // The outcome is optional, so its presence is tested before its fields are read.
    QVERIFY(batch->outcomes.first() && batch->outcomes.first()->done);
    QVERIFY(batch->outcomes.first()->trashedAfterMs > 0);
}

void TestRestructureEngine::applyMovesAndCleansUp()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    // The two "Band - One" files come from different folders and meet in Band, so one of them has
    // to be numbered.
    const QStringList paths
        = writeFiles(root, { u"In/A/Band - One.mp3"_s, u"In/B/Band - One.mp3"_s, u"In/B/Other - Two.mp3"_s });
    TestTree::write(root, u"In/.DS_Store"_s, "finder");
    TestTree::write(root, u"Keep/notes.txt"_s, "notes");
    auto contents = TestTree::contentCounts(root);
    // The ".DS_Store" goes to the Trash outside the root, so its content is taken out of what
    // should still be there afterwards.
    contents.remove("finder");

    RestructureEngine::BuildResult built
        = RestructureEngine::buildPlans(root, paths, MetadataSource::filenameSmart, nullptr, FolderStructure::artist);
    // apply takes the root as well because the clean-up covers the whole tree below it, not just
    // the folders the files came from.
    const RestructureEngine::ApplyResult counts = RestructureEngine::apply(built.plans, root);

    QCOMPARE(counts.movedCount, 3);
    QCOMPARE(counts.failedCount, 0);
    QCOMPARE(counts.removedCount, 3); // In/A, In/B, In (with its .DS_Store)
    for (const Plan& plan : std::as_const(built.plans)) {
        QCOMPARE(plan.status, Plan::Status::done());
        QVERIFY(TestTree::nameOnDisk(plan.destination));
    }
    // The numbered name is listed first because the space before "(2)" sorts before the dot of
    // ".mp3".
    QCOMPARE(TestTree::relativeFiles(root),
        (QStringList {
            u"Band/Band - One (2).mp3"_s, u"Band/Band - One.mp3"_s, u"Keep/notes.txt"_s, u"Other/Other - Two.mp3"_s }));
    QCOMPARE(TestTree::contentCounts(root), contents);
}

// A file removed between planning and confirmation fails on its own; the folder made for it goes.
void TestRestructureEngine::applyWithVanishedSource()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    const QStringList paths = writeFiles(root, { u"In/Gone - Song.mp3"_s, u"In/Band - Song.mp3"_s });
    RestructureEngine::BuildResult built
        = RestructureEngine::buildPlans(root, paths, MetadataSource::filenameSmart, nullptr, FolderStructure::artist);
    QCOMPARE(built.plans.size(), 2);
    // Deleted after planning, so the plan still points at it. The contents are counted only
    // afterwards and do not include the lost file.
    QVERIFY(QFile::remove(paths.at(0)));
    const auto contents = TestTree::contentCounts(root);

    const RestructureEngine::ApplyResult counts = RestructureEngine::apply(built.plans, root);

    QCOMPARE(counts.movedCount, 1);
    QCOMPARE(counts.failedCount, 1);
    QCOMPARE(counts.removedCount, 2); // Gone (made for the failed move) and In
    // The reason is the system's text for ENOENT, taken over as it is. One failed plan does not
    // stop the ones after it.
    QCOMPARE(built.plans.at(0).status, Plan::Status::failed(u"No such file or directory"_s));
    QCOMPARE(built.plans.at(1).status, Plan::Status::done());
    QVERIFY(TestTree::nameOnDisk(built.plans.at(1).destination));
    QCOMPARE(TestTree::relativeFiles(root), QStringList { u"Band/Band - Song.mp3"_s });
    QCOMPARE(TestTree::contentCounts(root), contents);
}

// Something put at a destination after planning is never replaced; the other plans still move.
void TestRestructureEngine::applyWithDestinationTakenAfterPlanning()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    const QStringList paths = writeFiles(root, { u"In/Band - Song.mp3"_s, u"In/Band - Other.mp3"_s });
    RestructureEngine::BuildResult built
        = RestructureEngine::buildPlans(root, paths, MetadataSource::filenameSmart, nullptr, FolderStructure::artist);
    // The name was free at planning, so the plan carries no number. apply does not pick a new name
    // at this point; it fails with the system's text for EEXIST.
    TestTree::write(root, u"Band/Band - Song.mp3"_s, "arrived meanwhile");
    const auto contents = TestTree::contentCounts(root);

    const RestructureEngine::ApplyResult counts = RestructureEngine::apply(built.plans, root);

    QCOMPARE(counts.movedCount, 1);
    QCOMPARE(counts.failedCount, 1);
    QCOMPARE(built.plans.at(0).status, Plan::Status::failed(u"File exists"_s));
    QCOMPARE(built.plans.at(1).status, Plan::Status::done());
    QVERIFY(TestTree::nameOnDisk(built.plans.at(1).destination));
    // The content shows that the occupant was not replaced; the file name alone would look the
    // same either way.
    QFile occupant(root + u"/Band/Band - Song.mp3"_s);
    QVERIFY(occupant.open(QIODevice::ReadOnly));
    QCOMPARE(occupant.readAll(), QByteArray("arrived meanwhile"));
    // A failed move has to leave the source where it was, so the user can plan again.
    QVERIFY(QFileInfo::exists(paths.at(0)));
    QCOMPARE(TestTree::contentCounts(root), contents);
}

// A file where a target folder has to be made fails that plan without attempting the move.
void TestRestructureEngine::applyWithFileInTheWayOfFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    const QStringList paths = writeFiles(root, { u"In/Band - Song.mp3"_s, u"In/Other - Song.mp3"_s });
    RestructureEngine::BuildResult built = RestructureEngine::buildPlans(
        root, paths, MetadataSource::filenameSmart, nullptr, FolderStructure::artistAlbum);
    // The plan needs the folders Band and Band/Unknown Album, and no folder can be made where a
    // file already has the name.
    TestTree::write(root, u"Band"_s, "a file named like the folder");
    const auto contents = TestTree::contentCounts(root);

    const RestructureEngine::ApplyResult counts = RestructureEngine::apply(built.plans, root);

    QCOMPARE(counts.movedCount, 1);
    QCOMPARE(counts.failedCount, 1);
    // Only the presence of a reason is checked, not its wording.
    QVERIFY(built.plans.at(0).status.isFailed());
    QVERIFY(!built.plans.at(0).status.failure.isEmpty());
    QVERIFY(QFileInfo::exists(paths.at(0)));
    QCOMPARE(built.plans.at(1).status, Plan::Status::done());
    QVERIFY(TestTree::nameOnDisk(built.plans.at(1).destination));
    QVERIFY(QFileInfo::exists(root + u"/Other/Unknown Album/Other - Song.mp3"_s));
    QCOMPARE(TestTree::contentCounts(root), contents);
}

// A name of 255 bytes that needs a number loses its end to make room; the move goes through.
void TestRestructureEngine::applyWithNameAtTheLimit()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    // Linux file systems commonly allow 255 bytes for a name. "Band - " takes 7 and ".mp3" takes
    // 4, which leaves 244 for the filler.
    const QString name = u"Band - "_s + QString(255 - 7 - 4, u'x') + u".mp3"_s;
    QCOMPARE(name.toUtf8().size(), 255);
    TestTree::write(root, u"Band/"_s + name, "already there");
    const QStringList paths = writeFiles(root, { u"In/"_s + name });
    RestructureEngine::BuildResult built
        = RestructureEngine::buildPlans(root, paths, MetadataSource::filenameSmart, nullptr, FolderStructure::artist);
    QCOMPARE(built.plans.size(), 1);
    // " (2).mp3" takes 8 bytes instead of 4, so the filler shrinks from 244 to 240. The cut falls
    // on the end of the title, and the number and extension stay whole.
    const QString numbered = u"Band - "_s + QString(255 - 7 - 8, u'x') + u" (2).mp3"_s;
    QCOMPARE(relativeTo(root, built.plans.at(0).destination), u"Band/"_s + numbered);
    const auto contents = TestTree::contentCounts(root);

    const RestructureEngine::ApplyResult counts = RestructureEngine::apply(built.plans, root);

    QCOMPARE(counts.movedCount, 1);
    QCOMPARE(counts.failedCount, 0);
    QCOMPARE(built.plans.at(0).status, Plan::Status::done());
    QVERIFY(TestTree::nameOnDisk(built.plans.at(0).destination));
    QCOMPARE(TestTree::contentCounts(root), contents);
}

// Tags that no folder name may hold (control characters, more than 255 bytes) still place the
// file, and every folder and name on disk is exactly the planned one.
void TestRestructureEngine::unsafeTagsGiveExactFolders_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("structure");
    QTest::addColumn<QString>("expected"); // the destination below root

    // U+00E9 takes two bytes in UTF-8, so 127 of them make 254. One more would make 256, above the
    // limit of 255, and a cut at exactly 255 would split a character.
    const QString e127(127, QChar(0xE9));
    QTest::newRow("control characters in artist and album")
        << u"control_chars.flac"_s << int(FolderStructure::artistAlbum) << u"Band---X/Live-/a.flac"_s;
    // The year is taken without the control character behind it, so no hyphen is left at its end,
    // unlike in the row above.
    QTest::newRow("newline after the year")
        << u"control_chars.flac"_s << int(FolderStructure::year) << u"1999/a.flac"_s;
    // 180 characters are 360 bytes. The limit applies to each folder name on its own, so artist
    // and album are both cut to 254 bytes while the whole path is longer.
    QTest::newRow("180 two-byte characters")
        << u"long_artist.flac"_s << int(FolderStructure::artistAlbum) << e127 + u'/' + e127 + u"/a.flac"_s;
}

void TestRestructureEngine::unsafeTagsGiveExactFolders()
{
    QFETCH(QString, fixture);
    QFETCH(int, structure);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    const QString path = TestTree::copyFixture(fixture, root, u"In/a.flac"_s);
    const auto contents = TestTree::contentCounts(root);

    RestructureEngine::BuildResult built = RestructureEngine::buildPlans(
        root, { path }, MetadataSource::fileMetadata, nullptr, FolderStructure(structure));
    QCOMPARE(built.plans.size(), 1);
    QCOMPARE(relativeTo(root, built.plans.at(0).destination), expected);
    const RestructureEngine::ApplyResult counts = RestructureEngine::apply(built.plans, root);

    QCOMPARE(counts.movedCount, 1);
    QCOMPARE(TestTree::relativeFiles(root), QStringList { expected });
    // Walks from the file up to the root and checks each folder on the way. The loop ends only
    // because the destination is built on the same root string, which the comparison above makes
    // sure of.
    for (QString item = built.plans.at(0).destination; item != root; item = QFileInfo(item).path())
        QVERIFY2(TestTree::nameOnDisk(item), qPrintable(item));
    QCOMPARE(TestTree::contentCounts(root), contents);
}

void TestRestructureEngine::applyWithNothingToDo()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    makeItem(dir.path(), u"dir:a/b"_s);
    makeItem(dir.path(), u"c/.DS_Store"_s);
    QList<Plan> none;
    // apply changes the list it is given, so even an empty one has to be a variable.
    const RestructureEngine::ApplyResult counts = RestructureEngine::apply(none, dir.path());
    QCOMPARE(counts.movedCount, 0);
    QCOMPARE(counts.failedCount, 0);
    // The clean-up runs without any move: a/b, a and c go, the last one together with its
    // ".DS_Store".
    QCOMPARE(counts.removedCount, 3);
    QVERIFY(entries(dir.path()).isEmpty());
}

// A file that changed after the scan stays where it is; the others are moved.
void TestRestructureEngine::applyLeavesChangedFiles_data()
{
    // The rows are shared with other tests through TestTree; each one names a way to change a
    // file, passed on as an int.
    TestTree::addChangeRows();
}

void TestRestructureEngine::applyLeavesChangedFiles()
{
    QFETCH(int, how);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    const QStringList paths = writeFiles(root, { u"In/Band - Song.mp3"_s, u"In/Other - Song.mp3"_s });
    // The files come from a real scan here instead of a hand-made list. The checks below take it
    // to list the Band file before the Other file.
    const QStringList scanned = audioFiles(root);
    RestructureEngine::BuildResult built
        = RestructureEngine::buildPlans(root, scanned, MetadataSource::filenameSmart, nullptr, FolderStructure::artist);
    QCOMPARE(built.plans.size(), 2);
    // The change comes after planning, so only a check made by apply itself can notice it.
    TestTree::change(paths.at(0), TestTree::Change(how));
    // Counted after the change, since the changed content is what has to survive.
    const auto contents = TestTree::contentCounts(root);

    const RestructureEngine::ApplyResult counts = RestructureEngine::apply(built.plans, root);

    QCOMPARE(counts.movedCount, 1);
    QCOMPARE(counts.failedCount, 1);
    QCOMPARE(built.plans.at(0).status, Plan::Status::failed(u"changed since the scan"_s));
    QCOMPARE(built.plans.at(1).status, Plan::Status::done());
    // The changed file stays in In, which is therefore not empty and outlives the clean-up.
    QCOMPARE(TestTree::relativeFiles(root), (QStringList { u"In/Band - Song.mp3"_s, u"Other/Other - Song.mp3"_s }));
    QCOMPARE(TestTree::contentCounts(root), contents);
}

// A target folder path that passes through a symbolic link below the root is never used, whether
// the link was there at planning or came after; nothing outside the root changes.
void TestRestructureEngine::applyNeverPassesThroughLinks_data()
{
    QTest::addColumn<QStringList>("before"); // items made before planning
    QTest::addColumn<QStringList>("after"); // items made after planning
    QTest::addColumn<int>("structure");

    const int artist = int(FolderStructure::artist);
    const int album = int(FolderStructure::artistAlbum);
    QTest::newRow("artist folder is a link to a folder outside")
        << QStringList { u"link:Band=OUT"_s } << QStringList {} << artist;
    // The link sits one level down, below a real folder, so testing only the first part of the
    // path would miss it.
    QTest::newRow("album folder is a link")
        << QStringList { u"dir:Band"_s, u"link:Band/Unknown Album=OUT"_s } << QStringList {} << album;
    // A link is refused even when it stays inside the root; where it leads makes no difference.
    QTest::newRow("link to a folder inside the root")
        << QStringList { u"dir:Elsewhere"_s, u"link:Band=Elsewhere"_s } << QStringList {} << artist;
    // Only a check made while applying can catch this one, as the link did not exist at planning.
    QTest::newRow("link made after planning") << QStringList {} << QStringList { u"link:Band=OUT"_s } << artist;
    // The link's target does not exist, so a test that follows links would take Band for a folder
    // still to be made.
    QTest::newRow("dangling link") << QStringList { u"link:Band=OUT/missing"_s } << QStringList {} << artist;
}

void TestRestructureEngine::applyNeverPassesThroughLinks()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(int, structure);

    QTemporaryDir dir;
    QTemporaryDir outsideDir;
    QVERIFY(dir.isValid() && outsideDir.isValid());
    const QString root = dir.path();
    for (const QString& spec : before)
        makeItem(root, spec, outsideDir.path());
    const QStringList paths = writeFiles(root, { u"In/Band - Song.mp3"_s, u"In/Other - Song.mp3"_s });
    RestructureEngine::BuildResult built = RestructureEngine::buildPlans(
        root, audioFiles(root), MetadataSource::filenameSmart, nullptr, FolderStructure(structure));
    // A link already in the way does not stop planning: both files get a plan, and the refusal
    // comes from apply.
    QCOMPARE(built.plans.size(), 2);
    for (const QString& spec : after)
        makeItem(root, spec, outsideDir.path());
    // Taken after both sets of items are made, so any difference later is the work of apply.
    const QStringList outside = entries(outsideDir.path());
    const auto contents = TestTree::contentCounts(root);

    const RestructureEngine::ApplyResult counts = RestructureEngine::apply(built.plans, root);

    QCOMPARE(counts.movedCount, 1);
    QCOMPARE(counts.failedCount, 1);
    QCOMPARE(built.plans.at(0).status, Plan::Status::failed(u"the target folder is a symbolic link"_s));
    QCOMPARE(built.plans.at(1).status, Plan::Status::done());
    QVERIFY(QFileInfo::exists(paths.at(0)));
    // Even an empty folder made through the link would show up here.
    QCOMPARE(entries(outsideDir.path()), outside);
    QCOMPARE(TestTree::contentCounts(root), contents);
}

// The tests need no window system, so the guiless main starts only a QCoreApplication.
QTEST_GUILESS_MAIN(TestRestructureEngine)
#include "tst_restructureengine.moc"
