/*
 * Runs renames on real files in temporary folders. Fixture files are copied in,
 * RenameEngine::buildPlans works out new names from tags, a playlist or the file name, and
 * RenameEngine::apply moves the files and writes the outcome into each plan. Tests that apply
 * plans count the file contents before and after, so a lost or overwritten file shows up. Whatever
 * should make a move fail is done between the two calls, since planning would otherwise take it
 * into account. NameClaims, which hands out free names, is also tested on its own against a simple
 * search.
 */
#include "csv/exportifycsv.h"
#include "engines/nameclaims.h"
#include "engines/renameengine.h"
#include "model/audioscan.h"
#include "model/paths.h"
#include "support/testtree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Writes the items named in others under root: a trailing "/" makes a folder, anything else a small text file.
void writeOthers(const QString& root, const QStringList& others)
{
    // Each text file holds its own name, so the content counts can tell these files from each
    // other and from the audio.
    for (const QString& other : others) {
        if (other.endsWith(u'/'))
            QVERIFY(QDir(root).mkpath(other));
        else
            TestTree::write(root, other, other.toUtf8());
    }
}

// Copies an untagged audio file to each relative path; returns the absolute paths in order.
QStringList writeAudio(const QString& root, const QStringList& relativePaths)
{
    // The order of the paths is the order of planning, and with it decides who gets the plain name
    // and who a number.
    QStringList paths;
    for (const QString& relative : relativePaths)
        paths << TestTree::copyFixture(u"untagged.mp3"_s, root, relative);
    return paths;
}

std::optional<ExportifyCSV> csvFrom(const QString& text)
{
    return ExportifyCSV::fromText(text);
}

// Skipped files have no plan and so leave no gap in this list.
QStringList newNames(const QList<RenameEngine::Plan>& plans)
{
    QStringList names;
    for (const RenameEngine::Plan& plan : plans)
        names << plan.newName;
    return names;
}

} // namespace

class TestRenameEngine : public QObject {
    Q_OBJECT

private slots:
    void collisionRules_data();
    void collisionRules();
    void claimsMatchSearchFromTwo();
    void foldersDifferingInCaseShareClaimsWhenAsked();
    void sources_data();
    void sources();
    void progressCalls();
    void applyFailures_data();
    void applyFailures();
    void applyLeavesChangedFiles_data();
    void applyLeavesChangedFiles();
    void caseOnlyRename();
    void unsafeTextGivesExactNames_data();
    void unsafeTextGivesExactNames();
};

// Files in one folder (or several) whose names compose to colliding new names.
// Source filenameSmart reads "Artist - Song" and, with songArtist, writes "Song - Artist".
void TestRenameEngine::collisionRules_data()
{
    QTest::addColumn<QStringList>("inputs"); // audio files to plan, in order
    QTest::addColumn<QStringList>("others"); // unrelated items on disk
    QTest::addColumn<QString>("csv"); // with text: source exportifyCSV, else filenameSmart
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("expected"); // new names of the plans, in order
    QTest::addColumn<int>("skipped");

    // The formats travel through the int column and are cast back to NameFormat in the test.
    const int songArtist = int(NameFormat::songArtist);
    const int artistSong = int(NameFormat::artistSong);

    // The "[HD]" and the "01." are cleaned away, so three files want the same name. The first in
    // order gets it plain, the next ones get (2) and (3).
    QTest::newRow("numbering starts at 2 and goes on")
        << QStringList { u"f/Band - Song.mp3"_s, u"f/Band - Song [HD].mp3"_s, u"f/01. Band - Song.mp3"_s }
        << QStringList {} << QString() << songArtist
        << QStringList { u"Song - Band.mp3"_s, u"Song - Band (2).mp3"_s, u"Song - Band (3).mp3"_s } << 0;
    // The file on disk is not among the inputs, but its name is taken all the same.
    QTest::newRow("unrelated file on disk pushes the first to (2)")
        << QStringList { u"f/Band - Song.mp3"_s } << QStringList { u"f/Song - Band.mp3"_s } << QString() << songArtist
        << QStringList { u"Song - Band (2).mp3"_s } << 0;
    // The trailing slash makes writeOthers create a folder with this name, although it looks like
    // a file.
    QTest::newRow("folder on disk blocks the name")
        << QStringList { u"f/Band - Song.mp3"_s } << QStringList { u"f/Song - Band.mp3/"_s } << QString() << songArtist
        << QStringList { u"Song - Band (2).mp3"_s } << 0;
    QTest::newRow("numbers on disk are passed over")
        << QStringList { u"f/Band - Song.mp3"_s }
        << QStringList { u"f/Song - Band.mp3"_s, u"f/Song - Band (2).mp3"_s, u"f/Song - Band (3).mp3"_s } << QString()
        << songArtist << QStringList { u"Song - Band (4).mp3"_s } << 0;
    // Cleaning leaves "Band - Track (5)", which exists. The old number is removed and the search
    // starts again at 2, so the result is neither "Track (5) (2)" nor "Track (6)".
    QTest::newRow("a number in the name is stripped before renumbering")
        << QStringList { u"f/Band - Track (5) [HD].mp3"_s } << QStringList { u"f/Band - Track (5).mp3"_s } << QString()
        << artistSong << QStringList { u"Band - Track (2).mp3"_s } << 0;
    // Without an extension the number goes at the very end and no dot is added.
    QTest::newRow("no extension") << QStringList { u"f/Band - Song"_s, u"f/Band - Song [HD]"_s } << QStringList {}
                                  << QString() << songArtist << QStringList { u"Song - Band"_s, u"Song - Band (2)"_s }
                                  << 0;
    // The dot belongs to the title. If the composed name were split at its last dot, the number
    // would land inside it, as in "Mr (2). Song - Band".
    QTest::newRow("no extension, dot inside the composed name")
        << QStringList { u"f/Mr Song Band"_s, u"f/Band Mr Song"_s } << QStringList {}
        << u"Track Name,Artist Name\nMr. Song,Band\n"_s << songArtist
        << QStringList { u"Mr. Song - Band"_s, u"Mr. Song - Band (2)"_s } << 0;
    // The second file keeps its own letters but still gets a number, because on a disk that
    // ignores case the two names would be one file.
    QTest::newRow("claims ignore letter case")
        << QStringList { u"f/Band - Song.mp3"_s, u"f/BAND - SONG.mp3"_s } << QStringList {} << QString() << songArtist
        << QStringList { u"Song - Band.mp3"_s, u"SONG - BAND (2).mp3"_s } << 0;
    // Two names that differ only in the case of the extension collide too, so the second file gets
    // (2).
    QTest::newRow("extension letter case is kept")
        << QStringList { u"f/Band - Song.MP3"_s, u"f/Band - Song [HD].mp3"_s } << QStringList {} << QString()
        << songArtist << QStringList { u"Song - Band.MP3"_s, u"Song - Band (2).mp3"_s } << 0;
    // Claims are kept per folder, so both files get the plain name.
    QTest::newRow("other folders do not collide")
        << QStringList { u"a/Band - Song.mp3"_s, u"b/Band - Song.mp3"_s } << QStringList {} << QString() << songArtist
        << QStringList { u"Song - Band.mp3"_s, u"Song - Band.mp3"_s } << 0;
    // The two files want each other's names. Both names are still on disk while planning, so each
    // file gets a (2), and no move depends on another having been made first.
    QTest::newRow("names of files about to be renamed still block")
        << QStringList { u"f/Band - Song.mp3"_s, u"f/Song - Band.mp3"_s } << QStringList {} << QString() << songArtist
        << QStringList { u"Song - Band (2).mp3"_s, u"Band - Song (2).mp3"_s } << 0;
    // The first file needs no plan and counts as skipped, but its name stays taken and the second
    // file must go on to (2).
    QTest::newRow("already named correctly is skipped")
        << QStringList { u"f/Band - Song.mp3"_s, u"f/Band - Song [HD].mp3"_s } << QStringList {} << QString()
        << artistSong << QStringList { u"Band - Song (2).mp3"_s } << 1;
    // The plain name is taken and (2) is the file's own name, which does not block itself. A plan
    // is still made, with a new name equal to the old one, and apply counts it as renamed.
    QTest::newRow("a numbered file may keep its own name")
        << QStringList { u"f/Song - Band (2).mp3"_s } << QStringList { u"f/Song - Band.mp3"_s }
        << u"Track Name,Artist Name\nSong,Band\n"_s << songArtist << QStringList { u"Song - Band (2).mp3"_s } << 0;
    // A name of 255 bytes that collides makes room for its number by losing its end.
    const QString a180(180, u'a');
    const QString b68(68, u'b');
    // 180 + 3 + 68 + 4 bytes make 255. The number " (2)" needs 4 more, so the part before it
    // shrinks from 68 to 64 characters and the total is 255 again.
    QTest::newRow("255-byte name plus (2)")
        << QStringList { u"f/"_s + b68 + u" - "_s + a180 + u".mp3"_s }
        << QStringList { u"f/"_s + a180 + u" - "_s + b68 + u".mp3"_s } << QString() << songArtist
        << QStringList { a180 + u" - "_s + b68.left(64) + u" (2).mp3"_s } << 0;
    // The first file passes over the plain name and (2) on disk and takes (3). The second must
    // still be offered its own (2), although the search for this name has already moved beyond it.
    QTest::newRow("a numbered file keeps its number after others passed it")
        << QStringList { u"f/band song.mp3"_s, u"f/Song - Band (2).mp3"_s } << QStringList { u"f/Song - Band.mp3"_s }
        << u"Track Name,Artist Name\nSong,Band\n"_s << songArtist
        << QStringList { u"Song - Band (3).mp3"_s, u"Song - Band (2).mp3"_s } << 0;
}

void TestRenameEngine::collisionRules()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, others);
    QFETCH(QString, csv);
    QFETCH(int, format);
    QFETCH(QStringList, expected);
    QFETCH(int, skipped);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList files = writeAudio(dir.path(), inputs);
    writeOthers(dir.path(), others);
    // Counted after the setup and before any rename, so that only apply can cause a difference.
    const auto before = TestTree::contentCounts(dir.path());

    // The table has to live until buildPlans returns, because only a pointer to it is passed. Its
    // presence also selects the source.
    const std::optional<ExportifyCSV> table = csv.isEmpty() ? std::nullopt : csvFrom(csv);
    QVERIFY(csv.isEmpty() || table);
    const MetadataSource source = table ? MetadataSource::exportifyCSV : MetadataSource::filenameSmart;
    // The plans are not const because apply writes the status into them.
    auto [plans, skippedCount, skippedFiles]
        = RenameEngine::buildPlans(files, source, table ? &*table : nullptr, NameFormat(format));
    QCOMPARE(newNames(plans), expected);
    QCOMPARE(skippedCount, skipped);

    // Carried out, every plan lands under its new name in its own folder and nothing is lost.
    const auto [renamed, failed] = RenameEngine::apply(plans);
    // This includes plans whose new name is the current one.
    QCOMPARE(renamed, int(plans.size()));
    QCOMPARE(failed, 0);
    for (const RenameEngine::Plan& plan : std::as_const(plans)) {
        QCOMPARE(plan.status, PlanStatus::done());
        QVERIFY(TestTree::nameOnDisk(RenameEngine::destination(plan)));
        // A rename changes the name only and never moves a file to another folder.
        QCOMPARE(Paths::parent(RenameEngine::destination(plan)), Paths::parent(plan.url));
    }
    QCOMPARE(TestTree::contentCounts(dir.path()), before);
}

// The remembered next number per folder and stem must give exactly the names that a search
// from 2 over disk and claims gives, also when an item's own numbered name is among them.
void TestRenameEngine::claimsMatchSearchFromTwo()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path();
    // The numbers have gaps at 3, 5 and 6, and one name is in lower case, so a counter that simply
    // goes up by one would give other names than a search.
    for (const QString& name : { u"X.mp3"_s, u"X (2).mp3"_s, u"X (4).mp3"_s, u"x (7).mp3"_s, u"Y (3)"_s })
        TestTree::write(folder, name, name.toUtf8());

    // own is the bare name of the file being renamed, empty if it has none here. renumber tells
    // whether a number at the end of the stem is replaced or kept as part of the name.
    struct Request {
        QString stem, extension, own;
        bool renumber;
    };
    // The order matters, since each claim limits the next. The first request passes X and X (2) on
    // disk and gets X (3); the second finds X (9) free; the third and fourth get their own X (4)
    // and X (2) back. The later X (2) requests without renumbering then get X (2) (2) and X (2)
    // (3).
    const QList<Request> requests {
        { u"X"_s, u"mp3"_s, {}, true },
        { u"X (9)"_s, u"mp3"_s, {}, true },
        { u"X"_s, u"mp3"_s, u"X (4).mp3"_s, true },
        { u"X"_s, u"mp3"_s, u"X (2).mp3"_s, true },
        { u"x"_s, u"mp3"_s, u"x (7).mp3"_s, true },
        { u"X"_s, u"mp3"_s, {}, true },
        { u"X"_s, u"MP3"_s, {}, true },
        { u"X (2)"_s, u"mp3"_s, {}, false },
        { u"X (2)"_s, u"mp3"_s, {}, false },
        { u"Y"_s, QString(), {}, true },
        { u"Y (3)"_s, QString(), u"Y (3)"_s, true },
        { u"Y"_s, QString(), {}, true },
    };

    // The rule without memory: try the name, then numbers from 2, against disk and earlier claims.
    QSet<QString> taken;
    // A file's own name on disk does not block it, but an earlier claim on that name does, even
    // for its owner.
    const auto isFree = [&](const QString& name, const QString& own) {
        const bool isOwn = !own.isEmpty() && name.toLower() == own.toLower();
        return !taken.contains(name.toLower()) && (isOwn || !QFile::exists(Paths::appending(folder, name)));
    };
    const auto search = [&](const Request& r) {
        const QString dot = r.extension.isEmpty() ? QString() : u"."_s + r.extension;
        QString name = r.stem + dot;
        // With renumbering, "X (9)" goes on as "X (2)"; without it, "X (2)" goes on as "X (2)
        // (2)".
        const QString base = r.renumber ? NameClaims::withoutNumber(r.stem) : r.stem;
        // The first round tests the name as it stands, and numbers follow only if it is taken. The
        // loop ends because disk and claims hold a finite number of names.
        for (int n = 2; !isFree(name, r.own); ++n)
            name = base + u" ("_s + QString::number(n) + u")"_s + dot;
        taken.insert(name.toLower());
        return name;
    };

    // One object serves the whole list, because what it remembers from earlier requests is what is
    // being tested. Nothing is written to the folder meanwhile, so both searches see the same
    // disk.
    NameClaims claims;
    for (const Request& r : requests) {
        const QString own = r.own.isEmpty() ? QString() : Paths::appending(folder, r.own);
        const QString got = claims.claim(folder, r.stem, r.extension, { .renumber = r.renumber, .ownPath = own });
        QCOMPARE(got, search(r));
    }
}

void TestRenameEngine::foldersDifferingInCaseShareClaimsWhenAsked()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Neither folder is created, so nothing on disk can block a name and only the claims decide.
    const QString upper = Paths::appending(dir.path(), u"Band"_s);
    const QString lower = Paths::appending(dir.path(), u"band"_s);

    // By default, paths that differ in case are separate folders, and both get their plain name.
    NameClaims exact;
    QCOMPARE(exact.claim(upper, u"Song"_s, u"mp3"_s), u"Song.mp3"_s);
    QCOMPARE(exact.claim(lower, u"song"_s, u"mp3"_s), u"song.mp3"_s);

    NameClaims ignored(NameClaims::FolderCase::ignored);
    QCOMPARE(ignored.claim(upper, u"Song"_s, u"mp3"_s), u"Song.mp3"_s);
    // Now both paths count as one folder. The second name collides without regard to case and is
    // numbered, but keeps its own lower case.
    QCOMPARE(ignored.claim(lower, u"song"_s, u"mp3"_s), u"song (2).mp3"_s);
}

void TestRenameEngine::sources_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("name"); // the file's name in the temporary folder
    QTest::addColumn<QString>("csv"); // loaded when not empty
    QTest::addColumn<QString>("expected"); // the new name, or "skipped: " and the reason

    const int tags = int(MetadataSource::fileMetadata);
    const int csv = int(MetadataSource::exportifyCSV);
    const int songArtist = int(MetadataSource::filenameSongArtist);
    const int artistSong = int(MetadataSource::filenameArtistSong);
    const int smart = int(MetadataSource::filenameSmart);
    const int sa = int(NameFormat::songArtist);
    const int as = int(NameFormat::artistSong);
    const QString untagged = u"untagged.mp3"_s;
    // Intro appears twice, so the title alone cannot pick a row. The quoted cell holds two artists
    // separated by a comma, and its slash may not appear in a file name.
    const QString playlist = u"Track Name,Artist Name(s)\nIntro,Band X\nIntro,Band Y\nAC/DC Song,\"AC/DC, Other\"\n"_s;

    QTest::newRow("tags mp3") << tags << sa << u"tagged.mp3"_s << u"a.mp3"_s << QString()
                              << u"Tagged Title - Tagged Artist.mp3"_s;
    QTest::newRow("tags mp3 artist first")
        << tags << as << u"tagged.mp3"_s << u"a.mp3"_s << QString() << u"Tagged Artist - Tagged Title.mp3"_s;
    QTest::newRow("tags flac") << tags << sa << u"tagged.flac"_s << u"a.flac"_s << QString()
                               << u"Tagged Title - Tagged Artist.flac"_s;
    // The extension comes from the file's name as it is written, not from the format of its
    // content.
    QTest::newRow("tags flac upper-case extension")
        << tags << sa << u"tagged.flac"_s << u"a.FLAC"_s << QString() << u"Tagged Title - Tagged Artist.FLAC"_s;
    QTest::newRow("tags flac comment without title is used as is")
        << tags << sa << u"artist_only.flac"_s << u"a.flac"_s << QString() << u"skipped: no title in its tags"_s;
    QTest::newRow("tags ogg") << tags << sa << u"tagged.ogg"_s << u"a.ogg"_s << QString()
                              << u"Tagged Title - Tagged Artist.ogg"_s;
    QTest::newRow("tags title without artist")
        << tags << sa << u"bpm_decimal.mp3"_s << u"a.mp3"_s << QString() << u"skipped: no artist in its tags"_s;
    // A file with no tags at all gets another reason than one that lacks only a title or an
    // artist.
    QTest::newRow("tags none") << tags << sa << untagged << u"a.mp3"_s << QString()
                               << u"skipped: its tags could not be read or are empty"_s;
    // Tags that hold only spaces count as missing, and with both blank the reason names the title.
    QTest::newRow("tags title and artist of spaces")
        << tags << sa << u"blank_title.mp3"_s << u"a.mp3"_s << QString() << u"skipped: no title in its tags"_s;
    QTest::newRow("tags already named") << tags << sa << u"tagged.mp3"_s << u"Tagged Title - Tagged Artist.mp3"_s
                                        << QString() << u"skipped: already named correctly"_s;

    // Two rows have the title Intro; the artist in the file name picks the one by Band Y.
    QTest::newRow("csv title and artist")
        << csv << sa << untagged << u"Band Y - Intro.mp3"_s << playlist << u"Intro - Band Y.mp3"_s;
    // The name matches although it lacks the slash. Only the first artist of the cell is used, and
    // each slash becomes a hyphen, since it would otherwise separate folders.
    QTest::newRow("csv first artist, slash made safe")
        << csv << as << untagged << u"acdc song.mp3"_s << playlist << u"AC-DC - AC-DC Song.mp3"_s;
    QTest::newRow("csv no match") << csv << sa << untagged << u"Nothing Like It.mp3"_s << playlist
                                  << u"skipped: no row of the playlist matched its name"_s;
    // The artist's dot and the dot of the extension must not end up side by side as "Ms..mp3".
    QTest::newRow("csv artist ending in a dot")
        << csv << sa << untagged << u"Ms. - Lonely Song.mp3"_s << u"Track Name,Artist Name(s)\nLonely Song,Ms.\n"_s
        << u"Lonely Song - Ms.mp3"_s;
    // No table is passed here, so buildPlans gets a null pointer and must treat it like a playlist
    // without a matching row.
    QTest::newRow("csv without a csv") << csv << sa << untagged << u"Band Y - Intro.mp3"_s << QString()
                                       << u"skipped: no row of the playlist matched its name"_s;

    QTest::newRow("song-artist split") << songArtist << as << untagged << u"Song - Band.mp3"_s << QString()
                                       << u"Band - Song.mp3"_s;
    // Only the first separator splits: the song is "A" and the artist "B - C", which gives "B - C
    // - A" with the artist first.
    QTest::newRow("song-artist first separator")
        << songArtist << as << untagged << u"A - B - C.mp3"_s << QString() << u"B - C - A.mp3"_s;
    QTest::newRow("song-artist no separator") << songArtist << sa << untagged << u"Intro.mp3"_s << QString()
                                              << u"skipped: its name does not read as “Songname - Artist”"_s;
    // The separator is there, but the song side holds only spaces, which is no better than a
    // missing one.
    QTest::newRow("song-artist blank side") << songArtist << sa << untagged << u"   - Band.mp3"_s << QString()
                                            << u"skipped: its name does not read as “Songname - Artist”"_s;
    QTest::newRow("artist-song split") << artistSong << sa << untagged << u"Band - Song.mp3"_s << QString()
                                       << u"Song - Band.mp3"_s;
    QTest::newRow("artist-song already named")
        << artistSong << as << untagged << u"Band - Song.mp3"_s << QString() << u"skipped: already named correctly"_s;

    // The track number, the underscore and both notes in brackets go, and then the two sides
    // change places.
    QTest::newRow("smart cleans the name")
        << smart << sa << untagged << u"01. Artist_Name - Song Title (Official Video) [HD].mp3"_s << QString()
        << u"Song Title - Artist Name.mp3"_s;
    // With no artist there is nothing to put in order, so the song name stands alone in either
    // format.
    QTest::newRow("smart without artist ignores the format")
        << smart << as << untagged << u"Song (Official Video).mp3"_s << QString() << u"Song.mp3"_s;
    QTest::newRow("smart without artist or extension")
        << smart << sa << untagged << u"Song [HD]"_s << QString() << u"Song"_s;
    // Cleaning removes the whole stem. The file is skipped and not given a name made of the
    // extension alone.
    QTest::newRow("smart nothing usable") << smart << sa << untagged << u"[HD].mp3"_s << QString()
                                          << u"skipped: no song name was left after cleaning its name"_s;
}

void TestRenameEngine::sources()
{
    QFETCH(int, source);
    QFETCH(int, format);
    QFETCH(QString, fixture);
    QFETCH(QString, name);
    QFETCH(QString, csv);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = TestTree::copyFixture(fixture, dir.path(), name);
    const std::optional<ExportifyCSV> table = csv.isEmpty() ? std::nullopt : csvFrom(csv);
    QVERIFY(csv.isEmpty() || table);

    const auto [plans, skipped, skippedFiles]
        = RenameEngine::buildPlans({ path }, MetadataSource(source), table ? &*table : nullptr, NameFormat(format));
    if (expected.startsWith(u"skipped: "_s)) {
        QVERIFY(plans.isEmpty());
        QCOMPARE(skipped, 1);
        // "skipped: " is 9 characters long, so the rest is the reason exactly as the engine must
        // give it.
        const QList<SkippedFile> why { { path, expected.sliced(9) } };
        QCOMPARE(skippedFiles, why);
    } else {
        QVERIFY(skippedFiles.isEmpty());
        QCOMPARE(skipped, 0);
        QCOMPARE(plans.size(), 1);
        QCOMPARE(plans.front().newName, expected);
        QCOMPARE(plans.front().url, path);
        QCOMPARE(plans.front().status, PlanStatus::pending());
        // A plan gets its id when it is built, before anything is applied.
        QVERIFY(!plans.front().id.isNull());
    }
}

void TestRenameEngine::progressCalls()
{
    QList<QPair<int, int>> calls;
    const auto record = [&calls](int index, int total) { calls.append({ index, total }); };

    const auto empty = RenameEngine::buildPlans(
        QList<AudioFile> {}, MetadataSource::filenameSmart, nullptr, NameFormat::songArtist, record);
    QVERIFY(empty.plans.isEmpty());
    QCOMPARE(empty.skipped, 0);
    // An empty list makes no call at all, not even one with a total of 0.
    QVERIFY(calls.isEmpty());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The middle file cleans to nothing and is skipped, to show whether skipped files count as
    // progress.
    const QStringList files = writeAudio(dir.path(), { u"Band - Song.mp3"_s, u"[HD].mp3"_s, u"Band - Other.mp3"_s });
    const auto result
        = RenameEngine::buildPlans(files, MetadataSource::filenameSmart, nullptr, NameFormat::songArtist, record);
    QCOMPARE(result.plans.size(), 2);
    QCOMPARE(result.skipped, 1);
    // The index starts at 1 and moves on for the skipped file too, so the last call reaches the
    // total.
    QCOMPARE(calls, (QList<QPair<int, int>> { { 1, 3 }, { 2, 3 }, { 3, 3 } }));
    QVERIFY(result.plans.at(0).id != result.plans.at(1).id);
}

// A move that fails for a real reason fails alone: the others are still renamed, nothing is
// overwritten and no content is lost.
void TestRenameEngine::applyFailures_data()
{
    QTest::addColumn<bool>("removeSource"); // else the destination is occupied after planning
    QTest::addColumn<QString>("error");

    // The errors are the system's own texts for ENOENT and EEXIST, so the reason of the failed
    // move must reach the plan unchanged.
    QTest::newRow("source vanished") << true << u"No such file or directory"_s;
    QTest::newRow("destination appeared") << false << u"File exists"_s;
}

void TestRenameEngine::applyFailures()
{
    QFETCH(bool, removeSource);
    QFETCH(QString, error);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The three files differ in format and so in content, which lets the content counts notice if
    // one replaces another.
    const QStringList files = {
        TestTree::copyFixture(u"untagged.mp3"_s, dir.path(), u"One - A.mp3"_s),
        TestTree::copyFixture(u"untagged.flac"_s, dir.path(), u"Two - B.flac"_s),
        TestTree::copyFixture(u"untagged.ogg"_s, dir.path(), u"Three - C.ogg"_s),
    };
    auto [plans, skipped, skippedFiles]
        = RenameEngine::buildPlans(files, MetadataSource::filenameArtistSong, nullptr, NameFormat::songArtist);
    QCOMPARE(newNames(plans), (QStringList { u"A - One.mp3"_s, u"B - Two.flac"_s, u"C - Three.ogg"_s }));

    QByteArray occupant = "occupant";
    // Done after planning on purpose: an occupant present earlier would only have given the file
    // the name "B - Two (2).flac". The file in the middle fails, so there is one before it and one
    // after it to show that apply carries on.
    if (removeSource)
        QVERIFY(QFile::remove(files.at(1)));
    else
        TestTree::write(dir.path(), u"B - Two.flac"_s, occupant);
    // Counted after the file was removed or the occupant written, so this difference is not taken
    // for a loss.
    const auto before = TestTree::contentCounts(dir.path());

    const auto [renamed, failed] = RenameEngine::apply(plans);
    QCOMPARE(renamed, 2);
    QCOMPARE(failed, 1);
    QCOMPARE(plans.at(0).status, PlanStatus::done());
    QCOMPARE(plans.at(1).status, PlanStatus::failed(error));
    QCOMPARE(plans.at(2).status, PlanStatus::done());
    QVERIFY(TestTree::nameOnDisk(RenameEngine::destination(plans.at(0))));
    QVERIFY(TestTree::nameOnDisk(RenameEngine::destination(plans.at(2))));
    QCOMPARE(TestTree::contentCounts(dir.path()), before);
    // When the destination is occupied, both files must survive: the occupant with its content and
    // the source under its old name.
    if (!removeSource) {
        QFile kept(Paths::appending(dir.path(), u"B - Two.flac"_s));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), occupant);
        QVERIFY(QFile::exists(files.at(1)));
    }
}

// A file that changed after the scan is left as it is, under its name; the others are renamed.
void TestRenameEngine::applyLeavesChangedFiles_data()
{
    // The rows come from TestTree and fill the int column "how", which is cast back to
    // TestTree::Change below.
    TestTree::addChangeRows();
}

void TestRenameEngine::applyLeavesChangedFiles()
{
    QFETCH(int, how);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList files = {
        TestTree::copyFixture(u"untagged.mp3"_s, dir.path(), u"One - A.mp3"_s),
        TestTree::copyFixture(u"untagged.flac"_s, dir.path(), u"Two - B.flac"_s),
    };
    // The list has to be read before the change below, as the engine judges the file by its state
    // at the scan.
    const QStringList scanned = audioFiles(dir.path());
    auto [plans, skipped, skippedFiles]
        = RenameEngine::buildPlans(scanned, MetadataSource::filenameArtistSong, nullptr, NameFormat::songArtist);
    QCOMPARE(newNames(plans), (QStringList { u"A - One.mp3"_s, u"B - Two.flac"_s }));
    // Plan 0 belongs to files.at(0), as the names just checked show, so the failure is expected
    // there and nowhere else.
    TestTree::change(files.at(0), TestTree::Change(how));
    // Counted after the change: what must be preserved is the changed content, not the scanned
    // one.
    const auto before = TestTree::contentCounts(dir.path());

    const auto [renamed, failed] = RenameEngine::apply(plans);
    QCOMPARE(renamed, 1);
    QCOMPARE(failed, 1);
    QCOMPARE(plans.at(0).status, PlanStatus::failed(u"changed since the scan"_s));
    QCOMPARE(plans.at(1).status, PlanStatus::done());
    // The changed file is still under its old name, and no half-finished or extra file is left
    // beside them.
    QCOMPARE(TestTree::relativeFiles(dir.path()), (QStringList { u"B - Two.flac"_s, u"One - A.mp3"_s }));
    QCOMPARE(TestTree::contentCounts(dir.path()), before);
}

void TestRenameEngine::caseOnlyRename()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The name differs from the one its tags give only in letter case. On a disk that ignores case
    // the new name already seems to exist, but it is the file itself, so it must neither get a (2)
    // nor make the move fail.
    const QString path = TestTree::copyFixture(u"tagged.mp3"_s, dir.path(), u"tagged title - tagged artist.mp3"_s);
    const auto before = TestTree::contentCounts(dir.path());

    auto [plans, skipped, skippedFiles]
        = RenameEngine::buildPlans({ path }, MetadataSource::fileMetadata, nullptr, NameFormat::songArtist);
    QCOMPARE(newNames(plans), QStringList { u"Tagged Title - Tagged Artist.mp3"_s });
    const auto [renamed, failed] = RenameEngine::apply(plans);
    QCOMPARE(renamed, 1);
    QCOMPARE(failed, 0);
    // The listing shows the letters as they are stored, which a test for existence would not do on
    // a disk that ignores case.
    QCOMPARE(TestTree::relativeFiles(dir.path()), QStringList { u"Tagged Title - Tagged Artist.mp3"_s });
    QCOMPARE(TestTree::contentCounts(dir.path()), before);
}

// Text from tags and CSV cells that no file name may hold (NUL and other control characters,
// more than 255 bytes) still gives a name, and the name on disk is exactly the planned one.
void TestRenameEngine::unsafeTextGivesExactNames_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("name"); // the file's name in the temporary folder
    QTest::addColumn<QString>("csv"); // with text: source exportifyCSV, else fileMetadata
    QTest::addColumn<QString>("expected");

    const QString header = u"Track Name,Artist Name\n"_s;
    // The NUL stays in the string because the literal knows its length. It becomes a hyphen and
    // does not end the name at "Song", and the file name without it still finds the row.
    QTest::newRow("csv NUL inside the title") << u"untagged.mp3"_s << u"Band - SongHidden.mp3"_s
                                              << header + u"Song\0Hidden,Band\n"_s << u"Song-Hidden - Band.mp3"_s;
    // Each character is replaced on its own, so two NULs give two hyphens, also at the end.
    QTest::newRow("csv trailing NULs") << u"untagged.mp3"_s << u"Band - Song.mp3"_s << header + u"Song\0\0,Band\n"_s
                                       << u"Song-- - Band.mp3"_s;
    // Covers control characters below U+0020, U+007F and the range from U+0080, and a tab in the
    // artist. Each becomes one hyphen.
    QTest::newRow("csv control characters")
        << u"untagged.mp3"_s << u"Tab Band - ABCDE.mp3"_s
        << header + u"\"A\u0001B\u007FC\u0085D\u0080E\",\"Tab\tBand\"\n"_s << u"A-B-C-D-E - Tab-Band.mp3"_s;
    QTest::newRow("tags NUL and control characters")
        << u"control_chars.flac"_s << u"a.flac"_s << QString() << u"Song-Hidden-- - Band---X.flac"_s;
    // 90 characters of 3 bytes with " - Band.flac" would make 282 bytes. The title is shortened
    // and not the end of the name, so the artist stays: 79 * 3 + 7 + 5 = 249 bytes.
    QTest::newRow("tags 90 CJK characters keep the artist")
        << u"cjk_title.flac"_s << u"a.flac"_s << QString() << QString(79, QChar(0x97F3)) + u" - Band.flac"_s;
    // "Song - " takes 7 bytes, 121 characters of 2 bytes take 242 and ".flac" takes 5, together
    // 254. One character more would make 256, and a cut never leaves half a character.
    QTest::newRow("tags 180 two-byte characters")
        << u"long_artist.flac"_s << u"a.flac"_s << QString() << u"Song - "_s + QString(121, QChar(0xE9)) + u".flac"_s;
}

void TestRenameEngine::unsafeTextGivesExactNames()
{
    QFETCH(QString, fixture);
    QFETCH(QString, name);
    QFETCH(QString, csv);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = TestTree::copyFixture(fixture, dir.path(), name);
    const std::optional<ExportifyCSV> table = csv.isEmpty() ? std::nullopt : csvFrom(csv);
    QVERIFY(csv.isEmpty() || table);
    const MetadataSource source = table ? MetadataSource::exportifyCSV : MetadataSource::fileMetadata;
    const auto before = TestTree::contentCounts(dir.path());

    auto [plans, skipped, skippedFiles]
        = RenameEngine::buildPlans({ path }, source, table ? &*table : nullptr, NameFormat::songArtist);
    QCOMPARE(newNames(plans), QStringList { expected });
    // Checks the row itself. The limit counts UTF-8 bytes, not characters, so the length of the
    // QString would not do.
    QVERIFY(expected.toUtf8().size() <= 255);
    const auto [renamed, failed] = RenameEngine::apply(plans);
    QCOMPARE(renamed, 1);
    QCOMPARE(failed, 0);
    // The plan and the disk must agree to the letter; a name cut or changed only during the move
    // would show here.
    QCOMPARE(TestTree::relativeFiles(dir.path()), QStringList { expected });
    QVERIFY(TestTree::nameOnDisk(RenameEngine::destination(plans.front())));
    QCOMPARE(TestTree::contentCounts(dir.path()), before);
}

QTEST_GUILESS_MAIN(TestRenameEngine)
#include "tst_renameengine.moc"
