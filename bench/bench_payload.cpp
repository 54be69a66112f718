// Times finding the audio payload of a library of files against reading each file whole, the
// least that comparing whole files costs, with a warm page cache, and prints medians and the ratio.
// The files are a few MB each: real fixtures whose audio frames or pages are repeated. Each round
// repeats its pass over the files for a fifth of a second and times one pass: a single pass takes
// well under a millisecond for most kinds, which one preemption on a busy machine would outweigh.
//
// Usage: bench_payload [files per kind (50)] [rounds (7)] [parent folder (the temporary folder)]

#include "benchtiming.h"
#include "model/fileservices.h"
#include "support/testtree.h"
#include "tags/audiopayload.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 targetSize = qint64(4) << 20;

QByteArray readFixture(const QString& name)
{
    QFile file(TestTree::fixturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// The fixture with its payload (one run) repeated up to about targetSize bytes.
QByteArray grown(const QString& name)
{
    const QByteArray bytes = readFixture(name);
    const AudioPayload::Location location = AudioPayload::locateFile(TestTree::fixturePath(name));
    if (location.wholeFile || location.extents.size() != 1)
        qFatal("%s has no payload of one run", qPrintable(name));
    const FileExtent run = location.extents.first();
    const QByteArray audio = bytes.mid(run.offset, run.length);
    QByteArray middle;
    while (middle.size() < targetSize)
        middle += audio;
    return bytes.left(run.offset) + middle + bytes.mid(run.offset + run.length);
}

// A WAV file whose data chunk holds about targetSize bytes.
QByteArray grownWav()
{
    QByteArray bytes = readFixture(u"same_audio_a.wav"_s);
    const qsizetype data = bytes.indexOf("data");
    const QByteArray samples = bytes.mid(data + 8);
    QByteArray middle;
    while (middle.size() < targetSize)
        middle += samples;
    QByteArray size(4, '\0');
    qToLittleEndian(quint32(middle.size()), size.data());
    return bytes.left(data + 4) + size + middle;
}

// An Ogg Vorbis file whose audio pages (each a few hundred bytes) repeat up to about targetSize bytes.
QByteArray grownOgg()
{
    const QByteArray bytes = readFixture(u"same_audio_b.ogg"_s);
    QList<qsizetype> pages;
    for (qsizetype at = bytes.indexOf("OggS"); at >= 0; at = bytes.indexOf("OggS", at + 1))
        pages.append(at);
    const QByteArray headers = bytes.left(pages.at(2));
    const QByteArray audioPages = bytes.mid(pages.at(2), pages.last() - pages.at(2));
    QByteArray middle;
    while (middle.size() < targetSize)
        middle += audioPages;
    return headers + middle + bytes.mid(pages.last());
}

qint64 readWhole(const QString& path)
{
    FileServices::ReadHandle handle;
    if (!handle.open(path))
        return 0;
    constexpr qint64 piece = 64 * 1024;
    const auto buffer = std::make_unique<char[]>(piece);
    qint64 total = 0;
    for (qint64 got; (got = handle.readInto(buffer.get(), piece)) > 0;)
        total += got;
    return total;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int perKind = args.size() > 1 ? args.at(1).toInt() : 50;
    const int rounds = args.size() > 2 ? args.at(2).toInt() : 7;
    QTemporaryDir dir(
        args.size() > 3 ? args.at(3) + u"/bench_payload-XXXXXX"_s : QDir::tempPath() + u"/bench_payload-XXXXXX"_s);
    const QList<std::pair<QString, QByteArray>> kinds = { { u"mp3"_s, grown(u"same_audio_b.mp3"_s) },
        { u"flac"_s, grown(u"same_audio_b.flac"_s) }, { u"wav"_s, grownWav() }, { u"ogg"_s, grownOgg() } };
    std::printf("bench_payload: %d files of about %lld MB per kind, %d rounds, warm cache\n", perKind, targetSize >> 20,
        rounds);
    for (const auto& [extension, bytes] : kinds) {
        QStringList paths;
        for (int i = 0; i < perKind; ++i)
            paths.append(TestTree::write(dir.path(), u"%1/%2.%1"_s.arg(extension).arg(i), bytes));
        qint64 located = 0;
        qint64 read = 0;
        for (const QString& path : paths)
            read += readWhole(path); // warms the page cache
        QList<double> locating;
        QList<double> reading;
        for (int round = 0; round < rounds; ++round) {
            locating.append(secondsPerRun([&] {
                located = 0;
                for (const QString& path : paths) {
                    const AudioPayload::Location location = AudioPayload::locateFile(path);
                    if (location.wholeFile)
                        qFatal("no payload found in %s", qPrintable(path));
                    located += AudioPayload::totalLength(location.extents);
                }
            }));
            reading.append(secondsPerRun([&] {
                read = 0;
                for (const QString& path : paths)
                    read += readWhole(path);
            }));
        }
        const double locate = median(locating);
        const double whole = median(reading);
        std::printf("%-5s locate payload %8.2f ms   read whole %8.2f ms   ratio %.3f   payload %lld of %lld bytes\n",
            qPrintable(extension), locate * 1e3, whole * 1e3, locate / whole, located, read);
    }
    return 0;
}
