/*
 * Checks that terminal text is measured, padded and cut by the columns it fills, not by its number
 * of characters. Qt Test runs each test function once per row of the _data function named after
 * it. The padded text is measured again, so padding and measuring have to agree.
 */
#include "cli/terminaltext.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestTerminalText : public QObject {
    Q_OBJECT

private slots:
    void cellsAndPadding_data();
    void cellsAndPadding();
    void elision_data();
    void elision();
};

void TestTerminalText::cellsAndPadding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("cells");
    QTest::addColumn<bool>("alignRight");
    QTest::addColumn<QString>("padded");

    QTest::newRow("ASCII") << u"keep"_s << qsizetype(4) << false << u"keep    "_s;
    QTest::newRow("Japanese, two cells each") << u"ゴミ箱"_s << qsizetype(6) << false << u"ゴミ箱  "_s;
    QTest::newRow("Chinese, aligned right") << u"回收站"_s << qsizetype(6) << true << u"  回收站"_s;
    QTest::newRow("fullwidth parentheses") << u"（タグ）"_s << qsizetype(8) << false << u"（タグ）"_s;
    // Nine UTF-16 units but seven cells, so one space is enough to reach 8.
    QTest::newRow("combining acute takes no cell")
        << u"ve\u0301rifie\u0301"_s << qsizetype(7) << false << u"ve\u0301rifie\u0301 "_s;
    QTest::newRow("Cyrillic, one cell each") << u"Корзина"_s << qsizetype(7) << false << u"Корзина "_s;
    // The emoji is a surrogate pair that counts as one character of two cells; with the x that
    // makes 3, and five spaces follow.
    QTest::newRow("character outside the BMP") << u"\U0001F600x"_s << qsizetype(3) << false << u"\U0001F600x     "_s;
    QTest::newRow("wider than asked") << u"Papierkorb"_s << qsizetype(10) << false << u"Papierkorb"_s;
}

// Each row pads to 8 cells, so every padded text must fill exactly 8 columns of a terminal.
void TestTerminalText::cellsAndPadding()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, cells);
    QFETCH(bool, alignRight);
    QFETCH(QString, padded);

    QCOMPARE(terminalCells(text), cells);
    const QString result = padToCells(text, 8, alignRight);
    QCOMPARE(result, padded);
    QCOMPARE(terminalCells(result), std::max<qsizetype>(8, cells));
}

void TestTerminalText::elision_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("elided");

    QTest::newRow("fits") << u"Papierkorb"_s << u"Papierkorb"_s;
    QTest::newRow("ASCII cut") << u"Analyzing 3 of 12"_s << u"Analyzing…"_s;
    // The four characters kept fill 8 cells and the ellipsis one. The next character needs two, so
    // the result stops at 9.
    QTest::newRow("a wide character never split across the edge") << u"ゴミ箱のファイル"_s << u"ゴミ箱の…"_s;
    QTest::newRow("combining mark kept with its letter")
        << u"re\u0301sume\u0301s re\u0301cents"_s << u"re\u0301sume\u0301s r…"_s;
}

// Each row elides to 10 cells.
void TestTerminalText::elision()
{
    QFETCH(QString, text);
    QFETCH(QString, elided);
    QCOMPARE(elideToCells(text, 10), elided);
    // At most 10, not exactly 10, because a wide character that does not fit leaves a cell unused.
    QVERIFY(terminalCells(elideToCells(text, 10)) <= 10);
}

QTEST_GUILESS_MAIN(TestTerminalText)
#include "tst_terminaltext.moc"
