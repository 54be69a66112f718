#include "tags/audiopayload.h"
#include "tags/bytesource.h"
#include "tags/payloadreading.h"

#include <functional>
#include <limits>

namespace AudioPayload {

using namespace Reading;

namespace {

// A sample table larger than this is taken for hostile input; an hour of AAC needs about 700 KB.
constexpr qint64 maxTableBytes = qint64(64) << 20;
// Boxes at one level; real files have a few dozen.
constexpr int maxBoxes = 1 << 16;

struct Box {
    QByteArray type;
    qint64 bodyOffset = 0; // after the size, type and any 64-bit size
    qint64 bodyLength = 0;
};

// Calls visit for each box from start to end, in order, until it returns false; false when a box
// header does not parse or a box runs past end.
bool forEachBox(ByteSource& source, qint64 start, qint64 end, const std::function<bool(const Box&)>& visit)
{
    qint64 offset = start;
    for (int i = 0; offset < end; ++i) {
        if (i == maxBoxes)
            return false;
        const std::optional<QByteArray> header = readAt(source, offset, 8);
        if (!header || end - offset < 8)
            return false;
        const quint32 size32 = be32(*header);
        qint64 headerLength = 8;
        quint64 size = size32;
        if (size32 == 1) {
            const std::optional<QByteArray> large = readAt(source, offset + 8, 8);
            if (!large)
                return false;
            size = be64(*large);
            headerLength = 16;
        } else if (size32 == 0) {
            size = quint64(end - offset); // the box runs to the end
        }
        if (size < quint64(headerLength) || size > quint64(end - offset))
            return false;
        if (!visit({ header->sliced(4, 4), offset + headerLength, qint64(size) - headerLength }))
            return true;
        offset += qint64(size);
    }
    return true;
}

// The first child box of the type; no value when there is none or the children do not parse.
std::optional<Box> child(ByteSource& source, const Box& parent, QByteArrayView type)
{
    std::optional<Box> found;
    const bool parsed
        = forEachBox(source, parent.bodyOffset, parent.bodyOffset + parent.bodyLength, [&](const Box& box) {
              if (box.type != type)
                  return true;
              found = box;
              return false;
          });
    return parsed ? found : std::nullopt;
}

// A full box's table: a count at countOffset, then that many entries of entryBits bits each.
struct Table {
    quint32 count = 0;
    QByteArray entries;
};

// The table of the box; no value when its entries do not fit in the box.
std::optional<Table> readTable(ByteSource& source, const Box& box, qint64 countOffset, qint64 entryBits)
{
    const std::optional<QByteArray> countField = readAt(source, box.bodyOffset + countOffset, 4);
    if (!countField || box.bodyLength < countOffset + 4)
        return std::nullopt;
    Table table;
    table.count = be32(*countField);
    const qint64 bytes = (qint64(table.count) * entryBits + 7) / 8;
    if (bytes > box.bodyLength - countOffset - 4 || bytes > maxTableBytes)
        return std::nullopt;
    const std::optional<QByteArray> entries = readAt(source, box.bodyOffset + countOffset + 4, bytes);
    if (!entries)
        return std::nullopt;
    table.entries = *entries;
    return table;
}

// The sizes of a track's samples, from stsz or the compact stz2.
class SampleSizes {
public:
    bool read(ByteSource& source, const Box& stbl)
    {
        if (const std::optional<Box> stsz = child(source, stbl, "stsz")) {
            const std::optional<QByteArray> fields = readAt(source, stsz->bodyOffset, 8);
            if (!fields || stsz->bodyLength < 12)
                return false;
            m_uniform = be32(QByteArrayView(*fields).sliced(4));
            if (m_uniform != 0) {
                const std::optional<QByteArray> count = readAt(source, stsz->bodyOffset + 8, 4);
                if (!count)
                    return false;
                m_count = be32(*count);
                return true;
            }
            m_bits = 32;
            return readEntries(source, *stsz, 8);
        }
        if (const std::optional<Box> stz2 = child(source, stbl, "stz2")) {
            const std::optional<QByteArray> fields = readAt(source, stz2->bodyOffset, 8);
            if (!fields)
                return false;
            m_bits = quint8(fields->at(7));
            if (m_bits != 4 && m_bits != 8 && m_bits != 16)
                return false;
            return readEntries(source, *stz2, 8);
        }
        return false;
    }

    quint32 count() const { return m_count; }

    // The bytes of count samples from the first, -1 when too many to count; the caller keeps
    // first + count within count().
    qint64 sum(quint32 first, quint32 count) const
    {
        if (m_uniform != 0) {
            const quint64 total = quint64(m_uniform) * count; // below 2^64
            return total > quint64(std::numeric_limits<qint64>::max()) ? -1 : qint64(total);
        }
        qint64 total = 0;
        for (quint32 i = first; i < first + count; ++i)
            total += size(i);
        return total;
    }

private:
    bool readEntries(ByteSource& source, const Box& box, qint64 countOffset)
    {
        std::optional<Table> table = readTable(source, box, countOffset, m_bits);
        if (!table)
            return false;
        m_count = table->count;
        m_entries = std::move(table->entries);
        return true;
    }

    quint32 size(quint32 index) const
    {
        const QByteArrayView entries(m_entries);
        switch (m_bits) {
        case 4: {
            const quint8 byte = quint8(entries.at(index / 2));
            return index % 2 == 0 ? byte >> 4 : byte & 0x0F;
        }
        case 8:
            return quint8(entries.at(index));
        case 16:
            return be16(entries.sliced(qsizetype(index) * 2));
        default:
            return be32(entries.sliced(qsizetype(index) * 4));
        }
    }

    quint32 m_uniform = 0;
    quint32 m_count = 0;
    int m_bits = 0;
    QByteArray m_entries;
};

// True when the track's handler says it is sound.
bool isSoundTrack(ByteSource& source, const Box& mdia)
{
    const std::optional<Box> hdlr = child(source, mdia, "hdlr");
    return hdlr && hdlr->bodyLength >= 12 && hasAt(source, hdlr->bodyOffset + 8, "soun");
}

// Adds the sample data of one track, chunk by chunk; false when its tables do not agree.
bool addTrack(ByteSource& source, const Box& stbl, ExtentList& out)
{
    SampleSizes sizes;
    if (!sizes.read(source, stbl))
        return false;
    const std::optional<Box> stsc = child(source, stbl, "stsc");
    const std::optional<Box> stco = child(source, stbl, "stco");
    const std::optional<Box> co64 = stco ? std::nullopt : child(source, stbl, "co64");
    if (!stsc || (!stco && !co64))
        return false;
    const std::optional<Table> runs = readTable(source, *stsc, 4, 12 * 8);
    const qint64 offsetBits = stco ? 32 : 64;
    const std::optional<Table> chunks = readTable(source, stco ? *stco : *co64, 4, offsetBits);
    if (!runs || !chunks)
        return false;
    const QByteArrayView runEntries(runs->entries);
    const QByteArrayView chunkEntries(chunks->entries);
    const auto chunkOffset = [&](quint32 index) -> quint64 {
        return offsetBits == 32 ? be32(chunkEntries.sliced(qsizetype(index) * 4))
                                : be64(chunkEntries.sliced(qsizetype(index) * 8));
    };
    // Each run gives the samples per chunk from its first chunk (1-based) up to the next run's.
    quint32 sample = 0;
    for (quint32 run = 0; run < runs->count; ++run) {
        const QByteArrayView entry = runEntries.sliced(qsizetype(run) * 12);
        const quint32 first = be32(entry);
        const quint32 perChunk = be32(entry.sliced(4));
        if (run == 0 && first != 1)
            return false;
        const quint64 next
            = run + 1 < runs->count ? be32(runEntries.sliced(qsizetype(run + 1) * 12)) : quint64(chunks->count) + 1;
        if (next <= first || next > quint64(chunks->count) + 1)
            return false;
        for (quint64 chunk = first; chunk < next; ++chunk) {
            if (perChunk > sizes.count() - sample)
                return false;
            const quint64 offset = chunkOffset(quint32(chunk - 1));
            if (offset > quint64(source.size()))
                return false;
            if (!out.add(qint64(offset), sizes.sum(sample, perChunk)))
                return false;
            sample += perChunk;
        }
    }
    return sample == sizes.count();
}

} // namespace

std::optional<FileExtents> locateMp4(ByteSource& source)
{
    const qint64 size = source.size();
    std::optional<Box> moov;
    const bool parsed = forEachBox(source, 0, size, [&moov](const Box& box) {
        if (box.type != "moov")
            return true;
        moov = box;
        return false;
    });
    if (!parsed || !moov)
        return std::nullopt;
    ExtentList list(size);
    bool failed = false;
    const bool tracksParsed
        = forEachBox(source, moov->bodyOffset, moov->bodyOffset + moov->bodyLength, [&](const Box& trak) {
              if (trak.type != "trak")
                  return true;
              const std::optional<Box> mdia = child(source, trak, "mdia");
              if (!mdia || !isSoundTrack(source, *mdia))
                  return true;
              const std::optional<Box> minf = child(source, *mdia, "minf");
              const std::optional<Box> stbl = minf ? child(source, *minf, "stbl") : std::nullopt;
              failed = !stbl || !addTrack(source, *stbl, list);
              return !failed;
          });
    if (!tracksParsed || failed)
        return std::nullopt;
    return list.result();
}

} // namespace AudioPayload
