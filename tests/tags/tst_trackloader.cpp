/*
 * Checks that loading a track's tags gives the expected title, artist, album, year and tempo, and
 * gives nothing where there is nothing to read. Most tests go through loadTrackInfo on real files:
 * fixtures as they are, copies under other names, made-up bytes and cut files. The precedence
 * tests skip files and hand built tag lists to trackInfoFromTags, so that each rule for choosing
 * between several values can be seen alone. The last test counts the process's open files around
 * repeated loads. Each table function fills the rows that the test of the same name then fetches
 * by column name.
 */
#include "helpers/trackinfotesting.h"
#include "support/testtree.h"
#include "tags/trackloader.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using TagAdapter::CommonItem;
using TagAdapter::CommonKey;
using TagAdapter::FormatItem;

// Lets a whole tag list be a column of the precedence table, since QTest keeps cell values by
// their meta-type.
Q_DECLARE_METATYPE(TagAdapter::Tags)

namespace {

const TrackInfo standardTags { u"Tagged Title"_s, u"Tagged Artist"_s, u"Tagged Album"_s, u"2004"_s, 120 };
// A tag item that is there but carries no value. This is not the same as empty text, and the
// precedence rows expect different results for the two.
const std::optional<QString> noValue;

CommonItem common(CommonKey key, const std::optional<QString>& value)
{
    return { key, value };
}

FormatItem item(const QString& key, const std::optional<QString>& value, std::optional<qint64> number = {})
{
    return { key, value, number };
}

// Puts each inner list into a format block of its own. All blocks get the same name, so rows with
// several blocks differ by the items and their order alone.
TagAdapter::Tags tags(const QList<CommonItem>& commonItems, const QList<QList<FormatItem>>& formats = {})
{
    TagAdapter::Tags result { commonItems, {} };
    for (const QList<FormatItem>& items : formats)
        result.formats.append({ u"format"_s, items });
    return result;
}

// Counts the entries that Linux lists for the process's own descriptors. QDir::System brings in
// sockets, pipes and other special files; folders are left out, and with them the handle that the
// listing itself holds on this folder. The number matters as a difference between two calls, not
// by itself.
int openFileCount()
{
    return QDir(u"/proc/self/fd"_s).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size();
}

// An absent value in the part fits whatever the whole has, but a present one must be equal. A part
// with tempo 12 therefore does not fit a whole with tempo 120, nor one with no tempo.
bool isPartOf(const TrackInfo& part, const TrackInfo& whole)
{
    const auto fits = [](const auto& a, const auto& b) { return !a || a == b; };
    return fits(part.title, whole.title) && fits(part.artist, whole.artist) && fits(part.album, whole.album)
        && fits(part.year, whole.year) && fits(part.bpm, whole.bpm);
}

} // namespace

// Qt Test runs the private slots as tests and finds a test's table by the suffix _data, so a test
// and its table must be renamed together.
class TestTrackLoader : public QObject {
    Q_OBJECT

private slots:
    void fixtures_data();
    void fixtures();
    void extensionThatLies_data();
    void extensionThatLies();
    void unreadableFiles_data();
    void unreadableFiles();
    void truncatedFilesGiveOnlyTheirOwnValues_data();
    void truncatedFilesGiveOnlyTheirOwnValues();
    void precedence_data();
    void precedence();
    void closesEveryHandle();
};

void TestTrackLoader::fixtures_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<TrackInfo>("expected");

    // The standard values without tempo, for the two tag kinds below that cannot hold one. The
    // tempo has to be absent here, not zero.
    const TrackInfo noTempo
        = Track().title(u"Tagged Title"_s).artist(u"Tagged Artist"_s).album(u"Tagged Album"_s).year(u"2004"_s);
    const QStringList standard { u"tagged.mp3"_s, u"tagged_id3v23.mp3"_s, u"tagged_id3v22.mp3"_s, u"tagged_ape.mp3"_s,
        u"tagged.flac"_s, u"picture_first.flac"_s, u"tagged.ogg"_s, u"tagged.opus"_s, u"tagged.m4a"_s,
        u"tagged_alac.m4a"_s, u"tagged.wma"_s, u"tagged_id3.wav"_s, u"tagged.aiff"_s, u"tagged.aac"_s };
    for (const QString& fixture : standard)
        QTest::newRow(qPrintable(fixture)) << fixture << standardTags;
    QTest::newRow("ID3v1 has no tempo") << u"tagged_id3v1.mp3"_s << noTempo;
    QTest::newRow("RIFF INFO has no tempo") << u"tagged_info.wav"_s << noTempo;
    QTest::newRow("Latin-1 frames") << u"tagged_latin1.mp3"_s << Track { standardTags }.artist(u"B\u00E4nd"_s);
    QTest::newRow("UTF-8 bytes in frames marked Latin-1")
        << u"utf8_in_latin1.mp3"_s << Track().title(u"J\u00F3ga"_s).artist(u"Bj\u00F6rk"_s).album(u"D\u00E9but"_s);
    // The expected title and artist are present but empty. Leaving them out of the expected value
    // would mean absent, as in the row for a title frame without text.
    QTest::newRow("title and artist of whitespace only read as empty")
        << u"blank_title.mp3"_s << Track().title(QString()).artist(QString());
    // This is about several values inside one frame. Between separate title items the last one
    // wins, as the precedence table shows.
    QTest::newRow("two title values in one frame, the first wins")
        << u"two_titles.mp3"_s << Track().title(u"First Title"_s).artist(u"Tagged Artist"_s);
    const TrackInfo mainArtist = Track().title(u"Song"_s).artist(u"Main Artist"_s);
    // The guest is dropped from the artist, while album and year still arrive, here as V1 Album
    // and 1999.
    QTest::newRow("ID3v2.4 artist frame with a guest, over an ID3v1 tag")
        << u"two_artists.mp3"_s << Track { mainArtist }.album(u"V1 Album"_s).year(u"1999"_s);
    QTest::newRow("two ARTIST comments in FLAC") << u"two_artists.flac"_s << mainArtist;
    QTest::newRow("two ARTIST comments in Ogg Vorbis") << u"two_artists.ogg"_s << mainArtist;
    QTest::newRow("two ARTIST comments in Opus") << u"two_artists.opus"_s << mainArtist;
    QTest::newRow("artist frame with a guest in a WAV's tag") << u"two_artists.wav"_s << mainArtist;
    QTest::newRow("MP4 artist list") << u"two_artists.m4a"_s << mainArtist;
    QTest::newRow("two ASF album attributes, the first in the file wins")
        << u"two_albums.wma"_s << Track { mainArtist }.album(u"Other Album"_s);
    QTest::newRow("last title frame without text leaves the title absent")
        << u"title_without_value.mp3"_s << Track().artist(u"Tagged Artist"_s);
    QTest::newRow("creation date beats TYER")
        << u"date_and_tyer.mp3"_s << Track().title(u"Tagged Title"_s).year(u"2019"_s);
    // Tempo is a whole number, and a half rounds up: 128.5 gives 129.
    QTest::newRow("TBPM 128.5") << u"bpm_decimal.mp3"_s << Track().title(u"Tagged Title"_s).bpm(129);
    QTest::newRow("TBPM that is no number") << u"bpm_text.mp3"_s << Track().title(u"Tagged Title"_s);
    // This row and the next fix the order of the two readers for FLAC: comments that were found
    // settle the result even when they hold just an artist, and the tag library gets its turn when
    // there are none.
    QTest::newRow("FLAC comments found: tag library not asked")
        << u"artist_only.flac"_s << Track().artist(u"Only Artist"_s);
    QTest::newRow("FLAC without comments: tag library reads ID3v1")
        << u"no_comment.flac"_s
        << Track().title(u"V1 Title"_s).artist(u"V1 Artist"_s).album(u"V1 Album"_s).year(u"1999"_s);
    QTest::newRow("FLAC behind ID3v2: tag library prefers the comments") << u"id3_before_marker.flac"_s << standardTags;
    // Files without tags and damaged files give the same empty result, so a caller cannot tell
    // them apart by it.
    for (const QString& fixture : { u"untagged.mp3"_s, u"untagged.flac"_s, u"untagged.ogg"_s, u"untagged.m4a"_s,
             u"untagged.wav"_s, u"garbage.flac"_s, u"truncated.flac"_s })
        QTest::newRow(qPrintable(fixture)) << fixture << TrackInfo {};
}

void TestTrackLoader::fixtures()
{
    QFETCH(QString, fixture);
    QFETCH(TrackInfo, expected);
    QCOMPARE(loadTrackInfo(TestTree::fixturePath(fixture)), expected);
}

void TestTrackLoader::extensionThatLies_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<TrackInfo>("expected");

    QTest::newRow("MP3 named .flac") << u"tagged.mp3"_s << u"song.flac"_s << standardTags;
    QTest::newRow("MP3 named .m4a") << u"tagged.mp3"_s << u"song.m4a"_s << standardTags;
    QTest::newRow("FLAC named .mp3") << u"tagged.flac"_s << u"song.mp3"_s << standardTags;
    QTest::newRow("MP4 named .mp3") << u"tagged.m4a"_s << u"song.mp3"_s << standardTags;
    QTest::newRow("MP4 named .alac") << u"tagged_alac.m4a"_s << u"song.alac"_s << standardTags;
    QTest::newRow("Ogg Vorbis named .wav") << u"tagged.ogg"_s << u"song.wav"_s << standardTags;
    QTest::newRow("Opus named .ogg") << u"tagged.opus"_s << u"song.ogg"_s << standardTags;
    QTest::newRow("WMA named .m4a") << u"tagged.wma"_s << u"song.m4a"_s << standardTags;
    QTest::newRow("AIFF named .wav") << u"tagged.aiff"_s << u"song.wav"_s << standardTags;
    QTest::newRow("WAV named .aifc") << u"tagged_id3.wav"_s << u"song.aifc"_s << standardTags;
    QTest::newRow("no extension") << u"tagged.ogg"_s << u"song"_s << standardTags;
    QTest::newRow("FLAC with two artists named .ogg")
        << u"two_artists.flac"_s << u"song.ogg"_s << Track().title(u"Song"_s).artist(u"Main Artist"_s);
    // The expected value has nothing but the artist, as for artist_only.flac under its own name,
    // so the choice of reader must ignore the case of the extension.
    QTest::newRow("upper-case .FLAC goes to the FLAC reader first")
        << u"artist_only.flac"_s << u"SONG.FLAC"_s << Track().artist(u"Only Artist"_s);
}

void TestTrackLoader::extensionThatLies()
{
    QFETCH(QString, fixture);
    QFETCH(QString, name);
    QFETCH(TrackInfo, expected);
    // Removes the copy when the row ends, so it has to outlive the load.
    QTemporaryDir dir;
    QCOMPARE(loadTrackInfo(TestTree::copyFixture(fixture, dir.path(), name)), expected);
}

void TestTrackLoader::unreadableFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");

    // 42 bytes repeated 50 times make 2100, enough for a reader to get past a first header-sized
    // read.
    const QByteArray text = QByteArrayLiteral("Not audio at all, whatever the name says.\n").repeated(50);
    // ID3v2 sizes use seven bits per byte, so four bytes of 7F claim 268435455 bytes while 2100
    // follow. The zero bytes survive because QByteArrayLiteral takes its length from the literal,
    // not from the first zero.
    const QByteArray id3Header = QByteArrayLiteral("ID3\x04\x00\x00\x7F\x7F\x7F\x7F") + text;
    for (const char* extension : { "mp3", "flac", "wav", "aiff", "m4a", "aac", "ogg", "opus", "wma", "alac" }) {
        QTest::addRow("empty .%s", extension) << u"file."_s + QLatin1StringView(extension) << QByteArray();
        QTest::addRow("text as .%s", extension) << u"file."_s + QLatin1StringView(extension) << text;
        QTest::addRow("ID3v2 header claiming 256 MB as .%s", extension)
            << u"file."_s + QLatin1StringView(extension) << id3Header;
    }
    QTest::newRow("Ogg page header only") << u"file.ogg"_s << QByteArrayLiteral("OggS\x00\x02");
    // The box claims 0x18, or 24 bytes, but the file ends after 12. The literal is split because
    // the f of ftyp is a hex digit and would otherwise be read as part of the escape before it.
    QTest::newRow("MP4 box header only") << u"file.m4a"_s
                                         << QByteArrayLiteral("\x00\x00\x00\x18"
                                                              "ftypM4A ");
    // The little-endian size claims 2147483647 bytes in a file of 12.
    QTest::newRow("RIFF header only") << u"file.wav"_s << QByteArrayLiteral("RIFF\xFF\xFF\xFF\x7FWAVE");
}

void TestTrackLoader::unreadableFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QCOMPARE(loadTrackInfo(TestTree::write(dir.path(), name, bytes)), TrackInfo {});
    // A file that vanished and a folder with an audio name give nothing either.
    const QString gone = dir.filePath(u"gone-"_s + name);
    QCOMPARE(loadTrackInfo(gone), TrackInfo {});
    // The folder must really exist, otherwise the next check would just repeat the one for a
    // missing file.
    QVERIFY(QDir(dir.path()).mkdir(u"folder-"_s + name));
    QCOMPARE(loadTrackInfo(dir.filePath(u"folder-"_s + name)), TrackInfo {});
}

void TestTrackLoader::truncatedFilesGiveOnlyTheirOwnValues_data()
{
    QTest::addColumn<QString>("fixture");
    for (const QString& fixture : { u"tagged.mp3"_s, u"tagged_id3v22.mp3"_s, u"tagged_ape.mp3"_s, u"tagged.flac"_s,
             u"tagged.ogg"_s, u"tagged.opus"_s, u"tagged.m4a"_s, u"tagged.wma"_s, u"tagged_id3.wav"_s,
             u"tagged_info.wav"_s, u"tagged.aiff"_s, u"tagged.aac"_s })
        QTest::newRow(qPrintable(fixture)) << fixture;
}

void TestTrackLoader::truncatedFilesGiveOnlyTheirOwnValues()
{
    // Every cut of a tagged file gives some of the whole file's values, never others (a tempo "12"
    // read from a tag cut after "TBPM 12" would be wrong).
    QFETCH(QString, fixture);
    QFile source(TestTree::fixturePath(fixture));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    // The whole fixture is the yardstick, so this test needs no expected values of its own.
    const TrackInfo whole = loadTrackInfo(source.fileName());
    QTemporaryDir dir;
    // Keeps the fixture's extension, so the cuts are loaded under the same kind of name as the
    // whole file. Each cut overwrites the one before.
    const QString name = u"cut."_s + QFileInfo(fixture).suffix();
    // Spreads about a hundred cuts over the file, from empty to just short of whole: 5000 bytes
    // give steps of 51 and 99 cuts. Below 97 bytes the division gives 0, and without the minimum
    // of 1 the loop would not end.
    for (qsizetype length = 0; length < bytes.size(); length += qMax<qsizetype>(1, bytes.size() / 97)) {
        const TrackInfo part = loadTrackInfo(TestTree::write(dir.path(), name, bytes.first(length)));
        if (!isPartOf(part, whole)) {
            // toString hands over an array made with new[], so the array form of unique_ptr frees
            // it. QFAIL returns from the test, which makes the reported length that of the first
            // bad cut.
            const std::unique_ptr<char[]> shown(toString(part));
            QFAIL(qPrintable(u"cut at %1: "_s.arg(length) + QString::fromUtf8(shown.get())));
        }
    }
}

void TestTrackLoader::precedence_data()
{
    QTest::addColumn<TagAdapter::Tags>("input");
    QTest::addColumn<TrackInfo>("expected");

    const auto title = CommonKey::title;
    const auto artist = CommonKey::artist;
    const auto album = CommonKey::albumName;
    const auto date = CommonKey::creationDate;

    QTest::newRow("last title item wins")
        << tags({ common(title, u"A"_s), common(title, u"B"_s) }) << Track().title(u"B"_s);
    // The last title item decides even when it has no value: it clears the A before it.
    QTest::newRow("last title item without value leaves it absent")
        << tags({ common(title, u"A"_s), common(title, noValue) }) << TrackInfo {};
    QTest::newRow("empty texts stay empty, untrimmed")
        << tags({ common(title, u""_s), common(artist, u" X "_s), common(album, u"Al"_s) })
        << Track().title(u""_s).artist(u" X "_s).album(u"Al"_s);
    QTest::newRow("creation date beats TYER")
        << tags({ common(date, u"2019-04-12"_s) }, { { item(u"TYER"_s, u"2001"_s) } }) << Track().year(u"2019"_s);
    QTest::newRow("creation date without four digits lets TDRC decide")
        << tags({ common(date, u"April"_s) }, { { item(u"TDRC"_s, u"1998"_s) } }) << Track().year(u"1998"_s);
    // Dates differ from titles here: an item without value is skipped, while one with text but no
    // year, as in the next row, clears what was found.
    QTest::newRow("later creation date without value keeps the year")
        << tags({ common(date, u"2005"_s), common(date, noValue) }) << Track().year(u"2005"_s);
    QTest::newRow("later creation date without digits clears the year")
        << tags({ common(date, u"2005"_s), common(date, u"unknown"_s) }) << TrackInfo {};
    QTest::newRow("year keys are substrings, any case")
        << tags({}, { { item(u"wm/year"_s, u"1987"_s) } }) << Track().year(u"1987"_s);
    QTest::newRow("DAY key") << tags({}, { { item(u"\u00A9day"_s, u"1990-01-01"_s) } }) << Track().year(u"1990"_s);
    QTest::newRow("year item without digits lets a later one try")
        << tags({}, { { item(u"TDRC"_s, u"n/a"_s), item(u"TYER"_s, u"1977"_s) } }) << Track().year(u"1977"_s);
    QTest::newRow("year item without value is passed over")
        << tags({}, { { item(u"TYER"_s, noValue) }, { item(u"YEAR"_s, u"1966"_s) } }) << Track().year(u"1966"_s);
    QTest::newRow("TBPM 128.5") << tags({}, { { item(u"TBPM"_s, u"128.5"_s) } }) << Track().bpm(129);
    QTest::newRow("tempo text that is no number falls back to the number value")
        << tags({}, { { item(u"TBPM"_s, u"fast"_s, 127) } }) << Track().bpm(127);
    // The leading space makes " 120" no number, and the item has no number value to fall back on,
    // so the next item gives 90.
    QTest::newRow("tempo text is not trimmed")
        << tags({}, { { item(u"TBPM"_s, u" 120"_s), item(u"BPM"_s, u"90"_s) } }) << Track().bpm(90);
    QTest::newRow("number value alone") << tags({}, { { item(u"BPM"_s, noValue, 98) } }) << Track().bpm(98);
    QTest::newRow("first tempo item decides across formats")
        << tags({}, { { item(u"TBPM"_s, u"100"_s) }, { item(u"BPM"_s, u"200"_s) } }) << Track().bpm(100);
    // Two items fail in the first block, one without value and one with the text x, and the search
    // goes on into the second block.
    QTest::newRow("tempo item without any value lets a later one try")
        << tags({}, { { item(u"TBPM"_s, noValue), item(u"TBPM"_s, u"x"_s) }, { item(u"bpm"_s, u"75"_s) } })
        << Track().bpm(75);
    // 1e999 is beyond the range of a double and becomes infinity, which must not reach the
    // rounding to a whole number.
    QTest::newRow("infinite tempo is ignored")
        << tags({}, { { item(u"BPM"_s, u"1e999"_s), item(u"BPM"_s, u"60"_s) } }) << Track().bpm(60);
    QTest::newRow("title, artist and album never come from format items")
        << tags({}, { { item(u"TIT2"_s, u"T"_s), item(u"TITLE"_s, u"T"_s), item(u"ARTIST"_s, u"A"_s) } })
        << TrackInfo {};
    // The key contains both BPM and YEAR, so a match for one must not end the search for the
    // other.
    QTest::newRow("one item can give tempo and year")
        << tags({}, { { item(u"BPMYEAR"_s, u"1999"_s) } }) << Track().year(u"1999"_s).bpm(1999);
}

void TestTrackLoader::precedence()
{
    QFETCH(TagAdapter::Tags, input);
    QFETCH(TrackInfo, expected);
    QCOMPARE(trackInfoFromTags(input), expected);
}

void TestTrackLoader::closesEveryHandle()
{
    const QStringList fixtures = QDir(TestTree::fixturePath(QString())).entryList(QDir::Files);
    // Guards against a wrong or empty folder, where no file would be loaded and the handle check
    // would pass for nothing.
    QVERIFY(fixtures.size() > 20);
    const int before = openFileCount();
    // Repeating makes a leak add up: one handle lost per file would leave at least 105 open after
    // five rounds of 21 files.
    for (int round = 0; round < 5; ++round) {
        for (const QString& fixture : fixtures)
            loadTrackInfo(TestTree::fixturePath(fixture));
    }
    QCOMPARE(openFileCount(), before);
}

// Runs with a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is declared in a source file, not a header.
QTEST_GUILESS_MAIN(TestTrackLoader)
#include "tst_trackloader.moc"
