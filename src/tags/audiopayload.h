#pragma once

#include "model/fileextent.h"
#include "tags/audiotype.h"

#include <QString>
#include <optional>

class ByteSource;

// Where a file's audio data lies, apart from its tags and metadata: the runs of bytes that hold
// the coded audio, in stream order. Each locator reads only headers and index structures, never
// the audio itself, and gives no value when the structure does not parse; the extents it gives
// are never empty, lie inside the source and do not overlap.
namespace AudioPayload {

// MPEG audio (MP3, ADTS AAC): the bytes between the leading ID3v2 tags and the trailing ID3v1,
// APEv2, Lyrics3 and ID3v2 tags.
std::optional<FileExtents> locateMpeg(ByteSource& source);

// FLAC: the frames after the last metadata block, up to any trailing tags.
std::optional<FileExtents> locateFlac(ByteSource& source);

// Ogg Vorbis, Opus, Speex and FLAC: the bytes of the first audio stream's audio packets, without
// the page headers and the header packets, so that a stream put into other pages gives the same.
std::optional<FileExtents> locateOgg(ByteSource& source);

// MP4: the sample data of the sound tracks, track after track, in the order of the sample tables.
std::optional<FileExtents> locateMp4(ByteSource& source);

// WAV: the contents of the data chunk.
std::optional<FileExtents> locateWav(ByteSource& source);

// AIFF and AIFF-C: the sound data of the SSND chunk, after its offset and block size fields.
std::optional<FileExtents> locateAiff(ByteSource& source);

// ASF (WMA): the packets of the data object.
std::optional<FileExtents> locateAsf(ByteSource& source);

// The payload as the locator of the given type finds it; no value for an unknown type.
std::optional<FileExtents> locate(AudioType type, ByteSource& source);

// The payload of a source whose type its content tells; no value when it tells none.
std::optional<FileExtents> locateStream(ByteSource& source);

// What to read of a file as its audio.
struct Location {
    // The payload's extents; with wholeFile, the whole file as one extent, or none when the file
    // could not be opened.
    FileExtents extents;
    // True when no payload was found and the file counts as a whole.
    bool wholeFile = true;

    friend bool operator==(const Location&, const Location&) = default;
};

// The payload of the file, or the whole file when its type is not known or its structure does
// not parse.
Location locateFile(const QString& path);

// The number of bytes the extents cover.
qint64 totalLength(const FileExtents& extents);

} // namespace AudioPayload
