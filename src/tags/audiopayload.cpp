#include "tags/audiopayload.h"

#include "model/fileservices.h"
#include "tags/bytesource.h"
#include "tags/payloadreading.h"

namespace AudioPayload {

using namespace Reading;

namespace {

// Files hold few chunks or objects; more than this is taken for hostile input.
constexpr int maxChunks = 1 << 16;

// The payload of the single run from start to end; no value when it is empty or leaves the source.
std::optional<FileExtents> oneRun(ByteSource& source, qint64 start, qint64 end)
{
    ExtentList list(source.size());
    if (end <= start || !list.add(start, end - start))
        return std::nullopt;
    return list.result();
}

// True when the two bytes at the offset begin an MPEG audio or ADTS frame.
bool mpegSyncAt(ByteSource& source, qint64 offset)
{
    const std::optional<QByteArray> sync = readAt(source, offset, 2);
    return sync && quint8(sync->at(0)) == 0xFF && (quint8(sync->at(1)) & 0xE0) == 0xE0;
}

// A chunk of a RIFF or IFF file: where its data starts and how long it says it is.
struct Chunk {
    qint64 dataOffset = 0;
    qint64 size = 0;
};

// The first chunk with the identifier among the chunks from the offset on, each led by a 4-byte
// identifier and a 4-byte size and padded to an even length; no value when there is none.
std::optional<Chunk> findChunk(ByteSource& source, qint64 offset, QByteArrayView id, bool bigEndian)
{
    for (int i = 0; i < maxChunks; ++i) {
        const std::optional<QByteArray> header = readAt(source, offset, 8);
        if (!header)
            return std::nullopt;
        const QByteArrayView sizeField = QByteArrayView(*header).sliced(4);
        const qint64 size = bigEndian ? be32(sizeField) : le32(sizeField);
        if (QByteArrayView(*header).first(4) == id)
            return Chunk { offset + 8, size };
        offset += 8 + size + (size & 1);
    }
    return std::nullopt;
}

// The data of a chunk, cut at the end of the source: a writer that could not seek back leaves
// a size that runs past the end.
std::optional<FileExtents> chunkData(ByteSource& source, qint64 start, const Chunk& chunk)
{
    return oneRun(source, start, qMin(chunk.dataOffset + chunk.size, source.size()));
}

} // namespace

std::optional<FileExtents> locateMpeg(ByteSource& source)
{
    const std::optional<qint64> start = endOfLeadingTags(source);
    if (!start || !mpegSyncAt(source, *start))
        return std::nullopt;
    const std::optional<qint64> end = startOfTrailingTags(source, *start, source.size());
    if (!end)
        return std::nullopt;
    return oneRun(source, *start, *end);
}

std::optional<FileExtents> locateFlac(ByteSource& source)
{
    const std::optional<qint64> marker = endOfLeadingTags(source);
    if (!marker || !hasAt(source, *marker, "fLaC"))
        return std::nullopt;
    const qint64 size = source.size();
    qint64 position = *marker + 4;
    for (bool last = false; !last;) {
        const std::optional<QByteArray> header = readAt(source, position, 4);
        if (!header)
            return std::nullopt;
        last = quint8(header->at(0)) & 0x80;
        const qint64 length = be32(*header) & 0xFFFFFF;
        if (!fitsIn(position + 4, length, size))
            return std::nullopt;
        position += 4 + length; // at least 4 bytes on, so the walk ends
    }
    const std::optional<QByteArray> sync = readAt(source, position, 2);
    if (!sync || quint8(sync->at(0)) != 0xFF || (quint8(sync->at(1)) & 0xFE) != 0xF8)
        return std::nullopt;
    const std::optional<qint64> end = startOfTrailingTags(source, position, size);
    if (!end)
        return std::nullopt;
    return oneRun(source, position, *end);
}

std::optional<FileExtents> locateWav(ByteSource& source)
{
    if (!hasAt(source, 0, "RIFF") || !hasAt(source, 8, "WAVE"))
        return std::nullopt;
    const std::optional<Chunk> data = findChunk(source, 12, "data", false);
    if (!data)
        return std::nullopt;
    return chunkData(source, data->dataOffset, *data);
}

std::optional<FileExtents> locateAiff(ByteSource& source)
{
    if (!hasAt(source, 0, "FORM") || !(hasAt(source, 8, "AIFF") || hasAt(source, 8, "AIFC")))
        return std::nullopt;
    const std::optional<Chunk> sound = findChunk(source, 12, "SSND", true);
    if (!sound || sound->size < 8)
        return std::nullopt;
    // The sound data starts offset bytes after the offset and block size fields.
    const std::optional<QByteArray> fields = readAt(source, sound->dataOffset, 8);
    if (!fields)
        return std::nullopt;
    return chunkData(source, sound->dataOffset + 8 + be32(*fields), *sound);
}

std::optional<FileExtents> locateAsf(ByteSource& source)
{
    static constexpr char headerGuid[] = "\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C";
    static constexpr char dataGuid[] = "\x36\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C";
    // An object is a GUID and a 64-bit size that counts the whole object; the data object's own
    // fields (file GUID, packet count, reserved) take 26 bytes more before the packets.
    constexpr qint64 objectHeader = 24;
    constexpr qint64 dataObjectHeader = objectHeader + 26;
    const qint64 size = source.size();
    qint64 position = 0;
    for (int i = 0; i < maxChunks; ++i) {
        const std::optional<QByteArray> header = readAt(source, position, objectHeader);
        if (!header)
            return std::nullopt;
        const QByteArrayView guid = QByteArrayView(*header).first(16);
        if (i == 0 && guid != QByteArrayView(headerGuid, 16))
            return std::nullopt;
        const quint64 length = le64(QByteArrayView(*header).sliced(16));
        if (guid == QByteArrayView(dataGuid, 16)) {
            // A broadcast stream leaves the size 0, to be read as running to the end.
            if (length != 0 && length < quint64(dataObjectHeader))
                return std::nullopt;
            const qint64 end = length == 0 || length > quint64(size - position) ? size : position + qint64(length);
            return oneRun(source, position + dataObjectHeader, end);
        }
        if (length < quint64(objectHeader) || length > quint64(size - position))
            return std::nullopt;
        position += qint64(length);
    }
    return std::nullopt;
}

std::optional<FileExtents> locate(AudioType type, ByteSource& source)
{
    switch (type) {
    case AudioType::mpeg:
        return locateMpeg(source);
    case AudioType::flac:
        return locateFlac(source);
    case AudioType::oggVorbis:
    case AudioType::oggOpus:
    case AudioType::oggFlac:
    case AudioType::oggSpeex:
        return locateOgg(source);
    case AudioType::mp4:
        return locateMp4(source);
    case AudioType::asf:
        return locateAsf(source);
    case AudioType::wav:
        return locateWav(source);
    case AudioType::aiff:
        return locateAiff(source);
    case AudioType::unknown:
        break;
    }
    return std::nullopt;
}

std::optional<FileExtents> locateStream(ByteSource& source)
{
    return locate(audioTypeOfSource(source), source);
}

Location locateFile(const QString& path)
{
    FileServices::ReadHandle handle;
    if (!handle.open(path))
        return {};
    HandleSource source(handle);
    const AudioType type = audioTypeOfSource(source);
    if (std::optional<FileExtents> extents = locate(type, source))
        return { std::move(*extents), false };
    return { { { 0, handle.size() } }, true };
}

qint64 totalLength(const FileExtents& extents)
{
    qint64 total = 0;
    for (const FileExtent& extent : extents)
        total += extent.length;
    return total;
}

} // namespace AudioPayload
