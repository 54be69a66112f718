/*
 * Checks that comparing two strings, sorting with the less-than function and comparing byte sort
 * keys all give one order. The table rows name the expected sign, which is then asked of the pair,
 * of the swapped pair and of the two keys. Further cases sort on several threads at once and write
 * keys into buffers of limited size. All of it runs with LC_ALL set to C.
 */
#include "model/collation.h"

#include <QObject>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

class TestCollation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void order_data();
    void order();
    void sameOrderOnEveryThread();
    void keyIntoTooSmallBuffer();
};

void TestCollation::initTestCase()
{
    // The C locale is where a plain collator loses numeric ordering; it must still hold here.
    qputenv("LC_ALL", "C");
}

void TestCollation::order_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("sign");

    QTest::newRow("digits by value") << u"Track 2.mp3"_s << u"Track 10.mp3"_s << -1;
    // Both numbers are above the signed 64-bit maximum, 9223372036854775807, so digit runs cannot
    // be parsed into a qint64 to pass this row.
    QTest::newRow("long digit runs by value") << u"9999999999999999999 a"_s << u"10000000000000000000 a"_s << -1;
    QTest::newRow("letter case ignored for order") << u"a.flac"_s << u"B.mp3"_s << -1;
    QTest::newRow("upper before lower is not forced") << u"b"_s << u"A"_s << 1;
    QTest::newRow("names differing only in case are equal") << u"song.mp3"_s << u"Song.MP3"_s << 0;
    QTest::newRow("accent after the plain letter") << u"e.mp3"_s << u"\u00E9.mp3"_s << -1;
    QTest::newRow("accent before the next letter") << u"\u00E9.mp3"_s << u"f.mp3"_s << -1;
    QTest::newRow("whole path compared") << u"/m/a/z.mp3"_s << u"/m/b/a.mp3"_s << -1;
    QTest::newRow("folder digits by value") << u"/m/CD 9/x.mp3"_s << u"/m/CD 10/a.mp3"_s << -1;
    QTest::newRow("identical") << u"/m/x.mp3"_s << u"/m/x.mp3"_s << 0;
}

void TestCollation::order()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, sign);

    // Only the sign counts, as a comparison may return any size of number: 7 becomes 1, 0 stays 0
    // and -7 becomes -1.
    auto signOf = [](int v) { return (v > 0) - (v < 0); };
    QCOMPARE(signOf(localizedStandardCompare(a, b)), sign);
    QCOMPARE(signOf(localizedStandardCompare(b, a)), -sign);
    const QByteArray keyA = localizedStandardSortKey(a);
    const QByteArray keyB = localizedStandardSortKey(b);
    QCOMPARE(signOf(keyA.compare(keyB)), sign);
}

void TestCollation::sameOrderOnEveryThread()
{
    QStringList names;
    for (int i = 200; i > 0; --i)
        names << u"/m/Disc %1/Track %2.mp3"_s.arg(i % 7).arg(i);
    QStringList expected = names;
    std::stable_sort(expected.begin(), expected.end(), localizedStandardLess);

    // Each thread sorts its own list, and the vector is filled before any reference to it is
    // taken, so the threads share only the collation code.
    std::vector<QStringList> results(4, names);
    std::vector<std::thread> threads;
    for (QStringList& list : results) {
        threads.emplace_back([&list] {
            for (int round = 0; round < 20; ++round) {
                // Reversing gives every round real sorting to do instead of an already ordered
                // list.
                std::reverse(list.begin(), list.end());
                std::stable_sort(list.begin(), list.end(), localizedStandardLess);
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    for (const QStringList& list : results)
        QCOMPARE(list, expected);
    // Disc 0 holds the multiples of 7, so Track 7 leads; plain text order would put Track 105
    // first.
    QCOMPARE(expected.first(), u"/m/Disc 0/Track 7.mp3"_s);
}

// A key written into a buffer of each size up to one past its length: the length is always the
// whole key's, and the bytes are the key's whenever it fits, including with no room for ICU's
// closing NUL byte.
void TestCollation::keyIntoTooSmallBuffer()
{
    for (const QString& text : { u"/m/CD 10/Track 2 - \u00C9t\u00E9.mp3"_s, u""_s }) {
        const QByteArray key = localizedStandardSortKey(text);
        for (qsizetype capacity = 0; capacity <= key.size() + 1; ++capacity) {
            // The extra byte lies just past the stated capacity, so a write beyond it would change
            // the '#'.
            QByteArray buffer(capacity + 1, '#');
            QCOMPARE(writeLocalizedStandardSortKey(text, buffer.data(), capacity), key.size());
            if (capacity >= key.size()) {
                QCOMPARE(buffer.left(key.size()), key);
                QCOMPARE(buffer.at(capacity), '#');
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestCollation)
#include "tst_collation.moc"
