/*
 * Checks the text that ProgressBar::line builds for a console progress display, comparing whole
 * strings so that spacing and rounding count too. Qt Test runs the data function first, then the
 * test function once per row, and elapsed seconds are passed in as a number, so no case depends on
 * a real clock.
 */
#include "cli/progressbar.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestProgressBar : public QObject {
    Q_OBJECT

private slots:
    void line_data();
    void line();
};

// Values in a row are streamed in column order, and their types must match the columns here and
// the QFETCH calls in line().
void TestProgressBar::line_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("total");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("width");
    QTest::addColumn<qint64>("bytes"); // read so far, of bytesTotal
    QTest::addColumn<qint64>("bytesTotal"); // 0: the scan counts no bytes
    QTest::addColumn<QString>("expected");

    QTest::newRow("counts give a bar and a rate")
        << u"Analyzing 3 of 12…"_s << 3 << 12 << 2.0 << 80 << qint64(0) << qint64(0)
        << u"[######------------------] 3/12  1.5 files/s  Analyzing 3 of 12…"_s;
    QTest::newRow("no rate in the first moment")
        << u"Hashing candidate 12 of 12…"_s << 12 << 12 << 0.1 << 80 << qint64(0) << qint64(0)
        << u"[########################] 12/12  Hashing candidate 12 of 12…"_s;
    // 1/25 of 24 cells is 0.96, which must still show no filled cell.
    QTest::newRow("a bar rounds down") << u"Analyzing 1 of 25…"_s << 1 << 25 << 0.0 << 80 << qint64(0) << qint64(0)
                                       << u"[------------------------] 1/25  Analyzing 1 of 25…"_s;
    QTest::newRow("the numbers, not the text, fill the bar")
        << u"Comparing 40 files…"_s << 5 << 8 << 2.0 << 80 << qint64(0) << qint64(0)
        << u"[###############---------] 5/8  2.5 files/s  Comparing 40 files…"_s;
    // The rate also uses the capped count: 8 / 4.0 s gives 2.0, where 9 would give 2.25.
    QTest::newRow("a count past the total fills the bar")
        << u"Analyzing…"_s << 9 << 8 << 4.0 << 80 << qint64(0) << qint64(0)
        << u"[########################] 8/8  2.0 files/s  Analyzing…"_s;
    QTest::newRow("without a total, the text alone")
        << u"Found 40 audio files. Reading metadata…"_s << 0 << 0 << 3.0 << 80 << qint64(0) << qint64(0)
        << u"Found 40 audio files. Reading metadata…"_s;
    // The result takes 19 cells including the ellipsis, one less than the width of 20.
    QTest::newRow("cut to the terminal's width")
        << u"Analyzing 3 of 12…"_s << 3 << 12 << 2.0 << 20 << qint64(0) << qint64(0) << u"[######-----------…"_s;
    // Five characters at two cells plus the ellipsis make 11 of 12 cells; a sixth would not fit.
    QTest::newRow("wide characters take two cells each")
        << u"メタデータを読み込み中…"_s << 0 << 0 << 0.0 << 12 << qint64(0) << qint64(0) << u"メタデータ…"_s;
    // With a byte total, bytes replace the count for bar and rate: 30/120 fills 6 of 24 cells, and
    // 30 MB over 4 s gives 7.5 MB/s, with a megabyte as 1,000,000 bytes.
    QTest::newRow("bytes fill the bar within a long file")
        << u"Hashing candidate 2 of 2…"_s << 2 << 2 << 4.0 << 80 << qint64(30'000'000) << qint64(120'000'000)
        << u"[######------------------] 2/2  25 %  7.5 MB/s  Hashing candidate 2 of 2…"_s;
    QTest::newRow("bytes not yet read leave the bar empty however far the count")
        << u"Hashing candidate 2 of 2…"_s << 2 << 2 << 0.1 << 80 << qint64(0) << qint64(120'000'000)
        << u"[------------------------] 2/2  0 %  Hashing candidate 2 of 2…"_s;
}

void TestProgressBar::line()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(int, total);
    QFETCH(double, seconds);
    QFETCH(int, width);
    QFETCH(qint64, bytes);
    QFETCH(qint64, bytesTotal);
    QFETCH(QString, expected);

    QCOMPARE(ProgressBar::line(text, value, total, seconds, width, { bytes, bytesTotal }), expected);
}

// Runs without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(TestProgressBar)
#include "tst_progressbar.moc"
