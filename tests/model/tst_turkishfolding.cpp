#include "model/textrules.h"

#include <QObject>
#include <QTest>

using namespace Qt::StringLiterals;

// Folding follows the user's locale, which is read once per process: this test runs on its own
// under a Turkish locale, where "I" lower-cases to the dotless "ı" even in plain ASCII text.
class TestTurkishFolding : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void folded_data();
    void folded();
};

void TestTurkishFolding::initTestCase()
{
    qputenv("LC_ALL", "tr_TR.UTF-8");
}

void TestTurkishFolding::folded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ASCII capital I") << u"ISTANBUL"_s << u"\u0131stanbul"_s;
    QTest::newRow("capital I with dot") << u"\u0130zmir"_s << u"izmir"_s;
    QTest::newRow("other ASCII letters") << u"ABC xyz"_s << u"abc xyz"_s;
}

void TestTurkishFolding::folded()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TextRules::folded(text), expected);
}

QTEST_GUILESS_MAIN(TestTurkishFolding)
#include "tst_turkishfolding.moc"
