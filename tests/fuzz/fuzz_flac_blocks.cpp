// Drives the FLAC metadata block walk over arbitrary bytes, as if they were a file.
#include "tags/flacreader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FlacReader::MemorySource source(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    FlacReader::readStream(source);
    return 0;
}
