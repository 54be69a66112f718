/*
 * Checks the FLAC tag reader at three levels: the parser for a single comment block, the walk over
 * metadata blocks in memory, and readFlacTags on real files. Byte sequences are put together from
 * small block builders, so that lengths, counts and last-block flags can be made to contradict the
 * data. Whole TrackInfo values are compared, which means a field the row does not name must stay
 * unset. Broken input is expected to give the tags found before the damage, or none. The last
 * tests cover paths that cannot be read and open file handles.
 */
#include "helpers/trackinfotesting.h"
#include "support/testtree.h"
#include "tags/flacreader.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using FlacBytes::block;
using FlacBytes::commentBlock;
using FlacBytes::streamInfo;

namespace {

// Block type numbers from the FLAC format. Type 0, the stream information, is written out where it
// is used, as it has to come first.
constexpr int picture = 6;
constexpr int padding = 1;
constexpr int comment = 4;

// The values stand in the order title, artist, album, year, tempo. The year is text and the tempo
// a number.
const TrackInfo standardTags { u"Tagged Title"_s, u"Tagged Artist"_s, u"Tagged Album"_s, u"2004"_s, 120 };

// A FLAC stream: marker, stream information, the given blocks (the last one flagged), some audio bytes.
QByteArray stream(const QList<std::pair<int, QByteArray>>& blocks)
{
    // The stream information must carry the last-block flag itself when no other block follows, or
    // a reader would take the audio bytes for a block header.
    QByteArray bytes = QByteArrayLiteral("fLaC") + block(0, streamInfo(), blocks.isEmpty());
    for (qsizetype i = 0; i < blocks.size(); ++i)
        bytes += block(blocks[i].first, blocks[i].second, i == blocks.size() - 1);
    return bytes + QByteArray(64, '\xAA');
}

// Counts this process's open descriptors through Linux's /proc. QDir::System is needed to list
// entries that do not lead to regular files, such as pipes. The listing's own descriptor is there
// on each call and cancels out in a comparison.
int openFileCount()
{
    return QDir(u"/proc/self/fd"_s).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size();
}

} // namespace

class TestFlacReader : public QObject {
    Q_OBJECT

private slots:
    void fixtures_data();
    void fixtures();
    void comments_data();
    void comments();
    void blockWalk_data();
    void blockWalk();
    void hostileFiles_data();
    void hostileFiles();
    void missingFileGivesNothing();
    void closesEveryHandle();
};

void TestFlacReader::fixtures_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<TrackInfo>("expected");

    QTest::newRow("all five fields") << u"tagged.flac"_s << standardTags;
    QTest::newRow("comment block after picture and padding") << u"picture_first.flac"_s << standardTags;
    QTest::newRow("comment rules")
        << u"comment_rules.flac"_s
        << Track().title(u"First"_s).artist(u"Late Artist"_s).album(u"A=B"_s).year(u"2004"_s).bpm(129);
    // The year, title and other fields must stay unset, although an ID3v1 tag at the end of the
    // file could supply some.
    QTest::newRow("artist only, ID3v1 at the end not looked at")
        << u"artist_only.flac"_s << Track().artist(u"Only Artist"_s);
    QTest::newRow("stream information only") << u"untagged.flac"_s << TrackInfo {};
    QTest::newRow("no comment block") << u"no_comment.flac"_s << TrackInfo {};
    // The fLaC marker has to be the very first bytes. An ID3v2 tag ahead of it is not skipped, so
    // nothing is read.
    QTest::newRow("ID3v2 ahead of the marker") << u"id3_before_marker.flac"_s << TrackInfo {};
    QTest::newRow("cut inside the comment block") << u"truncated.flac"_s << TrackInfo {};
    QTest::newRow("text named .flac") << u"garbage.flac"_s << TrackInfo {};
    QTest::newRow("an MP3 file") << u"tagged.mp3"_s << TrackInfo {};
}

void TestFlacReader::fixtures()
{
    QFETCH(QString, fixture);
    QFETCH(TrackInfo, expected);
    QCOMPARE(readFlacTags(TestTree::fixturePath(fixture)), expected);
}

void TestFlacReader::comments_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<TrackInfo>("expected");

    // Serves rows whose block is well formed in its lengths and count. Rows that need a false
    // count, a broken vendor string or raw bytes build their data by hand further down.
    const auto row = [](const char* name, const QList<QByteArray>& comments, const Track& expected) {
        QTest::newRow(name) << commentBlock(comments) << expected;
    };
    row("keys ignore case, the first wins", { "title=A", "TITLE=B" }, Track().title(u"A"_s));
    // A blank value does not claim the field, so the first value with content wins rather than the
    // first key.
    row("empty and blank values are skipped", { "TITLE=", "TITLE=   ", "TITLE=X" }, Track().title(u"X"_s));
    row("a second artist is ignored", { "ARTIST=One", "ARTIST=Two" }, Track().artist(u"One"_s));
    row("further = signs belong to the value", { "ALBUM=a=b=c" }, Track().album(u"a=b=c"_s));
    // Neither "TITLE " nor " TITLE" is the key TITLE, so both comments are passed over.
    row("key is not trimmed", { "TITLE =A", " TITLE=B" }, Track());
    row("comment without = is skipped", { "TITLE", "TITLE=Y" }, Track().title(u"Y"_s));
    row("spaces, tabs and no-break spaces trimmed", { "TITLE=\t A\xC2\xA0 " }, Track().title(u"A"_s));
    row("line breaks are not trimmed", { "TITLE=\nA\n" }, Track().title(u"\nA\n"_s));
    row("UTF-8 value", { "ARTIST=Bj\xC3\xB6rk" }, Track().artist(u"Bj\u00F6rk"_s));
    row("unreadable date lets a later year key try", { "DATE=n/a", "YEAR=2004" }, Track().year(u"2004"_s));
    row("first readable date wins", { "DATE=2001-02-03", "YEAR=2004" }, Track().year(u"2001"_s));
    // The year is the first run of four digits anywhere in the value. Here 05 is too short and
    // 1999 is taken.
    row("original date", { "ORIGINALDATE=05/1999" }, Track().year(u"1999"_s));
    row("five digits give their first four", { "DATE=19995" }, Track().year(u"1999"_s));
    row("two digits give no year", { "DATE=99", "YEAR=98" }, Track());
    // Digits are recognised beyond ASCII and kept as written, not turned into 1999.
    row("Arabic-Indic digits", { "DATE=\xD9\xA1\xD9\xA9\xD9\xA9\xD9\xA9" },
        Track().year(u"\u0661\u0669\u0669\u0669"_s));
    // 128.6 rounds to 129. A value that is no number leaves the tempo unset, so the next tempo key
    // gets its turn.
    row("unreadable tempo lets a later tempo key try", { "BPM=abc", "TEMPO=128.6" }, Track().bpm(129));
    row("half rounds away from zero", { "BPM=119.5" }, Track().bpm(120));
    row("fraction below half rounds down", { "BPM=127.4" }, Track().bpm(127));
    row("tempo with unit is no number", { "BPM=120 BPM" }, Track());
    row("comma is no decimal separator", { "BPM=119,5", "TEMPO=90" }, Track().bpm(90));
    row("negative tempo kept", { "BPM=-3" }, Track().bpm(-3));
    // Zero is a value like any other: it claims the field, and the later 99 is ignored.
    row("zero tempo kept", { "BPM=0", "TEMPO=99" }, Track().bpm(0));
    row("exponent", { "BPM=1.2e2" }, Track().bpm(120));
    // 1e999 is too large for a double and becomes infinite. The next row's 1e30 is finite but does
    // not fit a 64-bit integer, so both must be turned away before the conversion.
    row("infinite tempo ignored", { "BPM=1e999", "TEMPO=88" }, Track().bpm(88));
    row("tempo beyond 64 bits ignored", { "BPM=1e30", "TEMPO=77" }, Track().bpm(77));
    row("inf and nan ignored", { "BPM=inf", "BPM=nan", "TEMPO=66" }, Track().bpm(66));
    row("hexadecimal ignored", { "BPM=0x10" }, Track());
    row("other keys ignored", { "COMMENT=x", "ALBUMARTIST=y" }, Track());
    // The bytes FF and FE never occur in UTF-8. The title read before them is kept, and the album
    // after them is not reached.
    row("invalid UTF-8 ends the parse, keeping what was found", { "TITLE=A", "ARTIST=\xFF\xFE", "ALBUM=never" },
        Track().title(u"A"_s));
    // C0 AF spells "/" in two bytes where one is enough, which UTF-8 forbids. ED A0 80 in the next
    // row would be the surrogate U+D800, equally invalid.
    row("overlong UTF-8 ends the parse", { "TITLE=\xC0\xAF", "ARTIST=never" }, Track());
    row("UTF-16 surrogate in UTF-8 ends the parse", { "TITLE=\xED\xA0\x80", "ARTIST=never" }, Track());

    // The count only limits the loop. The end of the data stops it after two comments, and nothing
    // may be reserved on the strength of such a number.
    QTest::newRow("count larger than the comments present")
        << commentBlock({ "TITLE=A", "ARTIST=B" }, 0xFFFFFFFF) << Track().title(u"A"_s).artist(u"B"_s);
    QTest::newRow("count zero reads no comment") << commentBlock({ "TITLE=A" }, 0) << TrackInfo {};
    // C3 opens a two-byte character that never finishes. The vendor string comes first, so the
    // valid title behind it is lost as well.
    QTest::newRow("invalid UTF-8 vendor") << commentBlock({ "TITLE=A" }, -1, QByteArrayLiteral("\xC3")) << TrackInfo {};
    // The length is little-endian, so these bytes claim 2147483647 bytes of vendor text.
    QTest::newRow("vendor length past the end") << QByteArrayLiteral("\xFF\xFF\xFF\x7Fvendor") << TrackInfo {};
    // An empty block ends with its four-byte comment count, and chopping four bytes removes
    // exactly that.
    QTest::newRow("no count after the vendor") << commentBlock({}).chopped(4) << TrackInfo {};
    // The literal is split in two because the A of ARTIST is a hexadecimal digit and would
    // otherwise be read as part of the \xFF escape.
    QTest::newRow("comment length past the end keeps earlier comments") << commentBlock({ "TITLE=A" }, 2)
            + QByteArrayLiteral("\xFF\xFF\xFF\xFF"
                                "ARTIST=B") << Track().title(u"A"_s);
    // Two bytes are left where a comment length needs four, so the second comment cannot even be
    // measured.
    QTest::newRow("comment length cut short")
        << commentBlock({ "TITLE=A" }, 2) + QByteArrayLiteral("\x05\x00") << Track().title(u"A"_s);
    QTest::newRow("empty block") << QByteArray() << TrackInfo {};
}

void TestFlacReader::comments()
{
    QFETCH(QByteArray, data);
    QFETCH(TrackInfo, expected);
    QCOMPARE(FlacReader::parseVorbisComment(data), expected);
}

void TestFlacReader::blockWalk_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TrackInfo>("expected");

    const QByteArray title = commentBlock({ "TITLE=T" });
    const QByteArray artist = commentBlock({ "ARTIST=A" });
    QTest::newRow("comment block right after stream information")
        << stream({ { comment, title } }) << Track().title(u"T"_s);
    QTest::newRow("skips a large picture block")
        << stream({ { picture, QByteArray(200000, 'p') }, { comment, title } }) << Track().title(u"T"_s);
    // The artist of the second block must not be merged in: the walk ends at the first comment
    // block.
    QTest::newRow("only the first comment block is read")
        << stream({ { comment, title }, { comment, artist } }) << Track().title(u"T"_s);
    QTest::newRow("nothing after the last-block flag is read")
        << QByteArrayLiteral("fLaC") + block(0, streamInfo(), true) + block(comment, title, true) << TrackInfo {};
    QTest::newRow("marker only") << QByteArrayLiteral("fLaC") << TrackInfo {};
    QTest::newRow("short header") << QByteArrayLiteral("fLaC\x00\x00") << TrackInfo {};
    // Slicing off four bytes removes the proper marker, so the stream differs only in the case of
    // these letters.
    QTest::newRow("lower-case marker") << QByteArrayLiteral("flac") + stream({ { comment, title } }).sliced(4)
                                       << TrackInfo {};
    QTest::newRow("empty") << QByteArray() << TrackInfo {};
    // 0xFFFFFF is the largest length a 24-bit field can hold. The title behind it is intact, but a
    // block that is not wholly present is not parsed.
    QTest::newRow("comment block longer than the data")
        << QByteArrayLiteral("fLaC") + FlacBytes::header(comment, 0xFFFFFF, true) + title << TrackInfo {};
    // The skip would land past the end, so the walk gives up and does not try the bytes that
    // follow as another header.
    QTest::newRow("skipped block longer than the data")
        << QByteArrayLiteral("fLaC") + FlacBytes::header(padding, 0xFFFFFF) + block(comment, title, true)
        << TrackInfo {};
    QTest::newRow("comment block with trailing bytes past its comments")
        << stream({ { comment, title + QByteArray(10, 'x') } }) << Track().title(u"T"_s);
}

void TestFlacReader::blockWalk()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TrackInfo, expected);
    // Reading from memory tests the walk alone. hostileFiles sends similar bytes through a real
    // file and readFlacTags.
    FlacReader::MemorySource source(bytes);
    QCOMPARE(FlacReader::readStream(source), expected);
}

void TestFlacReader::hostileFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TrackInfo>("expected");

    QTest::newRow("empty file") << QByteArray() << TrackInfo {};
    QTest::newRow("comment block claims 16 MB") << QByteArrayLiteral("fLaC") + block(0, streamInfo())
            + FlacBytes::header(comment, 0xFFFFFF, true)
            + commentBlock({ "TITLE=T" }) << TrackInfo {};
    QTest::newRow("comment count far larger than the data")
        << QByteArrayLiteral("fLaC") + block(0, streamInfo()) + block(comment, commentBlock({ "TITLE=T" }, 0xFFFFFFFF))
        << Track().title(u"T"_s);
    // The count promises two comments but the block ends after one. The parser has to keep to the
    // block's length and not go on into the bytes behind it.
    QTest::newRow("comments after the block ends")
        << stream({ { comment, commentBlock({ "TITLE=T" }, 2) } }) + QByteArrayLiteral("\x08\0\0\0ARTIST=A")
        << Track().title(u"T"_s);
    // The title stands behind 200000 bytes of another comment, so it is found only if the block is
    // read in full.
    QTest::newRow("comment block of 200 KB after a 100 KB picture") << stream({ { picture, QByteArray(100000, 'p') },
        { comment, commentBlock({ "COMMENT=" + QByteArray(200000, 'c'), "TITLE=T" }) } })
                                                                    << Track().title(u"T"_s);
    // No audio bytes follow, so the block ends exactly where the file does, and that must not
    // count as cut short.
    QTest::newRow("cut right after the comment block")
        << QByteArrayLiteral("fLaC") + block(0, streamInfo()) + block(comment, commentBlock({ "TITLE=T" }), true)
        << Track().title(u"T"_s);
}

void TestFlacReader::hostileFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TrackInfo, expected);
    QTemporaryDir dir;
    QCOMPARE(readFlacTags(TestTree::write(dir.path(), u"hostile.flac"_s, bytes)), expected);
}

void TestFlacReader::missingFileGivesNothing()
{
    QTemporaryDir dir;
    const QString path = TestTree::copyFixture(u"tagged.flac"_s, dir.path(), u"gone.flac"_s);
    QVERIFY(QFile::remove(path));
    QCOMPARE(readFlacTags(path), TrackInfo {});
    // A directory with a .flac name exists but cannot be read as a file, which is a different
    // failure from the missing path above.
    QVERIFY(QDir(dir.path()).mkdir(u"folder.flac"_s));
    QCOMPARE(readFlacTags(dir.filePath(u"folder.flac"_s)), TrackInfo {});
}

void TestFlacReader::closesEveryHandle()
{
    // The choice covers reads that succeed and reads that give up early, since a handle could be
    // left open on either way out.
    const QStringList fixtures { u"tagged.flac"_s, u"picture_first.flac"_s, u"untagged.flac"_s, u"truncated.flac"_s,
        u"garbage.flac"_s, u"id3_before_marker.flac"_s };
    // Taken before the first read. With 20 rounds of six files, one handle left open by a single
    // fixture would raise the count by 20.
    const int before = openFileCount();
    for (int round = 0; round < 20; ++round) {
        for (const QString& fixture : fixtures)
            readFlacTags(TestTree::fixturePath(fixture));
    }
    QCOMPARE(openFileCount(), before);
}

QTEST_GUILESS_MAIN(TestFlacReader)
#include "tst_flacreader.moc"
