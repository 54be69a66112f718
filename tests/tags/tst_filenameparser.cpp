/*
 * Checks the two ways of getting a title and an artist out of a file name. splitFileName cuts once
 * at " - ", with the caller's source saying which side is the title, and otherwise leaves the text
 * alone. parseFileName first cleans the name of track numbers, noise words, bracketed groups and
 * codes, then takes the first remaining part as the artist and the rest as the title. The tables
 * hold plain strings, and a marker string stands for a field that must not be set.
 */
#include "tags/filenameparser.h"

#include <QObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Marks an absent field in the tables below.
const QString absent = u"<absent>"_s;

// Turns an optional into a string for comparison, so that an unset field and a field set to an
// empty string stay distinct: the first gives the marker, the second an empty string.
QString shown(const std::optional<QString>& value)
{
    return value ? *value : absent;
}

} // namespace

class TestFileNameParser : public QObject {
    Q_OBJECT

private slots:
    void splitFileName_data();
    void splitFileName();
    void parseFileName_data();
    void parseFileName();
    void parseFileNameSetsOnlyTitleAndArtist();
};

void TestFileNameParser::splitFileName_data()
{
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<MetadataSource>("source");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("artist");

    const auto songArtist = MetadataSource::filenameSongArtist;
    const auto artistSong = MetadataSource::filenameArtistSong;
    QTest::newRow("song first") << u"Song - Band"_s << songArtist << u"Song"_s << u"Band"_s;
    // Same text as the row above with the other source, so the two results swap places.
    QTest::newRow("artist first") << u"Song - Band"_s << artistSong << u"Band"_s << u"Song"_s;
    QTest::newRow("splits at the first separator only")
        << u"Song - Band - Live"_s << songArtist << u"Song"_s << u"Band - Live"_s;
    QTest::newRow("hyphen without spaces does not split") << u"Song-Band"_s << songArtist << u"Song-Band"_s << absent;
    // A side with nothing in it but whitespace cancels the split. The whole name, separator
    // included, then becomes the title and no artist is set.
    QTest::newRow("empty artist side keeps the whole name") << u"Song - "_s << songArtist << u"Song - "_s << absent;
    QTest::newRow("blank song side keeps the whole name") << u"\t - Band"_s << artistSong << u"\t - Band"_s << absent;
    // The cut falls at the first space-hyphen-space, and only then are the two sides trimmed, the
    // no-break space U+00A0 among the characters removed.
    QTest::newRow("sides trimmed of spaces and tabs")
        << u"  Song\t -  Band\u00A0"_s << songArtist << u"Song"_s << u"Band"_s;
    QTest::newRow("line breaks are not trimmed") << u"Song\n - Band"_s << songArtist << u"Song\n"_s << u"Band"_s;
    // Trimming belongs to the split, so a name without a separator keeps its outer spaces.
    QTest::newRow("unsplit name stays untrimmed") << u"  Song  "_s << songArtist << u"  Song  "_s << absent;
    // The title is set but empty here, unlike in parseFileName, which leaves it unset for an empty
    // name.
    QTest::newRow("empty name") << QString() << songArtist << QString() << absent;
}

void TestFileNameParser::splitFileName()
{
    QFETCH(QString, baseName);
    QFETCH(MetadataSource, source);
    QFETCH(QString, title);
    QFETCH(QString, artist);

    // The leading :: is needed: inside this class the plain name would find the test slot, which
    // hides the free function.
    const TrackInfo info = ::splitFileName(baseName, source);
    QCOMPARE(shown(info.title), title);
    QCOMPARE(shown(info.artist), artist);
}

void TestFileNameParser::parseFileName_data()
{
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("artist");

    // Cleanup of a typical download name.
    QTest::newRow("number, underscore, video group and bracket tag")
        << u"01. Artist_Name - Song Title (Official Video) [HD]"_s << u"Song Title"_s << u"Artist Name"_s;
    QTest::newRow("curly-brace group") << u"{xyz} Artist - Song"_s << u"Song"_s << u"Artist"_s;
    QTest::newRow("video id in square brackets") << u"Artist - Song [UhOKGHENpms]"_s << u"Song"_s << u"Artist"_s;

    // Separators and parts.
    QTest::newRow("later parts join the title")
        << u"Artist - Song - Live at Wembley"_s << u"Song - Live at Wembley"_s << u"Artist"_s;
    QTest::newRow("vertical bar separator") << u"Artist | Song"_s << u"Song"_s << u"Artist"_s;
    QTest::newRow("en dash separator") << u"Artist \u2013 Song"_s << u"Song"_s << u"Artist"_s;
    QTest::newRow("em dash separator") << u"Artist \u2014 Song"_s << u"Song"_s << u"Artist"_s;
    QTest::newRow("empty part between separators is dropped") << u"Artist -  - Song"_s << u"Song"_s << u"Artist"_s;
    QTest::newRow("edge characters trimmed from parts") << u"__Artist.. - ,Song\u00B7|"_s << u"Song"_s << u"Artist"_s;
    QTest::newRow("whitespace runs collapse")
        << u"Big   Artist - Some\u2003\u2003Song"_s << u"Some Song"_s << u"Big Artist"_s;

    // Noise words and groups.
    QTest::newRow("whole word HD goes") << u"Artist - Song HD"_s << u"Song"_s << u"Artist"_s;
    QTest::newRow("noise word inside a word stays") << u"Artist - Songhd"_s << u"Songhd"_s << u"Artist"_s;
    QTest::newRow("noise words in any case") << u"Artist - Song LYRICS Free Download"_s << u"Song"_s << u"Artist"_s;
    QTest::newRow("word boundary is Unicode-aware") << u"Artist - Song \u00C9HD"_s << u"Song \u00C9HD"_s << u"Artist"_s;
    // Inside a bracketed group a noise word counts even within a longer word: "Birthday" contains
    // "hd". Outside brackets it has to stand alone, as the Songhd row shows.
    QTest::newRow("group with noise as a substring goes") << u"Song (Birthday Mix)"_s << u"Song"_s << absent;
    QTest::newRow("group without noise stays") << u"Song (Remix)"_s << u"Song (Remix)"_s << absent;
    QTest::newRow("only the noisy one of two groups goes")
        << u"Artist - Song (Remix) (Official Audio)"_s << u"Song (Remix)"_s << u"Artist"_s;

    // Track numbers.
    QTest::newRow("number without following space stays") << u"01-Song"_s << u"01-Song"_s << absent;
    QTest::newRow("number with dash and space goes") << u"7 - Artist - Song"_s << u"Song"_s << u"Artist"_s;
    QTest::newRow("four digits are no track number") << u"1999. Song"_s << u"1999. Song"_s << absent;
    QTest::newRow("number only at the very start") << u"Artist - 01. Song"_s << u"01. Song"_s << u"Artist"_s;
    // The digits are Arabic-Indic 0 and 1 and the gap is a no-break space, so neither test may be
    // limited to ASCII.
    QTest::newRow("non-ASCII decimal digits and no-break space")
        << u"\u0660\u0661.\u00A0Artist - Song"_s << u"Song"_s << u"Artist"_s;

    // Codes and numbers.
    QTest::newRow("track code is dropped") << u"Track 05 - Song"_s << u"Song"_s << absent;
    QTest::newRow("part with a hash is dropped") << u"Artist #1 - Song"_s << u"Song"_s << absent;
    QTest::newRow("catalogue code with hash") << u"Artist - Song - BJTF #9-3"_s << u"Song"_s << u"Artist"_s;
    QTest::newRow("episode code") << u"Artist - Song - 1x02"_s << u"Song"_s << u"Artist"_s;
    // The year goes before the roles are given out, so the one remaining part becomes the title
    // although it stands in the artist's place.
    QTest::newRow("year part is dropped") << u"Artist - 2019"_s << u"Artist"_s << absent;
    QTest::newRow("time part is dropped") << u"Song - 12:30"_s << u"Song"_s << absent;
    QTest::newRow("letters then dash and digits are a name") << u"Artist - ABC-123"_s << u"ABC-123"_s << u"Artist"_s;

    // Nothing kept.
    QTest::newRow("digits only fall back to the whole text") << u"123"_s << u"123"_s << absent;
    QTest::newRow("hash only falls back to the whole text") << u"#1"_s << u"#1"_s << absent;
    QTest::newRow("empty name") << QString() << absent << absent;
    // That fallback uses the text after the groups have been removed. Here this is empty, so the
    // title stays unset.
    QTest::newRow("only noise") << u"(Official Video) [HD]"_s << absent << absent;
}

void TestFileNameParser::parseFileName()
{
    QFETCH(QString, baseName);
    QFETCH(QString, title);
    QFETCH(QString, artist);

    const TrackInfo info = ::parseFileName(baseName);
    QCOMPARE(shown(info.title), title);
    QCOMPARE(shown(info.artist), artist);
}

void TestFileNameParser::parseFileNameSetsOnlyTitleAndArtist()
{
    // The name carries two years, one as a part and one in brackets, and neither may end up in the
    // year field.
    const TrackInfo info = ::parseFileName(u"1999 - Artist - Song (2001)"_s);
    QVERIFY(info.title.has_value());
    QVERIFY(!info.album && !info.year && !info.bpm);
}

QTEST_GUILESS_MAIN(TestFileNameParser)
#include "tst_filenameparser.moc"
