/*
 * Checks the whole text of the message that reports how many files a scan found, in Polish, German
 * and English. Each data row installs its language first, then builds the message for its count
 * and compares it.
 */
#include "model/translations.h"
#include "workflows/scantexts.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// The count of files found chooses the plural form of the user's language.
class TestScanTexts : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void foundTakesTheLanguagesPlural_data();
    void foundTakesTheLanguagesPlural();
};

void TestScanTexts::cleanup()
{
    // Qt Test runs this after each row, even a failed one, so no row starts with the language of
    // the row before.
    Translations::install({});
}

void TestScanTexts::foundTakesTheLanguagesPlural_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    // Polish has three forms: one, a few (2–4, 22–24, …, but not 12–14), many.
    const QString pl = u"Znaleziono %1 %2 audio. Odczytywanie metadanych…"_s;
    // The two-argument arg() fills both markers in one pass.
    QTest::newRow("pl 1") << u"pl"_s << 1 << pl.arg(u"1"_s, u"plik"_s);
    QTest::newRow("pl 2") << u"pl"_s << 2 << pl.arg(u"2"_s, u"pliki"_s);
    QTest::newRow("pl 5") << u"pl"_s << 5 << pl.arg(u"5"_s, u"plików"_s);
    // 12 ends in 2 like 22 but takes the noun of 5, so a rule that looked at the last digit alone
    // would fail here.
    QTest::newRow("pl 12") << u"pl"_s << 12 << pl.arg(u"12"_s, u"plików"_s);
    QTest::newRow("pl 22") << u"pl"_s << 22 << pl.arg(u"22"_s, u"pliki"_s);
    QTest::newRow("pl 0") << u"pl"_s << 0 << pl.arg(u"0"_s, u"plików"_s);
    const QString de = u"%1 %2 gefunden. Metadaten werden gelesen …"_s;
    QTest::newRow("de 1") << u"de"_s << 1 << de.arg(u"1"_s, u"Audiodatei"_s);
    QTest::newRow("de 2") << u"de"_s << 2 << de.arg(u"2"_s, u"Audiodateien"_s);
    // English keeps one form of the noun.
    QTest::newRow("en 1") << u"en"_s << 1 << u"Found 1 audio files. Reading metadata…"_s;
    QTest::newRow("en 5") << u"en"_s << 5 << u"Found 5 audio files. Reading metadata…"_s;
}

void TestScanTexts::foundTakesTheLanguagesPlural()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, text);
    // A mismatch ends the row here, before any text is compared in the wrong language.
    QCOMPARE(Translations::install({ language }), language);
    QCOMPARE(ScanTexts::found(count), text);
}

QTEST_GUILESS_MAIN(TestScanTexts)
#include "tst_scantexts.moc"
