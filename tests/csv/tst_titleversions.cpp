/*
 * Checks, row by row, that titleWithoutVersion strips release and guest notes from the end of a
 * song title and leaves other titles alone. A table of titles and expected results feeds one
 * comparison, which Qt Test runs once per row. Rows whose two columns are equal fix the limits:
 * they name text that resembles a note but must stay.
 */
#include "csv/titleversions.h"

#include <QObject>
#include <QTest>

using namespace Qt::StringLiterals;

class TestTitleVersions : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the table by the _data suffix, so the two slots must be renamed together.
    void withoutVersion_data();
    void withoutVersion();
};

void TestTitleVersions::withoutVersion_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shortened");

    QTest::newRow("remastered with a year") << u"Bohemian Rhapsody - Remastered 2011"_s << u"Bohemian Rhapsody"_s;
    QTest::newRow("year, then remaster") << u"Let It Be - 2011 Remaster"_s << u"Let It Be"_s;
    QTest::newRow("remastered alone") << u"Song - Remastered"_s << u"Song"_s;
    QTest::newRow("remastered version") << u"Song - 2009 Remastered Version"_s << u"Song"_s;
    QTest::newRow("live") << u"Song - Live"_s << u"Song"_s;
    QTest::newRow("live at a place") << u"Song - Live at Wembley 1986"_s << u"Song"_s;
    QTest::newRow("radio edit") << u"Sandstorm - Radio Edit"_s << u"Sandstorm"_s;
    QTest::newRow("single version") << u"Song - Single Version"_s << u"Song"_s;
    QTest::newRow("letter case of the note") << u"Song - RADIO EDIT"_s << u"Song"_s;
    QTest::newRow("letter case of a remaster note") << u"Song (2011 ReMASTERED VERSION)"_s << u"Song"_s;
    QTest::newRow("letter case of a live note") << u"Song - LIVE At Wembley"_s << u"Song"_s;
    // U+017F, the long s, folds to a plain "s" under Unicode case rules, so matching "stereo" that
    // way would cut this title. Only ASCII letters may match regardless of case.
    QTest::newRow("a letter outside ASCII that folds to one inside stays")
        << u"Song - \u017Ftereo"_s << u"Song - \u017Ftereo"_s;
    QTest::newRow("feat. in parentheses")
        << u"Get Lucky (feat. Pharrell Williams and Nile Rodgers)"_s << u"Get Lucky"_s;
    QTest::newRow("feat. in brackets") << u"Song [feat. Guest]"_s << u"Song"_s;
    QTest::newRow("with") << u"Song (with Guest)"_s << u"Song"_s;
    // Removing the last note leaves "Song (ft. A)", which still ends in one, so a single removal
    // is not enough.
    QTest::newRow("ft. and featuring") << u"Song (ft. A) (featuring B)"_s << u"Song"_s;
    QTest::newRow("notes one after another") << u"Song (feat. Guest) - Radio Edit"_s << u"Song"_s;
    QTest::newRow("no note") << u"Song"_s << u"Song"_s;
    QTest::newRow("other parentheses stay") << u"Song (Acoustic)"_s << u"Song (Acoustic)"_s;
    QTest::newRow("remaster note in parentheses") << u"Song (2011 Remaster)"_s << u"Song"_s;
    QTest::newRow("live note in brackets, then a guest") << u"Song [Live 1977] (feat. Guest)"_s << u"Song"_s;
    QTest::newRow("mono") << u"Song - Mono"_s << u"Song"_s;
    QTest::newRow("stereo version in parentheses") << u"Song (Stereo Version)"_s << u"Song"_s;
    QTest::newRow("other dash notes stay") << u"Song - Acoustic"_s << u"Song - Acoustic"_s;
    QTest::newRow("a year alone stays") << u"Summer - 2011"_s << u"Summer - 2011"_s;
    // A year may stand before or after the remaster word, as in the first two rows, but not on
    // both sides.
    QTest::newRow("remaster with two years stays") << u"Song - 2011 Remaster 2012"_s << u"Song - 2011 Remaster 2012"_s;
    QTest::newRow("dash without spaces stays") << u"Song -Live"_s << u"Song -Live"_s;
    QTest::newRow("live version") << u"Song - Live Version"_s << u"Song"_s;
    QTest::newRow("a title beginning with Live stays") << u"Live - Live Forever"_s << u"Live - Live Forever"_s;
    // Removing the note here would leave an empty title.
    QTest::newRow("a title that is only a note stays") << u"(feat. Guest)"_s << u"(feat. Guest)"_s;
    QTest::newRow("feat without a name stays") << u"Song (feat.)"_s << u"Song (feat.)"_s;
    // Spaces at the ends may not be trimmed when no note was removed.
    QTest::newRow("untouched title keeps its spaces") << u" Song "_s << u" Song "_s;
}

void TestTitleVersions::withoutVersion()
{
    QFETCH(QString, title);
    QFETCH(QString, shortened);
    // The comparison is exact, so letter case and leftover spaces count.
    QCOMPARE(titleWithoutVersion(title), shortened);
}

QTEST_GUILESS_MAIN(TestTitleVersions)
#include "tst_titleversions.moc"
