/*
 * Compares the text that formattedByteCount() gives with fixed expectations, first over the range
 * from zero to the largest qint64, then under several default locales. The rows show units that
 * grow by 1000, with no decimals for KB, one for MB and two from GB on. The number is rounded
 * before its unit is settled, so a value that rounds to 1000 moves up to the next unit.
 */
#include "model/bytecount.h"

#include <QTest>

class TestByteCount : public QObject {
    Q_OBJECT

private slots:
    void formatted_data();
    void formatted();
    void formattedInLocale_data();
    void formattedInLocale();
};

void TestByteCount::formatted_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << qint64(0) << QStringLiteral("Zero KB");
    QTest::newRow("one byte, singular") << qint64(1) << QStringLiteral("1 byte");
    QTest::newRow("two bytes") << qint64(2) << QStringLiteral("2 bytes");
    QTest::newRow("bytes below a kilobyte") << qint64(532) << QStringLiteral("532 bytes");
    QTest::newRow("largest byte count") << qint64(999) << QStringLiteral("999 bytes");
    QTest::newRow("one kilobyte is 1000 bytes") << qint64(1000) << QStringLiteral("1 KB");
    QTest::newRow("KB rounds half up") << qint64(1500) << QStringLiteral("2 KB");
    QTest::newRow("KB rounds down") << qint64(1499) << QStringLiteral("1 KB");
    QTest::newRow("KB has no decimals") << qint64(532'400) << QStringLiteral("532 KB");
    QTest::newRow("just below a megabyte stays KB") << qint64(999'499) << QStringLiteral("999 KB");
    // 999.5 KB rounds to 1000 KB, so the text changes to MB, where 0.9995 rounds to 1.0 and loses
    // its zero. One byte less, in the row above, still rounds to 999.
    QTest::newRow("KB that round to 1000 become MB") << qint64(999'500) << QStringLiteral("1 MB");
    QTest::newRow("MB with one decimal") << qint64(1'500'000) << QStringLiteral("1.5 MB");
    QTest::newRow("MB decimal rounds") << qint64(4'260'000) << QStringLiteral("4.3 MB");
    QTest::newRow("MB trailing zero dropped") << qint64(2'000'000) << QStringLiteral("2 MB");
    // 1.049999 rounds to 1.0, and the zero is dropped.
    QTest::newRow("MB rounding to a whole number") << qint64(1'049'999) << QStringLiteral("1 MB");
    // 999.96 MB rounds to 1000.0 at one decimal, so it moves up to GB.
    QTest::newRow("MB that round to 1000 become GB") << qint64(999'960'000) << QStringLiteral("1 GB");
    QTest::newRow("GB with two decimals") << qint64(1'234'567'890) << QStringLiteral("1.23 GB");
    // 2.501 rounds to 2.50; only the last zero goes.
    QTest::newRow("GB one trailing zero dropped") << qint64(2'501'000'000) << QStringLiteral("2.5 GB");
    QTest::newRow("TB with two decimals") << qint64(3'456'000'000'000) << QStringLiteral("3.46 TB");
    QTest::newRow("PB") << qint64(1'000'000'000'000'000) << QStringLiteral("1 PB");
    // The largest value is 9223372036854775807, or 9.223 EB, so no larger unit is needed.
    QTest::newRow("largest count") << std::numeric_limits<qint64>::max() << QStringLiteral("9.22 EB");
}

void TestByteCount::formatted()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, expected);
    QCOMPARE(formattedByteCount(bytes), expected);
}

void TestByteCount::formattedInLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("expected");

    // The number follows the locale: its decimal separator, trailing zeros dropped after it.
    QTest::newRow("German MB decimal comma")
        << QStringLiteral("de_DE") << qint64(1'500'000) << QStringLiteral("1,5 MB");
    QTest::newRow("German GB two decimals")
        << QStringLiteral("de_DE") << qint64(1'234'567'890) << QStringLiteral("1,23 GB");
    QTest::newRow("German trailing zero dropped after the comma")
        << QStringLiteral("de_DE") << qint64(2'501'000'000) << QStringLiteral("2,5 GB");
    QTest::newRow("German whole MB keeps no comma")
        << QStringLiteral("de_DE") << qint64(2'000'000) << QStringLiteral("2 MB");
    QTest::newRow("German KB that round to 1000 become MB")
        << QStringLiteral("de_DE") << qint64(999'500) << QStringLiteral("1 MB");
    // Zeros are dropped only after a decimal separator, or 10 would turn into 1.
    QTest::newRow("German 10 KB keeps its zero")
        << QStringLiteral("de_DE") << qint64(10'000) << QStringLiteral("10 KB");
    QTest::newRow("French decimal comma") << QStringLiteral("fr_FR") << qint64(4'260'000) << QStringLiteral("4,3 MB");
    QTest::newRow("English point") << QStringLiteral("en_US") << qint64(4'260'000) << QStringLiteral("4.3 MB");
}

void TestByteCount::formattedInLocale()
{
    QFETCH(QString, locale);
    QFETCH(qint64, bytes);
    QFETCH(QString, expected);
    // A QLocale made without arguments is the current default, kept here so it can be set back.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    // The text is taken and the default set back before the comparison. A failing QCOMPARE returns
    // at once and would leave this row's locale in force for the following rows.
    const QString text = formattedByteCount(bytes);
    QLocale::setDefault(before);
    QCOMPARE(text, expected);
}

QTEST_GUILESS_MAIN(TestByteCount)
#include "tst_bytecount.moc"
