// Drives every audio payload locator over arbitrary bytes, as if they were a file, and checks
// that what a locator gives is a payload that can be read: runs inside the file that do not overlap.
#include "tags/audiopayload.h"
#include "tags/bytesource.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(const std::optional<FileExtents>& extents, qint64 size)
{
    if (!extents)
        return;
    if (extents->isEmpty())
        std::abort();
    FileExtents sorted = *extents;
    std::sort(
        sorted.begin(), sorted.end(), [](const FileExtent& a, const FileExtent& b) { return a.offset < b.offset; });
    qint64 end = 0;
    for (const FileExtent& extent : sorted) {
        if (extent.length <= 0 || extent.offset < end || extent.offset > size || extent.length > size - extent.offset)
            std::abort();
        end = extent.offset + extent.length;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    using Locator = std::optional<FileExtents> (*)(ByteSource&);
    for (const Locator locator :
        { &AudioPayload::locateStream, &AudioPayload::locateMpeg, &AudioPayload::locateFlac, &AudioPayload::locateOgg,
            &AudioPayload::locateMp4, &AudioPayload::locateWav, &AudioPayload::locateAiff, &AudioPayload::locateAsf }) {
        MemorySource source(bytes);
        check(locator(source), bytes.size());
    }
    return 0;
}
