/*
 * Checks the order KeeperOrder puts on two copies of a song, one criterion at a time. Each row
 * gives the copy to keep and the one that should lose; the test builds a key from path and
 * properties for both and compares them in both directions. The rows go down the order: lossless,
 * bit depth, sample rate, bitrate, tag score, path. Above the path rows, the loser is ahead in
 * criteria further down, so a row fails if a lower one is looked at first.
 */
#include "engines/keeperorder.h"

#include <QObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Channels and duration are the same for both copies, so they cannot decide a comparison.
AudioProperties audio(bool lossless, int bitDepth, int sampleRate, int bitrate, int tagScore)
{
    AudioProperties properties;
    properties.format = lossless ? u"FLAC"_s : u"MP3"_s;
    properties.lossless = lossless;
    properties.bitDepth = bitDepth;
    properties.sampleRate = sampleRate;
    properties.bitrate = bitrate;
    properties.tagScore = tagScore;
    properties.channels = 2;
    properties.durationMs = 180000;
    return properties;
}

} // namespace

class TestKeeperOrder : public QObject {
    Q_OBJECT

private slots:
    void byQuality_data();
    void byQuality();
};

void TestKeeperOrder::byQuality_data()
{
    QTest::addColumn<QString>("keptPath");
    QTest::addColumn<AudioProperties>("kept");
    QTest::addColumn<QString>("otherPath");
    QTest::addColumn<AudioProperties>("other");
    const QString longPath = u"/Music/Library/Artist/Album/01 Song.flac"_s;
    const QString shortPath = u"/M/s.mp3"_s;
    QTest::newRow("lossless before lossy that is better in every other way")
        << longPath << audio(true, 16, 44100, 700, 0) << shortPath << audio(false, 0, 48000, 900, 6);
    QTest::newRow("higher bit depth before higher sample rate")
        << longPath << audio(true, 24, 44100, 1000, 0) << shortPath << audio(true, 16, 96000, 2000, 6);
    QTest::newRow("higher sample rate before higher bitrate")
        << longPath << audio(false, 0, 48000, 128, 0) << shortPath << audio(false, 0, 44100, 320, 6);
    QTest::newRow("higher bitrate before more tags")
        << longPath << audio(false, 0, 44100, 320, 0) << shortPath << audio(false, 0, 44100, 256, 6);
    QTest::newRow("more tags before the shorter path")
        << longPath << audio(false, 0, 44100, 320, 3) << shortPath << audio(false, 0, 44100, 320, 2);
    QTest::newRow("all equal: the shorter path")
        << shortPath << audio(false, 0, 44100, 320, 3) << longPath << audio(false, 0, 44100, 320, 3);
    // B is U+0042 and a is U+0061, so plain code order keeps B; an order that ignores case would
    // keep a.
    QTest::newRow("all equal, paths of one length: upper case before lower")
        << u"/Music/B.mp3"_s << audio(false, 0, 44100, 320, 3) << u"/Music/a.mp3"_s << audio(false, 0, 44100, 320, 3);
    // The e and U+0301 are two UTF-16 units but one character, so this name is a character shorter
    // than ab. Counted in units the paths would tie, and a would come before e.
    QTest::newRow("all equal: a letter and its accent count as one character")
        << u"/Music/e\u0301.mp3"_s << audio(true, 16, 44100, 900, 6) << u"/Music/ab.mp3"_s
        << audio(true, 16, 44100, 900, 6);
}

void TestKeeperOrder::byQuality()
{
    QFETCH(QString, keptPath);
    QFETCH(AudioProperties, kept);
    QFETCH(QString, otherPath);
    QFETCH(AudioProperties, other);
    const KeeperOrder::QualityKey keptKey = KeeperOrder::qualityKey(keptPath, kept);
    const KeeperOrder::QualityKey otherKey = KeeperOrder::qualityKey(otherPath, other);
    QVERIFY(KeeperOrder::qualityKeyLess(keptKey, otherKey));
    QVERIFY(!KeeperOrder::qualityKeyLess(otherKey, keptKey));
    // A key is not less than itself, as sorting needs of a strict order.
    QVERIFY(!KeeperOrder::qualityKeyLess(keptKey, keptKey));
}

QTEST_GUILESS_MAIN(TestKeeperOrder)
#include "tst_keeperorder.moc"
