/*
 * Checks how track data becomes file names, folder names and keys for comparing titles. Cleaning a
 * single name comes first, because the file name and folder tests expect the same replacements,
 * trimming and "Untitled" fallback inside their longer results. Most slots come in pairs: the
 * _data slot fills a table and its partner runs once per row. The volume test passes one text
 * through the cleaning, folder and file name functions with the traits of a restrictive file
 * system. The only shared state is the locale variable, set before the first test.
 */
#include "model/namecomposer.h"

#include <QObject>
#include <QTest>

using namespace Qt::StringLiterals;

// Table columns hold their values through QMetaType, so a type used with addColumn and QFETCH has
// to be known to it; the declarations must stand at namespace scope, ahead of that use.
Q_DECLARE_METATYPE(TrackInfo)
Q_DECLARE_METATYPE(FolderStructure)
Q_DECLARE_METATYPE(NameFormat)

class TestNameComposer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sanitizedComponent_data();
    void sanitizedComponent();
    void restrictedVolume_data();
    void restrictedVolume();
    void composeFileName_data();
    void composeFileName();
    void folderComponents_data();
    void folderComponents();
    void normalizedForMatching_data();
    void normalizedForMatching();
};

// Qt Test calls this slot once, ahead of the other slots, so the variable is in place before any
// name is folded.
void TestNameComposer::initTestCase()
{
    // Folding follows the user's locale; pin it so the expectations hold on any machine.
    qputenv("LC_ALL", "C");
}

void TestNameComposer::sanitizedComponent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const QString accented = u"e\u0301"_s; // two code points, one character
    const QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s; // one character, eight UTF-16 units

    QTest::newRow("slash becomes hyphen") << u"AC/DC"_s << u"AC-DC"_s;
    QTest::newRow("colon becomes hyphen") << u"Re: Mix"_s << u"Re- Mix"_s;
    QTest::newRow("leading slash is no dot") << u"/x"_s << u"-x"_s;
    // The leading dot goes and the slash becomes a hyphen. Compare the NUL row at the end of the
    // table, where the dot is not first and stays.
    QTest::newRow("dot then slash") << u"./x"_s << u"-x"_s;
    QTest::newRow("spaces only") << u"  "_s << u"Untitled"_s;
    QTest::newRow("empty") << QString() << u"Untitled"_s;
    QTest::newRow("dots only") << u"..."_s << u"Untitled"_s;
    QTest::newRow("leading dot") << u".hidden"_s << u"hidden"_s;
    // Trimming gives ". x" and dropping the dot gives " x". There is no second trim, so the space
    // that followed the dot survives.
    QTest::newRow("trim comes before the dots go") << u" . x"_s << u" x"_s;
    QTest::newRow("inner dots stay, runs of spaces collapse") << u"a .  b."_s << u"a . b."_s;
    // The run of three separators becomes one ordinary space, while the single no-break space
    // between b and c is kept as it is.
    QTest::newRow("run of other space separators") << u"a\u00A0\u3000 b\u00A0c"_s << u"a b\u00A0c"_s;
    QTest::newRow("zero-width characters removed") << u"\u200BSo\u200Cn\u200Dg\u2060\uFEFF"_s << u"Song"_s;
    // The non-joiner between two Persian letters affects how the word is written and stays; the
    // one after the last letter joins nothing and goes. Between Latin letters, as in the row
    // above, it is removed.
    QTest::newRow("non-joiner inside a Persian word kept")
        << u"\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645\u200C"_s
        << u"\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645"_s;
    QTest::newRow("joiner before a space removed") << u"\u00E9\u200D \u00E9"_s << u"\u00E9 \u00E9"_s;
    QTest::newRow("bidirectional controls removed")
        << u"\u202ASo\u202Bn\u202Cg\u202D \u202E\u2066B\u2067a\u2068nd\u2069"_s << u"Song Band"_s;
    // Runs of spaces have to be collapsed after the invisible characters are removed; the other
    // way round, two spaces would remain.
    QTest::newRow("spaces brought together by removed characters") << u"a \u200B b"_s << u"a b"_s;
    QTest::newRow("newlines and separators trimmed") << u"\n\tSong\u2028\r\u0085"_s << u"Song"_s;
    QTest::newRow("no-break and ideographic spaces trimmed") << u"\u00A0Song\u3000"_s << u"Song"_s;
    QTest::newRow("181 characters cut to 180") << QString(181, u'a') << QString(180, u'a');
    QTest::newRow("180 characters stay whole") << QString(180, u'a') << QString(180, u'a');
    // The two spaces collapse first, giving 179 + 1 + 1 = 181 characters. The cut to 180 drops the
    // b and leaves the space at the end.
    QTest::newRow("no trim after the cut") << QString(179, u'a') + u"  b"_s << QString(179, u'a') + u" "_s;

    // Names hold at most 255 bytes: longer texts are cut at a grapheme boundary.
    QTest::newRow("180 two-byte characters cut to 254 bytes") << QString(180, QChar(0xE9)) << QString(127, QChar(0xE9));
    // This character takes three bytes in UTF-8, so 85 of them make exactly 255. In the row above,
    // 127 two-byte characters make 254 and one more would make 256.
    QTest::newRow("90 CJK characters cut to 255 bytes") << QString(90, QChar(0x97F3)) << QString(85, QChar(0x97F3));
    QTest::newRow("255 bytes stay whole") << QString(127, QChar(0xE9)) + u"a"_s << QString(127, QChar(0xE9)) + u"a"_s;
    // An e and its combining accent take 1 + 2 = 3 bytes, so 85 pairs fill 255 bytes. The limit of
    // 180 counts a pair as one character.
    QTest::newRow("combined characters are never split") << accented.repeated(181) << accented.repeated(85);
    // Three emoji of 4 bytes and two joiners of 3 make 18 bytes per family. Fourteen take 252
    // bytes and a fifteenth would need 270. The joiners inside the sequence must be kept, unlike
    // those between Latin letters.
    QTest::newRow("emoji sequences are never split") << family.repeated(181) << family.repeated(14);

    // Control characters are replaced like "/"; at the ends, newlines and tabs are trimmed first.
    QTest::newRow("NUL inside") << u"Song\0Hidden"_s << u"Song-Hidden"_s;
    // The _s literal carries its length, so embedded NULs reach the function instead of ending the
    // string. NULs at the end are replaced, not trimmed.
    QTest::newRow("trailing NULs") << u"Song\0\0"_s << u"Song--"_s;
    QTest::newRow("C0, DEL and C1 inside") << u"a\u0001b\u001Fc\u007Fd\u0080e\u009Ff"_s << u"a-b-c-d-e-f"_s;
    QTest::newRow("newline, tab and NEL inside") << u"\na\nb\tc\u0085d\r\n"_s << u"a-b-c-d"_s;
    // The NUL turns into a hyphen and stays in front, so the dot is no longer a leading one and is
    // kept.
    QTest::newRow("NUL first, then dot") << u"\0.x"_s << u"-.x"_s;
}

void TestNameComposer::sanitizedComponent()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The leading :: is needed: inside the class the plain name finds the test slot, which takes
    // no arguments, and hides the function under test. The same holds for the other calls written
    // this way.
    QCOMPARE(::sanitizedComponent(text), expected);
}

// On FAT, exFAT and NTFS media the characters those file systems refuse go the way of "/", and
// so do the dots and spaces they would drop from the end of a name.
void TestNameComposer::restrictedVolume_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain"); // on any other file system
    QTest::addColumn<QString>("restricted");

    // On other file systems only the colon changes; the restricted form replaces all eight marks.
    QTest::newRow("refused characters") << u"a\"b*c<d>e?f\\g|h:i"_s << u"a\"b*c<d>e?f\\g|h-i"_s
                                        << u"a-b-c-d-e-f-g-h-i"_s;
    QTest::newRow("trailing dots and spaces") << u"R.E.M. ."_s << u"R.E.M. ."_s << u"R.E.M"_s;
    // The leading dot goes in both cases, after trimming, so the space behind it stays. Once the
    // question mark is a hyphen, nothing is left at the end to drop.
    QTest::newRow("only refused and dots") << u". ?"_s << u" ?"_s << u" -"_s;
    QTest::newRow("nothing left but dots") << u".."_s << u"Untitled"_s << u"Untitled"_s;
}

void TestNameComposer::restrictedVolume()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);
    QFETCH(QString, restricted);
    const FileServices::VolumeTraits fat { .caseInsensitive = true, .restrictedNames = true };
    QCOMPARE(::sanitizedComponent(text), plain);
    QCOMPARE(::sanitizedComponent(text, fat), restricted);

    TrackInfo track;
    track.artist = text;
    track.album = text;
    // The same text serves as artist and album, so each folder level has to be cleaned for the
    // volume. The extra parentheses keep the comma inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(::folderComponents(track, FolderStructure::artistAlbum, fat), (QStringList { restricted, restricted }));
    QCOMPARE(::composeFileName(text, text, u"mp3"_s, NameFormat::songArtist, fat),
        restricted + u" - "_s + restricted + u".mp3"_s);
}

void TestNameComposer::composeFileName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<NameFormat>("format");
    QTest::addColumn<QString>("expected");

    QTest::newRow("song first") << u"Song"_s << u"Band"_s << u"mp3"_s << NameFormat::songArtist << u"Song - Band.mp3"_s;
    QTest::newRow("artist first") << u"Song"_s << u"Band"_s << u"mp3"_s << NameFormat::artistSong
                                  << u"Band - Song.mp3"_s;
    QTest::newRow("no extension, no dot")
        << u"Song"_s << u"Band"_s << QString() << NameFormat::songArtist << u"Song - Band"_s;
    QTest::newRow("empty title") << QString() << u"Band"_s << u"mp3"_s << NameFormat::songArtist
                                 << u"Untitled - Band.mp3"_s;
    QTest::newRow("extension case kept") << u"Song"_s << u"Band"_s << u"MP3"_s << NameFormat::songArtist
                                         << u"Song - Band.MP3"_s;
    // The title is trimmed, loses its leading dot and has its colon replaced before the two parts
    // are joined.
    QTest::newRow("both parts sanitised")
        << u" .Intro: Live "_s << u"AC/DC"_s << u"flac"_s << NameFormat::artistSong << u"AC-DC - Intro- Live.flac"_s;
    QTest::newRow("control characters in both parts") << u"Song\0Hidden"_s << u"Ba\tnd\u007F"_s << u"flac"_s
                                                      << NameFormat::songArtist << u"Song-Hidden - Ba-nd-.flac"_s;
    // The whole name, extension included, fits in 255 bytes; the extension is never cut.
    QTest::newRow("90 CJK characters keep the artist")
        << QString(90, QChar(0x97F3)) << u"Band"_s << u"flac"_s << NameFormat::songArtist
        << QString(79, QChar(0x97F3)) + u" - Band.flac"_s;
    // The 84 characters take 252 bytes, and the separator, artist and extension add 3 + 6 + 4 =
    // 13, which is too long. The title drops to 78 characters, 234 + 13 = 247 bytes; a 79th would
    // make 250.
    QTest::newRow("84 CJK characters keep a CJK artist")
        << QString(84, QChar(0x591C)) << u"\u6771\u4EAC"_s << u"mp3"_s << NameFormat::songArtist
        << QString(78, QChar(0x591C)) + u" - \u6771\u4EAC.mp3"_s;
    // The title is shortened although it comes second: 8 + 3 + 234 + 4 = 249 bytes, with the
    // artist left whole.
    QTest::newRow("long title cut after the artist")
        << QString(157, QChar(0x0416)) << u"\u041A\u0438\u043D\u043E"_s << u"mp3"_s << NameFormat::artistSong
        << u"\u041A\u0438\u043D\u043E - "_s + QString(117, QChar(0x0416)) + u".mp3"_s;
    QTest::newRow("long title cut between graphemes")
        << u"e\u0301"_s.repeated(100) << u"Band"_s << u"mp3"_s << NameFormat::songArtist
        << u"e\u0301"_s.repeated(79) + u" - Band.mp3"_s;
    // The name would take 180 + 3 + 70 + 4 = 257 bytes. Cutting the title to 172 bytes leaves a
    // space at its end, which is dropped so that two spaces do not meet before the hyphen.
    QTest::newRow("long title cut before a space loses the space")
        << QString(171, u'a') + u" "_s + QString(8, u'b') << QString(70, u'c') << u"mp3"_s << NameFormat::songArtist
        << QString(171, u'a') + u" - "_s + QString(70, u'c') + u".mp3"_s;
    // 244 bytes of title and 11 for the rest make exactly 255, so this name passes whole.
    QTest::newRow("name of 255 bytes is not cut")
        << QString(122, QChar(0xE9)) << u"Band"_s << u"mp3"_s << NameFormat::songArtist
        << QString(122, QChar(0xE9)) + u" - Band.mp3"_s;
    // One more character gives 246 + 11 = 257. The cut then goes past the limit, down to 238 + 11
    // = 249 bytes, which leaves six bytes free.
    QTest::newRow("name of 257 bytes leaves room for a number")
        << QString(123, QChar(0xE9)) << u"Band"_s << u"mp3"_s << NameFormat::songArtist
        << QString(119, QChar(0xE9)) + u" - Band.mp3"_s;
    // A dot at the end of the stem is dropped when an extension follows, otherwise the name would
    // read "Ms..mp3". Without an extension it stays, as a later row shows.
    QTest::newRow("artist ending in a dot")
        << u"Song"_s << u"Ms."_s << u"mp3"_s << NameFormat::songArtist << u"Song - Ms.mp3"_s;
    QTest::newRow("title ending in dots, artist first")
        << u"Vol. 2..."_s << u"Band"_s << u"mp3"_s << NameFormat::artistSong << u"Band - Vol. 2.mp3"_s;
    QTest::newRow("dot kept without an extension")
        << u"Song"_s << u"Ms."_s << QString() << NameFormat::songArtist << u"Song - Ms."_s;
    // Here the artist gives way and the short title stays whole. The result fills the limit: 7 +
    // 244 + 4 = 255 bytes, with no room left over.
    QTest::newRow("long artist cut after the title")
        << u"Song"_s << QString(180, QChar(0xE9)) << u"mp3"_s << NameFormat::songArtist
        << u"Song - "_s + QString(122, QChar(0xE9)) + u".mp3"_s;
    QTest::newRow("255 bytes without extension stay whole")
        << QString(125, QChar(0xE9)) << u"Ba"_s << QString() << NameFormat::songArtist
        << QString(125, QChar(0xE9)) + u" - Ba"_s;
}

void TestNameComposer::composeFileName()
{
    QFETCH(QString, title);
    QFETCH(QString, artist);
    QFETCH(QString, extension);
    QFETCH(NameFormat, format);
    QFETCH(QString, expected);
    QCOMPARE(::composeFileName(title, artist, extension, format), expected);
}

void TestNameComposer::folderComponents_data()
{
    QTest::addColumn<TrackInfo>("track");
    QTest::addColumn<FolderStructure>("structure");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<QStringList>("expected");

    // Optional parameters let a row tell a missing tag, none, from one that is present but empty,
    // u""_s. The title is the same in each row.
    auto track = [](std::optional<QString> artist, std::optional<QString> album, std::optional<QString> year,
                     std::optional<qint64> bpm) {
        TrackInfo t;
        t.title = u"Song"_s;
        t.artist = std::move(artist);
        t.album = std::move(album);
        t.year = std::move(year);
        t.bpm = bpm;
        return t;
    };
    const auto none = std::nullopt;

    QTest::newRow("artist") << track(u"Band"_s, none, none, none) << FolderStructure::artist << true
                            << QStringList { u"Band"_s };
    QTest::newRow("artist sanitised") << track(u"AC/DC"_s, none, none, none) << FolderStructure::artist << true
                                      << QStringList { u"AC-DC"_s };
    // Presence is judged on the raw text: two spaces are not empty, so the track is placed and the
    // cleaning then yields "Untitled".
    QTest::newRow("artist of spaces is present")
        << track(u"  "_s, none, none, none) << FolderStructure::artist << true << QStringList { u"Untitled"_s };
    QTest::newRow("artist absent") << track(none, u"LP"_s, none, none) << FolderStructure::artist << false
                                   << QStringList();
    QTest::newRow("artist empty") << track(u""_s, none, none, none) << FolderStructure::artist << false
                                  << QStringList();
    QTest::newRow("artist and album") << track(u"Band"_s, u"LP: One"_s, none, none) << FolderStructure::artistAlbum
                                      << true << QStringList { u"Band"_s, u"LP- One"_s };
    // A missing or empty album gets a substitute folder, whereas a missing or empty artist means
    // the track is not placed, even when the album is set.
    QTest::newRow("album absent") << track(u"Band"_s, none, none, none) << FolderStructure::artistAlbum << true
                                  << QStringList { u"Band"_s, u"Unknown Album"_s };
    QTest::newRow("album empty") << track(u"Band"_s, u""_s, none, none) << FolderStructure::artistAlbum << true
                                 << QStringList { u"Band"_s, u"Unknown Album"_s };
    QTest::newRow("artist empty, album set")
        << track(u""_s, u"LP"_s, none, none) << FolderStructure::artistAlbum << false << QStringList();
    QTest::newRow("bpm 128") << track(none, none, none, 128) << FolderStructure::bpm << true
                             << QStringList { u"128 BPM"_s };
    QTest::newRow("bpm 1") << track(none, none, none, 1) << FolderStructure::bpm << true << QStringList { u"1 BPM"_s };
    // Tempos of zero and below count as missing, and 1 is the lowest value placed here. The artist
    // is set to show that no other tag steps in.
    QTest::newRow("bpm 0") << track(u"Band"_s, none, none, 0) << FolderStructure::bpm << false << QStringList();
    QTest::newRow("bpm negative") << track(none, none, none, -5) << FolderStructure::bpm << false << QStringList();
    QTest::newRow("bpm absent") << track(u"Band"_s, none, u"1999"_s, none) << FolderStructure::bpm << false
                                << QStringList();
    QTest::newRow("year") << track(none, none, u"1999"_s, none) << FolderStructure::year << true
                          << QStringList { u"1999"_s };
    QTest::newRow("year sanitised") << track(none, none, u"1999/2000"_s, none) << FolderStructure::year << true
                                    << QStringList { u"1999-2000"_s };
    QTest::newRow("year empty") << track(u"Band"_s, none, u""_s, 120) << FolderStructure::year << false
                                << QStringList();
}

void TestNameComposer::folderComponents()
{
    QFETCH(TrackInfo, track);
    QFETCH(FolderStructure, structure);
    QFETCH(bool, placed);
    QFETCH(QStringList, expected);

    const std::optional<QStringList> components = ::folderComponents(track, structure);
    // QCOMPARE leaves the function on a mismatch, so the optional is read below only when it holds
    // a value. For rows that are not placed, the expected list is not looked at.
    QCOMPARE(components.has_value(), placed);
    if (placed)
        QCOMPARE(*components, expected);
}

void TestNameComposer::normalizedForMatching_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("slash dropped, not spaced") << u"AC/DC"_s << u"acdc"_s;
    QTest::newRow("apostrophe dropped, spaces collapsed") << u"Don't  Stop"_s << u"dont stop"_s;
    QTest::newRow("spaces only") << u"   "_s << QString();
    // The first word uses precomposed letters and the second a separate combining mark; both forms
    // must fold to the same plain letters.
    QTest::newRow("accents and case folded") << u"\u00C9T\u00C9 Mo\u0308tley Cr\u00FCe"_s << u"ete motley crue"_s;
    QTest::newRow("tab and no-break space split words") << u" Track\t2\u00A0 mix "_s << u"track 2 mix"_s;
    // Unlike the tab in the row above, a newline does not separate words.
    QTest::newRow("newline dropped without a gap") << u"Sweet\nDreams"_s << u"sweetdreams"_s;
    // Dropping the ampersand leaves two spaces, which collapse into one, and the space before the
    // emoji ends up last and is trimmed.
    QTest::newRow("symbols and emoji dropped") << u"Rock & Roll \U0001F3B8!"_s << u"rock roll"_s;
    QTest::newRow("other scripts kept") << u"\u65E5\u672C \uD55C\uAD6D\uC5B4 \u0645\u0631\u062D\u0628\u0627"_s
                                        << u"\u65E5\u672C \uD55C\uAD6D\uC5B4 \u0645\u0631\u062D\u0628\u0627"_s;
    // Letters are folded, but a digit of another script is not converted to its ASCII counterpart.
    QTest::newRow("digits of other scripts kept") << u"Vol \u0663"_s << u"vol \u0663"_s;
    // The underscores act as spaces and the hyphen between them touches no letter, so it vanishes
    // and the whole group makes one gap.
    QTest::newRow("underscores separate words") << u"ABBA_-_Dancing_Queen"_s << u"abba dancing queen"_s;
    QTest::newRow("dots separate words") << u"abba.dancing.queen"_s << u"abba dancing queen"_s;
    QTest::newRow("dots and spaces make one gap") << u"Mr. Brightside ..."_s << u"mr brightside"_s;
    QTest::newRow("hyphen between letters separates") << u"Jay-Z"_s << u"jay z"_s;
    QTest::newRow("hyphen between capitals") << u"DAFT PUNK-GET LUCKY"_s << u"daft punk get lucky"_s;
    QTest::newRow("hyphen between lower-case letters") << u"wu-tang clan"_s << u"wu tang clan"_s;
    // A hyphen separates words only with a letter on both sides. Next to a digit it disappears and
    // joins its neighbours; the middle one stands between spaces, which then collapse.
    QTest::newRow("hyphen beside a digit dropped without a gap") << u"Blink-182 - 02-angel"_s << u"blink182 02angel"_s;
    QTest::newRow("hyphen at the ends dropped") << u"-Song-"_s << u"song"_s;
    // Each bracket acts as a space, so two adjoining brackets still make one gap and the one at
    // the start leaves nothing.
    QTest::newRow("CJK brackets separate words")
        << u"\u300CLemon\u300D\u7C73\u6D25\u300E\u591C\u300F\u3010MV\u3011x"_s << u"lemon \u7C73\u6D25 \u591C mv x"_s;
}

void TestNameComposer::normalizedForMatching()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(::normalizedForMatching(text), expected);
}

// Runs the slots under a QCoreApplication, without a GUI. The moc output is included below because
// a Q_OBJECT class declared in a .cpp file needs its generated code in the same translation unit.
QTEST_GUILESS_MAIN(TestNameComposer)
#include "tst_namecomposer.moc"
