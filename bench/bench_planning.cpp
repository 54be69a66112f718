// Planning speed of the rename and restructure engines over 10,000 generated files, and the
// growth of collision resolution when 2,000 files in one folder compose the same name.
//
// Usage: bench_planning [files] [colliding]   (defaults 10000 and 2000)

#include "benchtiming.h"
#include "engines/renameengine.h"
#include "engines/restructureengine.h"
#include "support/testtree.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <taglib/fileref.h>
#include <taglib/tag.h>

using namespace Qt::StringLiterals;

namespace {

// File i goes into folder i / 100, so the default 10,000 files fill Folder 000 to Folder 099 under
// each of the two roots.
constexpr int filesPerFolder = 100;
constexpr int rounds = 5;

// The folder number is padded to three digits: i = 250 gives "Folder 002". Neighbouring indexes
// share a folder, so a list built in index order visits one folder after another.
QString folderFor(const QString& root, int i)
{
    return root + u"/Folder %1"_s.arg(i / filesPerFolder, 3, 10, QChar(u'0'));
}

// Messy download names: track numbers, noise words, bracket tags and underscores.
QStringList makeNamedFiles(const QString& root, int count)
{
    // File i takes entry i % 5, so one name in five carries no noise at all.
    static const QStringList noise { u" (Official Video)"_s, u" [HD]"_s, u" (Lyrics)"_s, u""_s, u" {clip}"_s };
    QStringList files;
    for (int i = 0; i < count; ++i) {
        // For i = 1234 this gives "34. Artist_534 - Title 1234 {clip}.mp3". Track and artist
        // numbers repeat, but the title holds the whole index, so no two source names in a folder
        // are equal.
        const QString name = u"%1. Artist_%2 - Title %3%4.mp3"_s.arg(i % 100, 2, 10, QChar(u'0'))
                                 .arg(i % 700)
                                 .arg(i)
                                 .arg(noise.at(i % noise.size()));
        files << TestTree::copyFixture(u"untagged.mp3"_s, folderFor(root, i), name);
    }
    return files;
}

// Half MP3, half FLAC, each with its own title and one of 50 artists written by TagLib.
QStringList makeTaggedFiles(const QString& root, int count)
{
    QStringList files;
    for (int i = 0; i < count; ++i) {
        // Even indexes become MP3 and odd ones FLAC. As the artist is i % 50, an even number, all
        // files of one artist share a format.
        const bool flac = i % 2 == 1;
        const QString path = TestTree::copyFixture(flac ? u"tagged.flac"_s : u"tagged.mp3"_s, folderFor(root, i),
            u"track %1.%2"_s.arg(i).arg(flac ? u"flac"_s : u"mp3"_s));
        TagLib::FileRef file(QFile::encodeName(path).constData());
        // A file without a tag object would crash the setters below, so the run ends here rather
        // than plan over a partly tagged list.
        if (file.isNull() || !file.tag()) {
            std::fprintf(stderr, "cannot tag %s\n", qPrintable(path));
            std::exit(1);
        }
        // toStdString yields UTF-8 bytes, and the second argument makes TagLib decode them as such
        // instead of as its default Latin-1.
        file.tag()->setTitle(TagLib::String(u"Title %1"_s.arg(i).toStdString(), TagLib::String::UTF8));
        file.tag()->setArtist(TagLib::String(u"Artist %1"_s.arg(i % 50).toStdString(), TagLib::String::UTF8));
        file.save();
        files << path;
    }
    return files;
}

// Takes elapsed in seconds: 10,000 files in 0.25 s print as 250.0 ms and 40000 files/s.
void report(const char* what, int files, double elapsed)
{
    std::printf("%-44s %6d files  %8.1f ms  %9.0f files/s\n", what, files, elapsed * 1e3, files / elapsed);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Text that is not a number reads as 0 and is raised to 1, not to the default.
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const int colliding = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2000;

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;

    std::printf("Generating %d named and %d tagged files...\n", count, count);
    const QString named = dir.path() + u"/named"_s;
    const QString tagged = dir.path() + u"/tagged"_s;
    const QStringList namedFiles = makeNamedFiles(named, count);
    const QStringList taggedFiles = makeTaggedFiles(tagged, count);

    // One untimed pass warms the page cache so every timed pass reads the same way.
    RenameEngine::buildPlans(taggedFiles, MetadataSource::fileMetadata, nullptr, NameFormat::songArtist);

    // Each list gets one time per round, while the plan counts are overwritten and keep the last
    // round's value.
    QList<double> smart, tags, restructure;
    int smartPlans = 0, tagPlans = 0, restructurePlans = 0;
    // The three measurements take turns within a round, so a slow spell of the machine falls on
    // all of them instead of on one.
    for (int round = 0; round < rounds; ++round) {
        smart << seconds([&] {
            smartPlans = int(
                RenameEngine::buildPlans(namedFiles, MetadataSource::filenameSmart, nullptr, NameFormat::songArtist)
                    .plans.size());
        });
        tags << seconds([&] {
            tagPlans = int(
                RenameEngine::buildPlans(taggedFiles, MetadataSource::fileMetadata, nullptr, NameFormat::songArtist)
                    .plans.size());
        });
        restructure << seconds([&] {
            restructurePlans = int(RestructureEngine::buildPlans(
                tagged, taggedFiles, MetadataSource::fileMetadata, nullptr, FolderStructure::artist)
                                       .plans.size());
        });
    }
    std::printf("Medians of %d rounds:\n", rounds);
    report("RenameEngine::buildPlans, filenameSmart", count, median(smart));
    report("RenameEngine::buildPlans, fileMetadata", count, median(tags));
    report("RestructureEngine::buildPlans, fileMetadata", count, median(restructure));
    // The plan counts show how much work lies behind the times; a fast median with few plans would
    // mean little.
    std::printf("(plans: %d, %d, %d)\n\n", smartPlans, tagPlans, restructurePlans);

    // Collision growth: every file of one folder composes "Song - Band.mp3", against files that
    // compose names of their own. The names are parsed alike; only the collisions differ.
    QStringList same, distinct;
    // The index sits inside brackets in one folder and in the title itself in the other: "Band -
    // Song [7].mp3" against "Band - Song 7.mp3". Either way the source names differ, so the copies
    // can share a folder.
    for (int i = 0; i < colliding; ++i) {
        same << TestTree::copyFixture(u"untagged.mp3"_s, dir.path() + u"/same"_s, u"Band - Song [%1].mp3"_s.arg(i));
        distinct << TestTree::copyFixture(
            u"untagged.mp3"_s, dir.path() + u"/distinct"_s, u"Band - Song %1.mp3"_s.arg(i));
    }
    QList<double> sameTimes, distinctTimes;
    QString last;
    for (int round = 0; round < rounds; ++round) {
        sameTimes << seconds([&] {
            // last() needs a non-empty list, so this relies on at least one file yielding a plan.
            // The name is kept to show below what the final colliding file was given.
            last = RenameEngine::buildPlans(same, MetadataSource::filenameSmart, nullptr, NameFormat::songArtist)
                       .plans.last()
                       .newName;
        });
        distinctTimes << seconds([&] {
            RenameEngine::buildPlans(distinct, MetadataSource::filenameSmart, nullptr, NameFormat::songArtist);
        });
    }
    std::printf("Collision resolution, medians of %d rounds:\n", rounds);
    report("one folder, all compose the same name", colliding, median(sameTimes));
    report("one folder, distinct names", colliding, median(distinctTimes));
    std::printf("last colliding name: %s\n", qPrintable(last));
    // 60 ms against 40 ms prints 1.50. The part above 1 is what collisions add, and running with a
    // larger second argument shows whether it grows.
    std::printf("ratio same/distinct: %.2f\n", median(sameTimes) / median(distinctTimes));
    return 0;
}
