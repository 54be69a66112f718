// Playlist export speed and memory: loading a generated 100,000-row Exportify export against
// Python's csv.DictReader on the same file, matching 10,000 names against 10,000 rows, and
// rename planning from that playlist against planning from the tags of the same 10,000 files.
// Matching runs twice: against titles that each hold a word of their own, and against titles
// drawn, as real ones are, from words that many titles share ("the", "you", "love").
//
// Usage: bench_csv [rows] [files]   (defaults 100000 and 10000)

#include "benchtiming.h"
#include "csv/exportifycsv.h"
#include "engines/renameengine.h"
#include "support/testtree.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <taglib/fileref.h>
#include <taglib/tag.h>

using namespace Qt::StringLiterals;

namespace {

// Shared by the C++ timings and the Python reader, so that the medians compared come from equally
// many runs.
constexpr int rounds = 5;

// A made-up word of two or three syllables; about 3,000 different ones.
QString word(QRandomGenerator& random)
{
    static const QStringList syllables { u"ka"_s, u"lo"_s, u"mi"_s, u"ra"_s, u"ne"_s, u"to"_s, u"su"_s, u"vi"_s,
        u"da"_s, u"ber"_s, u"shan"_s, u"qui"_s, u"mon"_s };
    QString w;
    const int count = 2 + int(random.bounded(2));
    for (int i = 0; i < count; ++i)
        w += syllables.at(random.bounded(int(syllables.size())));
    // Safe to index: count is at least 2 and no syllable is empty, so w has a first letter.
    w[0] = w[0].toUpper();
    return w;
}

// Joins least to most words with spaces, both ends included. bounded() leaves out its upper limit,
// hence the + 1: for 1 and 2 it draws from bounded(2), 0 or 1, giving one or two words. most must
// not be below least.
QString words(QRandomGenerator& random, int least, int most)
{
    QStringList picked;
    const int count = least + int(random.bounded(most - least + 1));
    for (int i = 0; i < count; ++i)
        picked << word(random);
    return picked.join(u' ');
}

// Makes one CSV field: inner quotes are doubled and the whole is wrapped in quotes, so commas and
// quotes in the value stay part of it. The value a "b" becomes "a ""b""".
QByteArray quoted(const QString& value)
{
    QByteArray cell = value.toUtf8();
    cell.replace("\"", "\"\"");
    return '"' + cell + '"';
}

// What the benchmark remembers of a row, to build names, tags and a second playlist from it later.
struct Track {
    QString title;
    QString artist; // the first artist
};

// Words as song titles use them: English words that many titles share first, then made-up ones,
// the word of rank r about 1/r as often as the most common one.
class TitleWords {
public:
    // Keeps a reference to the generator, which must outlive this object. Filling the word list
    // already draws from it, so what the caller draws afterwards depends on this having run.
    explicit TitleWords(QRandomGenerator& random)
        : m_random(random)
    {
        // The position in this list is the rank, so the order sets how common a word is: The is
        // drawn twice as often as You and three times as often as Love.
        m_words = QStringList { u"The"_s, u"You"_s, u"Love"_s, u"Of"_s, u"Me"_s, u"My"_s, u"I"_s, u"In"_s, u"A"_s,
            u"To"_s, u"Night"_s, u"Heart"_s, u"Baby"_s, u"Time"_s, u"On"_s, u"Your"_s, u"It"_s, u"All"_s, u"We"_s,
            u"Be"_s, u"For"_s, u"Is"_s, u"What"_s, u"One"_s, u"Don't"_s, u"Go"_s, u"Way"_s, u"Like"_s, u"Life"_s,
            u"World"_s, u"Girl"_s, u"Feel"_s, u"Just"_s, u"Know"_s, u"Now"_s, u"No"_s, u"Let"_s, u"Up"_s, u"Down"_s,
            u"Light"_s, u"Home"_s, u"Never"_s, u"Stay"_s, u"Dream"_s, u"Fire"_s, u"Day"_s, u"Tonight"_s, u"Back"_s,
            u"Away"_s, u"Forever"_s };
        // Repeats are not filtered out, so a made-up word can stand at several ranks, and its
        // chances then add up.
        while (m_words.size() < 5000)
            m_words << word(random);
        double total = 0;
        // Running sums of 1/rank: 1, 1.5, 1.83 and so on up to about 9.09. They rise throughout,
        // which the binary search in title() relies on.
        for (qsizetype rank = 1; rank <= m_words.size(); ++rank)
            m_cumulative << (total += 1.0 / double(rank));
    }

    QString title(int least, int most)
    {
        QStringList picked;
        const int count = least + int(m_random.bounded(most - least + 1));
        for (int i = 0; i < count; ++i) {
            // A point from 0 up to, but not including, the last sum. The first sum not below it
            // names the word: 0.7 gives index 0, The, and 1.2 gives index 1, You. As the point
            // stays below the last sum, the search cannot run off the end.
            const double at = m_random.bounded(m_cumulative.back());
            picked << m_words.at(std::lower_bound(m_cumulative.begin(), m_cumulative.end(), at) - m_cumulative.begin());
        }
        return picked.join(u' ');
    }

private:
    QRandomGenerator& m_random;
    QStringList m_words;
    // Runs parallel to m_words: entry i is the sum of the weights of words 0 to i.
    QList<double> m_cumulative;
};

// An export of the rows' titles and artists only.
void writeTitles(const QString& path, const QList<Track>& tracks)
{
    QByteArray text = "Track Name,Artist Name(s)\n";
    for (const Track& track : tracks)
        text += quoted(track.title) + ',' + quoted(track.artist) + '\n';
    QFile file(path);
    // A failed open or a short write ends the program, rather than letting a truncated playlist be
    // timed.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

// The median time of matching every name against the playlist, and how many matched.
std::pair<double, int> timeMatching(const ExportifyCSV& playlist, const QStringList& names)
{
    // Declared outside the timed lambda so that the count survives it. The lambda sets it back to
    // 0 at its start, or the result would be the sum over all rounds; what is returned is the
    // count of the last round.
    int matched = 0;
    QList<double> matching;
    for (int r = 0; r < rounds; ++r)
        matching << seconds([&] {
            matched = 0;
            for (const QString& name : names)
                matched += ExportifyCSV::match(playlist, name) ? 1 : 0;
        });
    return { median(matching), matched };
}

// An Exportify export: the 20 base columns and Tempo, every field quoted, several artists per
// row joined by ", ", some titles with a guest or a remaster note, LF line ends.
QList<Track> writeExport(const QString& path, int rowCount)
{
    // The fixed seed makes repeated runs with the same row count work on the same export.
    QRandomGenerator random(42);
    // A pool smaller than the default row count, so that artists recur across rows as they do in a
    // real playlist.
    QStringList artists;
    for (int i = 0; i < 3000; ++i)
        artists << words(random, 1, 2);
    // The column order here must match the order of the cells built for each row below, 21 in
    // both.
    QByteArray text = "\"Track URI\",\"Track Name\",\"Artist URI(s)\",\"Artist Name(s)\",\"Album URI\",\"Album Name\","
                      "\"Album Artist URI(s)\",\"Album Artist Name(s)\",\"Album Release Date\",\"Album Image URL\","
                      "\"Disc Number\",\"Track Number\",\"Track Duration (ms)\",\"Track Preview URL\",\"Explicit\","
                      "\"Popularity\",\"ISRC\",\"Added By\",\"Added At\",\"Genres\",\"Tempo\"\n";
    // Entry i describes data row i. The callers rely on this to pair names and files with rows.
    QList<Track> tracks;
    for (int row = 0; row < rowCount; ++row) {
        QStringList names;
        QStringList uris;
        const int artistCount = 1 + int(random.bounded(3));
        for (int a = 0; a < artistCount; ++a) {
            names << artists.at(random.bounded(int(artists.size())));
            // Hexadecimal, padded with zeros to 22 characters. A 64-bit number has at most 16 hex
            // digits, so at least six zeros lead.
            uris << u"spotify:artist:%1"_s.arg(random.generate64(), 22, 16, QChar(u'0'));
        }
        // The row number at the end gives the title a word of its own and keeps titles distinct
        // even where the made-up words repeat.
        QString title = words(random, 1, 4) + u' ' + QString::number(row);
        // Of the ten values, 0 and 1 add a guest, 2 adds a remaster note and the other seven leave
        // the title plain. With a single artist, the guest is that same artist.
        const int note = int(random.bounded(10));
        if (note < 2)
            title += u" (feat. "_s + names.last() + u')';
        else if (note == 2)
            title += u" - Remastered 2011"_s;
        // Stored after the note was added, so title equals the Track Name cell exactly; writeFiles
        // cuts the note off again for file names.
        tracks << Track { title, names.front() };
        const QString id = u"%1"_s.arg(random.generate64(), 22, 16, QChar(u'0'));
        // In the order of the header. Days stop at 28, so that the date exists in any month.
        const QList<QByteArray> cells {
            quoted(u"spotify:track:"_s + id),
            quoted(title),
            quoted(uris.join(u',')),
            quoted(names.join(u", "_s)),
            quoted(u"spotify:album:"_s + id),
            quoted(words(random, 1, 3)),
            quoted(uris.front()),
            quoted(names.front()),
            quoted(u"%1-%2-%3"_s.arg(1960 + random.bounded(64))
                       .arg(1 + random.bounded(12), 2, 10, QChar(u'0'))
                       .arg(1 + random.bounded(28), 2, 10, QChar(u'0'))),
            quoted(u"https://i.scdn.co/image/ab67616d0000b273"_s + id),
            quoted(u"1"_s),
            quoted(QString::number(1 + random.bounded(14))),
            quoted(QString::number(120000 + random.bounded(240000))),
            quoted(u"https://p.scdn.co/mp3-preview/"_s + id),
            quoted(random.bounded(2) ? u"true"_s : u"false"_s),
            quoted(QString::number(random.bounded(100))),
            quoted(u"USRC1%1"_s.arg(row, 7, 10, QChar(u'0'))),
            quoted(u"spotify:user:someone"_s),
            quoted(u"2024-05-06T07:08:09Z"_s),
            quoted(u"indie pop,dream pop"_s),
            quoted(QString::number(60.0 + random.bounded(140.0), 'f', 3)),
        };
        for (qsizetype c = 0; c < cells.size(); ++c) {
            if (c > 0)
                text += ',';
            text += cells.at(c);
        }
        text += '\n';
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    return tracks;
}

// Reads one figure from the process's status file. field includes the colon, as in "VmRSS:"; from
// a line such as "VmRSS:   5120 kB" the rest is trimmed and cut at the space, giving 5120. Returns
// -1 when the file cannot be opened or has no such line.
qint64 statusKiB(const char* field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').front().toLongLong();
    }
    return -1;
}

// Run in a fresh process: the growth of the peak resident memory while the file loads, in KiB.
int loadPeakMode(const QString& path)
{
    // The current size, taken before the peak is reset and the file loaded, is the base that the
    // later peak is measured from.
    const qint64 before = statusKiB("VmRSS:");
    QFile clear(u"/proc/self/clear_refs"_s);
    // On Linux, writing 5 here resets the peak resident size to the current one. Without it, a
    // higher peak from program start could be counted as the load's.
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        return 1;
    // QFile buffers the write, so closing is what makes sure the reset takes effect before the
    // load begins.
    clear.close();
    const std::optional<ExportifyCSV> csv = ExportifyCSV::load(path);
    // Two figures split by a space: the growth, then the row count, or -1 if the load failed.
    // main() uses the first.
    std::printf("%lld %lld\n", statusKiB("VmHWM:") - before, csv ? qint64(csv->size()) : qint64(-1));
    return 0;
}

// Takes the path and the number of rounds, and prints the median seconds, the peak growth and the
// row count on one line. On Linux ru_maxrss is in KiB and never falls, so the growth covers all
// rounds; del rows frees one list before the next is built, which keeps two from being counted
// together.
const char* const pythonReader = R"(
import csv, resource, statistics, sys, time
path, rounds = sys.argv[1], int(sys.argv[2])
before = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
times = []
for _ in range(rounds):
    start = time.perf_counter()
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f))
    times.append(time.perf_counter() - start)
    count = len(rows)
    del rows
peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss - before
print(statistics.median(times), peak, count)
)";

// 10,000 files named as people name them, after the rows: "Artist - Title", "Title",
// "artist_-_title", a remaster or guest left out; tagged with the row's title and artist.
QStringList writeFiles(const QString& root, const QList<Track>& tracks, int count)
{
    // File i takes its name and tags from tracks entry i, so tracks needs at least count entries.
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const Track& track = tracks.at(i);
        QString title = track.title;
        // Cuts the title where the guest note starts, or keeps it whole if there is none: "Kalo 7
        // (feat. Mira)" becomes "Kalo 7". The next line does the same for the remaster note.
        title = title.left(title.indexOf(u" (feat."_s) >= 0 ? title.indexOf(u" (feat."_s) : title.size());
        title = title.left(title.indexOf(u" - Remastered"_s) >= 0 ? title.indexOf(u" - Remastered"_s) : title.size());
        QString name;
        // The three naming styles take turns. For i = 5, artist Kalo and title "Mira 5" give
        // "kalo_-_mira_5".
        switch (i % 3) {
        case 0:
            name = track.artist + u" - "_s + title;
            break;
        case 1:
            name = title;
            break;
        default:
            name = QString(track.artist + u" - "_s + title).toLower().replace(u' ', u'_');
        }
        // A hundred files to a folder: file 250 goes into "Folder 002".
        const QString path = TestTree::copyFixture(
            u"tagged.mp3"_s, root + u"/Folder %1"_s.arg(i / 100, 3, 10, QChar(u'0')), name + u".mp3"_s);
        TagLib::FileRef file(QFile::encodeName(path).constData());
        if (file.isNull() || !file.tag()) {
            std::fprintf(stderr, "cannot tag %s\n", qPrintable(path));
            std::exit(1);
        }
        // The tag gets the full title, note included, unlike the file name. toStdString() gives
        // UTF-8, which TagLib must be told, since it takes a std::string as Latin-1 by default.
        file.tag()->setTitle(TagLib::String(track.title.toStdString(), TagLib::String::UTF8));
        file.tag()->setArtist(TagLib::String(track.artist.toStdString(), TagLib::String::UTF8));
        // Tag changes stay in memory until saved.
        file.save();
        files << path;
    }
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Handled before the ordinary arguments, which would read the option as a row count. This is
    // how the program calls itself further down to measure memory.
    if (argc == 3 && qstrcmp(argv[1], "--load-peak") == 0)
        return loadPeakMode(QString::fromLocal8Bit(argv[2]));
    // atoi gives 0 for text that is not a number, and max lifts that to 1, so there is at least
    // one row.
    const int rowCount = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
    const int fileCount = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10000;

    // Deletes the folder, with the exports and music files in it, when main() returns.
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString bigPath = dir.filePath(u"export.csv"_s);
    const QList<Track> tracks = writeExport(bigPath, rowCount);
    const double megabytes = double(QFile(bigPath).size()) / 1e6;
    std::printf("export: %d rows, %.1f MB\n", rowCount, megabytes);

    // Load against csv.DictReader, same file, same run.
    QList<double> loads;
    for (int r = 0; r < rounds; ++r)
        loads << seconds([&] {
            // The loaded playlist is a temporary that is destroyed before the lambda returns, so
            // freeing it counts in the time.
            if (!ExportifyCSV::load(bigPath))
                std::exit(1);
        });
    QProcess python;
    python.start(u"python3"_s, { u"-c"_s, QString::fromUtf8(pythonReader), bigPath, QString::number(rounds) });
    // Waits without a time limit. A python3 that is not installed fails here too, and the
    // benchmark stops, having nothing to compare with.
    if (!python.waitForFinished(-1) || python.exitCode() != 0) {
        std::fprintf(stderr, "python3 failed: %s\n", python.readAllStandardError().constData());
        return 1;
    }
    const QList<QByteArray> pythonFigures = python.readAllStandardOutput().trimmed().split(' ');
    const double pythonSeconds = pythonFigures.value(0).toDouble();
    const double pythonPeakMB = pythonFigures.value(1).toDouble() / 1024.0;
    QProcess peak;
    // A new process, because this one has already loaded the file several times: memory its
    // allocator still holds could be reused, and the growth would look too small.
    peak.start(QCoreApplication::applicationFilePath(), { u"--load-peak"_s, bigPath });
    peak.waitForFinished(-1);
    const QList<QByteArray> peakFigures = peak.readAllStandardOutput().trimmed().split(' ');
    // value() yields an empty entry if there is none, so a child that printed nothing shows up as
    // 0 MB.
    const double peakMB = peakFigures.value(0).toDouble() / 1024.0;
    std::printf("load, median of %d: %.3f s; csv.DictReader: %.3f s; ratio %.2f (below 1 is faster)\n", rounds,
        median(loads), pythonSeconds, median(loads) / pythonSeconds);
    std::printf("load, peak memory growth: %.1f MB = %.2f x the file (csv.DictReader into a list: %.1f MB)\n", peakMB,
        peakMB / megabytes, pythonPeakMB);

    // Matching: as many names as rows, against the first rows of the export.
    const QString smallPath = dir.filePath(u"small.csv"_s);
    {
        QFile big(bigPath);
        QFile small(smallPath);
        if (!big.open(QIODevice::ReadOnly) || !small.open(QIODevice::WriteOnly))
            return 1;
        // The <= makes room for the header: 10000 files copy 10001 lines. Copying by line works
        // because no generated field contains a line break.
        for (int line = 0; line <= fileCount && !big.atEnd(); ++line)
            small.write(big.readLine());
    }
    // Stays alive to the end of main(), since rename planning is later given a pointer to it.
    const std::optional<ExportifyCSV> playlist = ExportifyCSV::load(smallPath);
    if (!playlist)
        return 1;
    QStringList names;
    QRandomGenerator random(7);
    for (int i = 0; i < fileCount; ++i) {
        const Track& track = tracks.at(i);
        // Half the names belong to rows, half are other songs made of the same kind of words.
        names << (i % 2 == 0 ? track.artist + u" - "_s + track.title : words(random, 2, 5));
    }
    const auto [rareSeconds, rareMatched] = timeMatching(*playlist, names);
    std::printf("match %d names against %lld rows, titles with a word of their own, median of %d: %.3f s (%d "
                "matched)\n",
        fileCount, qint64(playlist->size()), rounds, rareSeconds, rareMatched);

    // The same against titles made of shared words, half the names other songs of such words.
    QList<Track> commonTracks;
    QStringList commonNames;
    {
        // Declared before titleWords, which refers to it. Artists and titles draw from this one
        // generator in turn.
        QRandomGenerator titleRandom(11);
        TitleWords titleWords(titleRandom);
        for (int i = 0; i < fileCount; ++i)
            commonTracks << Track { titleWords.title(1, 5), words(titleRandom, 1, 2) };
        // Runs after all the tracks are drawn, so the names of other songs come from later draws
        // of the same word distribution.
        for (int i = 0; i < fileCount; ++i) {
            const Track& track = commonTracks.at(i);
            commonNames << (i % 2 == 0 ? track.artist + u" - "_s + track.title
                                       : words(titleRandom, 1, 2) + u" - "_s + titleWords.title(1, 5));
        }
    }
    const QString commonPath = dir.filePath(u"common.csv"_s);
    writeTitles(commonPath, commonTracks);
    const std::optional<ExportifyCSV> commonPlaylist = ExportifyCSV::load(commonPath);
    if (!commonPlaylist)
        return 1;
    // Same number of names and of rows as in the first matching, so dividing by rareSeconds shows
    // the cost of shared words.
    const auto [commonSeconds, commonMatched] = timeMatching(*commonPlaylist, commonNames);
    std::printf("match %d names against %lld rows, titles of shared words, median of %d: %.3f s (%d matched); "
                "%.2f x the time with words of their own\n",
        fileCount, qint64(commonPlaylist->size()), rounds, commonSeconds, commonMatched, commonSeconds / rareSeconds);

    // Planning from the playlist against planning from the tags of the same files.
    const QStringList files = writeFiles(dir.filePath(u"music"_s), tracks, fileCount);
    // Planning from tags comes first in each round, so without this untimed run it alone would
    // bear the first reading of the files.
    RenameEngine::buildPlans(files, MetadataSource::fileMetadata, nullptr, NameFormat::songArtist); // warm the cache
    QList<double> fromTags;
    QList<double> fromCsv;
    int tagPlans = 0;
    int csvPlans = 0;
    // Both sources are timed in the same round, so that a change in machine load falls on both
    // alike.
    for (int r = 0; r < rounds; ++r) {
        fromTags << seconds([&] {
            tagPlans
                = int(RenameEngine::buildPlans(files, MetadataSource::fileMetadata, nullptr, NameFormat::songArtist)
                          .plans.size());
        });
        // The same files and name format as above; just the source differs, with the playlist
        // passed by pointer where the tag run passes null.
        fromCsv << seconds([&] {
            csvPlans
                = int(RenameEngine::buildPlans(files, MetadataSource::exportifyCSV, &*playlist, NameFormat::songArtist)
                          .plans.size());
        });
    }
    // The ratio is CSV time over tag time, so below 1 means the playlist is the faster source. The
    // plan counts come from the last round.
    std::printf(
        "rename planning of %d files, median of %d: from tags %.3f s (%d plans), from the CSV %.3f s (%d plans); "
        "ratio %.2f\n",
        fileCount, rounds, median(fromTags), tagPlans, median(fromCsv), csvPlans, median(fromCsv) / median(fromTags));
    return 0;
}
