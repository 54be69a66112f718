/*
 * Checks how locale variables lead to a language and what installing that language does to
 * translated texts. Made-up environments go through requestedLanguages, chooseLanguage and
 * install, which must agree on the result. The other tests switch languages and look up one text
 * of the program and one of Qt's own, since the two come from different catalogues. Installed
 * catalogues are shared by the whole process, so cleanup installs the default after each test.
 */
#include "model/translations.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QtTest>

using namespace Qt::StringLiterals;

// Which catalogue the user's locale settings choose, and how catalogues are put in and taken out.
class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void languageFollowsTheLocale_data();
    void languageFollowsTheLocale();
    void installingReplacesTheLanguage();
    void uninstallLeavesTheSourceTexts();
    void qtOwnTextsFollowTheLanguage_data();
    void qtOwnTextsFollowTheLanguage();
};

namespace {

// Looks the text up anew on each call, so the result follows the catalogues installed at that
// moment. Context and source text must match the catalogue exactly, down to the ellipsis
// character; otherwise the source text comes back.
QString scanning()
{
    return QCoreApplication::translate("ScanTexts", "Scanning folder…");
}

// This context belongs to Qt's own catalogues, so it shows whether those were switched along with
// the program's.
QString qtCancel()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

} // namespace

// Runs after each test function and each data row, even a failed one, so no language leaks into
// the next.
void TestTranslations::cleanup()
{
    // The test program's own catalogues, as every test program has them.
    Translations::install({});
}

void TestTranslations::languageFollowsTheLocale_data()
{
    // An empty cell means that the variable is not set at all, not that it is set to an empty
    // value.
    QTest::addColumn<QString>("language"); // LANGUAGE
    QTest::addColumn<QString>("all"); // LC_ALL
    QTest::addColumn<QString>("messages"); // LC_MESSAGES
    QTest::addColumn<QString>("lang"); // LANG
    QTest::addColumn<QString>("chosen");

    QTest::newRow("nothing set") << u""_s << u""_s << u""_s << u""_s << u"en"_s;
    QTest::newRow("C") << u""_s << u""_s << u""_s << u"C.UTF-8"_s << u"en"_s;
    QTest::newRow("POSIX") << u""_s << u""_s << u""_s << u"POSIX"_s << u"en"_s;
    QTest::newRow("LANG with encoding") << u""_s << u""_s << u""_s << u"de_DE.UTF-8"_s << u"de"_s;
    QTest::newRow("LANG with modifier") << u""_s << u""_s << u""_s << u"de_AT.UTF-8@euro"_s << u"de"_s;
    QTest::newRow("LANG other encoding") << u""_s << u""_s << u""_s << u"ru_RU.KOI8-R"_s << u"ru"_s;
    // GNU gettext ignores LANGUAGE when the locale is C; here LANGUAGE still decides.
    QTest::newRow("LANGUAGE over LANG=C") << u"de"_s << u""_s << u""_s << u"C"_s << u"de"_s;
    QTest::newRow("LANGUAGE over LC_ALL") << u"fr"_s << u"it_IT.UTF-8"_s << u""_s << u""_s << u"fr"_s;
    // The list is tried in order: pt_PT and pt match nothing, nl does, and LANG is not reached.
    QTest::newRow("LANGUAGE list, first unshipped")
        << u"pt_PT:pt:nl"_s << u""_s << u""_s << u"de_DE.UTF-8"_s << u"nl"_s;
    // When nothing in LANGUAGE matches, the search goes on with the locale variables.
    QTest::newRow("LANGUAGE unshipped, then LANG") << u"pt_PT"_s << u""_s << u""_s << u"es_ES.UTF-8"_s << u"es"_s;
    QTest::newRow("LANGUAGE empty entries") << u"::sv::"_s << u""_s << u""_s << u""_s << u"sv"_s;
    // English counts as a match, although it is the fallback as well, so the German after it is
    // not reached.
    QTest::newRow("LANGUAGE English first") << u"en_GB:de"_s << u""_s << u""_s << u""_s << u"en"_s;
    QTest::newRow("LC_ALL over LANG") << u""_s << u"fr_FR.UTF-8"_s << u""_s << u"de_DE.UTF-8"_s << u"fr"_s;
    // C is an answer, not a gap: it gives English and does not pass the choice on to LANG.
    QTest::newRow("LC_ALL=C over LANG") << u""_s << u"C"_s << u""_s << u"de_DE.UTF-8"_s << u"en"_s;
    QTest::newRow("LC_MESSAGES over LANG") << u""_s << u""_s << u"nl_NL.UTF-8"_s << u"de_DE.UTF-8"_s << u"nl"_s;
    QTest::newRow("LC_ALL over LC_MESSAGES") << u""_s << u"uk_UA.UTF-8"_s << u"nl_NL"_s << u""_s << u"uk"_s;
    QTest::newRow("region of a shipped language") << u""_s << u""_s << u""_s << u"de_CH.UTF-8"_s << u"de"_s;
    QTest::newRow("Brazilian Portuguese") << u""_s << u""_s << u""_s << u"pt_BR.UTF-8"_s << u"pt_BR"_s;
    // Portuguese matches just as pt_BR. Another region, or the bare language, falls through to
    // English, unlike de_CH, which is served by de.
    QTest::newRow("Portuguese of Portugal") << u""_s << u""_s << u""_s << u"pt_PT.UTF-8"_s << u"en"_s;
    QTest::newRow("Portuguese alone") << u""_s << u""_s << u""_s << u"pt"_s << u"en"_s;
    QTest::newRow("Chinese, mainland") << u""_s << u""_s << u""_s << u"zh_CN.UTF-8"_s << u"zh_CN"_s;
    // Singapore and a bare zh get the zh_CN catalogue; Taiwan and Hong Kong do not, and go on to
    // the next request or to English.
    QTest::newRow("Chinese, Singapore") << u""_s << u""_s << u""_s << u"zh_SG.UTF-8"_s << u"zh_CN"_s;
    QTest::newRow("Chinese alone") << u"zh"_s << u""_s << u""_s << u""_s << u"zh_CN"_s;
    QTest::newRow("Chinese, Taiwan") << u""_s << u""_s << u""_s << u"zh_TW.UTF-8"_s << u"en"_s;
    QTest::newRow("Chinese, Hong Kong, then Japanese") << u"zh_HK:ja"_s << u""_s << u""_s << u""_s << u"ja"_s;
    QTest::newRow("unshipped language with modifier") << u""_s << u""_s << u""_s << u"sr_RS.UTF-8@latin"_s << u"en"_s;
    QTest::newRow("Polish") << u""_s << u""_s << u""_s << u"pl_PL.UTF-8"_s << u"pl"_s;
}

void TestTranslations::languageFollowsTheLocale()
{
    QFETCH(QString, language);
    QFETCH(QString, all);
    QFETCH(QString, messages);
    QFETCH(QString, lang);
    QFETCH(QString, chosen);
    // An environment built for the row, not the process's own, so the settings of the machine
    // running the test play no part.
    QProcessEnvironment environment;
    const QList<std::pair<QString, QString>> variables { { u"LANGUAGE"_s, language }, { u"LC_ALL"_s, all },
        { u"LC_MESSAGES"_s, messages }, { u"LANG"_s, lang } };
    for (const auto& [name, value] : variables) {
        if (!value.isEmpty())
            environment.insert(name, value);
    }
    const QStringList requested = Translations::requestedLanguages(environment);
    QCOMPARE(Translations::chooseLanguage(requested), chosen);
    // What is chosen is what is installed.
    QCOMPARE(Translations::install(requested), chosen);
}

void TestTranslations::installingReplacesTheLanguage()
{
    QCOMPARE(Translations::install({ u"de"_s }), u"de"_s);
    const QString german = scanning();
    // The German wording is not spelled out: it only has to differ from the source, and to come
    // back the same after the switch to Polish and back.
    QVERIFY(german != u"Scanning folder…"_s);
    QCOMPARE(Translations::install({ u"pl"_s }), u"pl"_s);
    QCOMPARE(scanning(), u"Skanowanie katalogu…"_s);
    // Qt's own texts change with it: the German ones are gone.
    QCOMPARE(qtCancel(), u"Anuluj"_s);
    QCOMPARE(Translations::install({ u"de"_s }), u"de"_s);
    QCOMPARE(scanning(), german);
    // An empty request installs English, and the texts of both catalogues return to their source
    // wording.
    QCOMPARE(Translations::install({}), u"en"_s);
    QCOMPARE(scanning(), u"Scanning folder…"_s);
    QCOMPARE(qtCancel(), u"Cancel"_s);
}

void TestTranslations::uninstallLeavesTheSourceTexts()
{
    Translations::install({ u"pl"_s });
    Translations::uninstall();
    QCOMPARE(scanning(), u"Scanning folder…"_s);
    QCOMPARE(qtCancel(), u"Cancel"_s);
    // The English catalogue is gone too: the plural falls back to the source text.
    QCOMPARE(QCoreApplication::translate("ScanTexts", "Found %Ln audio files. Reading metadata…", nullptr, 1),
        u"Found 1 audio files. Reading metadata…"_s);
    // A second call with nothing installed must do no harm.
    Translations::uninstall();
    QCOMPARE(scanning(), u"Scanning folder…"_s);
}

void TestTranslations::qtOwnTextsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("German") << u"de"_s << u"Abbrechen"_s;
    QTest::newRow("French") << u"fr"_s << u"Annuler"_s;
    QTest::newRow("Brazilian Portuguese") << u"pt_BR"_s << u"Cancelar"_s;
    QTest::newRow("Simplified Chinese") << u"zh_CN"_s << u"取消"_s;
    // Qt ships no Swedish catalogue: its own texts stay English, the program's are Swedish.
    QTest::newRow("Swedish") << u"sv"_s << u"Cancel"_s;
}

void TestTranslations::qtOwnTextsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    // The language returned must be the one requested, so a missing catalogue fails here and not
    // as a puzzling text below.
    QCOMPARE(Translations::install({ language }), language);
    QCOMPARE(qtCancel(), cancel);
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
