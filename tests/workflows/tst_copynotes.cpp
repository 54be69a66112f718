/*
 * Checks the text CopyNotes::audioSummary builds from an AudioProperties value. Each data row
 * names a locale and the raw numbers, and the test makes that locale the default before it asks
 * for the text. The default locale is shared by the whole process, so it is put back after every
 * row.
 */
#include "workflows/copynotes.h"

#include <QLocale>
#include <QtTest>

using namespace Qt::StringLiterals;

// The few words that describe a copy's coding, with its numbers written in the user's locale.
class TestCopyNotes : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void audioSummary_data();
    void audioSummary();
};

// Qt Test calls this after each row, even one whose comparison failed and returned early, so no
// locale leaks into the next.
void TestCopyNotes::cleanup()
{
    QLocale::setDefault(QLocale::system());
}

void TestCopyNotes::audioSummary_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("lossless");
    QTest::addColumn<int>("bitrate");
    QTest::addColumn<int>("bitDepth");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<qint64>("durationMs");
    QTest::addColumn<QString>("expected");

    // 205,000 ms are 205 s, or 3 min 25 s, and 44,100 Hz are 44.1 kHz. The bitrate of 0 leaves no
    // part in the text.
    QTest::newRow("English lossless") << u"en_US"_s << u"FLAC"_s << true << 0 << 16 << 44'100 << qint64(205'000)
                                      << u"FLAC · 16-bit · 44.1 kHz · 3:25"_s;
    QTest::newRow("German decimal comma in the sample rate") << u"de_DE"_s << u"FLAC"_s << true << 0 << 16 << 44'100
                                                             << qint64(205'000) << u"FLAC · 16-bit · 44,1 kHz · 3:25"_s;
    // Here the bit depth is 0 and its part is missing; 61,000 ms give 1:01, with the seconds
    // padded to two digits.
    QTest::newRow("German whole kHz has no comma") << u"de_DE"_s << u"MP3"_s << false << 320 << 0 << 48'000
                                                   << qint64(61'000) << u"MP3 · 320 kbit/s · 48 kHz · 1:01"_s;
    // 3,600,000 ms are exactly one hour, where the duration gains a third field.
    QTest::newRow("French two decimals") << u"fr_FR"_s << u"WAV"_s << true << 0 << 24 << 22'050 << qint64(3'600'000)
                                         << u"WAV · 24-bit · 22,05 kHz · 1:00:00"_s;
    // A sample rate and a duration of 0 drop out together with their separators.
    QTest::newRow("German grouping in a high bitrate")
        << u"de_DE"_s << u"WMA"_s << false << 1'411 << 0 << 0 << qint64(0) << u"WMA · 1.411 kbit/s"_s;
}

void TestCopyNotes::audioSummary()
{
    QFETCH(QString, locale);
    QFETCH(QString, format);
    QFETCH(bool, lossless);
    QFETCH(int, bitrate);
    QFETCH(int, bitDepth);
    QFETCH(int, sampleRate);
    QFETCH(qint64, durationMs);
    QFETCH(QString, expected);

    AudioProperties properties;
    properties.format = format;
    properties.lossless = lossless;
    properties.bitrate = bitrate;
    properties.bitDepth = bitDepth;
    properties.sampleRate = sampleRate;
    properties.durationMs = durationMs;
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(CopyNotes::audioSummary(properties), expected);
}

QTEST_GUILESS_MAIN(TestCopyNotes)
#include "tst_copynotes.moc"
