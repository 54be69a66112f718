/*
 * Checks IcuRegex on replacement, whole-text matching, escaped literals, captures with their
 * positions, and a pattern that does not compile. A slot ending in _data fills a table, and Qt
 * Test then runs the slot of the same base name once per row, where QFETCH reads the columns by
 * name and type. The other slots carry their input inline. Each test builds its own IcuRegex, so
 * no state passes between them.
 */
#include "model/icuregex.h"

#include <QObject>
#include <QTest>

using namespace Qt::StringLiterals;

class TestIcuRegex : public QObject {
    Q_OBJECT

private slots:
    void replacedAll_data();
    void replacedAll();
    void matchesWhole_data();
    void matchesWhole();
    void escapedLiteralMatchesOnlyItself_data();
    void escapedLiteralMatchesOnlyItself();
    void capturesAndPositions();
    void replacedFirstTakesOnlyTheFirst();
    void invalidPatternMatchesNothing();
};

void TestIcuRegex::replacedAll_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");

    QTest::newRow("every match, left to right") << u"ab"_s << u"abxabab"_s << u"-"_s << u"-x--"_s;
    QTest::newRow("matches do not overlap") << u"aa"_s << u"aaaaa"_s << u"b"_s << u"bba"_s;
    // Group 1 exists here, so expanding references would turn $1 into o; the expected text keeps
    // the dollar sign and the backslash at both matches.
    QTest::newRow("replacement is literal") << u"(o)"_s << u"foo"_s << u"$1\\"_s << u"f$1\\$1\\"_s;
    QTest::newRow("no match leaves the text") << u"z"_s << u"abc"_s << u"-"_s << u"abc"_s;
    // x* matches the empty string at offsets 0, 1 and 2, the last being the end of the text, hence
    // three hyphens for two characters.
    QTest::newRow("empty matches between characters") << u"x*"_s << u"ab"_s << u"-"_s << u"-a-b-"_s;
    QTest::newRow("\\s covers Unicode spaces") << uR"(\s+)"_s << u"a\u00A0\u2003b\tc"_s << u"_"_s << u"a_b_c"_s;
    QTest::newRow("\\d covers every decimal digit") << uR"(\d)"_s << u"1\u0663\u096Fx"_s << u"#"_s << u"###x"_s;
    QTest::newRow("\\b between Unicode letters is no boundary")
        << uR"(\bhd\b)"_s << u"\u00E9hd hd"_s << u"X"_s << u"\u00E9hd X"_s;
    QTest::newRow("(?i) ignores letter case") << u"(?i)video"_s << u"VIDEO Video"_s << u"v"_s << u"v v"_s;
    // The first character takes two UTF-16 units; a dot matching single units would give three
    // hyphens.
    QTest::newRow("surrogate pairs stay whole") << u"."_s << u"\U0001F3B5a"_s << u"-"_s << u"--"_s;
}

void TestIcuRegex::replacedAll()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);

    const IcuRegex regex(pattern);
    QVERIFY2(regex.isValid(), qPrintable(regex.errorText()));
    QCOMPARE(regex.replacedAll(text, replacement), expected);
}

void TestIcuRegex::matchesWhole_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole");

    QTest::newRow("whole text") << uR"(\d+)"_s << u"123"_s << true;
    QTest::newRow("part of the text only") << uR"(\d+)"_s << u"123a"_s << false;
    QTest::newRow("empty text, empty pattern") << QString() << QString() << true;
}

void TestIcuRegex::matchesWhole()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(bool, whole);

    QCOMPARE(IcuRegex(pattern).matchesWhole(text), whole);
}

void TestIcuRegex::escapedLiteralMatchesOnlyItself_data()
{
    QTest::addColumn<QString>("literal");
    QTest::addColumn<QString>("other");

    QTest::newRow("metacharacters") << uR"(a.b*c+?(d)[e]{2}^$|\)"_s << u"axbc"_s;
    QTest::newRow("digits after a backslash-like character") << uR"(\1\d)"_s << u"5"_s;
    QTest::newRow("quoting markers") << uR"(\Qx\E#-)"_s << u"x"_s;
    // The two texts differ only in letter case, so the escaped pattern must match
    // case-sensitively.
    QTest::newRow("letters and non-ASCII") << u"caf\u00E9 4k"_s << u"CAF\u00C9 4K"_s;
}

void TestIcuRegex::escapedLiteralMatchesOnlyItself()
{
    QFETCH(QString, literal);
    QFETCH(QString, other);

    const IcuRegex regex(IcuRegex::escapedLiteral(literal));
    QVERIFY2(regex.isValid(), qPrintable(regex.errorText()));
    QVERIFY(regex.matchesWhole(literal));
    QVERIFY(!regex.containsMatch(other));
}

void TestIcuRegex::capturesAndPositions()
{
    const IcuRegex regex(uR"(\(([^)]*)\)|(x))"_s);
    // Offsets count from 0 and end() is one past the match: (one) covers 2 to 6, () covers 10 and
    // 11, x stands at 13.
    const QList<IcuRegex::Match> matches = regex.allMatches(u"a (one) b () x"_s);
    QCOMPARE(matches.size(), 3);
    QCOMPARE(matches[0].start(), 2);
    QCOMPARE(matches[0].end(), 7);
    QCOMPARE(matches[0].captured(), u"(one)"_s);
    QCOMPARE(matches[0].captured(1), u"one"_s);
    QCOMPARE(matches[0].spans[2].start, -1); // the other alternative took no part
    QCOMPARE(matches[1].captured(1), QString());
    // Group 1 took part with an empty text, so its start is a real position, unlike the -1 of a
    // group that took no part.
    QCOMPARE(matches[1].spans[1].start, 11);
    QCOMPARE(matches[2].captured(2), u"x"_s);
    QCOMPARE(matches[2].captured(7), QString());

    // Starting at offset 1 skips the first opening parenthesis, so the next full match is (b).
    const auto later = regex.firstMatch(u"(a) (b)"_s, 1);
    QVERIFY(later);
    QCOMPARE(later->captured(1), u"b"_s);
}

void TestIcuRegex::replacedFirstTakesOnlyTheFirst()
{
    const IcuRegex regex(uR"( \(\d+\)$)"_s);
    // The $ anchor rules out (2), which is not at the end of the text.
    QCOMPARE(regex.replacedFirst(u"Song (2) (3)"_s, QString()), u"Song (2)"_s);
    QCOMPARE(IcuRegex(u"o"_s).replacedFirst(u"foo"_s, u"0"_s), u"f0o"_s);
}

void TestIcuRegex::invalidPatternMatchesNothing()
{
    const IcuRegex regex(u"(unclosed"_s);
    QVERIFY(!regex.isValid());
    QVERIFY(!regex.errorText().isEmpty());
    QVERIFY(!regex.containsMatch(u"(unclosed"_s));
    // With an invalid pattern the text has to come back unchanged.
    QCOMPARE(regex.replacedAll(u"(unclosed"_s, u"x"_s), u"(unclosed"_s);
}

QTEST_GUILESS_MAIN(TestIcuRegex)
#include "tst_icuregex.moc"
