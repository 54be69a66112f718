/*
 * Checks the text rules for trimming, counting and cutting by grapheme, and folding for
 * comparison. Each test function runs once per row of the matching data function, which holds the
 * input and the expected results. The rows centre on Unicode cases where code units, code points
 * and what a reader sees as one character differ.
 */
#include "model/textrules.h"

#include <QObject>
#include <QTest>

using namespace Qt::StringLiterals;

class TestTextRules : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void trimming_data();
    void trimming();
    void graphemes_data();
    void graphemes();
    void folded_data();
    void folded();
};

void TestTextRules::initTestCase()
{
    qputenv("LC_ALL", "C");
}

void TestTextRules::trimming_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("withoutWhitespace");
    QTest::addColumn<QString>("withoutNewlines");

    QTest::newRow("spaces and tabs") << u" \ta b\t "_s << u"a b"_s << u"a b"_s;
    // Without newlines in its set, the first trim stops at the outer newline at once, so the
    // spaces inside stay too.
    QTest::newRow("newlines stay for the whitespace trim") << u"\n a \r\n"_s << u"\n a \r\n"_s << u"a"_s;
    QTest::newRow("space separators") << u"\u00A0\u2003\u3000x\u202F"_s << u"x"_s << u"x"_s;
    // Next line, line and paragraph separators, vertical tab and form feed count as newlines, so
    // only the second trim removes them.
    QTest::newRow("line separators and NEL")
        << u"\u2028\u0085x\u2029\u000B\u000C"_s << u"\u2028\u0085x\u2029\u000B\u000C"_s << u"x"_s;
    // U+200B is a format character in Unicode, not a space separator, so neither trim touches it.
    QTest::newRow("zero-width space is not whitespace") << u"\u200Bx"_s << u"\u200Bx"_s << u"\u200Bx"_s;
    QTest::newRow("all whitespace") << u" \t "_s << QString() << QString();
}

void TestTextRules::trimming()
{
    QFETCH(QString, text);
    QFETCH(QString, withoutWhitespace);
    QFETCH(QString, withoutNewlines);
    QCOMPARE(TextRules::trimmedWhitespace(text), withoutWhitespace);
    QCOMPARE(TextRules::trimmedWhitespaceAndNewlines(text), withoutNewlines);
}

void TestTextRules::graphemes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<QString>("firstTwo");

    QTest::newRow("plain") << u"abc"_s << qsizetype(3) << u"ab"_s;
    QTest::newRow("empty") << QString() << qsizetype(0) << QString();
    QTest::newRow("combining accent") << u"e\u0301e\u0301x"_s << qsizetype(3) << u"e\u0301e\u0301"_s;
    // A thumb with skin tone, then a woman and a laptop joined by U+200D, then z: ten UTF-16 units
    // but three graphemes. Cutting by units could split a surrogate pair.
    QTest::newRow("emoji with skin tone and ZWJ")
        << u"\U0001F44D\U0001F3FD\U0001F469\u200D\U0001F4BBz"_s << qsizetype(3)
        << u"\U0001F44D\U0001F3FD\U0001F469\u200D\U0001F4BB"_s;
    // Regional indicators pair up from the left, so four of them make two flags.
    QTest::newRow("flags") << u"\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7"_s << qsizetype(2)
                           << u"\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7"_s;
    QTest::newRow("CR LF is one") << u"\r\nab"_s << qsizetype(3) << u"\r\na"_s;
    // The first three jamo form one syllable; the next leading consonant starts another.
    QTest::newRow("Hangul jamo") << u"\u1100\u1161\u11A8\u1100"_s << qsizetype(2) << u"\u1100\u1161\u11A8\u1100"_s;
    QTest::newRow("shorter than the cut") << u"a"_s << qsizetype(1) << u"a"_s;
}

void TestTextRules::graphemes()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, count);
    QFETCH(QString, firstTwo);
    QCOMPARE(TextRules::graphemeCount(text), count);
    QCOMPARE(TextRules::graphemePrefix(text, 2), firstTwo);
    // Cutting at the full count must give back the whole text, which ties the prefix to the same
    // boundaries as the count.
    QCOMPARE(TextRules::graphemePrefix(text, count), text);
    QCOMPARE(TextRules::graphemePrefix(text, 0), QString());
}

void TestTextRules::folded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("capital with accent") << u"\u00C9"_s << u"e"_s;
    QTest::newRow("decomposed accent") << u"E\u0301"_s << u"e"_s;
    // The first letter carries two marks, a circumflex and a dot below, and both must go.
    QTest::newRow("several marks") << u"\u1EC6 \u00D1 \u00C5"_s << u"e n a"_s;
    QTest::newRow("Greek tonos") << u"\u0386\u03B8\u03AE\u03BD\u03B1"_s << u"\u03B1\u03B8\u03B7\u03BD\u03B1"_s;
    // Canonical decomposition splits Hangul syllables into jamo; the result must hold whole
    // syllables again, or it would not equal the usual spelling.
    QTest::newRow("Hangul comes back composed") << u"\uD55C\uAD6D"_s << u"\uD55C\uAD6D"_s;
    QTest::newRow("punctuation kept") << u"A/B-C!"_s << u"a/b-c!"_s;
}

void TestTextRules::folded()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TextRules::folded(text), expected);
}

QTEST_GUILESS_MAIN(TestTextRules)
#include "tst_textrules.moc"
