/*
 * Runs readAudioProperties over stored sample files and compares the reported coding, sample
 * layout, length and tag score with tables of expected values. Qt Test pairs a test slot with the
 * _data slot of the same name, which fills the table that the slot then fetches one row at a time.
 * A second test takes two files with the same audio under different tags and requires equal
 * properties apart from the tag score. The last one feeds in text, an empty file and a missing
 * path, which must give no value at all.
 */
#include "support/testtree.h"
#include "tags/audioproperties.h"

#include <QObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// A value of -1 in a row is not checked: the encoder's settings do not fix it.
class TestAudioProperties : public QObject {
    Q_OBJECT

private slots:
    void fixtures_data();
    void fixtures();
    void sameAudioSameProperties_data();
    void sameAudioSameProperties();
    void unreadableFiles_data();
    void unreadableFiles();
};

void TestAudioProperties::fixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("lossless");
    // Only bitrate, channels and durationMs honour -1. The other columns are compared in every
    // row, so a 0 for the bit depth or the tag score is a real expectation.
    QTest::addColumn<int>("bitrate");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("bitDepth");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("durationMs");
    QTest::addColumn<int>("tagScore");
    // Every fixture holds mono audio at 8 kHz, 16-bit where the coding keeps samples.
    QTest::newRow("MP3, title and artist")
        << u"same_audio_a.mp3"_s << u"MP3"_s << false << -1 << 8000 << 0 << 1 << -1 << 2;
    QTest::newRow("MP3, every tag and a cover")
        << u"same_audio_b.mp3"_s << u"MP3"_s << false << -1 << 8000 << 0 << 1 << -1 << 6;
    QTest::newRow("MP3, ID3v1 only") << u"tagged_id3v1.mp3"_s << u"MP3"_s << false << -1 << 8000 << 0 << 1 << -1 << 4;
    QTest::newRow("MP3, APEv2 only") << u"tagged_ape.mp3"_s << u"MP3"_s << false << -1 << 8000 << 0 << 1 << -1 << 4;
    QTest::newRow("MP3 without tags") << u"untagged.mp3"_s << u"MP3"_s << false << -1 << 8000 << 0 << 1 << -1 << 0;
    QTest::newRow("FLAC, picture block") << u"same_audio_b.flac"_s << u"FLAC"_s << true << -1 << 8000 << 16 << 1 << 100
                                         << 6;
    QTest::newRow("FLAC in Ogg") << u"same_audio_a.oga"_s << u"FLAC"_s << true << -1 << 8000 << 16 << 1 << 1000 << 2;
    QTest::newRow("Vorbis, cover in a comment")
        << u"same_audio_c.ogg"_s << u"Vorbis"_s << false << -1 << 8000 << 0 << 1 << 2000 << 4;
    // Opus reports 48000 although the source audio is at 8 kHz, because Opus decodes at 48 kHz
    // whatever the input rate was.
    QTest::newRow("Opus, five tags") << u"same_audio_b.opus"_s << u"Opus"_s << false << -1 << 48000 << 0 << 1 << 2000
                                     << 5;
    QTest::newRow("AAC in MP4, cover") << u"same_audio_b.m4a"_s << u"AAC"_s << false << -1 << 8000 << 0 << -1 << -1
                                       << 6;
    QTest::newRow("ALAC in MP4") << u"tagged_alac.m4a"_s << u"ALAC"_s << true << -1 << 8000 << 16 << 1 << 100 << 4;
    QTest::newRow("WMA, picture") << u"same_audio_b.wma"_s << u"WMA"_s << false << 24 << 8000 << 0 << 1 << -1 << 6;
    // Uncompressed audio fixes its bitrate: 8000 samples a second times 16 bits times 1 channel is
    // 128000 bits, so 128 kbit/s.
    QTest::newRow("WAV, INFO list") << u"same_audio_a.wav"_s << u"WAV"_s << true << 128 << 8000 << 16 << 1 << 100 << 2;
    QTest::newRow("WAV, ID3 chunk with cover")
        << u"same_audio_b.wav"_s << u"WAV"_s << true << 128 << 8000 << 16 << 1 << 100 << 6;
    QTest::newRow("AIFF, ID3 chunk") << u"same_audio_a.aiff"_s << u"AIFF"_s << true << 128 << 8000 << 16 << 1 << 100
                                     << 2;
    QTest::newRow("AIFF-C, little-endian samples")
        << u"same_audio.aifc"_s << u"AIFF"_s << true << 128 << 8000 << 16 << 1 << 100 << 0;
}

void TestAudioProperties::fixtures()
{
    QFETCH(QString, file);
    QFETCH(QString, format);
    QFETCH(bool, lossless);
    QFETCH(int, bitrate);
    QFETCH(int, sampleRate);
    QFETCH(int, bitDepth);
    QFETCH(int, channels);
    QFETCH(int, durationMs);
    QFETCH(int, tagScore);
    const std::optional<AudioProperties> properties = readAudioProperties(TestTree::fixturePath(file));
    // QVERIFY returns from the slot when it fails, so the optional is not dereferenced below while
    // it is empty.
    QVERIFY(properties);
    QCOMPARE(properties->format, format);
    QCOMPARE(properties->lossless, lossless);
    if (bitrate >= 0)
        QCOMPARE(properties->bitrate, bitrate);
    // Holds for rows with -1 too: the exact bitrate may be open, but a bitrate must have been
    // found.
    QVERIFY(properties->bitrate > 0);
    QCOMPARE(properties->sampleRate, sampleRate);
    QCOMPARE(properties->bitDepth, bitDepth);
    if (channels >= 0)
        QCOMPARE(properties->channels, channels);
    if (durationMs >= 0)
        QCOMPARE(properties->durationMs, durationMs);
    // As with the bitrate, a length left open in the table must still come out above zero.
    QVERIFY(properties->durationMs > 0);
    QCOMPARE(properties->tagScore, tagScore);
}

void TestAudioProperties::sameAudioSameProperties_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // The extension serves as row name and completes both file names: mp3 gives same_audio_a.mp3
    // and same_audio_b.mp3.
    for (const QString& extension :
        { u"mp3"_s, u"flac"_s, u"opus"_s, u"oga"_s, u"m4a"_s, u"wma"_s, u"wav"_s, u"aiff"_s })
        QTest::newRow(qPrintable(extension)) << u"same_audio_a."_s + extension << u"same_audio_b."_s + extension;
    // Kept out of the loop because the second Ogg Vorbis file ends in _c, not _b.
    QTest::newRow("ogg") << u"same_audio_a.ogg"_s << u"same_audio_c.ogg"_s;
}

// Copies of the same audio differ only in their tags, so that the tags decide which stays; the
// library's bitrate of an Ogg stream, which counts the tags in, would decide before them.
void TestAudioProperties::sameAudioSameProperties()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    std::optional<AudioProperties> propertiesA = readAudioProperties(TestTree::fixturePath(a));
    std::optional<AudioProperties> propertiesB = readAudioProperties(TestTree::fixturePath(b));
    QVERIFY(propertiesA && propertiesB);
    // The b file must score strictly higher, as with 2 against 6 for the MP3 pair. This has to be
    // checked before the next step overwrites the lower score.
    QVERIFY(propertiesB->tagScore > propertiesA->tagScore);
    // With the scores made equal, one comparison of the whole struct covers what remains, so a
    // difference in bitrate or length fails the row.
    propertiesA->tagScore = propertiesB->tagScore;
    QCOMPARE(*propertiesA, *propertiesB);
}

void TestAudioProperties::unreadableFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("text") << QByteArray("no audio here\n");
    QTest::newRow("empty") << QByteArray();
}

void TestAudioProperties::unreadableFiles()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    // The bytes are stored under an .mp3 name, so a familiar extension alone must not produce
    // properties.
    const QString path = TestTree::write(dir.path(), u"song.mp3"_s, bytes);
    QCOMPARE(readAudioProperties(path), std::nullopt);
    QCOMPARE(readAudioProperties(dir.filePath(u"missing.flac"_s)), std::nullopt);
}

// Provides a main function with a core application and no GUI. The moc include after it is needed
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestAudioProperties)
#include "tst_audioproperties.moc"
