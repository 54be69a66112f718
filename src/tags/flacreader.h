#pragma once

#include "model/trackinfo.h"
#include "tags/bytesource.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <optional>

// The parts of the FLAC tag reader, kept apart from the file so that they can be driven from memory.
namespace FlacReader {

// The metadata block walk reads from a file handle or from a buffer in memory.
using ::ByteSource;
using ::MemorySource;

// The tags of the first Vorbis comment block of a FLAC stream; all absent when there is none.
TrackInfo readStream(ByteSource& source);

// The tags that the data of one Vorbis comment block holds, up to the first unreadable comment.
TrackInfo parseVorbisComment(QByteArrayView block);

} // namespace FlacReader

// The title, artist, album, year and tempo of a FLAC file's comment block; all absent when the
// file cannot be read or is not a FLAC stream.
TrackInfo readFlacTags(const QString& path);
