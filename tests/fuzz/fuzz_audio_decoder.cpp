// Decodes and fingerprints arbitrary bytes, as if they were an audio file of any kind.
#include "tags/audiodecoder.h"
#include "tags/fingerprinter.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    AudioDecoder::MemorySource source(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    Fingerprinter::fingerprint(source);
    return 0;
}
