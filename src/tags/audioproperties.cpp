#include "tags/audioproperties.h"

#include "model/paths.h"
#include "model/posixsupport.h"
#include "tags/audiopayload.h"
#include "tags/audiotype.h"

#include <taglib/aifffile.h>
#include <taglib/apetag.h>
#include <taglib/asffile.h>
#include <taglib/flacfile.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/oggflacfile.h>
#include <taglib/opusfile.h>
#include <taglib/speexfile.h>
#include <taglib/tfilestream.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>
#include <taglib/xiphcomment.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using namespace TagLib;

// The points of the text fields that the library's combined tag gives.
int textScore(const Tag* tag)
{
    if (!tag)
        return 0;
    return int(!tag->title().isEmpty()) + int(!tag->artist().isEmpty()) + int(!tag->album().isEmpty())
        + int(tag->year() != 0) + int(tag->track() != 0);
}

bool hasCover(const ID3v2::Tag* tag)
{
    return tag && !tag->frameListMap()["APIC"].isEmpty();
}

bool hasCover(const APE::Tag* tag)
{
    return tag && tag->itemListMap().contains("COVER ART (FRONT)");
}

bool hasCover(Ogg::XiphComment* tag)
{
    return tag && (!tag->pictureList().isEmpty() || tag->contains("COVERART"));
}

// The numbers every kind of properties gives.

template <typename Properties> void takeCommon(::AudioProperties& out, const Properties* properties)
{
    out.bitrate = properties->bitrate();
    out.sampleRate = properties->sampleRate();
    out.channels = properties->channels();
    out.durationMs = properties->lengthInMilliseconds();
}

// The bit depth of uncompressed samples, and the bitrate that follows from it; the library's
// own figure for an AIFF file is off by one.
void takeSampleBitrate(::AudioProperties& out, int bitDepth)
{
    out.bitDepth = bitDepth;
    out.bitrate = int((qint64(out.sampleRate) * bitDepth * out.channels + 500) / 1000);
}

// Lossless codings that an AIFF-C file names: uncompressed samples in one byte order or the other.
bool uncompressedAifc(const ByteVector& compression)
{
    for (const char* type : { "NONE", "sowt", "twos", "raw ", "fl32", "FL32", "fl64", "FL64", "in24", "in32" }) {
        if (compression == type)
            return true;
    }
    return false;
}

// The properties of the file read as the given type; no value when the library rejects it as that type.
std::optional<::AudioProperties> propertiesAs(AudioType type, const QString& path)
{
    FileStream stream(FileServices::Posix::encoded(path).constData(), true);
    if (!stream.isOpen())
        return std::nullopt;
    ::AudioProperties out;
    const auto finish = [&out](const File& file, int coverPoints) -> std::optional<::AudioProperties> {
        // A file in which the library finds no audio frame still opens, without a sample rate.
        if (!file.isValid() || !file.audioProperties() || out.sampleRate <= 0)
            return std::nullopt;
        out.tagScore = textScore(file.tag()) + coverPoints;
        return out;
    };
    switch (type) {
    case AudioType::mpeg: {
        MPEG::File file(&stream, ID3v2::FrameFactory::instance(), true);
        if (const MPEG::Properties* properties = file.audioProperties()) {
            takeCommon(out, properties);
            // Frames of no MPEG layer are ADTS frames of AAC audio.
            const int layer = properties->layer();
            out.format = layer >= 1 && layer <= 3 ? u"MP"_s + QString::number(layer) : u"AAC"_s;
        }
        return finish(file,
            hasCover(file.hasID3v2Tag() ? file.ID3v2Tag() : nullptr)
                || hasCover(file.hasAPETag() ? file.APETag() : nullptr));
    }
    case AudioType::flac: {
        FLAC::File file(&stream, ID3v2::FrameFactory::instance(), true);
        if (const FLAC::Properties* properties = file.audioProperties()) {
            takeCommon(out, properties);
            out.bitDepth = properties->bitsPerSample();
        }
        out.format = QStringLiteral("FLAC");
        out.lossless = true;
        return finish(file, !file.pictureList().isEmpty() || hasCover(file.hasID3v2Tag() ? file.ID3v2Tag() : nullptr));
    }
    case AudioType::oggVorbis: {
        Ogg::Vorbis::File file(&stream, true);
        if (file.audioProperties())
            takeCommon(out, file.audioProperties());
        out.format = QStringLiteral("Vorbis");
        return finish(file, hasCover(file.tag()));
    }
    case AudioType::oggOpus: {
        Ogg::Opus::File file(&stream, true);
        if (file.audioProperties())
            takeCommon(out, file.audioProperties());
        out.format = QStringLiteral("Opus");
        return finish(file, hasCover(file.tag()));
    }
    case AudioType::oggFlac: {
        Ogg::FLAC::File file(&stream, true);
        if (const auto* properties = file.audioProperties()) {
            takeCommon(out, properties);
            out.bitDepth = properties->bitsPerSample();
        }
        out.format = QStringLiteral("FLAC");
        out.lossless = true;
        return finish(file, hasCover(file.hasXiphComment() ? file.tag() : nullptr));
    }
    case AudioType::oggSpeex: {
        Ogg::Speex::File file(&stream, true);
        if (file.audioProperties())
            takeCommon(out, file.audioProperties());
        out.format = QStringLiteral("Speex");
        return finish(file, hasCover(file.tag()));
    }
    case AudioType::mp4: {
        MP4::File file(&stream, true);
        if (const MP4::Properties* properties = file.audioProperties()) {
            takeCommon(out, properties);
            out.lossless = properties->codec() == MP4::Properties::ALAC;
            out.format = properties->codec() == MP4::Properties::AAC ? QStringLiteral("AAC")
                : out.lossless                                       ? QStringLiteral("ALAC")
                                                                     : QStringLiteral("MP4");
            if (out.lossless)
                out.bitDepth = properties->bitsPerSample();
        }
        return finish(file, file.hasMP4Tag() && file.tag()->contains("covr"));
    }
    case AudioType::asf: {
        ASF::File file(&stream, true);
        if (const ASF::Properties* properties = file.audioProperties()) {
            takeCommon(out, properties);
            out.lossless = properties->codec() == ASF::Properties::WMA9Lossless;
            out.format = out.lossless                             ? QStringLiteral("WMA Lossless")
                : properties->codec() == ASF::Properties::WMA9Pro ? QStringLiteral("WMA Pro")
                                                                  : QStringLiteral("WMA");
            if (out.lossless)
                out.bitDepth = properties->bitsPerSample();
        }
        return finish(file, file.tag() && file.tag()->attributeListMap().contains("WM/Picture"));
    }
    case AudioType::wav: {
        RIFF::WAV::File file(&stream, true);
        if (const RIFF::WAV::Properties* properties = file.audioProperties()) {
            takeCommon(out, properties);
            // Integer or floating-point samples, directly or through the extensible header.
            const int format = properties->format();
            out.lossless = format == 1 || format == 3 || format == 0xFFFE;
            if (out.lossless)
                takeSampleBitrate(out, properties->bitsPerSample());
        }
        out.format = QStringLiteral("WAV");
        // The library's tag of a WAV file is its ID3v2 tag alone; the INFO list counts too.
        if (!finish(file, hasCover(file.hasID3v2Tag() ? file.ID3v2Tag() : nullptr)))
            return std::nullopt;
        out.tagScore = qMax(out.tagScore, file.hasInfoTag() ? textScore(file.InfoTag()) : 0);
        return out;
    }
    case AudioType::aiff: {
        RIFF::AIFF::File file(&stream, true);
        if (const RIFF::AIFF::Properties* properties = file.audioProperties()) {
            takeCommon(out, properties);
            out.lossless = !properties->isAiffC() || uncompressedAifc(properties->compressionType());
            if (out.lossless)
                takeSampleBitrate(out, properties->bitsPerSample());
        }
        out.format = QStringLiteral("AIFF");
        return finish(file, hasCover(file.hasID3v2Tag() ? file.tag() : nullptr));
    }
    case AudioType::unknown:
        break;
    }
    return std::nullopt;
}

} // namespace

std::optional<::AudioProperties> readAudioProperties(const QString& path)
{
    AudioType type = audioTypeOfFile(path);
    if (type == AudioType::unknown)
        type = audioTypeFromExtension(Paths::extension(path).toLower());
    std::optional<::AudioProperties> properties = propertiesAs(type, path);
    // The library takes an Ogg stream's bitrate from the file's length, tags included, which would
    // set apart copies of the same audio by their tags: the audio packets alone count here.
    const bool ogg = type == AudioType::oggVorbis || type == AudioType::oggOpus || type == AudioType::oggFlac
        || type == AudioType::oggSpeex;
    if (properties && ogg && properties->durationMs > 0) {
        const AudioPayload::Location payload = AudioPayload::locateFile(path);
        if (!payload.wholeFile)
            properties->bitrate = int(
                (AudioPayload::totalLength(payload.extents) * 8 + properties->durationMs / 2) / properties->durationMs);
    }
    return properties;
}
