/*
 * Works out an audio type from the leading bytes of the content or, separately, from an extension.
 * audioTypeOfFile opens the path and wraps the handle in a byte source, from which
 * audioTypeOfSource reads the head. When id3v2Size finds a tag there, a second head is read from
 * behind it. audioTypeFromHeader judges whichever head applies and passes Ogg pages on to oggType,
 * which looks for the codec in the first packet.
 */
#include "tags/audiotype.h"

#include "model/fileservices.h"
#include "tags/bytesource.h"

namespace {

// Enough for an Ogg page header with a full segment table and the start of the first packet.
constexpr qint64 headLength = 512;

bool startsWith(QByteArrayView bytes, qsizetype at, QByteArrayView prefix)
{
    return bytes.size() >= at + prefix.size() && bytes.sliced(at, prefix.size()) == prefix;
}

AudioType oggType(QByteArrayView head)
{
    // The first page's header is 27 bytes and its segment table; the first packet follows.
    if (head.size() < 27)
        return AudioType::unknown;
    // A table of one segment puts the packet at 27 + 1 = 28; the longest, 255, puts it at 282,
    // still within headLength.
    const qsizetype packet = 27 + quint8(head.at(26));
    if (startsWith(head, packet, "\x01vorbis"))
        return AudioType::oggVorbis;
    if (startsWith(head, packet, "OpusHead"))
        return AudioType::oggOpus;
    // The literal is in two pieces because a hex escape takes in every hex digit that follows, so
    // the F of FLAC would join \x7F.
    if (startsWith(head, packet,
            "\x7F"
            "FLAC"))
        return AudioType::oggFlac;
    if (startsWith(head, packet, "Speex   "))
        return AudioType::oggSpeex;
    return AudioType::unknown;
}

} // namespace

AudioType audioTypeFromHeader(QByteArrayView head)
{
    static constexpr char asfGuid[] = "\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C";
    if (startsWith(head, 0, "fLaC"))
        return AudioType::flac;
    if (startsWith(head, 0, "OggS"))
        return oggType(head);
    if (startsWith(head, 0, "RIFF") && startsWith(head, 8, "WAVE"))
        return AudioType::wav;
    if (startsWith(head, 0, "FORM") && (startsWith(head, 8, "AIFF") || startsWith(head, 8, "AIFC")))
        return AudioType::aiff;
    if (startsWith(head, 4, "ftyp"))
        return AudioType::mp4;
    // The bytes include a zero, so the length is given outright; the - 1 leaves out the
    // terminating null.
    if (startsWith(head, 0, QByteArrayView(asfGuid, sizeof asfGuid - 1)))
        return AudioType::asf;
    // An MPEG audio frame or an ADTS frame; the tag library reads the tags around both.
    if (head.size() >= 2 && quint8(head.at(0)) == 0xFF && (quint8(head.at(1)) & 0xE0) == 0xE0)
        return AudioType::mpeg;
    return AudioType::unknown;
}

qint64 id3v2Size(QByteArrayView head)
{
    if (head.size() < 10 || !startsWith(head, 0, "ID3"))
        return 0;
    qint64 size = 0;
    for (int i = 6; i < 10; ++i) {
        const quint8 byte = quint8(head.at(i));
        if (byte & 0x80)
            return 0;
        // Seven bits count per byte: 00 00 02 01 gives 2 * 128 + 1 = 257, so the whole tag is 267
        // bytes, or 277 with a footer.
        size = size * 128 + byte;
    }
    const bool footer = quint8(head.at(5)) & 0x10;
    return 10 + size + (footer ? 10 : 0);
}

AudioType audioTypeFromExtension(const QString& extension)
{
    if (extension == u"mp3" || extension == u"aac")
        return AudioType::mpeg;
    if (extension == u"flac")
        return AudioType::flac;
    // The extension does not tell which codec is inside, so Opus in an .ogg file is oggVorbis
    // here; oggType tells them apart by content.
    if (extension == u"ogg" || extension == u"oga")
        return AudioType::oggVorbis;
    if (extension == u"opus")
        return AudioType::oggOpus;
    if (extension == u"m4a" || extension == u"mp4" || extension == u"alac" || extension == u"m4b")
        return AudioType::mp4;
    if (extension == u"wma" || extension == u"asf")
        return AudioType::asf;
    if (extension == u"wav")
        return AudioType::wav;
    if (extension == u"aif" || extension == u"aiff" || extension == u"aifc")
        return AudioType::aiff;
    return AudioType::unknown;
}

AudioType audioTypeOfSource(ByteSource& source)
{
    if (!source.seek(0))
        return AudioType::unknown;
    const std::optional<QByteArray> head = source.read(headLength);
    if (!head)
        return AudioType::unknown;
    const qint64 tagSize = id3v2Size(*head);
    if (tagSize == 0)
        return audioTypeFromHeader(*head);
    if (!source.seek(tagSize))
        return AudioType::unknown;
    const std::optional<QByteArray> after = source.read(headLength);
    if (!after)
        return AudioType::unknown;
    const AudioType type = audioTypeFromHeader(*after);
    // Behind an ID3v2 tag there is mostly MPEG audio, often after padding or a second tag.
    return type == AudioType::unknown ? AudioType::mpeg : type;
}

AudioType audioTypeOfFile(const QString& path)
{
    FileServices::ReadHandle handle;
    if (!handle.open(path))
        return AudioType::unknown;
    // A read of headLength is as large as this read-ahead, so HandleSource passes it on without
    // filling its buffer.
    HandleSource source(handle, headLength);
    return audioTypeOfSource(source);
}
