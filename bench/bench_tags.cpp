// Times tag reading over a generated library: readFlacTags against TagLib on the FLAC files, and
// loadTrackInfo over the whole mix against python3-mutagen reading the same tags from the same
// files, taking turns with a warm page cache, and prints medians and ratios.
//
// Usage: bench_tags [files (2000)] [rounds (7)] [parent folder (the temporary folder)]

#include "support/testtree.h"
#include "tags/flacreader.h"
#include "tags/trackloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include <taglib/fileref.h>
#include <taglib/tag.h>

using namespace Qt::StringLiterals;

namespace {

// Reads the same five values as loadTrackInfo through mutagen (its easy interfaces where a type has
// one); prints the seconds spent in the loop, not the interpreter's start, and the titles found.
// mutagen does not read RIFF INFO lists, so it finds no title in the WAV files that only have one.
const char* mutagenScript = R"PY(
import sys, time, mutagen, mutagen.id3
paths = sys.stdin.read().split("\n")[:-1]
easy_keys = ("title", "artist", "album", "date", "bpm")
native_keys = (("TIT2", "TPE1", "TALB", "TDRC", "TBPM"),
               ("Title", "Author", "WM/AlbumTitle", "WM/Year", "WM/BeatsPerMinute"))
def read(path):
    try:
        f = mutagen.File(path, easy=True)
    except Exception:
        f = None
    if f is not None and f.tags is not None and "title" in f.tags:
        return [f.tags.get(key) for key in easy_keys]
    # Types without an easy interface (ASF, ID3 in WAV and AIFF), and ID3 ahead of raw AAC.
    try:
        tags = mutagen.File(path).tags if f is not None else mutagen.id3.ID3(path)
    except Exception:
        return None
    for keys in native_keys:
        if tags is not None and keys[0] in tags:
            return [tags.get(key) for key in keys]
    return None
found = 0
start = time.perf_counter()
for path in paths:
    values = read(path)
    if values and values[0]:
        found += 1
print(time.perf_counter() - start, found)
)PY";

// A missing fixture ends the process, so callers need not tell an empty result from a failed read.
QByteArray readFixture(const QString& name)
{
    QFile file(TestTree::fixturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// Used for the lengths and the count inside the FLAC comment block, which are little-endian,
// unlike the block headers. The buffer starts uninitialized, and the conversion fills all four
// bytes.
QByteArray littleEndian(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// Writes the lowest width bytes, highest first: 1024 with width 3 becomes 00 04 00. Bits above
// that width are dropped without notice, so the value must fit.
QByteArray bigEndian(quint32 value, int width)
{
    QByteArray bytes;
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
        bytes += char((value >> shift) & 0xFF);
    return bytes;
}

// Year and BPM are text too, because both tag formats written below store them as text.
struct Values {
    QString title, artist, album, year, bpm;
};

// The same index gives the same values for either format. For i = 100 they are Title 100, Artist
// 3, Album 7, year 2000 and BPM 90, so titles are distinct while the other values repeat as in a
// real library.
Values valuesFor(int i)
{
    return { u"Title %1"_s.arg(i), u"Artist %1"_s.arg(i % 97), u"Album %1"_s.arg(i % 31),
        QString::number(1960 + i % 60), QString::number(80 + i % 90) };
}

// An ID3v2.4 tag with UTF-8 text frames in front of the untagged MP3's audio.
QByteArray mp3(const QByteArray& audio, const Values& v)
{
    QByteArray frames;
    // ID3v2.4 sizes carry seven bits per byte with the top bit clear, so that they cannot look
    // like an MPEG sync. 200 becomes 00 00 01 48, since 200 = 1 * 128 + 72. Four bytes hold sizes
    // below 2^28.
    const auto synchsafe = [](quint32 n) {
        QByteArray bytes;
        for (int shift = 21; shift >= 0; shift -= 7)
            bytes += char((n >> shift) & 0x7F);
        return bytes;
    };
    const auto frame = [&frames, &synchsafe](const char* id, const QString& text) {
        // The leading byte 3 marks the text as UTF-8 and counts towards the frame size: "Title 5"
        // makes a body of 8 bytes.
        const QByteArray body = '\x03' + text.toUtf8();
        // Identifier, size, two zero flag bytes, then the body. The flags are built by count
        // because a string literal of zeros would end at its first byte.
        frames += QByteArray(id) + synchsafe(quint32(body.size())) + QByteArray(2, '\0') + body;
    };
    frame("TIT2", v.title);
    frame("TPE1", v.artist);
    frame("TALB", v.album);
    frame("TDRC", v.year);
    frame("TBPM", v.bpm);
    // The size covers the frames but not the ten-byte header itself. QByteArrayLiteral keeps the
    // zero bytes for revision and flags, which a plain C string conversion would cut off.
    return QByteArrayLiteral("ID3\x04\x00\x00") + synchsafe(quint32(frames.size())) + frames + audio;
}

// The untagged FLAC's stream information, a comment block and a small padding block, then its audio.
QByteArray flac(const QByteArray& untagged, const Values& v)
{
    // A comment block opens with its vendor string, prefixed by its length; 9 is the length of
    // "benchmark" and must change with it.
    QByteArray comments = littleEndian(9) + "benchmark";
    const QList<QString> fields { u"TITLE="_s + v.title, u"ARTIST="_s + v.artist, u"ALBUM="_s + v.album,
        u"DATE="_s + v.year, u"BPM="_s + v.bpm };
    comments += littleEndian(quint32(fields.size()));
    for (const QString& field : fields)
        comments += littleEndian(quint32(field.toUtf8().size())) + field.toUtf8();
    // The "fLaC" marker, a block header and the 34 bytes of stream information make 42 bytes. The
    // fixture must have stream information as its only metadata block, because byte 42 onwards is
    // treated as audio.
    QByteArray bytes = untagged.first(4 + 4 + 34);
    bytes[4] = char(bytes[4] & 0x7F); // stream information is no longer the last block
    // Block type 4 is the comment block; its top bit stays clear because padding follows.
    bytes += char(4) + bigEndian(quint32(comments.size()), 3) + comments;
    // 0x80 marks the last metadata block and 1 is the padding type. Without the mark a reader
    // would take the audio for another block header.
    bytes += char(0x80 | 1) + bigEndian(1024, 3) + QByteArray(1024, '\0');
    return bytes + untagged.sliced(4 + 4 + 34);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Takes a copy, so sorting leaves the caller's rounds in order. The list must not be empty, and an
// even count gives the upper of the two middle values: index 2 of four.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// read returns whether it found a title. Counting those makes a reader that is fast because it
// fails show up as a warning.
template <typename Read> double timeOnce(const QStringList& paths, Read read)
{
    QElapsedTimer timer;
    timer.start();
    int found = 0;
    for (const QString& path : paths)
        found += read(path) ? 1 : 0;
    // The clock is read before the check, so printing the warning is not timed.
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (found != paths.size())
        std::printf("  (warning: titles found in %d of %lld files)\n", found, qlonglong(paths.size()));
    return seconds;
}

double timeMutagen(const QStringList& paths)
{
    QProcess python;
    python.start(u"/usr/bin/python3"_s, { u"-c"_s, QString::fromUtf8(mutagenScript) });
    // One path per line with a newline after the last, which the script relies on when it drops
    // the final piece of its split.
    python.write((paths.join(u'\n') + u'\n').toUtf8());
    // The script reads its input to the end before it starts, so without this it would wait until
    // the timeout.
    python.closeWriteChannel();
    if (!python.waitForFinished(600000) || python.exitCode() != 0)
        qFatal("mutagen run failed: %s", python.readAllStandardError().constData());
    const QList<QByteArray> out = python.readAllStandardOutput().trimmed().split(' ');
    static bool told = false;
    // exchange runs only when the count is off, so the first mismatch prints and later rounds stay
    // quiet.
    if ((out.size() != 2 || out[1].toInt() != paths.size()) && !std::exchange(told, true))
        std::printf("  (warning: mutagen found titles in %s of %lld files)\n", out.value(1).constData(),
            qlonglong(paths.size()));
    // This is the time the script took around its own loop, so starting the process and sending
    // the paths are left out.
    return out[0].toDouble();
}

void report(const char* ours, double oursSeconds, const char* peer, double peerSeconds, qsizetype files)
{
    std::printf("%-14s median %8.1f ms  %9.0f files/s\n", ours, oursSeconds * 1e3, double(files) / oursSeconds);
    std::printf("%-14s median %8.1f ms  %9.0f files/s\n", peer, peerSeconds * 1e3, double(files) / peerSeconds);
    // The peer's time is divided by ours: 100 ms against 400 ms prints 4.00x, and a value below 1
    // means the peer was faster.
    std::printf("ratio %s / %s: %.2fx faster\n\n", ours, peer, peerSeconds / oursSeconds);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int fileCount = argc > 1 ? std::max(20, atoi(argv[1])) : 2000;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 7;
    QTemporaryDir dir(argc > 3 ? QString::fromLocal8Bit(argv[3]) + u"/bench_tags-XXXXXX"_s : QString());
    if (!dir.isValid())
        qFatal("cannot create the temporary folder");

    // Half MP3, half FLAC less a few of each other format.
    const QStringList others { u"tagged.ogg"_s, u"tagged.opus"_s, u"tagged.m4a"_s, u"tagged_alac.m4a"_s,
        u"tagged.wma"_s, u"tagged_id3.wav"_s, u"tagged.aiff"_s, u"tagged.aac"_s, u"tagged_info.wav"_s };
    const int perOther = 5;
    const QByteArray mp3Audio = readFixture(u"untagged.mp3"_s);
    const QByteArray untaggedFlac = readFixture(u"untagged.flac"_s);
    QStringList mix, flacs;
    const int mp3Count = fileCount / 2;
    // With the default 2000 files there are 1000 MP3 and 9 * 5 = 45 others, which leaves 955 FLAC.
    const int flacCount = fileCount - mp3Count - int(others.size()) * perOther;
    for (int i = 0; i < mp3Count; ++i) {
        const QString path = dir.filePath(u"%1.mp3"_s.arg(qlonglong(i), 5, 10, QChar(u'0')));
        writeFile(path, mp3(mp3Audio, valuesFor(i)));
        mix << path;
    }
    for (int i = 0; i < flacCount; ++i) {
        const QString path = dir.filePath(u"%1.flac"_s.arg(qlonglong(i), 5, 10, QChar(u'0')));
        writeFile(path, flac(untaggedFlac, valuesFor(i)));
        mix << path;
        // The FLAC files go into both lists, since TagLib is compared on them alone and mutagen on
        // the whole mix.
        flacs << path;
    }
    for (const QString& fixture : others) {
        // The copy number goes in front, as in "0-tagged.ogg", so the five copies differ and the
        // extension stays intact.
        for (int i = 0; i < perOther; ++i)
            mix << TestTree::copyFixture(fixture, dir.path(), u"%1-%2"_s.arg(i).arg(fixture));
    }
    std::printf("%lld files (%d MP3, %d FLAC, %d of each of %lld other formats), %d rounds, taking turns\n\n",
        qlonglong(mix.size()), mp3Count, flacCount, perOther, qlonglong(others.size()), rounds);

    const auto ourFlac = [](const QString& path) { return readFlacTags(path).title.has_value(); };
    const auto taglibFlac = [](const QString& path) {
        // Passing false skips the audio properties, so TagLib is timed on tags alone.
        TagLib::FileRef file(QFile::encodeName(path).constData(), false);
        return !file.isNull() && !file.tag()->title().isEmpty();
    };
    const auto ourLoad = [](const QString& path) { return loadTrackInfo(path).title.has_value(); };

    // One untimed pass of each warms the page cache and the interpreter's imports.
    timeOnce(flacs, ourFlac);
    timeOnce(flacs, taglibFlac);
    timeMutagen(mix);

    std::vector<double> flacOurs, flacTaglib, loadOurs, loadMutagen;
    // Each reader runs once per round over the same files, so changes in machine load are shared
    // between the sides being compared.
    for (int round = 0; round < rounds; ++round) {
        flacOurs.push_back(timeOnce(flacs, ourFlac));
        flacTaglib.push_back(timeOnce(flacs, taglibFlac));
        loadOurs.push_back(timeOnce(mix, ourLoad));
        loadMutagen.push_back(timeMutagen(mix));
    }
    std::printf("FLAC tags of %lld FLAC files\n", qlonglong(flacs.size()));
    report("readFlacTags", median(flacOurs), "TagLib", median(flacTaglib), flacs.size());
    std::printf("Tags of all %lld files\n", qlonglong(mix.size()));
    report("loadTrackInfo", median(loadOurs), "mutagen", median(loadMutagen), mix.size());
    return 0;
}
