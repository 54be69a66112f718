/*
 * Finds where the tags before and after a file's audio begin and end, and collects the byte ranges
 * that hold the audio. The tag searches step over one tag at a time, and their reads go through
 * readAt, which seeks first, so they need no earlier position but leave the source's position
 * moved. ExtentList takes ranges through add and hands them out through result, which gives
 * nothing once a range has been refused. No value means malformed input or a failed read, whereas
 * a search that finds no tag returns its starting boundary.
 */
#include "tags/payloadreading.h"

#include "tags/audiotype.h"
#include "tags/bytesource.h"

#include <QtEndian>
#include <algorithm>

namespace AudioPayload::Reading {

namespace {

// Enough for a few tags in a row, far below what hostile input could chain.
constexpr int maxTags = 64;
// Lyrics3 version 1 lyrics are at most this long; the tag has no length field.
constexpr qint64 lyrics3v1MaxLength = 5100;

// Signs and spaces are refused, and empty text gives 0. There is no overflow check, so callers
// must keep the text short; the six digits passed here reach 999999 at most.
std::optional<qint64> digits(QByteArrayView text)
{
    qint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The length of the trailing tag that ends at end, 0 when none does; no value when one that
// announces itself there does not parse or reaches back before start.
std::optional<qint64> trailingTagLength(ByteSource& source, qint64 start, qint64 end)
{
    const qint64 room = end - start;
    // Keeps a length taken from the file positive and inside the range, so that the caller's end
    // moves down but not past start.
    const auto within = [room](qint64 length) -> std::optional<qint64> {
        if (length <= 0 || length > room)
            return std::nullopt;
        return length;
    };
    if (room >= 128 && hasAt(source, end - 128, "TAG")) {
        // An extended ID3v1 tag ("TAG+") may stand in front of it.
        if (room >= 128 + 227 && hasAt(source, end - 128 - 227, "TAG+"))
            return 128 + 227;
        return 128;
    }
    if (room >= 32 && hasAt(source, end - 32, "APETAGEX")) {
        const std::optional<QByteArray> footer = readAt(source, end - 32, 32);
        if (!footer)
            return std::nullopt;
        // The size counts the items and the footer; a flag says whether a header precedes them.
        const qint64 size = le32(QByteArrayView(*footer).sliced(12));
        const bool hasHeader = le32(QByteArrayView(*footer).sliced(20)) & 0x80000000u;
        // The size includes the 32-byte footer, so a smaller one is malformed. A size of 232 gives
        // 264 bytes when a header is present.
        if (size < 32)
            return std::nullopt;
        return within(size + (hasHeader ? 32 : 0));
    }
    if (room >= 15 && hasAt(source, end - 9, "LYRICS200")) {
        const std::optional<QByteArray> sizeText = readAt(source, end - 15, 6);
        const std::optional<qint64> size = sizeText ? digits(*sizeText) : std::nullopt;
        if (!size)
            return std::nullopt;
        // The six digits leave out themselves and the nine-byte marker, hence 15: "000050" makes a
        // 65-byte tag, which must open with LYRICSBEGIN.
        const std::optional<qint64> length = within(*size + 15);
        if (!length || !hasAt(source, end - *length, "LYRICSBEGIN"))
            return std::nullopt;
        return length;
    }
    if (room >= 20 && hasAt(source, end - 9, "LYRICSEND")) {
        // 11 and 9 are the lengths of the opening and closing markers, so the window is at most
        // 5120 bytes. The last opening marker in it wins: found at 5000, it gives a tag of 120
        // bytes.
        const qint64 window = qMin(room, lyrics3v1MaxLength + 11 + 9);
        const std::optional<QByteArray> tail = readAt(source, end - window, window);
        const qsizetype begin = tail ? tail->lastIndexOf("LYRICSBEGIN") : -1;
        if (begin < 0)
            return std::nullopt;
        return window - begin;
    }
    if (room >= 20 && hasAt(source, end - 10, "3DI")) {
        const std::optional<QByteArray> footer = readAt(source, end - 10, 10);
        if (!footer)
            return std::nullopt;
        // The footer repeats the header but for its identifier.
        QByteArray header = *footer;
        header.replace(0, 3, "ID3");
        const qint64 size = id3v2Size(header);
        if (size == 0)
            return std::nullopt;
        const std::optional<qint64> length = within(size);
        // The computed length must lead back to a real header, otherwise the footer match was
        // chance or damage.
        if (!length || !hasAt(source, end - *length, "ID3"))
            return std::nullopt;
        return length;
    }
    return 0;
}

} // namespace

std::optional<QByteArray> readAt(ByteSource& source, qint64 offset, qint64 n)
{
    if (offset < 0 || n < 0 || !source.seek(offset))
        return std::nullopt;
    std::optional<QByteArray> bytes = source.read(n);
    // A short read counts as failure, so callers may index all n bytes without checking.
    if (!bytes || bytes->size() != n)
        return std::nullopt;
    return bytes;
}

bool hasAt(ByteSource& source, qint64 offset, QByteArrayView marker)
{
    const std::optional<QByteArray> bytes = readAt(source, offset, marker.size());
    return bytes && *bytes == marker;
}

bool fitsIn(qint64 offset, qint64 length, qint64 size)
{
    // Subtracting instead of adding offset and length avoids overflow with huge values from a
    // file. With size 100 and offset 90, length 10 fits and 11 does not.
    return offset >= 0 && length >= 0 && offset <= size && length <= size - offset;
}

quint16 be16(QByteArrayView bytes)
{
    // Decodes the front of the view without a length check; the caller must supply at least as
    // many bytes as the result type has.
    return qFromBigEndian<quint16>(bytes.data());
}

quint32 be32(QByteArrayView bytes)
{
    return qFromBigEndian<quint32>(bytes.data());
}

quint64 be64(QByteArrayView bytes)
{
    return qFromBigEndian<quint64>(bytes.data());
}

quint32 le32(QByteArrayView bytes)
{
    return qFromLittleEndian<quint32>(bytes.data());
}

quint64 le64(QByteArrayView bytes)
{
    return qFromLittleEndian<quint64>(bytes.data());
}

bool ExtentList::add(qint64 offset, qint64 length)
{
    if (m_spoilt)
        return false;
    if (length == 0)
        return true;
    // The second test keeps the total within the source size, which stops tables that name the
    // same bytes over and over. A negative length also fails here.
    if (!fitsIn(offset, length, m_sourceSize) || length > m_sourceSize - m_total) {
        m_spoilt = true;
        return false;
    }
    m_total += length;
    if (!m_extents.isEmpty()) {
        FileExtent& last = m_extents.last();
        // Ranges that touch are merged: 100 to 150 followed by 30 bytes at 150 becomes one range
        // of 80 bytes. This comes before the limit check, as merging adds no entry.
        if (last.offset + last.length == offset) {
            last.length += length;
            return true;
        }
        if (offset < last.offset + last.length)
            m_ascending = false;
    }
    if (m_extents.size() >= maxExtents) {
        m_spoilt = true;
        return false;
    }
    m_extents.append({ offset, length });
    return true;
}

std::optional<FileExtents> ExtentList::result() const
{
    if (m_spoilt || m_extents.isEmpty())
        return std::nullopt;
    if (!m_ascending) {
        // Only a copy is sorted, to find overlaps; the ranges are returned in the order they were
        // added. Ascending ranges cannot overlap and skip this.
        FileExtents sorted = m_extents;
        std::sort(
            sorted.begin(), sorted.end(), [](const FileExtent& a, const FileExtent& b) { return a.offset < b.offset; });
        for (qsizetype i = 1; i < sorted.size(); ++i) {
            if (sorted[i].offset < sorted[i - 1].offset + sorted[i - 1].length)
                return std::nullopt;
        }
    }
    return m_extents;
}

std::optional<qint64> endOfLeadingTags(ByteSource& source)
{
    const qint64 size = source.size();
    qint64 position = 0;
    for (int i = 0; i < maxTags; ++i) {
        const std::optional<QByteArray> head = readAt(source, position, 10);
        // Fewer than ten bytes left also means that no further tag follows.
        if (!head || !head->startsWith("ID3"))
            return position;
        const qint64 length = id3v2Size(*head);
        if (length == 0 || !fitsIn(position, length, size))
            return std::nullopt;
        position += length;
    }
    // The pass that finds no tag counts too, so at most 63 tags in a row are accepted.
    return std::nullopt;
}

std::optional<qint64> startOfTrailingTags(ByteSource& source, qint64 start, qint64 end)
{
    for (int i = 0; i < maxTags; ++i) {
        const std::optional<qint64> length = trailingTagLength(source, start, end);
        if (!length)
            return std::nullopt;
        if (*length == 0)
            return end;
        // The next tag is sought in front of this one: with end at 10000, a 128-byte tag and then
        // a 500-byte one move it to 9872 and 9372.
        end -= *length;
    }
    return std::nullopt;
}

} // namespace AudioPayload::Reading
