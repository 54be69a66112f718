/*
 * Checks which byte ranges AudioPayload takes for the audio in a file. The expected bytes come
 * from packet dumps, from pairs of fixtures with the same or other audio, and from files that the
 * helpers build or damage in memory. The entries that read a source give no extents when the
 * structure does not hold, while locateFile falls back to the whole file and sets wholeFile. Tests
 * either compare the extents themselves or turn them back into bytes with bytesOf.
 */
#include "support/testtree.h"
#include "tags/audiopayload.h"
#include "tags/bytesource.h"

#include <QFile>
#include <QObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

QByteArray fixture(const QString& name)
{
    QFile file(TestTree::fixturePath(name));
    // Stops the whole run, since empty bytes from a missing file could pass for a real result in a
    // comparison.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture");
    return file.readAll();
}

// The bytes the extents cover, in their order.
QByteArray bytesOf(const QByteArray& file, const FileExtents& extents)
{
    QByteArray out;
    // mid() clips at the end of the file, so an extent that runs too far gives fewer bytes than it
    // claims.
    for (const FileExtent& extent : extents)
        out += file.mid(extent.offset, extent.length);
    return out;
}

// The payload of a fixture as the file entry finds it; fails the test when it falls back.
QByteArray payloadOf(const QString& name)
{
    const AudioPayload::Location location = AudioPayload::locateFile(TestTree::fixturePath(name));
    // The fallback shows as empty bytes, and the caller's checks fail on them. Two files that both
    // fall back would compare equal, so a test that compares two payloads also asks that they are
    // not empty.
    if (location.wholeFile)
        return {};
    return bytesOf(fixture(name), location.extents);
}

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// Spreads the low 28 bits over four bytes of seven bits each, the form of ID3v2 sizes: 300 is 2 *
// 128 + 44 and becomes 00 00 02 2C. Higher bits are dropped.
QByteArray synchsafe(quint32 value)
{
    const char bytes[]
        = { char((value >> 21) & 0x7F), char((value >> 14) & 0x7F), char((value >> 7) & 0x7F), char(value & 0x7F) };
    return QByteArray(bytes, 4);
}

QByteArray id3v2Tag(bool withFooter = false)
{
    // The frame is 15 bytes: name, size 5, two flag bytes, then the encoding byte 3 for UTF-8 and
    // the text.
    const QByteArray frame = QByteArrayLiteral("TIT2") + QByteArray("\0\0\0\x05\0\0", 6) + QByteArray("\x03Song", 5);
    const QByteArray flags(1, withFooter ? '\x10' : '\0');
    // The size counts neither the 10-byte header nor the footer: it is 15 here, while the tag
    // takes 25 bytes, or 35 with the footer. The footer repeats the header under the mark 3DI, so
    // a tag at the end of a file can be found from behind.
    QByteArray tag = QByteArrayLiteral("ID3\x04\x00") + flags + synchsafe(frame.size()) + frame;
    if (withFooter)
        tag += QByteArrayLiteral("3DI\x04\x00") + flags + synchsafe(frame.size());
    return tag;
}

QByteArray id3v1Tag()
{
    // Has to come to exactly 128 bytes, since readers look for TAG that far from the end: 3 + 30 +
    // 30 + 64 + 1. The 64 zero bytes are the album, year and comment fields.
    return QByteArrayLiteral("TAG") + QByteArray("Song").leftJustified(30, '\0')
        + QByteArray("Artist").leftJustified(30, '\0') + QByteArray(30 + 4 + 30, '\0') + QByteArray(1, '\xFF');
}

QByteArray apeTag(bool withHeader)
{
    const QByteArray item = le32(4) + le32(0) + QByteArrayLiteral("Title") + QByteArray(1, '\0') + "Song";
    // Header and footer are the same 32 bytes but for the flags. The size in them counts the items
    // and the footer, not the header: the 18-byte item gives 50, although a tag with a header
    // takes 82 bytes.
    const auto frame = [&item](quint32 flags) {
        return QByteArrayLiteral("APETAGEX") + le32(2000) + le32(item.size() + 32) + le32(1) + le32(flags)
            + QByteArray(8, '\0');
    };
    // Bit 31 says that the tag has a header and stands in both frames; bit 29 marks the frame that
    // is the header itself.
    const quint32 header = withHeader ? 0x80000000u : 0;
    return (withHeader ? frame(header | 0x20000000u) : QByteArray()) + item + frame(header);
}

QByteArray lyrics3v2Tag()
{
    const QByteArray fields = QByteArrayLiteral("LYRICSBEGININD00002") + "10" + "LYR00005" + "la la";
    // The six digits count everything from LYRICSBEGIN up to the digits themselves, here 34 bytes,
    // so 000034. Neither the digits nor the closing mark are included.
    return fields + QByteArray::number(fields.size()).rightJustified(6, '0') + "LYRICS200";
}

QByteArray lyrics3v1Tag()
{
    // This version stores no size, so its start can only be found by searching back for
    // LYRICSBEGIN.
    return QByteArrayLiteral("LYRICSBEGIN") + "la la la" + "LYRICSEND";
}

QByteArray be32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray box(const char* type, const QByteArray& body)
{
    // A box size includes its own 8-byte header: a body of 4 bytes gives 12. Exactly four
    // characters are read from type, so a shorter name must not be passed.
    return be32(8 + body.size()) + QByteArray(type, 4) + body;
}

// A full box: version and flags, then the body.
QByteArray fullBox(const char* type, const QByteArray& body)
{
    return box(type, QByteArray(4, '\0') + body);
}

// The sample tables of one track, as a row gives them.
struct Mp4Tables {
    // The test rows fill these members by position, so their order must stay. Runs of { 1, 2, 3, 1
    // } mean two samples in each chunk from chunk 1 on, and one sample from chunk 3 on.
    QList<int> runs; // first chunk and samples per chunk, pair after pair
    QList<int> sizes; // with uniform 0, one per sample; else the sample count alone
    // Zero means that a table of sizes follows. A row with -1 writes 0xFFFFFFFF, the largest size
    // the field can hold.
    int uniform = 0;
    int compactBits = 0; // stz2 with entries of this many bits instead of stsz
    QList<int> offsets; // chunk offsets from the start of the sample data
    bool largeOffsets = false; // co64 instead of stco
    QByteArray handler = QByteArrayLiteral("soun");
};

// An MP4 file: ftyp, 64 bytes of sample data (0, 1, 2, …) in mdat, then moov with one track.
constexpr int mp4DataStart = 16 + 8;
// mp4DataStart fits only this layout: ftyp takes 8 + 4 + 4 = 16 bytes and the mdat header 8, so
// the sample data begins at 24. A change to ftyp or to the box order must change the constant too.
QByteArray mp4File(const Mp4Tables& tables)
{
    QByteArray data;
    for (int i = 0; i < 64; ++i)
        data += char(i);
    QByteArray stsc = be32(tables.runs.size() / 2);
    // The third number of an entry is the index of the sample description, which counts from 1.
    for (qsizetype i = 0; i + 1 < tables.runs.size(); i += 2)
        stsc += be32(tables.runs[i]) + be32(tables.runs[i + 1]) + be32(1);
    QByteArray sizes;
    if (tables.compactBits == 0) {
        // The count follows the uniform size. With uniform 4 and sizes { 6 } this writes six
        // samples of 4 bytes and no table; value(0) gives 0 for an empty list, where an index
        // would be out of range.
        sizes = be32(tables.uniform) + be32(tables.uniform != 0 ? tables.sizes.value(0) : tables.sizes.size());
        if (tables.uniform == 0) {
            for (const int size : tables.sizes)
                sizes += be32(size);
        }
        sizes = fullBox("stsz", sizes);
    } else {
        QByteArray entries;
        for (qsizetype i = 0; i < tables.sizes.size(); ++i) {
            if (tables.compactBits == 4) {
                // Two sizes share a byte, the first in the high half, so sizes must stay below 16.
                // Sizes 4, 5, 6 become 0x45 and 0x60, the missing partner counting as 0. The extra
                // step of i skips the size already used as the low half.
                const int high = tables.sizes[i];
                const int low = i + 1 < tables.sizes.size() ? tables.sizes[i + 1] : 0;
                entries += char(high << 4 | low);
                ++i;
            } else if (tables.compactBits == 16) {
                // The high byte is fixed at zero, so the sizes in a row must stay below 256.
                entries += char(0);
                entries += char(tables.sizes[i]);
            } else {
                // Widths other than 4 and 16 end up here with one byte per size. The row with 12
                // bits does too; its expected result is a refusal.
                entries += char(tables.sizes[i]);
            }
        }
        // Three reserved bytes come before the entry width, so together they fill the place that
        // the uniform size has in stsz.
        sizes = fullBox("stz2", QByteArray(3, '\0') + char(tables.compactBits) + be32(tables.sizes.size()) + entries);
    }
    QByteArray chunks = be32(tables.offsets.size());
    // Rows count offsets from the sample data, but the file stores them from its own start: 20 is
    // written as 44. For co64 a zero upper half goes in front.
    for (const int offset : tables.offsets)
        chunks += tables.largeOffsets ? be32(0) + be32(mp4DataStart + offset) : be32(mp4DataStart + offset);
    const QByteArray stbl
        = box("stbl", fullBox("stsc", stsc) + sizes + fullBox(tables.largeOffsets ? "co64" : "stco", chunks));
    // The handler type decides whether the track is sound. The 13 zero bytes are 12 reserved ones
    // and the end of an empty name.
    const QByteArray hdlr = fullBox("hdlr", be32(0) + tables.handler + QByteArray(13, '\0'));
    const QByteArray trak = box("trak", box("mdia", hdlr + box("minf", stbl)));
    return box("ftyp", QByteArrayLiteral("M4A ") + be32(0)) + box("mdat", data) + box("moov", trak);
}

// An Ogg page of the stream with the serial number: flags, segment table and body.
QByteArray oggPage(quint8 flags, quint32 serial, const QByteArray& lacing, const QByteArray& body)
{
    // Position, sequence number and checksum stay zero, so these pages suit only a reader that
    // does not check them. The segment count is a single byte, which limits lacing to 255 entries.
    return QByteArrayLiteral("OggS") + char(0) + char(flags) + QByteArray(8, '\0') + le32(serial) + QByteArray(8, '\0')
        + char(lacing.size()) + lacing + body;
}

// The packets laid out in pages of at most segmentsPerPage segments each, a packet going on into
// the next page where the page is full; the last page ends the stream.
QByteArray oggPages(const QList<QByteArray>& packets, int segmentsPerPage, quint32 serial)
{
    QByteArray out;
    QByteArray lacing;
    QByteArray body;
    bool continued = false; // the page being filled begins inside a packet
    // The flags describe the page being written out: 0x01 for one that begins inside a packet,
    // 0x04 for the last. So flush has to run before continued is changed for the page after it.
    const auto flush = [&](bool last) {
        out += oggPage(quint8((continued ? 0x01 : 0) | (last ? 0x04 : 0)), serial, lacing, body);
        lacing.clear();
        body.clear();
    };
    for (qsizetype p = 0; p < packets.size(); ++p) {
        const QByteArray& packet = packets[p];
        // A packet takes 255-byte segments and one shorter segment, empty when its length is a
        // multiple of 255.
        for (qsizetype at = 0;; at += 255) {
            // A page can be full here only in the middle of a packet, because one filled by the
            // end of a packet is flushed below. With two segments per page, a packet of 600 bytes
            // gives 255 and 255 on one page and 90 on the next, which is marked as continued.
            if (lacing.size() == segmentsPerPage) {
                flush(false);
                continued = true;
            }
            // For a packet of 510 bytes this gives 255, 255 and then 0, and the empty segment ends
            // the loop.
            const qsizetype length = qMin<qsizetype>(packet.size() - at, 255);
            lacing += char(length);
            body += packet.mid(at, length);
            if (length < 255)
                break;
        }
        // The last packet is left out so that its full page goes to the final flush and gets the
        // end flag; otherwise an empty page would follow it. When the page is not full, continued
        // keeps its value, since it tells how the page began, not where the next packet starts.
        if (lacing.size() == segmentsPerPage && p + 1 < packets.size()) {
            flush(false);
            continued = false;
        }
    }
    flush(true);
    return out;
}

// The bytes of a string literal, NUL bytes inside it and all.
template <qsizetype size> QByteArray raw(const char (&text)[size])
{
    // The array size counts the closing NUL, hence the minus one. A QByteArray made from the bare
    // pointer would stop at the first NUL: "A\0l\0b\0u\0m" would give 1 byte instead of 9.
    return QByteArray(text, size - 1);
}

// A copy of bytes with replacement written at the first (or last) occurrence of marker, moved by shift.
QByteArray patched(
    QByteArray bytes, const QByteArray& marker, int shift, const QByteArray& replacement, bool last = false)
{
    const qsizetype at = last ? bytes.lastIndexOf(marker) : bytes.indexOf(marker);
    // An unpatched copy would turn a row about damage into one about an intact file.
    if (at < 0)
        qFatal("marker not in fixture");
    // Overwrites as many bytes as the replacement has, so nothing behind them moves and the other
    // offsets in the file still hold. A shift of -4 from a box type reaches the size in front of
    // it.
    bytes.replace(at + shift, replacement.size(), replacement);
    return bytes;
}

} // namespace

Q_DECLARE_METATYPE(Mp4Tables)

class TestAudioPayload : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs these slots by name: the one ending in _data fills the rows for the one
    // without the ending, so both are renamed together. QFETCH finds a column by its name and
    // type, which must match addColumn.
    void matchesDemuxedPackets_data();
    void matchesDemuxedPackets();
    void sameAudioOtherTags_data();
    void sameAudioOtherTags();
    void otherAudioSameTags_data();
    void otherAudioSameTags();
    void trailingAndLeadingTags_data();
    void trailingAndLeadingTags();
    void brokenStructure_data();
    void brokenStructure();
    void mp4SampleTables_data();
    void mp4SampleTables();
    void sizesPastTheEnd_data();
    void sizesPastTheEnd();
    void fileFallsBackToWholeFile_data();
    void fileFallsBackToWholeFile();
    void longOggStreams_data();
    void longOggStreams();
};

void TestAudioPayload::matchesDemuxedPackets_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("packets");
    QTest::addColumn<bool>("exact");
    // ffmpeg passes over the MP3 information frame, which the payload keeps: there the dump is
    // the payload's end.
    QTest::newRow("MP3") << u"same_audio_a.mp3"_s << u"same_audio_a.mp3.packets"_s << false;
    for (const QString& extension : { u"flac"_s, u"ogg"_s, u"opus"_s, u"oga"_s, u"m4a"_s, u"wav"_s, u"aiff"_s }) {
        const QString file = u"same_audio_a."_s + extension;
        QTest::newRow(qPrintable(extension)) << file << file + u".packets"_s << true;
    }
    // Made from the same little-endian samples as the WAV file.
    QTest::newRow("AIFF-C") << u"same_audio.aifc"_s << u"same_audio_a.wav.packets"_s << true;
}

void TestAudioPayload::matchesDemuxedPackets()
{
    QFETCH(QString, file);
    QFETCH(QString, packets);
    QFETCH(bool, exact);
    const QByteArray payload = payloadOf(file);
    const QByteArray dump = fixture(packets);
    // An empty dump would equal the empty payload of a file that falls back, and each payload ends
    // with empty bytes.
    QVERIFY(!dump.isEmpty());
    // Where the dump lacks the information frame, the payload must be strictly longer, which shows
    // that the frame was kept.
    if (exact)
        QCOMPARE(payload, dump);
    else
        QVERIFY(payload.size() > dump.size() && payload.endsWith(dump));
}

void TestAudioPayload::sameAudioOtherTags_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::newRow("MP3: ID3v2.4 against ID3v2.3, APEv2 and ID3v1") << u"same_audio_a.mp3"_s << u"same_audio_b.mp3"_s;
    QTest::newRow("FLAC: picture and padding") << u"same_audio_a.flac"_s << u"same_audio_b.flac"_s;
    QTest::newRow("Ogg Vorbis: other pages") << u"same_audio_a.ogg"_s << u"same_audio_b.ogg"_s;
    QTest::newRow("Ogg Vorbis: comment packet over two pages") << u"same_audio_a.ogg"_s << u"same_audio_c.ogg"_s;
    QTest::newRow("Opus: other pages") << u"same_audio_a.opus"_s << u"same_audio_b.opus"_s;
    QTest::newRow("FLAC in Ogg: other pages") << u"same_audio_a.oga"_s << u"same_audio_b.oga"_s;
    QTest::newRow("MP4: sample data moved behind the index") << u"same_audio_a.m4a"_s << u"same_audio_b.m4a"_s;
    QTest::newRow("WMA: larger header") << u"same_audio_a.wma"_s << u"same_audio_b.wma"_s;
    QTest::newRow("WAV: INFO list against ID3 chunk") << u"same_audio_a.wav"_s << u"same_audio_b.wav"_s;
    QTest::newRow("AIFF: ID3 chunks") << u"same_audio_a.aiff"_s << u"same_audio_b.aiff"_s;
}

void TestAudioPayload::sameAudioOtherTags()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    // A pair of identical files would pass the comparison below without showing anything about
    // tags.
    QVERIFY(fixture(a) != fixture(b));
    const QByteArray payloadA = payloadOf(a);
    const QByteArray payloadB = payloadOf(b);
    QVERIFY(!payloadA.isEmpty());
    QCOMPARE(payloadA, payloadB);
    // No tag text and no cover that the file holds reaches the payload.
    const QByteArray file = fixture(b);
    int found = 0;
    // The third marker is the word Album in UTF-16, without its last zero byte. Files store their
    // tags differently, so markers absent from b are skipped, and found makes sure that at least
    // one was really checked.
    for (const QByteArray& tagBytes : { raw("Album"), raw("PNG"), raw("A\0l\0b\0u\0m"), raw("2004") }) {
        if (!file.contains(tagBytes))
            continue;
        ++found;
        QVERIFY2(!payloadB.contains(tagBytes), tagBytes.constData());
    }
    QVERIFY(found > 0);
    // Read from memory, the source gives the same extents as the file.
    const QByteArray bytes = fixture(b);
    MemorySource source(bytes);
    // Compares an optional with plain extents, so a stream that is not recognised fails here as
    // well.
    QCOMPARE(AudioPayload::locateStream(source), AudioPayload::locateFile(TestTree::fixturePath(b)).extents);
}

void TestAudioPayload::otherAudioSameTags_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("other");
    for (const QString& extension :
        { u"mp3"_s, u"flac"_s, u"ogg"_s, u"opus"_s, u"oga"_s, u"m4a"_s, u"wma"_s, u"wav"_s, u"aiff"_s })
        QTest::newRow(qPrintable(extension)) << u"same_audio_a."_s + extension << u"other_audio."_s + extension;
}

void TestAudioPayload::otherAudioSameTags()
{
    QFETCH(QString, a);
    QFETCH(QString, other);
    const QByteArray payloadA = payloadOf(a);
    const QByteArray payloadOther = payloadOf(other);
    // Both checks are needed: if one file fell back, its empty payload would differ from the other
    // and the test would pass for the wrong reason.
    QVERIFY(!payloadA.isEmpty());
    QVERIFY(!payloadOther.isEmpty());
    QVERIFY(payloadA != payloadOther);
}

void TestAudioPayload::trailingAndLeadingTags_data()
{
    QTest::addColumn<QByteArray>("front");
    QTest::addColumn<QByteArray>("back");
    QTest::newRow("no tags") << QByteArray() << QByteArray();
    QTest::newRow("ID3v2 in front") << id3v2Tag() << QByteArray();
    QTest::newRow("two ID3v2 tags in front") << id3v2Tag() + id3v2Tag() << QByteArray();
    QTest::newRow("ID3v1") << QByteArray() << id3v1Tag();
    // The extended tag is 227 bytes, 4 for its mark and 223 of filler, and stands directly in
    // front of the usual 128.
    QTest::newRow("extended ID3v1") << QByteArray() << QByteArrayLiteral("TAG+") + QByteArray(223, 'x') + id3v1Tag();
    QTest::newRow("APEv2 without header") << QByteArray() << apeTag(false);
    QTest::newRow("APEv2 with header, then ID3v1") << id3v2Tag() << apeTag(true) + id3v1Tag();
    QTest::newRow("Lyrics3 v2, then ID3v1") << QByteArray() << lyrics3v2Tag() + id3v1Tag();
    QTest::newRow("Lyrics3 v1, then ID3v1") << QByteArray() << lyrics3v1Tag() + id3v1Tag();
    QTest::newRow("ID3v2 with footer at the end") << QByteArray() << id3v2Tag(true);
    // Seen from the end, the tags come off in turn: ID3v1, APEv2, Lyrics3, then the ID3v2 tag,
    // which its footer reveals.
    QTest::newRow("everything") << id3v2Tag() + id3v2Tag()
                                << id3v2Tag(true) + lyrics3v2Tag() + apeTag(true) + id3v1Tag();
}

void TestAudioPayload::trailingAndLeadingTags()
{
    QFETCH(QByteArray, front);
    QFETCH(QByteArray, back);
    // Already free of tags, so front and back are the only ones in the bytes built below.
    const QByteArray audio = payloadOf(u"same_audio_a.mp3"_s);
    QVERIFY(!audio.isEmpty());
    const QByteArray bytes = front + audio + back;
    MemorySource source(bytes);
    const std::optional<FileExtents> extents = AudioPayload::locateMpeg(source);
    QVERIFY(extents);
    // One run is expected, right behind the front tags: a single ID3v2 tag of 25 bytes gives an
    // offset of 25.
    QCOMPARE(*extents, FileExtents({ { front.size(), audio.size() } }));
    // The same tags around FLAC frames.
    const QByteArray flacFile = fixture(u"same_audio_a.flac"_s);
    const QByteArray flacBytes = front + flacFile + back;
    MemorySource flacSource(flacBytes);
    const std::optional<FileExtents> flacExtents = AudioPayload::locateFlac(flacSource);
    QVERIFY(flacExtents);
    // The front tags and the FLAC file's own metadata must both be passed over, as the dump holds
    // only the frames.
    QCOMPARE(bytesOf(flacBytes, *flacExtents), fixture(u"same_audio_a.flac.packets"_s));
}

void TestAudioPayload::brokenStructure_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    const auto cut = [](const QString& name, qsizetype keep) { return fixture(name).left(keep); };
    const QByteArray mp4 = fixture(u"same_audio_a.m4a"_s);
    const QByteArray ogg = fixture(u"same_audio_a.ogg"_s);
    const QByteArray mp3 = fixture(u"same_audio_b.mp3"_s);
    const QByteArray flac = fixture(u"same_audio_b.flac"_s);
    const QByteArray asf = fixture(u"same_audio_a.wma"_s);
    const QByteArray aiff = fixture(u"same_audio_a.aiff"_s);

    // The size starts at byte 6 of the header. Four times 7F is the largest synchsafe value,
    // 268435455.
    QTest::newRow("MP3: ID3v2 size past the end") << u"a.mp3"_s << patched(mp3, raw("ID3"), 6, raw("\x7F\x7F\x7F\x7F"));
    QTest::newRow("MP3: ID3v2 size not synchsafe")
        << u"a.mp3"_s << patched(mp3, raw("ID3"), 6, raw("\x00\x00\x80\x00"));
    // Sets the tag size to 0, so the audio would have to start right after the 10-byte header,
    // where the old tag contents still stand.
    QTest::newRow("MP3: no frame after the tag")
        << u"a.mp3"_s << patched(mp3, raw("ID3"), 0, raw("ID3\x04\x00\x00\x00\x00\x00\x00"));
    // The last marker is the footer, and its size field starts at byte 12. The value is 65535.
    QTest::newRow("MP3: APEv2 size longer than the file")
        << u"a.mp3"_s << patched(mp3, raw("APETAGEX"), 12, raw("\xFF\xFF\x00\x00"), true);
    // A size of 8 cannot be right, since the size includes the 32-byte footer.
    QTest::newRow("MP3: APEv2 size below its footer")
        << u"a.mp3"_s << patched(mp3, raw("APETAGEX"), 12, raw("\x08\0\0\0"), true);
    QTest::newRow("MP3: Lyrics3 size not digits")
        << u"a.mp3"_s << QByteArray(payloadOf(u"same_audio_a.mp3"_s) + "00001xLYRICS200");
    // Byte 4 holds the type of the first block and bytes 5 to 7 its length, here 16777215.
    QTest::newRow("FLAC: block length past the end")
        << u"a.flac"_s << patched(flac, raw("fLaC"), 5, raw("\xFF\xFF\xFF"));
    QTest::newRow("FLAC: cut inside the metadata") << u"a.flac"_s << flac.left(300);
    // Cuts at the first frame sync, so the metadata stays complete and only the three letters
    // follow it.
    QTest::newRow("FLAC: no frame after the last block")
        << u"a.flac"_s << cut(u"same_audio_a.flac"_s, fixture(u"same_audio_a.flac"_s).indexOf("\xFF\xF8")) + "abc";
    QTest::newRow("Ogg: cut inside a page") << u"a.ogg"_s << ogg.left(ogg.size() - 100);
    QTest::newRow("Ogg: cut inside the headers") << u"a.ogg"_s << ogg.left(500);
    // The marker asks for a flags byte of 0. The first page has the flag for the beginning of a
    // stream, so the match falls on a later page.
    QTest::newRow("Ogg: second page lost its capture pattern")
        << u"a.ogg"_s << patched(ogg, raw("OggS\0\0"), 0, raw("Ogg!"));
    QTest::newRow("Ogg: setup header of the wrong type")
        << u"a.ogg"_s << patched(ogg, raw("\x05vorbis"), 0, raw("\x07"));
    // Adds the continued flag 0x01 to the last page's 0x04.
    QTest::newRow("Ogg: page says it continues a packet that ended")
        << u"a.ogg"_s << patched(ogg, raw("OggS\0\x04"), 5, raw("\x05"));
    QTest::newRow("Ogg: no audio stream") << u"a.ogg"_s << patched(ogg, raw("\x01vorbis"), 1, raw("VORBIS"));
    // Going back 4 bytes drops the size of moov too, so the file ends cleanly between two boxes.
    QTest::newRow("MP4: cut before the index") << u"a.m4a"_s << mp4.left(mp4.indexOf("moov") - 4);
    // Behind the type come 4 bytes of version and flags and 4 of count, so the first chunk offset
    // is at byte 12.
    QTest::newRow("MP4: chunk offset past the end")
        << u"a.m4a"_s << patched(mp4, raw("stco"), 12, raw("\x7F\xFF\xFF\x00"));
    QTest::newRow("MP4: more samples per chunk than samples")
        << u"a.m4a"_s << patched(mp4, raw("stsc"), 16, raw("\x00\xFF\xFF\xFF"));
    QTest::newRow("MP4: sample count above the table")
        << u"a.m4a"_s << patched(mp4, raw("stsz"), 16, raw("\x00\x10\x00\x00"));
    QTest::newRow("MP4: box size below its header") << u"a.m4a"_s << patched(mp4, raw("moov"), -4, raw("\0\0\0\x04"));
    QTest::newRow("MP4: box after the track larger than the index")
        << u"a.m4a"_s << patched(mp4, raw("udta"), -4, raw("\x00\xFF\x00\x00"));
    QTest::newRow("MP4: box larger than its parent")
        << u"a.m4a"_s << patched(mp4, raw("stbl"), -4, raw("\x00\xFF\x00\x00"));
    QTest::newRow("MP4: fewer samples in the chunks than sizes")
        << u"a.m4a"_s << patched(mp4, raw("stsc"), 16, raw("\0\0\0\x01"));
    // The 16-byte identifier is followed by the size in 8 bytes, little-endian. 32 is less than
    // the 50 bytes that the object's header takes.
    QTest::newRow("WMA: data object shorter than its header")
        << u"a.wma"_s << patched(asf, raw("\x36\x26\xB2\x75"), 16, raw("\x20\0\0\0\0\0\0\0"));
    QTest::newRow("WMA: header object past the end")
        << u"a.wma"_s << patched(asf, raw("\x30\x26\xB2\x75"), 16, raw("\xFF\xFF\xFF\x7F"));
    QTest::newRow("WMA: cut inside the header") << u"a.wma"_s << asf.left(300);
    // Byte 8 is behind the chunk's name and size, where the sound data offset is stored; it
    // becomes 65536.
    QTest::newRow("AIFF: sound data offset past the chunk")
        << u"a.aiff"_s << patched(aiff, raw("SSND"), 8, raw("\x00\x01\x00\x00"));
    QTest::newRow("AIFF: no sound chunk") << u"a.aiff"_s << patched(aiff, raw("SSND"), 0, raw("XXXX"));
    QTest::newRow("WAV: no data chunk") << u"a.wav"_s
                                        << patched(fixture(u"same_audio_a.wav"_s), raw("data"), 0, raw("DATA"));
    QTest::newRow("WAV: empty data chunk")
        << u"a.wav"_s << patched(fixture(u"same_audio_a.wav"_s), raw("data"), 4, QByteArray(4, '\0'));
}

void TestAudioPayload::brokenStructure()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    MemorySource source(bytes);
    QCOMPARE(AudioPayload::locateStream(source), std::nullopt);
    // The file entry then counts the whole file, so that the file is still compared.
    QTemporaryDir dir;
    const QString path = TestTree::write(dir.path(), file, bytes);
    QCOMPARE(AudioPayload::locateFile(path), (AudioPayload::Location { { { 0, bytes.size() } }, true }));
}

void TestAudioPayload::mp4SampleTables_data()
{
    QTest::addColumn<Mp4Tables>("tables");
    QTest::addColumn<QList<int>>("expected"); // offset into the sample data and length, pair after pair; empty for none
    QTest::newRow("one chunk") << Mp4Tables { { 1, 3 }, { 4, 5, 6 }, 0, 0, { 0 } } << QList<int> { 0, 15 };
    // Chunks 1 and 2 take two samples of 4 bytes each, chunk 3 the one of 8, so there are three
    // runs of 8 bytes.
    QTest::newRow("two runs") << Mp4Tables { { 1, 2, 3, 1 }, { 4, 4, 4, 4, 8 }, 0, 0, { 0, 20, 40 } }
                              << QList<int> { 0, 8, 20, 8, 40, 8 };
    // The runs follow the chunk table, which is the playing order, and not their position in the
    // file.
    QTest::newRow("chunks against the file order")
        << Mp4Tables { { 1, 1 }, { 8, 8 }, 0, 0, { 40, 0 } } << QList<int> { 40, 8, 0, 8 };
    QTest::newRow("chunks end to end make one run")
        << Mp4Tables { { 1, 1 }, { 8, 8 }, 0, 0, { 0, 8 } } << QList<int> { 0, 16 };
    // Chunk 2 has no samples, so its offset of 60 leaves no trace in the result.
    QTest::newRow("empty chunk") << Mp4Tables { { 1, 1, 2, 0, 3, 1 }, { 8, 8 }, 0, 0, { 0, 60, 20 } }
                                 << QList<int> { 0, 8, 20, 8 };
    // Six samples of 4 bytes, three to a chunk, make 12 bytes per chunk.
    QTest::newRow("one size for all samples")
        << Mp4Tables { { 1, 3 }, { 6 }, 4, 0, { 0, 30 } } << QList<int> { 0, 12, 30, 12 };
    QTest::newRow("64-bit chunk offsets")
        << Mp4Tables { { 1, 3 }, { 4, 5, 6 }, 0, 0, { 10 }, true } << QList<int> { 10, 15 };
    QTest::newRow("compact sizes of 8 bits")
        << Mp4Tables { { 1, 3 }, { 4, 5, 6 }, 0, 8, { 0 } } << QList<int> { 0, 15 };
    QTest::newRow("compact sizes of 16 bits")
        << Mp4Tables { { 1, 3 }, { 4, 5, 6 }, 0, 16, { 0 } } << QList<int> { 0, 15 };
    QTest::newRow("compact sizes of 4 bits, odd count")
        << Mp4Tables { { 1, 3 }, { 4, 5, 6 }, 0, 4, { 0 } } << QList<int> { 0, 15 };

    // The chunks cover bytes 0 to 7 and 4 to 11, so 4 to 7 would count twice. From here on the
    // rows expect a refusal.
    QTest::newRow("two chunks over the same bytes") << Mp4Tables { { 1, 1 }, { 8, 8 }, 0, 0, { 0, 4 } } << QList<int>();
    QTest::newRow("first run after chunk 1") << Mp4Tables { { 2, 1 }, { 8 }, 0, 0, { 0, 8 } } << QList<int>();
    QTest::newRow("runs out of order") << Mp4Tables { { 1, 1, 1, 1 }, { 8, 8 }, 0, 0, { 0, 8 } } << QList<int>();
    QTest::newRow("run past the last chunk") << Mp4Tables { { 1, 1, 5, 1 }, { 8, 8 }, 0, 0, { 0, 8 } } << QList<int>();
    QTest::newRow("fewer samples in the chunks than sizes")
        << Mp4Tables { { 1, 1 }, { 8, 8, 8 }, 0, 0, { 0, 8 } } << QList<int>();
    // Two chunks of three samples ask for six, but only two sizes are given.
    QTest::newRow("more samples in the chunks than sizes")
        << Mp4Tables { { 1, 3 }, { 8, 8 }, 0, 0, { 0, 8 } } << QList<int>();
    QTest::newRow("sample past the end of the file") << Mp4Tables { { 1, 1 }, { 8 }, 0, 0, { 1000 } } << QList<int>();
    QTest::newRow("one huge size for all samples") << Mp4Tables { { 1, 2 }, { 2 }, -1, 0, { 0 } } << QList<int>();
    QTest::newRow("compact sizes of 12 bits") << Mp4Tables { { 1, 2 }, { 4, 5 }, 0, 12, { 0 } } << QList<int>();
    QTest::newRow("no samples") << Mp4Tables { {}, {}, 0, 0, {} } << QList<int>();
    QTest::newRow("video track only") << Mp4Tables { { 1, 3 }, { 4, 5, 6 }, 0, 0, { 0 }, false, "vide" }
                                      << QList<int>();
}

void TestAudioPayload::mp4SampleTables()
{
    QFETCH(Mp4Tables, tables);
    QFETCH(QList<int>, expected);
    const QByteArray bytes = mp4File(tables);
    MemorySource source(bytes);
    const std::optional<FileExtents> extents = AudioPayload::locateMp4(source);
    if (expected.isEmpty()) {
        QCOMPARE(extents, std::nullopt);
        return;
    }
    FileExtents runs;
    // Moves the expected offsets to file positions: 20 becomes 44.
    for (qsizetype i = 0; i + 1 < expected.size(); i += 2)
        runs.append({ mp4DataStart + expected[i], expected[i + 1] });
    QCOMPARE(extents, runs);
}

void TestAudioPayload::sizesPastTheEnd_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("payload");
    // Writers that cannot seek back leave sizes that run past the end: the payload runs to the end.
    const QByteArray wav = fixture(u"same_audio_a.wav"_s);
    const QByteArray wavData = fixture(u"same_audio_a.wav.packets"_s);
    QTest::newRow("WAV data chunk of unknown size") << patched(wav, raw("data"), 4, raw("\xFF\xFF\xFF\xFF")) << wavData;
    // Keeps the chunk's name and size and 100 bytes of data, while the size still claims the full
    // length.
    QTest::newRow("WAV cut inside the data") << wav.left(wav.indexOf("data") + 8 + 100) << wavData.left(100);
    const QByteArray asf = fixture(u"same_audio_a.wma"_s);
    const qsizetype data = asf.indexOf("\x36\x26\xB2\x75");
    // The packets begin after the 50-byte header of the data object and run to the end of the
    // file.
    const QByteArray packets = asf.mid(data + 50);
    // A size of 0 is accepted as not known, unlike the size of 32 in brokenStructure_data, which
    // is refused.
    QTest::newRow("WMA broadcast data object")
        << patched(asf, raw("\x36\x26\xB2\x75"), 16, QByteArray(8, '\0')) << packets;
}

void TestAudioPayload::sizesPastTheEnd()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, payload);
    MemorySource source(bytes);
    const std::optional<FileExtents> extents = AudioPayload::locateStream(source);
    QVERIFY(extents);
    QCOMPARE(bytesOf(bytes, *extents), payload);
}

void TestAudioPayload::fileFallsBackToWholeFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("text named .flac") << u"garbage.flac"_s << fixture(u"garbage.flac"_s);
    QTest::newRow("text named .mp3") << u"notes.mp3"_s << QByteArray("just some words\n");
    QTest::newRow("unknown kind") << u"song.xyz"_s << QByteArray(300, 'x');
    QTest::newRow("Ogg stream of another kind")
        << u"video.ogg"_s << patched(fixture(u"same_audio_a.ogg"_s), raw("\x01vorbis"), 1, raw("theora"));
}

void TestAudioPayload::fileFallsBackToWholeFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = TestTree::write(dir.path(), name, bytes);
    const AudioPayload::Location location = AudioPayload::locateFile(path);
    QVERIFY(location.wholeFile);
    QCOMPARE(location.extents, FileExtents({ { 0, bytes.size() } }));
    // A file that is gone has nothing to read.
    QVERIFY(QFile::remove(path));
    // With no file there are no extents, but wholeFile is still set.
    QCOMPARE(AudioPayload::locateFile(path), (AudioPayload::Location { {}, true }));
}

// A stream of a few MB, far longer than what is read at once, gives its packets' bytes however
// its pages cut them, read from a file as from memory.
void TestAudioPayload::longOggStreams_data()
{
    QTest::addColumn<int>("segmentsPerPage");
    QTest::addColumn<int>("longestPacket");
    // Each fifth packet is 255 bytes even here, as bounded(1, 2) can only give 1. It needs a page
    // for the full segment and a continued page for the empty one.
    QTest::newRow("one short packet per page") << 1 << 200;
    QTest::newRow("packets over page boundaries") << 17 << 3000;
    QTest::newRow("full pages of long packets") << 255 << 20000;
}

void TestAudioPayload::longOggStreams()
{
    QFETCH(int, segmentsPerPage);
    QFETCH(int, longestPacket);
    // The identification, comment and setup headers of a real stream: its first two pages.
    const QByteArray vorbis = fixture(u"same_audio_a.ogg"_s);
    // Finds the start of the third page. If a page is missing, the result is -1 or 0, and the
    // check below refuses both.
    const qsizetype audioStart = vorbis.indexOf("OggS", vorbis.indexOf("OggS", 1) + 1);
    QVERIFY(audioStart > 0);
    // The serial number comes after the mark, version, flags and position: 4 + 1 + 1 + 8 = 14. The
    // generated pages must carry it to belong to the same stream as the headers.
    const quint32 serial = qFromLittleEndian<quint32>(vorbis.constData() + 14);

    // The fixed seed gives the same packets on each run, so a failure can be repeated.
    QRandomGenerator random(7);
    QList<QByteArray> packets;
    QByteArray audio;
    while (audio.size() < 3 * 1024 * 1024) {
        // Every fifth packet fills whole segments, so that an empty segment ends it.
        const qsizetype length = packets.size() % 5 == 4 ? 255 * qsizetype(random.bounded(1, longestPacket / 255 + 2))
                                                         : random.bounded(1, longestPacket + 1);
        QByteArray packet(length, Qt::Uninitialized);
        for (char& byte : packet)
            byte = char(random.bounded(256));
        audio += packet;
        packets.append(packet);
    }
    const QByteArray bytes = vorbis.left(audioStart) + oggPages(packets, segmentsPerPage, serial);

    MemorySource memory(bytes);
    const std::optional<FileExtents> fromMemory = AudioPayload::locateOgg(memory);
    QVERIFY(fromMemory);
    QCOMPARE(bytesOf(bytes, *fromMemory), audio);
    QTemporaryDir dir;
    const AudioPayload::Location fromFile = AudioPayload::locateFile(TestTree::write(dir.path(), u"long.ogg"_s, bytes));
    QVERIFY(!fromFile.wholeFile);
    // Equal extents, not just equal bytes, show that reading from a file cuts the runs in the same
    // places as reading from memory.
    QCOMPARE(fromFile.extents, *fromMemory);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included
// because the class with Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(TestAudioPayload)
#include "tst_audiopayload.moc"
