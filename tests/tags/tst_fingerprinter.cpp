/*
 * Exercises fingerprinting and the decoder beneath it with recordings, damaged copies of them and
 * WAV data built in memory. The checks cover what a result holds on success and on failure, that
 * tags do not affect it, and that memory and file input agree. They also cover the reported
 * length, the order of results in a batch, and how a stop request ends a batch or a single decode.
 * Failures are expected as a note in the result, so callers test ok() before using the items.
 */
#include "model/stoptoken.h"
#include "support/testtree.h"
#include "tags/audiodecoder.h"
#include "tags/fingerprinter.h"

#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>

using namespace Qt::StringLiterals;
using TestTree::fixturePath;

namespace {

// A missing fixture ends the whole run at once. Returning empty bytes instead would let rows that
// expect a failure pass for the wrong reason.
QByteArray fixtureBytes(const QString& name)
{
    QFile file(fixturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture missing");
    return file.readAll();
}

// Appends the lowest size bytes of value, least significant first, as WAV headers need: 8000 is
// 0x1F40 and gives 40 1F in two bytes.
void appendLE(QByteArray& bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xff));
}

// A WAV file of 16-bit samples with the given header fields; dataBytes of audio follow, a tone
// that changes pitch every quarter second, while the header claims declaredData bytes.
QByteArray wav(int channels, int rate, qint64 dataBytes, qint64 declaredData)
{
    QByteArray bytes("RIFF");
    // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk and 8 for
    // the data chunk's header make 36, plus the audio.
    appendLE(bytes, quint32(36 + declaredData), 4);
    bytes += "WAVEfmt ";
    appendLE(bytes, 16, 4);
    appendLE(bytes, 1, 2); // PCM
    appendLE(bytes, quint32(channels), 2);
    appendLE(bytes, quint32(rate), 4);
    // Bytes per second, then bytes per frame in the next field: 16000 and 2 for mono at 8000 Hz.
    appendLE(bytes, quint32(rate * channels * 2), 4);
    appendLE(bytes, quint32(channels * 2), 2);
    appendLE(bytes, 16, 2);
    bytes += "data";
    // The claimed size is written rather than the real one, which lets a row describe a file that
    // was cut short.
    appendLE(bytes, quint32(declaredData), 4);
    // Never below 1, so that the row with no channels does not divide by zero in the loop
    // condition. The rate is guarded in the same way below.
    const int frameBytes = std::max(1, channels * 2);
    // Only whole frames are written. For 65535 channels a frame takes 131070 bytes, so 4096 bytes
    // of audio come to no frame at all.
    for (qint64 frame = 0; frame < dataBytes / frameBytes; ++frame) {
        const double t = double(frame) / std::max(1, rate);
        // Each quarter second moves on five semitones within the octave above 220 Hz: steps 0, 5,
        // 10, 3, 8 and so on.
        const double pitch = 220.0 * std::pow(2.0, double((int(t * 4) * 5) % 12) / 12.0);
        const auto sample = qint16(8000 * std::sin(2 * M_PI * pitch * t));
        for (int c = 0; c < channels; ++c)
            appendLE(bytes, quint16(sample), 2);
    }
    return bytes;
}

} // namespace

class TestFingerprinter : public QObject {
    Q_OBJECT

private slots:
    void hostileBytes_data();
    void hostileBytes();
    void sameAudioGivesSameFingerprint_data();
    void sameAudioGivesSameFingerprint();
    void memoryAndFileAgree();
    void durationIsTheWholeStream();
    void missingFileGivesNote();
    void manyFilesKeepInputOrder();
    void stopEndsTheBatch();
    void stopEndsDecoding();
};

// The two limits matter only in rows that expect a fingerprint; the others carry 0.0 as filler.
// Cut files get a wide window because the cut is made by bytes and not by time.
void TestFingerprinter::hostileBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("fingerprinted");
    QTest::addColumn<double>("minSeconds");
    QTest::addColumn<double>("maxSeconds");

    const QByteArray flac = fixtureBytes(u"recordings/p01_flac.flac"_s);
    const QByteArray mp3 = fixtureBytes(u"recordings/p01_mp3hi.mp3"_s);
    const QByteArray m4a = fixtureBytes(u"recordings/p01_aac.m4a"_s);
    const QByteArray opus = fixtureBytes(u"recordings/p01_opus.opus"_s);
    QTest::newRow("empty") << QByteArray() << false << 0.0 << 0.0;
    QTest::newRow("random bytes") << QByteArray(4096, '\x5a') << false << 0.0 << 0.0;
    QTest::newRow("flac header only") << flac.left(300) << false << 0.0 << 0.0;
    QTest::newRow("flac cut in half") << flac.left(flac.size() / 2) << true << 4.0 << 7.0;
    QTest::newRow("mp3 cut in half") << mp3.left(mp3.size() / 2) << true << 4.0 << 7.0;
    QTest::newRow("opus cut in half") << opus.left(opus.size() / 2) << true << 4.0 << 7.0;
    // The encoder wrote the sample tables after the audio: without them nothing can be found.
    QTest::newRow("m4a without its sample tables") << m4a.left(m4a.size() / 2) << false << 0.0 << 0.0;
    QByteArray flippedMp3 = mp3;
    // The first 2000 bytes stay whole so that the stream can still be recognised. After that every
    // 97th byte has half its bits flipped, and most of the length must still be decoded.
    for (qsizetype i = 2000; i < flippedMp3.size(); i += 97)
        flippedMp3[i] = char(flippedMp3[i] ^ 0x55);
    QTest::newRow("mp3 with damaged frames") << flippedMp3 << true << 8.0 << 12.0;
    QTest::newRow("wav with no channels") << wav(0, 8000, 0, 0) << false << 0.0 << 0.0;
    QTest::newRow("wav with no sample rate") << wav(1, 0, 1000, 1000) << false << 0.0 << 0.0;
    QTest::newRow("wav with no audio") << wav(1, 8000, 0, 0) << false << 0.0 << 0.0;
    // The header claims 2000000000 bytes, which would be over three hours at 176400 bytes a
    // second, while 12 seconds are present. The narrow window shows that the length follows the
    // audio that was found.
    QTest::newRow("wav claiming more audio than it holds")
        << wav(2, 44100, 44100 * 4 * 12, 2000000000) << true << 11.9 << 12.1;
    QTest::newRow("wav of 65535 channels") << wav(65535, 8000, 4096, 4096) << false << 0.0 << 0.0;
}

// Hostile and damaged input gives a fingerprint of what can be decoded or a note, and never
// ends the process.
void TestFingerprinter::hostileBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, fingerprinted);
    QFETCH(double, minSeconds);
    QFETCH(double, maxSeconds);
    AudioDecoder::MemorySource source(bytes);
    const Fingerprinter::Result result = Fingerprinter::fingerprint(source);
    QCOMPARE(result.ok(), fingerprinted);
    // Undecodable input must not look like a stop request, as callers can tell the two apart by
    // this flag.
    QVERIFY(!result.stopped);
    if (fingerprinted) {
        QVERIFY(!result.items.empty());
        QVERIFY2(result.durationSeconds >= minSeconds && result.durationSeconds <= maxSeconds,
            qPrintable(QString::number(result.durationSeconds)));
    } else {
        // A failed result carries no items from a partial decode, only the note with its fixed
        // beginning.
        QVERIFY(result.items.empty());
        QVERIFY(result.note.startsWith(u"Could not decode the audio: "_s));
    }
}

void TestFingerprinter::sameAudioGivesSameFingerprint_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("equal");
    QTest::newRow("other tags") << u"p01_mp3hi.mp3"_s << u"p01_retag.mp3"_s << true;
    QTest::newRow("other piece") << u"p01_mp3hi.mp3"_s << u"p02_mp3hi.mp3"_s << false;
    // The fingerprints are compared item by item, so the same piece in another encoding is
    // expected to differ. Equality here means equal audio data, not an equal piece of music.
    QTest::newRow("other encoding") << u"p01_flac.flac"_s << u"p01_mp3lo.mp3"_s << false;
}

// Tags never reach the fingerprint; the audio does.
void TestFingerprinter::sameAudioGivesSameFingerprint()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, equal);
    const Fingerprinter::Result a = Fingerprinter::fingerprintFile(fixturePath(u"recordings/"_s + first));
    const Fingerprinter::Result b = Fingerprinter::fingerprintFile(fixturePath(u"recordings/"_s + second));
    QVERIFY(a.ok() && b.ok());
    QCOMPARE(a.items == b.items, equal);
}

// Runs one recording through both entry points, so a difference in how bytes are supplied would
// show in the items or the length.
void TestFingerprinter::memoryAndFileAgree()
{
    const QByteArray bytes = fixtureBytes(u"recordings/p02_opus.opus"_s);
    AudioDecoder::MemorySource source(bytes);
    const Fingerprinter::Result fromMemory = Fingerprinter::fingerprint(source);
    const Fingerprinter::Result fromFile = Fingerprinter::fingerprintFile(fixturePath(u"recordings/p02_opus.opus"_s));
    QVERIFY(fromMemory.ok());
    QCOMPARE(fromMemory.items, fromFile.items);
    QCOMPARE(fromMemory.durationSeconds, fromFile.durationSeconds);
}

// Only the first two minutes are fingerprinted, but the length is the whole stream's, from the
// container when decoding stops early.
void TestFingerprinter::durationIsTheWholeStream()
{
    // 8000 frames a second at 2 bytes each for 150 seconds, with the header telling the truth, so
    // the length can be taken from it.
    const QByteArray bytes = wav(1, 8000, 8000 * 2 * 150, 8000 * 2 * 150);
    AudioDecoder::MemorySource source(bytes);
    const Fingerprinter::Result result = Fingerprinter::fingerprint(source);
    QVERIFY(result.ok());
    QCOMPARE(qRound(result.durationSeconds), 150);
    // About eight items a second over two minutes, not over two and a half.
    QVERIFY2(result.items.size() > 900 && result.items.size() < 1000, qPrintable(QString::number(result.items.size())));
}

void TestFingerprinter::missingFileGivesNote()
{
    QTemporaryDir dir;
    // The name is never created in the fresh directory, so opening it has to fail and the failure
    // must come back as a note.
    const Fingerprinter::Result result = Fingerprinter::fingerprintFile(dir.filePath(u"gone.mp3"_s));
    QVERIFY(!result.ok());
    QVERIFY(!result.note.isEmpty());
}

void TestFingerprinter::manyFilesKeepInputOrder()
{
    // Formats are mixed, and a silent and a missing file sit among good ones, so a failure in the
    // middle must neither end the batch nor shift later results.
    const QStringList names { u"p03_aac.m4a"_s, u"x_silence.flac"_s, u"missing.mp3"_s, u"p01_flac.flac"_s,
        u"p02_mp3lo.mp3"_s, u"p01_opus.opus"_s };
    QStringList paths;
    for (const QString& name : names)
        paths << fixturePath(u"recordings/"_s) + name;
    QList<int> announced;
    const QList<Fingerprinter::Result> results = Fingerprinter::fingerprintFiles(paths, [&](int index, int total) {
        QCOMPARE(total, int(paths.size()));
        announced << index;
    });
    // Progress counts from 1 and reports each path once and in order, the missing file included.
    QCOMPARE(announced, (QList<int> { 1, 2, 3, 4, 5, 6 }));
    QCOMPARE(results.size(), paths.size());
    // Each batch result must equal that of the same file on its own, which checks both its
    // position and that nothing carries over from its neighbours.
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const Fingerprinter::Result alone = Fingerprinter::fingerprintFile(paths[i]);
        QCOMPARE(results[i].items, alone.items);
        QCOMPARE(results[i].note, alone.note);
    }
    QVERIFY(!results[2].ok());
}

void TestFingerprinter::stopEndsTheBatch()
{
    QStringList paths;
    for (int i = 0; i < 8; ++i)
        paths << fixturePath(u"recordings/p01_mp3lo.mp3"_s);
    const StopToken stop = StopToken::create();
    int calls = 0;
    const QList<Fingerprinter::Result> results = Fingerprinter::fingerprintFiles(
        paths,
        [&](int index, int) {
            ++calls;
            // The index counts from 1, so this is the second file and its result is results[1]. It
            // is announced before its decoding ends, which lets the request still reach it.
            if (index == 2)
                stop.requestStop();
        },
        stop);
    QCOMPARE(calls, 2);
    // The list keeps one entry for each path after a stop. Files that were not begun are marked as
    // stopped, so positions still match the input.
    QCOMPARE(results.size(), paths.size());
    for (qsizetype i = 2; i < paths.size(); ++i)
        QVERIFY(results[i].stopped);
    QVERIFY(!results[1].ok()); // raised while it was being decoded
}

// The flag is looked at between packets, not only between files.
void TestFingerprinter::stopEndsDecoding()
{
    const QByteArray bytes = wav(1, 8000, 8000 * 2 * 60, 8000 * 2 * 60);
    const StopToken stop = StopToken::create();
    int pieces = 0;
    AudioDecoder::MemorySource source(bytes);
    AudioDecoder::OutputFormat format;
    const AudioDecoder::Outcome outcome = AudioDecoder::decode(
        source, format,
        [&](const qint16*, qint64) {
            if (++pieces == 3)
                stop.requestStop();
            // Returning true asks for more audio, so only the stop token can be what ends the
            // decoding.
            return true;
        },
        stop);
    QVERIFY(outcome.stopped);
    // No further piece is delivered after the one that raised the request.
    QCOMPARE(pieces, 3);
    // The source holds 480000 frames, so a bound of 80000 shows that the decoder left off early
    // and did not just drop its output.
    QVERIFY(outcome.framesDelivered < 8000 * 10);
}

QTEST_GUILESS_MAIN(TestFingerprinter)
#include "tst_fingerprinter.moc"
