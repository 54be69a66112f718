/*
 * Checks how files and folders are named on volumes that refuse certain characters and ignore
 * letter case. The two rename helpers plan, apply and then inspect the disk. They run once in
 * temporary folders, where an injected query answers with FAT traits for any path, and once on a
 * mounted exFAT file system that is asked for its real traits. Both runs expect the same names, so
 * the injected case covers machines where no mount can be made. A failed check inside a helper
 * leaves only the helper, and the calling test goes on.
 */
#include "csv/exportifycsv.h"
#include "engines/renameengine.h"
#include "engines/restructureengine.h"
#include "model/namecomposer.h"
#include "model/volume.h"
#include "support/exfatmount.h"
#include "support/testtree.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

constexpr FileServices::VolumeTraits fat { .caseInsensitive = true, .restrictedNames = true };

// Acts as if every folder were on FAT media while it lives.
class FatEverywhere {
public:
    FatEverywhere()
    {
        FileServices::setVolumeTraitsQuery([](const QString&) { return fat; });
    }
    // Runs on an early return from a failed QVERIFY too, so the injected query cannot leak into
    // exfatMount, which asks about real media.
    ~FatEverywhere() { FileServices::setVolumeTraitsQuery({}); }
};

const QString refusedTitle = u"Wh\"at* <If> Why? A\\B|C"_s;
// CSV doubles a quote inside a quoted field, so the title reads Wh"at* <If> Why? A\B|C and the
// artist reads Band?.
const QString playlist = u"Track Name,Artist Name\n\"Wh\"\"at* <If> Why? A\\B|C\",Band?\n"_s;

// Renames one file named for the playlist's row in root, then checks the name and the contents.
void renameRefusedTitle(const QString& root, const QString& expected)
{
    // The name holds the row's words without the refused characters and with the artist first; the
    // row has to be matched all the same.
    const QString path = TestTree::copyFixture(u"untagged.mp3"_s, root, u"Band - What If Why ABC.mp3"_s);
    const auto before = TestTree::contentCounts(root);
    const std::optional<ExportifyCSV> table = ExportifyCSV::fromText(playlist);
    // The table is dereferenced below, so a playlist that does not parse has to stop here.
    QVERIFY(table);
    auto [plans, skipped, skippedFiles]
        = RenameEngine::buildPlans({ path }, MetadataSource::exportifyCSV, &*table, NameFormat::songArtist);
    QCOMPARE(plans.size(), 1);
    QCOMPARE(plans.front().newName, expected);
    const auto [renamed, failed] = RenameEngine::apply(plans);
    // apply writes each outcome into the plans it is given, so the list is not const.
    QCOMPARE(plans.front().status, PlanStatus::done());
    QCOMPARE(renamed, 1);
    QCOMPARE(TestTree::relativeFiles(root), QStringList { expected });
    QVERIFY(TestTree::nameOnDisk(RenameEngine::destination(plans.front())));
    QCOMPARE(TestTree::contentCounts(root), before);
}

// A file whose name differs from its tags only in letter case is renamed to the tags' spelling.
void renameCaseOnly(const QString& root)
{
    const QString path = TestTree::copyFixture(u"tagged.mp3"_s, root, u"tagged title - tagged artist.mp3"_s);
    const auto before = TestTree::contentCounts(root);
    auto [plans, skipped, skippedFiles]
        = RenameEngine::buildPlans({ path }, MetadataSource::fileMetadata, nullptr, NameFormat::songArtist);
    QCOMPARE(plans.size(), 1);
    // On a volume that ignores case the wanted name already leads to the source itself. That must
    // not count as taken, or the plan would get a number.
    QCOMPARE(plans.front().newName, u"Tagged Title - Tagged Artist.mp3"_s);
    const auto [renamed, failed] = RenameEngine::apply(plans);
    QCOMPARE(plans.front().status, PlanStatus::done());
    QCOMPARE(failed, 0);
    // An existence check would pass under either spelling where case is ignored; comparing the
    // listed name tells them apart.
    QCOMPARE(TestTree::relativeFiles(root), QStringList { u"Tagged Title - Tagged Artist.mp3"_s });
    QVERIFY(TestTree::nameOnDisk(RenameEngine::destination(plans.front())));
    QCOMPARE(TestTree::contentCounts(root), before);
}

} // namespace

// FAT, exFAT and NTFS media: names without the characters they refuse, and changes of letter case
// that go through. Run on a real exFAT mount where one can be made, and by injecting the traits.
class TestRestrictedVolumes : public QObject {
    Q_OBJECT

private slots:
    void typesOfRestrictedFileSystems_data();
    void typesOfRestrictedFileSystems();
    void plainFolderHasPlainTraits();
    void injectedTraitsShapeNames();
    void exfatMount();
};

void TestRestrictedVolumes::typesOfRestrictedFileSystems_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<bool>("restricted");

    // "fuseblk" names no particular file system, yet counts as restricted. "fuse.exfat" does too,
    // while "fuse.sshfs" below does not, so the "fuse" prefix alone decides nothing.
    for (const char* type : { "vfat", "msdos", "exfat", "fuseblk", "ntfs", "ntfs3", "fuse.exfat" })
        QTest::newRow(type) << QByteArray(type) << true;
    for (const char* type : { "ext4", "tmpfs", "btrfs", "fuse.sshfs", "overlay", "" })
        QTest::newRow(*type ? type : "(empty)") << QByteArray(type) << false;
}

void TestRestrictedVolumes::typesOfRestrictedFileSystems()
{
    QFETCH(QByteArray, type);
    QFETCH(bool, restricted);
    const FileServices::VolumeTraits traits = FileServices::traitsOfType(type);
    QCOMPARE(traits.restrictedNames, restricted);
    QCOMPARE(traits.caseInsensitive, restricted);
}

void TestRestrictedVolumes::plainFolderHasPlainTraits()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The temporary folder lies on the build machine's own disk or a tmpfs, never on FAT media.
    QCOMPARE(FileServices::volumeTraits(dir.path()), FileServices::VolumeTraits {});
    // Linux file systems accept both characters, so the artist has to become the folder name
    // unchanged.
    const QString refused = u"a?b*c"_s;
    TrackInfo track;
    track.artist = refused;
    QCOMPARE(folderComponents(track, FolderStructure::artist), QStringList { refused });
}

void TestRestrictedVolumes::injectedTraitsShapeNames()
{
    // Declared first, so the FAT traits hold for all three folders below.
    const FatEverywhere fatEverywhere;
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Each refused character turns into one hyphen and spaces stay: "<If>" gives "-If-",
        // "A\B|C" gives "A-B-C", "Band?" gives "Band-".
        renameRefusedTitle(dir.path(), u"Wh-at- -If- Why- A-B-C - Band-.mp3"_s);
    }
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        renameCaseOnly(dir.path());
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    // The disk beneath is a plain one and takes the "?", so a source name can hold it here. On the
    // exFAT mount the refused characters have to come from a playlist instead.
    const QString path = TestTree::copyFixture(u"untagged.mp3"_s, root, u"In/AC?DC - Song.mp3"_s);
    RestructureEngine::BuildResult built = RestructureEngine::buildPlans(
        root, { path }, MetadataSource::filenameArtistSong, nullptr, FolderStructure::artist);
    QCOMPARE(built.plans.size(), 1);
    QCOMPARE(built.plans.front().relativeFolder, u"AC-DC"_s);
}

void TestRestrictedVolumes::exfatMount()
{
    const ExfatMount media;
    if (!media.isMounted())
        QSKIP(qPrintable(u"no exFAT mount for this test: "_s + media.whyNot()));
    QCOMPARE(FileServices::volumeTraits(media.path()), fat);

    // The rename helpers expect their file to be the only one below root, so each step gets its
    // own folder.
    const QString renamed = media.path() + u"/renamed"_s;
    const QString cased = media.path() + u"/cased"_s;
    const QString moved = media.path() + u"/moved"_s;
    QVERIFY(QDir().mkpath(renamed) && QDir().mkpath(cased) && QDir().mkpath(moved));
    renameRefusedTitle(renamed, u"Wh-at- -If- Why- A-B-C - Band-.mp3"_s);
    renameCaseOnly(cased);

    // Folders made from refused characters hold the file under exactly the planned names.
    const QString path = TestTree::copyFixture(u"untagged.mp3"_s, moved, u"In/ACDC Live - Song.mp3"_s);
    const std::optional<ExportifyCSV> table
        = ExportifyCSV::fromText(u"Track Name,Artist Name\nSong,\"AC|DC: \"\"Live\"\"\"\n"_s);
    QVERIFY(table);
    const auto before = TestTree::contentCounts(moved);
    RestructureEngine::BuildResult built = RestructureEngine::buildPlans(
        moved, { path }, MetadataSource::exportifyCSV, &*table, FolderStructure::artist);
    QCOMPARE(built.plans.size(), 1);
    // The artist reads AC|DC: "Live". The bar, the colon and both quotes each become a hyphen,
    // which gives "AC-DC- -Live-".
    QCOMPARE(built.plans.front().relativeFolder, u"AC-DC- -Live-"_s);
    const RestructureEngine::ApplyResult counts = RestructureEngine::apply(built.plans, moved);
    QCOMPARE(counts.movedCount, 1);
    QVERIFY(TestTree::nameOnDisk(built.plans.front().destination));
    QVERIFY(TestTree::nameOnDisk(moved + u"/AC-DC- -Live-"_s));
    QCOMPARE(TestTree::contentCounts(moved), before);
}

// The Q_OBJECT class is declared in a .cpp, so its moc output is included after it.
QTEST_GUILESS_MAIN(TestRestrictedVolumes)
#include "tst_restrictedvolumes.moc"
