#include "tags/audiopayload.h"
#include "tags/bytesource.h"
#include "tags/payloadreading.h"

namespace AudioPayload {

using namespace Reading;

namespace {

constexpr qint64 pageHeaderLength = 27;
// The page header flags.
constexpr quint8 continuedPacket = 0x01;
constexpr quint8 firstPage = 0x02;
constexpr quint8 lastPage = 0x04;
// Header packets are told apart by their first bytes; this many are enough for every codec.
constexpr qint64 packetHead = 80;
// A Speex stream announces its extra header packets; more than this is taken for hostile input.
constexpr quint32 maxSpeexExtraHeaders = 16;

// The source is read front to back in windows this large, so that a stream of small pages costs
// a system call per window rather than one per page.
constexpr qint64 windowSize = 256 * 1024;

// A source read in large windows: what is asked for is mostly in the window already.
class Window {
public:
    explicit Window(ByteSource& source)
        : m_source(source)
    {
    }

    // Exactly n bytes at the offset, valid until the next call; no value when fewer are there or
    // reading fails.
    std::optional<QByteArrayView> at(qint64 offset, qint64 n)
    {
        if (offset < m_start || n > m_bytes.size() || offset - m_start > m_bytes.size() - n) {
            if (offset < 0 || n < 0 || !m_source.seek(offset))
                return std::nullopt;
            std::optional<QByteArray> bytes = m_source.read(qMax(n, windowSize));
            if (!bytes)
                return std::nullopt;
            m_start = offset;
            m_bytes = std::move(*bytes);
            if (m_bytes.size() < n)
                return std::nullopt;
        }
        return QByteArrayView(m_bytes).sliced(offset - m_start, n);
    }

    qint64 size() const { return m_source.size(); }

private:
    ByteSource& m_source;
    QByteArray m_bytes;
    qint64 m_start = 0;
};

struct Page {
    quint8 flags = 0;
    quint32 serial = 0;
    QByteArrayView lacing; // the segment table, inside the window until it moves
    qint64 bodyOffset = 0;
    qint64 bodyLength = 0;
};

// The page at the offset; no value when none starts there or it runs past the end of the source.
std::optional<Page> readPage(Window& window, qint64 offset)
{
    const std::optional<QByteArrayView> header = window.at(offset, pageHeaderLength);
    if (!header || !header->startsWith("OggS") || header->at(4) != 0)
        return std::nullopt;
    Page page;
    page.flags = quint8(header->at(5));
    page.serial = le32(header->sliced(14));
    const std::optional<QByteArrayView> lacing = window.at(offset + pageHeaderLength, quint8(header->at(26)));
    if (!lacing)
        return std::nullopt;
    page.lacing = *lacing;
    page.bodyOffset = offset + pageHeaderLength + lacing->size();
    for (const char value : page.lacing)
        page.bodyLength += quint8(value);
    if (!fitsIn(page.bodyOffset, page.bodyLength, window.size()))
        return std::nullopt;
    return page;
}

// One packet's pieces, as the pages hold them.
struct Packet {
    FileExtents pieces;
};

// The first bytes of a packet, up to packetHead of them.
std::optional<QByteArray> headOf(Window& window, const Packet& packet)
{
    QByteArray head;
    for (const FileExtent& piece : packet.pieces) {
        if (head.size() >= packetHead)
            break;
        const std::optional<QByteArrayView> bytes
            = window.at(piece.offset, qMin(piece.length, packetHead - head.size()));
        if (!bytes)
            return std::nullopt;
        head.append(*bytes);
    }
    return head;
}

// Which header packets a logical stream has, told by its first packet, and whether the ones
// that follow are what the codec says they must be.
class Headers {
public:
    // Takes the first packet of a stream; false when it starts no audio stream known here.
    bool begin(QByteArrayView head)
    {
        m_expected.clear();
        m_index = 0;
        m_byLastFlag = false;
        if (head.startsWith("\x01vorbis")) {
            m_expected = { QByteArrayLiteral("\x03vorbis"), QByteArrayLiteral("\x05vorbis") };
            return true;
        }
        if (head.startsWith("OpusHead")) {
            m_expected = { QByteArrayLiteral("OpusTags") };
            return true;
        }
        if (head.startsWith("Speex   ") && head.size() >= 80) {
            // The comment packet, then as many extra headers as the first packet names.
            const quint32 extra = le32(head.sliced(76));
            if (extra > maxSpeexExtraHeaders)
                return false;
            m_expected = QList<QByteArray>(1 + extra);
            return true;
        }
        if (head.startsWith("\x7F"
                            "FLAC")
            && head.size() >= 13 + 4 && head.sliced(9).startsWith("fLaC")) {
            // The first packet holds the stream information block; each metadata block after it
            // is a packet of its own. Their number is given, or 0 for "until the last block".
            const quint16 count = be16(head.sliced(7));
            const bool lastBlock = quint8(head.at(13)) & 0x80;
            m_byLastFlag = count == 0 && !lastBlock;
            m_expected = QList<QByteArray>(count);
            return true;
        }
        return false;
    }

    // True while header packets are still to come.
    bool pending() const { return m_byLastFlag || m_index < m_expected.size(); }

    // Takes the next header packet; false when it is not what the codec requires.
    bool take(QByteArrayView head)
    {
        if (m_byLastFlag) {
            // A frame's sync code cannot start a metadata block: audio has begun early.
            if (head.isEmpty() || quint8(head.at(0)) == 0xFF)
                return false;
            m_byLastFlag = !(quint8(head.at(0)) & 0x80);
            return true;
        }
        const QByteArray& prefix = m_expected.at(m_index++);
        return head.startsWith(prefix);
    }

private:
    QList<QByteArray> m_expected; // a prefix per header packet after the first, empty for any
    qsizetype m_index = 0;
    bool m_byLastFlag = false;
};

// Walks the pages of one audio stream after another (a chained file), collecting the pieces of
// their audio packets. Pages of other streams are passed over.
class OggWalk {
public:
    explicit OggWalk(ByteSource& source)
        : m_window(source)
        , m_audio(source.size())
    {
    }

    std::optional<FileExtents> run()
    {
        const qint64 size = m_window.size();
        qint64 offset = 0;
        while (offset < size) {
            const std::optional<Page> page = readPage(m_window, offset);
            if (!page) {
                // Bytes after the end of the stream (a tag some taggers append) are not audio.
                if (m_ended && !m_open)
                    break;
                return std::nullopt;
            }
            if (!takePage(*page))
                return std::nullopt;
            offset = page->bodyOffset + page->bodyLength;
        }
        if (!m_tracking && !m_ended)
            return std::nullopt;
        if (m_open || m_headers.pending())
            return std::nullopt; // cut off inside a packet or before the audio
        return m_audio.result();
    }

private:
    bool takePage(const Page& page)
    {
        if (page.flags & firstPage) {
            if (m_tracking)
                return true; // another stream multiplexed with this one
            if (m_open)
                return false;
            m_tracking = true;
            m_serial = page.serial;
            m_first = true;
        } else if (!m_tracking || page.serial != m_serial) {
            return true;
        }
        if (bool(page.flags & continuedPacket) != m_open)
            return false;
        if (inAudio()) {
            // Every segment is audio: the body is one run, and a last segment of 255 bytes
            // leaves its packet open.
            if (!page.lacing.isEmpty())
                m_open = quint8(page.lacing.back()) == 255;
            if (!m_audio.add(page.bodyOffset, page.bodyLength))
                return false;
        } else {
            // Reading a header packet may move the window, so the segment table is kept apart.
            const QByteArray lacing = page.lacing.toByteArray();
            qint64 position = page.bodyOffset;
            for (const char value : lacing) {
                const qint64 length = quint8(value);
                if (!takeSegment(position, length))
                    return false;
                if (!m_tracking)
                    return true; // a stream of some other kind
                position += length;
            }
        }
        if (page.flags & lastPage) {
            if (m_open)
                return false;
            m_tracking = false;
            m_ended = true;
        }
        return true;
    }

    // True once the header packets of the stream followed are behind.
    bool inAudio() const { return !m_first && !m_headers.pending(); }

    bool takeSegment(qint64 offset, qint64 length)
    {
        m_open = length == 255;
        if (inAudio())
            return m_audio.add(offset, length);
        if (length > 0)
            m_packet.pieces.append({ offset, length });
        if (m_open)
            return true;
        const std::optional<QByteArray> head = headOf(m_window, m_packet);
        m_packet = {};
        if (!head)
            return false;
        if (m_first) {
            m_first = false;
            if (m_headers.begin(*head))
                m_ended = false;
            else
                m_tracking = false;
            return true;
        }
        return m_headers.take(*head);
    }

    Window m_window;
    ExtentList m_audio;
    Headers m_headers;
    Packet m_packet; // the header packet being read
    quint32 m_serial = 0;
    bool m_tracking = false; // inside the audio stream followed
    bool m_ended = false; // the last page of an audio stream was seen and no other began
    bool m_first = false; // its first packet is still to come
    bool m_open = false; // a packet continues past the current segment
};

} // namespace

std::optional<FileExtents> locateOgg(ByteSource& source)
{
    return OggWalk(source).run();
}

} // namespace AudioPayload
