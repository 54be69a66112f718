/*
 * Tests the way from the bytes of a playlist in CSV form to the row that belongs to a file's base
 * name: splitting into cells, decoding, choosing columns, building keys and matching. Most tests
 * take their rows from a _data function and compare tracks as the strings that described() builds.
 * Tests that need files write them to temporary folders. The locale and the table of system calls
 * are shared by the whole process, so a test that changes one of them must not let the change
 * reach the next test.
 */
#include "csv/csvtokenizer.h"
#include "csv/exportifycsv.h"

#include "model/systemcalls.h"
#include "support/testtree.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <clocale>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// An empty string stays empty, so a field that is present but blank can be told from an absent
// one: "Song||-" has an empty artist, "Song|-|-" has none.
QString shown(const std::optional<QString>& value)
{
    return value ? *value : u"-"_s;
}

// A track as "title|artist|album|year|bpm", "-" standing for an absent field.
QString described(const TrackInfo& track)
{
    const QString bpm = track.bpm ? QString::number(*track.bpm) : u"-"_s;
    return QStringList { shown(track.title), shown(track.artist), shown(track.album), shown(track.year), bpm }.join(
        u'|');
}

QStringList described(const std::optional<ExportifyCSV>& csv)
{
    QStringList tracks;
    // A failed load needs a mark of its own; an empty list would look like a playlist that loaded
    // without rows.
    if (!csv)
        return { u"<nothing>"_s };
    for (const ExportifyCSV::Row& row : csv->rows())
        tracks.append(described(row.track));
    return tracks;
}

// The artist URI column stands before the artist name column, so a loader that took the first
// column mentioning an artist would return the URI.
const QByteArray exportifyHeader = QByteArrayLiteral(
    "Track URI,Track Name,Artist URI(s),Artist Name(s),Album Name,Album Release Date,Duration (ms),Tempo\r\n");

// Makes a German locale current for the C library: the system's own when installed, else one
// compiled from the system's locale sources into dir. False when neither is possible.
bool setGermanCLocale(const QTemporaryDir& dir)
{
    // setlocale returns null and leaves the locale as it was when the name is unknown, so trying
    // one name after the other does no harm.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "de_DE"))
        return true;
    if (!dir.isValid() || !QFile::exists(u"/usr/share/i18n/locales/de_DE"_s))
        return false;
    QProcess localedef;
    // The output name is a path with slashes, which makes localedef write a folder there instead
    // of adding to the system's locale archive. The folder is called de_DE, the name asked of
    // setlocale below.
    localedef.start(u"localedef"_s, { u"-i"_s, u"de_DE"_s, u"-f"_s, u"ISO-8859-1"_s, dir.filePath(u"de_DE"_s) });
    // waitForFinished also returns false when localedef could not be started, so a system without
    // the program ends here too.
    if (!localedef.waitForFinished(120000) || localedef.exitCode() != 0)
        return false;
    // The C library looks in LOCPATH while setlocale loads a locale. The variable must be set
    // before that call and can go right after it, so that later lookups use the system's folders
    // again.
    qputenv("LOCPATH", QFile::encodeName(dir.path()));
    const bool set = std::setlocale(LC_ALL, "de_DE") != nullptr;
    qunsetenv("LOCPATH");
    // While a dot is the separator, strtod stops at the comma and returns 0. A result of 0.5
    // therefore proves that the locale has taken effect, which a successful setlocale alone does
    // not.
    if (set)
        return std::strtod("0,5", nullptr) == 0.5; // the comma really is the decimal separator now
    return false;
}

} // namespace

// Qt Test pairs a test with its table by name: load() gets its rows from load_data(). Renaming one
// without the other leaves the test without the columns it fetches.
class TestExportifyCSV : public QObject {
    Q_OBJECT

private slots:
    void tokenize_data();
    void tokenize();
    void load_data();
    void load();
    void exportsInEveryLanguage_data();
    void exportsInEveryLanguage();
    void loadMissingFile();
    void loadReportsWhyAFileCannotBeRead_data();
    void loadReportsWhyAFileCannotBeRead();
    void linesDecodedEachOnItsOwn_data();
    void linesDecodedEachOnItsOwn();
    void rejectsFilesThatAreNoText_data();
    void rejectsFilesThatAreNoText();
    void indexFindsTheRowsOfTheScan();
    void rowKeys();
    void firstArtist_data();
    void firstArtist();
    void tempoIgnoresTheUserLocale();
    void match_data();
    void match();
    void wholeNameMatch_data();
    void wholeNameMatch();

private:
    // Shared by the tests of this object and deleted with its contents when the object is
    // destroyed. Creating it can fail, so tests check isValid() before they write to it.
    QTemporaryDir m_dir;
};

void TestExportifyCSV::tokenize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("rows");

    QTest::newRow("plain cells") << u"a,b\nc,d\n"_s << QList<QStringList> { { u"a"_s, u"b"_s }, { u"c"_s, u"d"_s } };
    QTest::newRow("cells are not trimmed") << u" a , b"_s << QList<QStringList> { { u" a "_s, u" b"_s } };
    QTest::newRow("quoted comma") << u"\"a,b\",c"_s << QList<QStringList> { { u"a,b"_s, u"c"_s } };
    QTest::newRow("doubled quote in quotes")
        << u"\"say \"\"hi\"\"\",x"_s << QList<QStringList> { { u"say \"hi\""_s, u"x"_s } };
    // A quote opens a quoted cell only as the first character of the cell. Here it comes after
    // "ab", so both quotes are kept as text.
    QTest::newRow("quote inside an unquoted cell is data")
        << u"ab\"c\",d"_s << QList<QStringList> { { u"ab\"c\""_s, u"d"_s } };
    // Inside quotes the CR LF is kept as it is, both characters; the line feed after c is outside
    // and ends the row.
    QTest::newRow("quoted line break continues the row")
        << u"\"a\r\nb\",c\nd"_s << QList<QStringList> { { u"a\r\nb"_s, u"c"_s }, { u"d"_s } };
    // The cell runs on to the next comma, not to the closing quote, so "ab" and cd give abcd.
    QTest::newRow("text after the closing quote joins the cell")
        << u"\"ab\"cd,e"_s << QList<QStringList> { { u"abcd"_s, u"e"_s } };
    // With no closing quote, the comma and the line feed after b are text as well, and nothing of
    // the input is lost.
    QTest::newRow("quote left open ends with the text")
        << u"a,\"b,c\nd"_s << QList<QStringList> { { u"a"_s, u"b,c\nd"_s } };
    QTest::newRow("closing quote at the very end") << u"\"a\""_s << QList<QStringList> { { u"a"_s } };
    QTest::newRow("CR LF line ends") << u"a,b\r\nc\r\n"_s << QList<QStringList> { { u"a"_s, u"b"_s }, { u"c"_s } };
    QTest::newRow("CR line ends") << u"a,b\rc\r"_s << QList<QStringList> { { u"a"_s, u"b"_s }, { u"c"_s } };
    QTest::newRow("blank lines are dropped")
        << u"\n\na\r\n\r\n\rb\n\n"_s << QList<QStringList> { { u"a"_s }, { u"b"_s } };
    // What counts is a row made of one empty cell, whether or not quotes were written.
    QTest::newRow("empty quoted cell alone is a blank line")
        << u"a\n\"\"\nb"_s << QList<QStringList> { { u"a"_s }, { u"b"_s } };
    // A comma makes two cells, so a row of empty cells is kept where a blank line would be
    // dropped. The last row shows that this holds without a line end too.
    QTest::newRow("trailing comma gives an empty cell")
        << u"a,\n,"_s << QList<QStringList> { { u"a"_s, QString() }, { QString(), QString() } };
    QTest::newRow("rows of different lengths")
        << u"a,b,c\nd"_s << QList<QStringList> { { u"a"_s, u"b"_s, u"c"_s }, { u"d"_s } };
    // The accent combines with the comma before it, and the two stay together as text. The second
    // comma stands alone and separates.
    QTest::newRow("comma with a combining mark is no separator")
        << u"a,\u0301b,c"_s << QList<QStringList> { { u"a,\u0301b"_s, u"c"_s } };
    QTest::newRow("empty text") << QString() << QList<QStringList> {};
}

void TestExportifyCSV::tokenize()
{
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, rows);

    QCOMPARE(tokenizeCsv(text), rows);
}

void TestExportifyCSV::load_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("tracks");

    // Expected where there is no title column or no row with a title: the loader then returns no
    // object, not one without rows.
    const QStringList nothing { u"<nothing>"_s };

    // Covers the usual conversions at once: of two artists the first is kept, a date is cut to its
    // year, an empty album is absent, and the tempo is rounded, 120.024 to 120 and 119.5 to 120.
    QTest::newRow("Exportify export") << exportifyHeader
            + "spotify:track:1,Song One,spotify:artist:1,\"Artist A, Artist B\","
              "Album One,2019-04-12,200000,120.024\r\n"
            + "spotify:track:2,Song Two,spotify:artist:2,Solo,,1999,1000,119.5\r\n"
                                      << QStringList { u"Song One|Artist A|Album One|2019|120"_s,
                                             u"Song Two|Solo|-|1999|120"_s };
    // The mark has to be removed before the header is compared; left in place it would be part of
    // the first cell, which would no longer equal "Track Name".
    QTest::newRow("UTF-8 with byte-order mark")
        << "\xEF\xBB\xBFTrack Name,Artist Name(s)\nCaf\xC3\xA9,Bj\xC3\xB6rk\n"_ba
        << QStringList { u"Caf\u00E9|Bj\u00F6rk|-|-|-"_s };
    // A byte E9 followed by a comma cannot be UTF-8, so the line is read with one byte per
    // character.
    QTest::newRow("ISO Latin-1") << "Track Name,Artist Name(s)\nCaf\xE9,Bj\xF6rk\n"_ba
                                 << QStringList { u"Caf\u00E9|Bj\u00F6rk|-|-|-"_s };
    // Bytes 92 and 96 are a curly apostrophe and a dash in Windows-1252 but control characters in
    // Latin-1, so this row tells the two encodings apart.
    QTest::newRow("Windows-1252 saved by a spreadsheet")
        << "Track Name,Artist Name(s)\r\nDon\x92t Stop \x96 Live,Fleetwood Mac\r\n"_ba
        << QStringList { u"Don\u2019t Stop \u2013 Live|Fleetwood Mac|-|-|-"_s };
    // Windows-1252 gives 81 and 9D no character. They become the code points of the same value and
    // are neither dropped nor replaced by a question mark.
    QTest::newRow("byte Windows-1252 leaves undefined")
        << "Track Name\nA\x81\x9D\n"_ba << QStringList { u"A\u0081\u009D|-|-|-|-"_s };
    QTest::newRow("upper-case header in any locale")
        << "TRACK NAME,ARTIST NAME(S)\nSong,Band\n"_ba << QStringList { u"Song|Band|-|-|-"_s };
    QTest::newRow("English name beats another language's")
        << "Track-Name,Track Name\nWrong,Right\n"_ba << QStringList { u"Right|-|-|-|-"_s };
    QTest::newRow("header cells trimmed and lower-cased")
        << "Name, ARTIST \nSong,Band\n"_ba << QStringList { u"Song|Band|-|-|-"_s };
    // Title and Year stand further left, yet Track Name and Album Release Date supply the values:
    // the order of the aliases decides, not that of the columns.
    QTest::newRow("earlier alias wins over earlier column")
        << "Title,Artist,Track Name,Year,Album Release Date\nWrong,Band,Right,1990,2001-01-01\n"_ba
        << QStringList { u"Right|Band|-|2001|-"_s };
    QTest::newRow("artist aliases in order")
        << "Track Name,artists,artist name\nSong,Second,First\n"_ba << QStringList { u"Song|First|-|-|-"_s };
    QTest::newRow("bpm and album aliases")
        << "song name,bpm,album\nSong,99.5,LP\n"_ba << QStringList { u"Song|-|LP|-|100"_s };
    // The tab and the spaces go, but the line feed inside the quoted cell stays, so the second
    // title is "Two" with a line break.
    QTest::newRow("cells trimmed of spaces, not of line breaks")
        << "Track Name,Artist\n  Song\t, Band \n\"Two\n\",X\n"_ba
        << QStringList { u"Song|Band|-|-|-"_s, u"Two\n|X|-|-|-"_s };
    QTest::newRow("short row keeps its title")
        << "Track Name,Artist,Album\nSong\n"_ba << QStringList { u"Song|-|-|-|-"_s };
    QTest::newRow("rows without a title are skipped")
        << "Artist,Track Name\nBand\nBand,   \nBand,Song\n"_ba << QStringList { u"Song|Band|-|-|-"_s };
    QTest::newRow("blank artist cell is absent")
        << "Track Name,Artist\nSong, \n"_ba << QStringList { u"Song|-|-|-|-"_s };
    // The cell is not blank, so the artist is present; the text before its first comma is empty. A
    // blank cell, as in the row above, gives no artist.
    QTest::newRow("artist cell beginning with a comma gives an empty artist")
        << "Track Name,Artist\nSong,\", Band\"\n"_ba << QStringList { u"Song||-|-|-"_s };
    // The file holds a single backslash before the first comma. That comma belongs to the name,
    // and the list is split at the second one.
    QTest::newRow("escaped comma inside an artist name")
        << "Track Name,Artist Name(s)\nSeptember,\"Earth\\, Wind & Fire, Someone Else\"\n"_ba
        << QStringList { u"September|Earth, Wind & Fire|-|-|-"_s };
    // "120 BPM" is not a number as a whole, 99 is too short for a year and 1e999 is too large for
    // a double, so those fields are absent. The no-break space after 119 is trimmed, and 1999 is
    // found although it ends its cell.
    QTest::newRow("tempo and date read from trimmed cells")
        << "Track Name,Tempo,Release Date\nA,120 BPM,n/a\nB,119\xC2\xA0,99\nC,1e999,05/1999\n"_ba
        << QStringList { u"A|-|-|-|-"_s, u"B|-|-|-|119"_s, u"C|-|-|1999|-"_s };
    QTest::newRow("header only") << exportifyHeader << nothing;
    QTest::newRow("no title column") << "Artist,Album\nBand,LP\n"_ba << nothing;
    QTest::newRow("no row with a title") << "Track Name,Artist\n,Band\n \n"_ba << nothing;
    QTest::newRow("empty file") << QByteArray() << nothing;
}

void TestExportifyCSV::load()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, tracks);

    QVERIFY(m_dir.isValid());
    // Naming the file after the row gives each row a file of its own in the shared folder.
    const QString path = TestTree::write(m_dir.path(), QString::fromLatin1(QTest::currentDataTag()) + u".csv"_s, bytes);
    QCOMPARE(described(ExportifyCSV::load(path)), tracks);
}

void TestExportifyCSV::exportsInEveryLanguage_data()
{
    QTest::addColumn<QString>("fixture");
    // Every fixture must give the same three tracks, so a header name that is not recognised in
    // one language fails under that language's code.
    for (const char* language : { "en", "ar", "de", "el", "es", "fr", "it", "ja", "nl", "pt", "sv", "tr" }) {
        const QString fixture = u"exportify_%1.csv"_s.arg(QString::fromLatin1(language));
        QTest::newRow(language) << fixture;
    }
}

void TestExportifyCSV::exportsInEveryLanguage()
{
    QFETCH(QString, fixture);
    // The parentheses around the list are needed: the preprocessor does not see braces as grouping
    // and would take the commas between the strings for more macro arguments.
    QCOMPARE(described(ExportifyCSV::load(TestTree::fixturePath(fixture))),
        (QStringList { u"Say \"Hello\"|Earth, Wind & Fire|Album One|1978|126"_s,
            u"Caf\u00E9, \u00C9t\u00E9 (feat. Guest)|Bj\u00F6rk|-|2019|120"_s,
            u"Bohemian Rhapsody - Remastered 2011|Queen|A Night at the Opera|1975|71"_s }));
}

void TestExportifyCSV::loadMissingFile()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(!ExportifyCSV::load(m_dir.filePath(u"missing.csv"_s)));
    // A folder is not a readable file either.
    QVERIFY(!ExportifyCSV::load(m_dir.path()));
}

void TestExportifyCSV::loadReportsWhyAFileCannotBeRead_data()
{
    QTest::addColumn<QString>("place"); // what is at the chosen path
    QTest::addColumn<QString>("readError");

    // The expected reasons are the C library's texts for ENOENT, EISDIR and EACCES, compared word
    // for word.
    QTest::newRow("nothing there") << u"nothing"_s << u"No such file or directory"_s;
    QTest::newRow("file removed after it was chosen") << u"removed"_s << u"No such file or directory"_s;
    // Linux lets a folder be opened for reading and reports this error at the first read, so a
    // check of the opening alone would not find the reason.
    QTest::newRow("folder in the file's place") << u"folder"_s << u"Is a directory"_s;
    QTest::newRow("opening refused") << u"refused"_s << u"Permission denied"_s;
    // Reading succeeded here, so there is no reason to report although no playlist comes back.
    // This is how a caller can tell a wrong file from an unreadable one.
    QTest::newRow("file that is no export was read") << u"no export"_s << QString();
}

void TestExportifyCSV::loadReportsWhyAFileCannotBeRead()
{
    QFETCH(QString, place);
    QFETCH(QString, readError);

    // A fresh folder for each row, because the rows use the same file name and one expects a
    // folder where another expects a file.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"list.csv"_s);
    const QByteArray playlist = "Track Name\nSong\n"_ba;
    if (place == u"removed"_s || place == u"refused"_s)
        TestTree::write(dir.path(), u"list.csv"_s, playlist);
    if (place == u"removed"_s)
        QVERIFY(QFile::remove(path));
    if (place == u"folder"_s)
        QVERIFY(QDir(dir.path()).mkdir(u"list.csv"_s));
    if (place == u"no export"_s)
        TestTree::write(dir.path(), u"list.csv"_s, "Artist\nBand\n"_ba);

    // Starts from the current table, so replacing open leaves the other calls as they are.
    FileServices::SystemCalls calls = FileServices::systemCalls();
    // The untouched copy lets the replacement pass other paths on to the real open without calling
    // itself.
    const FileServices::SystemCalls native = calls;
    calls.open = [&native, path](const char* name, int flags, mode_t mode) {
        // Only the chosen path is refused; other files opened meanwhile still work. As with the
        // real call, errno carries the reason and -1 the failure. Permission bits would not do for
        // this, since they do not stop a test run as root.
        if (QFile::decodeName(name) == path) {
            errno = EACCES;
            return -1;
        }
        return native.open(name, flags, mode);
    };
    // Being optional, the override can be created for one row and still last beyond the if,
    // through the load below. It is declared after native, which the replacement holds by
    // reference, and is therefore destroyed first.
    std::optional<FileServices::SystemCallsOverride> refusing;
    if (place == u"refused"_s)
        refusing.emplace(calls);

    const ExportifyCSV::LoadResult result = ExportifyCSV::loadReporting(path);
    QVERIFY(!result.csv);
    // QString compares a null and an empty string as equal, so "no reason" may be either.
    QCOMPARE(result.readError, readError);
}

void TestExportifyCSV::linesDecodedEachOnItsOwn_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("tracks");

    const QByteArray header = "Track Name,Artist Name(s)\n"_ba;
    // Decoding the whole file as Windows-1252 because of its last line would turn the two bytes of
    // the first é into two wrong characters. Line by line, Beyoncé stays UTF-8 and Café is read as
    // Windows-1252.
    QTest::newRow("one Windows-1252 line after UTF-8 lines")
        << header + "Halo,Beyonc\xC3\xA9\nCaf\xE9,Bj\xF6rk\n"_ba
        << QStringList { u"Halo|Beyonc\u00E9|-|-|-"_s, u"Caf\u00E9|Bj\u00F6rk|-|-|-"_s };
    // The same the other way round: a line that is no UTF-8 has no effect on those after it. Byte
    // 80 is the euro sign in Windows-1252.
    QTest::newRow("UTF-8 line after a Windows-1252 line")
        << header + "Caf\xE9 \x80,Band\nHalo,Beyonc\xC3\xA9\n"_ba
        << QStringList { u"Caf\u00E9 \u20AC|Band|-|-|-"_s, u"Halo|Beyonc\u00E9|-|-|-"_s };
    QTest::newRow("byte-order mark before a file with a Windows-1252 line")
        << "\xEF\xBB\xBF"_ba + header + "Halo,Beyonc\xC3\xA9\r\nCaf\xE9,X\r\n"_ba
        << QStringList { u"Halo|Beyonc\u00E9|-|-|-"_s, u"Caf\u00E9|X|-|-|-"_s };
    // C3 and A9 would form an é if they were neighbours. The line feed between them leaves each
    // incomplete, so both lines fall back to one byte per character.
    QTest::newRow("UTF-8 sequence cut by a line end is no UTF-8")
        << header + "A\xC3\nB,\xA9\n"_ba << QStringList { u"A\u00C3|-|-|-|-"_s, u"B|\u00A9|-|-|-"_s };
    // The decoder must also accept CR alone as a line end. Otherwise the whole file would be one
    // line, and the single byte E9 would spoil the é of Beyoncé.
    QTest::newRow("line ends of CR only") << header + "Halo,Beyonc\xC3\xA9\rCaf\xE9,X\r"_ba
                                          << QStringList { u"Halo|Beyonc\u00E9|-|-|-"_s, u"Caf\u00E9|X|-|-|-"_s };
}

void TestExportifyCSV::linesDecodedEachOnItsOwn()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, tracks);

    QCOMPARE(described(ExportifyCSV::fromBytes(bytes)), tracks);
}

void TestExportifyCSV::rejectsFilesThatAreNoText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("loads");

    // Ends inside the album cell, so the bytes that the rows append become part of that cell.
    const QByteArray playlist = "Track Name,Album\nSong,"_ba;
    // The _ba suffix keeps the length of the literal. A plain "\0" would be taken as an empty
    // string and the file would hold no NUL.
    QTest::newRow("NUL byte at the start") << "\0"_ba + playlist + "LP\n" << false;
    QTest::newRow("NUL byte in a cell") << playlist + "L\0P\n"_ba << false;
    // The text before the padding is 22 bytes long, so 65536 - 22 - 1 = 65513 letters follow and
    // the NUL gets index 65535, the last one inside the limit.
    QTest::newRow("NUL byte as the last of the first 64 KiB")
        << playlist + QByteArray(64 * 1024 - playlist.size() - 1, 'x') + "\0\n"_ba << false;
    // One letter more, 65514, moves the NUL to index 65536, the first byte past the limit.
    // Together the two rows pin the limit to the byte.
    QTest::newRow("NUL byte after the first 64 KiB is data")
        << playlist + QByteArray(64 * 1024 - playlist.size(), 'x') + "\0\n"_ba << true;
}

void TestExportifyCSV::rejectsFilesThatAreNoText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, loads);

    QVERIFY(m_dir.isValid());
    const QString path = TestTree::write(m_dir.path(), u"binary.csv"_s, bytes);
    QCOMPARE(ExportifyCSV::load(path).has_value(), loads);
}

void TestExportifyCSV::indexFindsTheRowsOfTheScan()
{
    // Titles, artists and names made of a few words, so that names share words with many rows,
    // run into their titles and artists in every way, and often match none.
    const QStringList words { u"the"_s, u"love"_s, u"intro"_s, u"introspection"_s, u"night"_s, u"Caf\u00E9"_s,
        u"cafe"_s, u"song"_s, u"live"_s, u"remastered"_s, u"2011"_s, u"u2"_s, u"one"_s, u"stones"_s };
    // The empty string is listed twice so that titles without a note come up twice as often as
    // those with any one of the notes.
    const QStringList notes { QString(), QString(), u" - Live"_s, u" - Remastered 2011"_s, u" (feat. U2)"_s,
        u" [with The Night]"_s, u" - Radio Edit"_s };
    const QStringList separators { u" "_s, u" - "_s, u"_"_s, u"."_s, u"_-_"_s, u"-"_s };
    // Adds words such as queen and angelina that no row contains, so that many names have a part
    // that no row explains.
    const QStringList nameWords = words
        + QStringList { u"angel"_s, u"angelina"_s, u"queen"_s, u"track"_s, u"01"_s, u"mix"_s, u"x"_s, u"edit"_s };
    // The fixed seed gives the same random numbers in every run, so a mismatch can be reproduced.
    QRandomGenerator random(20261216);
    const auto pick = [&random](const QStringList& from, int most, const QString& separator) {
        QStringList picked;
        // bounded() excludes its upper limit, so this gives 1 to most words; with most = 5, one to
        // five. The same word may be picked more than once.
        const int count = 1 + int(random.bounded(most));
        for (int i = 0; i < count; ++i)
            picked.append(from.at(random.bounded(int(from.size()))));
        return picked.join(separator);
    };
    const auto phrase = [&](int most, const QString& separator) { return pick(words, most, separator); };

    QString text = u"Track Name,Artist Name(s)\n"_s;
    for (int row = 0; row < 400; ++row) {
        const QString title = phrase(3, u" "_s) + notes.at(random.bounded(int(notes.size())));
        // About a quarter of the rows have no artist and can be found by title alone. The others
        // list two, separated by a comma, so first artist and whole cell differ.
        const QString artists = random.bounded(4) == 0 ? QString() : phrase(2, u" "_s) + u", "_s + phrase(2, u" "_s);
        // The quotes keep the comma between the artists inside one cell. None of the words or
        // notes contains a quote, so nothing needs doubling.
        text += u"\"%1\",\"%2\"\n"_s.arg(title, artists);
    }
    const auto csv = ExportifyCSV::fromText(text);
    QVERIFY(csv);

    int matched = 0;
    for (int n = 0; n < 3000; ++n) {
        const QString name = pick(nameWords, 5, separators.at(random.bounded(int(separators.size()))));
        // Both searches must return the same row number, not just an equally good row. Titles
        // repeat among 400 rows of few words, so this also compares how ties are settled. One
        // search finding nothing where the other finds a row is a mismatch too.
        const std::optional<qsizetype> byIndex = ExportifyCSV::matchingRow(*csv, name);
        const std::optional<qsizetype> byScan = ExportifyCSV::matchingRowByScan(*csv, name);
        if (byIndex != byScan)
            QFAIL(qPrintable(u"%1: row %2 by the index, %3 by the scan"_s.arg(
                name, QString::number(byIndex.value_or(-1)), QString::number(byScan.value_or(-1)))));
        // The two results are equal at this point, so counting one of them is enough.
        matched += byScan ? 1 : 0;
    }
    // Both outcomes occur often, so the comparison has covered both.
    QVERIFY2(matched > 300 && matched < 2700, qPrintable(QString::number(matched)));
}

void TestExportifyCSV::rowKeys()
{
    // The second row ends after its title, so it has no artist and both of its artist keys are
    // expected to be empty.
    const auto csv = ExportifyCSV::fromText(
        u"Track Name,Artist\n\u00C9t\u00E9 (Live!),\"AC/DC, Someone\"\nX\nSong (feat. X) - Live,Y\n"_s);
    QVERIFY(csv);
    QCOMPARE(csv->size(), 3);
    const ExportifyCSV::Row& row = csv->row(0);
    // Accents, case and punctuation are gone. In the artist below, the slash leaves no gap, giving
    // acdc, while the space after the comma still separates the words.
    QCOMPARE(row.normalizedTitle, u"ete live"_s);
    QCOMPARE(row.normalizedArtist, u"acdc someone"_s);
    QCOMPARE(row.normalizedFirstArtist, u"acdc"_s);
    // An empty key says that the row has no shortened title. The key does not repeat the full
    // title in that case.
    QCOMPARE(row.normalizedShortTitle, QString());
    QCOMPARE(csv->row(1).normalizedArtist, QString());
    QCOMPARE(csv->row(1).normalizedFirstArtist, QString());
    QCOMPARE(csv->row(2).normalizedTitle, u"song feat x live"_s);
    // Both notes are cut, the one in parentheses and the one after the dash.
    QCOMPARE(csv->row(2).normalizedShortTitle, u"song"_s);
}

void TestExportifyCSV::firstArtist_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("first");

    QTest::newRow("single artist") << u"Band"_s << u"Band"_s;
    QTest::newRow("several artists") << u"Artist A, Artist B"_s << u"Artist A"_s;
    // A raw string, so the cell really holds one backslash. It marks the comma as part of the name
    // and does not appear in the result.
    QTest::newRow("escaped comma stays in the name")
        << uR"(Earth\, Wind & Fire, Someone Else)"_s << u"Earth, Wind & Fire"_s;
    QTest::newRow("several escaped commas") << uR"(A\, B\, C)"_s << u"A, B, C"_s;
    QTest::newRow("leading comma") << u", Band"_s << QString();
    QTest::newRow("trimmed") << u"\tBand ,X"_s << u"Band"_s;
    // Only a backslash before a comma is an escape; this one stands before a letter and is kept.
    QTest::newRow("other backslashes stay") << uR"(A\B, C)"_s << uR"(A\B)"_s;
}

void TestExportifyCSV::firstArtist()
{
    QFETCH(QString, cell);
    QFETCH(QString, first);

    QCOMPARE(ExportifyCSV::firstArtist(cell), first);
}

void TestExportifyCSV::tempoIgnoresTheUserLocale()
{
    // A German locale writes decimals with a comma; the tempo column is read with a dot whatever
    // the user's locale is, for the C library and for Qt.
    const QByteArray previous = std::setlocale(LC_ALL, nullptr);
    QTemporaryDir localeDir;
    const bool german = setGermanCLocale(localeDir);
    // The test goes on without it, since Qt's locale can still be checked.
    if (!german)
        qInfo("no German C locale could be installed; only Qt's default locale is German in this run");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    // Read the German way, "119,5" would be 119.5 and 1.000 would be a thousand. With a dot as
    // separator the first is no number and gives no tempo, and the last is 1.
    const auto csv = ExportifyCSV::fromText(u"Track Name,Tempo\nA,\"119,5\"\nB,119.5\nC,1.000\n"_s);

    // Both locales are reset before the first check, because a failing QVERIFY returns at once and
    // would leave the following tests in a German locale. The old name was copied into a
    // QByteArray since later setlocale calls may overwrite the string returned.
    std::setlocale(LC_ALL, previous.constData());
    QLocale::setDefault(QLocale::c());
    QVERIFY(csv);
    QCOMPARE(described(csv), (QStringList { u"A|-|-|-|-"_s, u"B|-|-|-|120"_s, u"C|-|-|-|1"_s }));
}

void TestExportifyCSV::match_data()
{
    QTest::addColumn<QString>("csvText");
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QString>("track");

    // The titles are equal, so the artist in the name is what can decide between the rows; without
    // one, the earlier row stays.
    const QString twoIntros = u"Track Name,Artist Name(s),Album Name\nIntro,Band X,First\nIntro,Band Y,Second\n"_s;
    QTest::newRow("title and artist beat title only")
        << twoIntros << u"Band Y - Intro"_s << u"Intro|Band Y|Second|-|-"_s;
    QTest::newRow("equal scores keep the earlier row") << twoIntros << u"Intro"_s << u"Intro|Band X|First|-|-"_s;
    // A title found without its artist has to be long enough to mean something. Home has 4
    // characters; the next rows put the limit at 8.
    QTest::newRow("short title inside a longer name does not match")
        << u"Track Name\nHome\n"_s << u"Going Home Tonight"_s << u"<none>"_s;
    QTest::newRow("long title inside a longer name matches")
        << u"Track Name\nYesterday Once More\n"_s << u"Yesterday Once More (Live)"_s
        << u"Yesterday Once More|-|-|-|-"_s;
    QTest::newRow("title of exactly 8 characters matches inside")
        << u"Track Name\nAbcdefgh\n"_s << u"01 abcdefgh (Live)"_s << u"Abcdefgh|-|-|-|-"_s;
    QTest::newRow("title of 7 characters does not")
        << u"Track Name\nAbcdefg\n"_s << u"01 abcdefg (Live)"_s << u"<none>"_s;
    QTest::newRow("case, accents and punctuation are ignored")
        << u"Track Name,Artist\nCaf\u00E9 del Mar,DJ\n"_s << u"dj_-_CAFE DEL MAR!"_s << u"Caf\u00E9 del Mar|DJ|-|-|-"_s;
    // The second artist, Other, is missing from the name and is not needed.
    QTest::newRow("artist match needs the first artist only")
        << u"Track Name,Artist\nSeptember,\"Earth\\, Wind & Fire, Other\"\n"_s << u"Earth Wind & Fire - September"_s
        << u"September|Earth, Wind & Fire|-|-|-"_s;
    // The name contains title and artist of both rows. Love Song is longer than Love and wins
    // although its row comes later.
    QTest::newRow("longer title and artist score higher")
        << u"Track Name,Artist\nLove,Band\nLove Song,Band\n"_s << u"Band - Love Song"_s << u"Love Song|Band|-|-|-"_s;
    // The name is exactly the second row's title, but finding title and artist of the first row
    // ranks higher.
    QTest::newRow("title and artist beat an exact title")
        << u"Track Name,Artist\nIntro,Band\nIntro Band,Other\n"_s << u"Intro Band"_s << u"Intro|Band|-|-|-"_s;
    QTest::newRow("exact title beats a longer title inside")
        << u"Track Name\nSong Title Long\nSong Title Long Version\n"_s << u"Song Title Long Version"_s
        << u"Song Title Long Version|-|-|-|-"_s;
    // Name and title both become empty. Two empty keys are equal as strings, so they must be ruled
    // out before any comparison.
    QTest::newRow("empty normalised name matches nothing") << u"Track Name\n!!!\n"_s << u"!!!"_s << u"<none>"_s;
    // The artist is present but its key is empty. An empty key is contained in any text and must
    // not count as an artist found.
    QTest::newRow("empty artist key falls back to the title")
        << u"Track Name,Artist\nIntro,\", X\"\n"_s << u"intro"_s << u"Intro||-|-|-"_s;

    // Title and artist count only as whole words of the name.
    QTest::newRow("title inside a word of the name")
        << u"Track Name,Artist\nOne,U2\n"_s << u"U2 - Stones"_s << u"<none>"_s;
    QTest::newRow("title at the start of a longer word")
        << u"Track Name,Artist\nAngel,Massive Attack\n"_s << u"Massive Attack - Angelina"_s << u"<none>"_s;
    QTest::newRow("title at the start of a longer word, artist first")
        << u"Track Name,Artist\nIntro,The xx\n"_s << u"The xx - Introspection"_s << u"<none>"_s;
    QTest::newRow("long title inside a longer word")
        << u"Track Name\nAbcdefgh\n"_s << u"01 abcdefghij"_s << u"<none>"_s;
    QTest::newRow("artist inside a word of the name")
        << u"Track Name,Artist\nIntro,Band\n"_s << u"Bandits - Intro"_s << u"<none>"_s;
    // The first "angel" in the name is the start of Angelina. The search has to go on past it to
    // reach the whole word at the end.
    QTest::newRow("whole words found after a partial occurrence")
        << u"Track Name,Artist\nAngel,Angelina\n"_s << u"Angelina - Angel"_s << u"Angel|Angelina|-|-|-"_s;
    QTest::newRow("title at the end of the name") << u"Track Name,Artist\nAngel,Massive Attack\n"_s
                                                  << u"Massive Attack - Angel"_s << u"Angel|Massive Attack|-|-|-"_s;

    // Underscores and dots separate words.
    const QString dancingQueen = u"Track Name,Artist Name(s)\nDancing Queen,ABBA\n"_s;
    const QString dancingQueenTrack = u"Dancing Queen|ABBA|-|-|-"_s;
    QTest::newRow("underscores") << dancingQueen << u"ABBA_-_Dancing_Queen"_s << dancingQueenTrack;
    QTest::newRow("dots") << dancingQueen << u"abba.dancing.queen"_s << dancingQueenTrack;
    QTest::newRow("underscores, title only") << dancingQueen << u"Dancing_Queen"_s << dancingQueenTrack;
    // A slash joins its neighbours where an underscore or a dot would part them: AC/DC becomes
    // acdc, which the name also contains.
    QTest::newRow("slash still dropped without a gap") << u"Track Name,Artist Name(s)\nThunderstruck,AC/DC\n"_s
                                                       << u"ACDC - Thunderstruck"_s << u"Thunderstruck|AC/DC|-|-|-"_s;

    // Version notes: the row qualifies through its shortened title but keeps its full title.
    const auto versioned = [](const QString& title, const QString& artists) {
        // Both cells are quoted, so titles and artist lists may contain commas.
        return u"Track Name,Artist Name(s)\n\"%1\",\"%2\"\n"_s.arg(title, artists);
    };
    QTest::newRow("remastered with a year")
        << versioned(u"Bohemian Rhapsody - Remastered 2011"_s, u"Queen"_s) << u"Queen - Bohemian Rhapsody"_s
        << u"Bohemian Rhapsody - Remastered 2011|Queen|-|-|-"_s;
    QTest::newRow("year, then remaster") << versioned(u"Let It Be - 2011 Remaster"_s, u"The Beatles"_s)
                                         << u"The Beatles - Let It Be"_s
                                         << u"Let It Be - 2011 Remaster|The Beatles|-|-|-"_s;
    QTest::newRow("live") << versioned(u"Intro - Live"_s, u"Band Y"_s) << u"Band Y - Intro"_s
                          << u"Intro - Live|Band Y|-|-|-"_s;
    QTest::newRow("radio edit") << versioned(u"Sandstorm - Radio Edit"_s, u"Darude"_s) << u"Darude - Sandstorm"_s
                                << u"Sandstorm - Radio Edit|Darude|-|-|-"_s;
    QTest::newRow("single version") << versioned(u"Song - Single Version"_s, u"Band"_s) << u"Song"_s
                                    << u"Song - Single Version|Band|-|-|-"_s;
    QTest::newRow("featured artists in parentheses")
        << versioned(u"Get Lucky (feat. Pharrell Williams and Nile Rodgers)"_s,
               u"Daft Punk, Pharrell Williams, Nile Rodgers"_s)
        << u"Daft Punk - Get Lucky"_s << u"Get Lucky (feat. Pharrell Williams and Nile Rodgers)|Daft Punk|-|-|-"_s;
    QTest::newRow("featured artists in brackets")
        << versioned(u"Song [feat. Guest]"_s, u"Band"_s) << u"Band - Song"_s << u"Song [feat. Guest]|Band|-|-|-"_s;
    QTest::newRow("with a guest") << versioned(u"Song (with Guest)"_s, u"Band"_s) << u"Song - Band"_s
                                  << u"Song (with Guest)|Band|-|-|-"_s;
    // The limit applies to the shortened title too: "Home - Live" is long enough, but the part
    // found in the name is the 4 characters of Home.
    QTest::newRow("shortened title of fewer than 8 characters inside a name")
        << versioned(u"Home - Live"_s, u"Band"_s) << u"Going Home Tonight"_s << u"<none>"_s;
    // The remastered row comes first, so the plain title wins by rank and not by position.
    QTest::newRow("full title beats the same title shortened")
        << u"Track Name,Artist\nBohemian Rhapsody - Remastered 2011,Queen\nBohemian Rhapsody,Queen\n"_s
        << u"Queen - Bohemian Rhapsody"_s << u"Bohemian Rhapsody|Queen|-|-|-"_s;
    QTest::newRow("full title equal to the name beats a shortened one")
        << u"Track Name,Artist\nIntro - Live,Band X\nIntro,Band Y\n"_s << u"Intro"_s << u"Intro|Band Y|-|-|-"_s;
    // Scored by its full title, "hello radio edit" with 16 characters would beat "hello goodbye"
    // with 13. By the 5 characters of hello it loses.
    QTest::newRow("shortened title scores by its own length")
        << u"Track Name,Artist\nHello - Radio Edit,Adele\nHello Goodbye,Adele\n"_s << u"Adele - Hello Goodbye"_s
        << u"Hello Goodbye|Adele|-|-|-"_s;
    // Dash and parentheses vanish from the keys, so both spellings become "intro live".
    QTest::newRow("the full title still matches with its notes")
        << versioned(u"Intro - Live"_s, u"Band"_s) << u"Band - Intro (Live)"_s << u"Intro - Live|Band|-|-|-"_s;
}

void TestExportifyCSV::wholeNameMatch_data()
{
    QTest::addColumn<QString>("csvText");
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QString>("track");

    // Songs that share a word or two with a row but are other songs, and the row's own files
    // named in the ways downloads name them.
    const QString playlist
        = u"Track Name,Artist Name(s),Album Name\n"
          "Summertime,DJ Jazzy Jeff & The Fresh Prince,Homebase\n"
          "Paradise,Coldplay,Mylo Xyloto\n"
          "Yesterday - Remastered 2009,The Beatles,Help!\n"
          "Something - Remastered 2009,The Beatles,Abbey Road\n"
          "One,U2,Achtung Baby\n"
          "Interlude,Jhen\u00E9 Aiko,Sailing Soul(s)\n"
          "Untitled,Interpol,Turn on the Bright Lights\n"
          "Introduction,Kygo,Cloud Nine\n"
          "Hallelujah,Jeff Buckley,Grace\n"
          "Bohemian Rhapsody - Remastered 2011,Queen,A Night at the Opera\n"
          "Get Lucky (feat. Pharrell Williams),\"Daft Punk, Pharrell Williams\",Random Access Memories\n"
          "Hello,Adele,25\n"
          "Angel,Massive Attack,Mezzanine\n"
          "Lemon,\u7C73\u6D25\u7384\u5E2B,Lemon\n"_s;
    // For names of other songs: no row at all may match, not even a weaker candidate.
    const auto other = [&](const char* name, const QString& baseName) {
        QTest::newRow(name) << playlist << baseName << u"<none>"_s;
    };
    // Summertime is longer than 8 characters and a whole word here, yet it must not match: the
    // other words of the name belong to nothing in the row.
    other("longer title of another artist", u"Lana Del Rey - Summertime Sadness"_s);
    other("title inside another title", u"Guns N' Roses - Paradise City"_s);
    other("title that another one begins with", u"Carpenters - Yesterday Once More"_s);
    // Coldplay and Something are both in the playlist but in different rows, and must not add up
    // to a match.
    other(
        "title that another one begins with, two artists", u"The Chainsmokers & Coldplay - Something Just Like This"_s);
    // Both artist and title occur as whole words, and still Tree and Hill are left over, which
    // rules the row out.
    other("title and artist of the row inside a longer title", u"U2 - One Tree Hill"_s);
    other("same title, other artist", u"J. Cole - Interlude"_s);
    other("same title, other artist, first word", u"Untitled - Kendrick Lamar"_s);
    other("same title with a note, other artist", u"Introduction (Live) - The xx"_s);
    other("cover of the row's song", u"Leonard Cohen - Hallelujah"_s);
    // Acoustic counts as a different recording, unlike the live, mono and remaster notes accepted
    // further down.
    other("other version", u"Coldplay - Paradise (Acoustic)"_s);
    other("another word beside noise", u"Coldplay - Paradise (Official Video) Tribute"_s);
    // Without a separator the name is one word, in which neither title nor artist is a whole word.
    // The corner brackets in a later row part them.
    other("CJK title run into its artist", u"Lemon\u7C73\u6D25\u7384\u5E2B"_s);

    const auto same = [&](const char* name, const QString& baseName, const QString& track) {
        QTest::newRow(name) << playlist << baseName << track;
    };
    const QString rhapsody = u"Bohemian Rhapsody - Remastered 2011|Queen|A Night at the Opera|-|-"_s;
    // Artist, album, number, title and the words in parentheses account for the entire name, which
    // is what a match asks for.
    same("album, track number and noise", u"Queen - A Night at the Opera - 11 - Bohemian Rhapsody (Official Video)"_s,
        rhapsody);
    same("noise words without brackets", u"queen_bohemian_rhapsody_official_music_video_HD_1080p"_s, rhapsody);
    same("remaster note in brackets", u"The Beatles - Something (Remastered 2009)"_s,
        u"Something - Remastered 2009|The Beatles|Abbey Road|-|-"_s);
    // The note may differ from the row's in order and in form: "2009 Remaster" here, "Remastered
    // 2009" in the playlist.
    same("remaster and stereo notes", u"The Beatles - Yesterday [2009 Remaster] (Stereo)"_s,
        u"Yesterday - Remastered 2009|The Beatles|Help!|-|-"_s);
    same("mono after a dash", u"Jeff Buckley - Hallelujah - Mono"_s, u"Hallelujah|Jeff Buckley|Grace|-|-"_s);
    // The place is not a known word; it is accepted because it follows "Live at" inside the same
    // parentheses.
    same(
        "live at a place", u"Coldplay - Paradise (Live at Glastonbury 2011)"_s, u"Paradise|Coldplay|Mylo Xyloto|-|-"_s);
    same("leading track number", u"05. Coldplay - Paradise"_s, u"Paradise|Coldplay|Mylo Xyloto|-|-"_s);
    same("track number with its word", u"Track 05 - Coldplay - Paradise"_s, u"Paradise|Coldplay|Mylo Xyloto|-|-"_s);
    // Here the note is in the album cell and not in the name, so the album has to be recognised
    // without it. The shared playlist has no such album, hence a text of its own.
    QTest::newRow("album without its remaster note")
        << u"Track Name,Artist Name(s),Album Name\nBohemian Rhapsody,Queen,A Night at the Opera (2011 Remaster)\n"_s
        << u"Queen - A Night at the Opera - 11 - Bohemian Rhapsody"_s
        << u"Bohemian Rhapsody|Queen|A Night at the Opera (2011 Remaster)|-|-"_s;
    same("artist without its leading The", u"Beatles - Yesterday (Remastered 2009)"_s,
        u"Yesterday - Remastered 2009|The Beatles|Help!|-|-"_s);
    same("group holding a noise word", u"Coldplay - Paradise (Official HD Remastered Video)"_s,
        u"Paradise|Coldplay|Mylo Xyloto|-|-"_s);
    same("live with a year", u"Coldplay - Paradise (Live 2012) [4K UPGRADE]"_s, u"Paradise|Coldplay|Mylo Xyloto|-|-"_s);
    // Angel has 5 characters and no artist beside it, so it could not match inside a longer name.
    // It matches because nothing else remains once the track number is set aside.
    same("track number with its word before a short title", u"Track 05 - Angel"_s,
        u"Angel|Massive Attack|Mezzanine|-|-"_s);
    same("copy number", u"Coldplay - Paradise (2)"_s, u"Paradise|Coldplay|Mylo Xyloto|-|-"_s);
    // The guest is given by first name alone, and a name after "ft." is allowed to be incomplete.
    same("guest credited after ft.", u"Daft Punk ft. Pharrell - Get Lucky"_s,
        u"Get Lucky (feat. Pharrell Williams)|Daft Punk|Random Access Memories|-|-"_s);
    // Any artist of the row can stand in the name, but the track still reports the first one.
    same("second artist of the row", u"Pharrell Williams - Get Lucky"_s,
        u"Get Lucky (feat. Pharrell Williams)|Daft Punk|Random Access Memories|-|-"_s);
    same("every artist of the row", u"Daft Punk & Pharrell Williams - Get Lucky (Radio Edit)"_s,
        u"Get Lucky (feat. Pharrell Williams)|Daft Punk|Random Access Memories|-|-"_s);
    // Dropping the hyphen like the slash of AC/DC would give "punkget" and hide both artist and
    // title, so here it has to separate words.
    same("hyphen between capitals", u"DAFT PUNK-GET LUCKY"_s,
        u"Get Lucky (feat. Pharrell Williams)|Daft Punk|Random Access Memories|-|-"_s);
    same("hyphen between title-case words", u"Adele-Hello"_s, u"Hello|Adele|25|-|-"_s);
    same("corner brackets", u"\u300CLemon\u300D\u7C73\u6D25\u7384\u5E2B"_s,
        u"Lemon|\u7C73\u6D25\u7384\u5E2B|Lemon|-|-"_s);
    same("lenticular brackets around noise", u"\u7C73\u6D25\u7384\u5E2B - Lemon\u3010Official Video\u3011"_s,
        u"Lemon|\u7C73\u6D25\u7384\u5E2B|Lemon|-|-"_s);
    same("track number and space before a short title", u"02 angel"_s, u"Angel|Massive Attack|Mezzanine|-|-"_s);
    same("track number and underscore before a short title", u"02_angel"_s, u"Angel|Massive Attack|Mezzanine|-|-"_s);
    // The hyphen after a number separates as well, even before a lower-case word.
    same("track number and hyphen before a short title", u"02-angel"_s, u"Angel|Massive Attack|Mezzanine|-|-"_s);
    same("track number and hyphen before a long title", u"02-introduction"_s, u"Introduction|Kygo|Cloud Nine|-|-"_s);
    // Four digits may be a year or part of a title, so 2002 remains an unexplained word and the
    // row is ruled out.
    QTest::newRow("four digits are no track number") << playlist << u"2002-angel"_s << u"<none>"_s;
}

void TestExportifyCSV::wholeNameMatch()
{
    // QFETCH looks its columns up in the table of the running test, so match() reads the rows of
    // wholeNameMatch_data() here. Both tables must therefore keep the same three column names and
    // types.
    match();
}

void TestExportifyCSV::match()
{
    QFETCH(QString, csvText);
    QFETCH(QString, baseName);
    QFETCH(QString, track);

    const auto csv = ExportifyCSV::fromText(csvText);
    QVERIFY(csv);
    const std::optional<TrackInfo> found = ExportifyCSV::match(*csv, baseName);
    QCOMPARE(found ? described(*found) : u"<none>"_s, track);
}

QTEST_GUILESS_MAIN(TestExportifyCSV)
#include "tst_exportifycsv.moc"
