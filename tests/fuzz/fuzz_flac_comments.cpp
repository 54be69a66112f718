// Drives the Vorbis comment parse over arbitrary block data.
#include "model/textrules.h"
#include "tags/flacreader.h"

#include <QList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// A found text is never empty and never starts or ends with a space or tab.
void checkText(const std::optional<QString>& text)
{
    if (!text)
        return;
    if (text->isEmpty() || TextRules::trimmedWhitespace(*text) != *text)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView block(reinterpret_cast<const char*>(data), qsizetype(size));
    const TrackInfo info = FlacReader::parseVorbisComment(block);
    checkText(info.title);
    checkText(info.artist);
    checkText(info.album);
    // A year is four numeric characters.
    if (info.year) {
        const QList<uint> characters = info.year->toUcs4();
        if (characters.size() != 4)
            std::abort();
        for (uint c : characters) {
            const auto category = QChar::category(char32_t(c));
            if (category != QChar::Number_DecimalDigit && category != QChar::Number_Letter
                && category != QChar::Number_Other)
                std::abort();
        }
    }
    return 0;
}
