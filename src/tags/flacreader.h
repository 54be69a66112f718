#pragma once

#include "model/trackinfo.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <optional>

// The parts of the FLAC tag reader, kept apart from the file so that they can be driven from memory.
namespace FlacReader {

// Where the metadata block walk reads from: a file handle, or a buffer in memory.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to n bytes from the current offset: fewer at the end, empty at the end, no value on error.
    virtual std::optional<QByteArray> read(qint64 n) = 0;
    // The current offset, -1 on error.
    virtual qint64 offset() const = 0;
    // Moves to an absolute offset (past the end is allowed); false on failure.
    virtual bool seek(qint64 offset) = 0;
};

// A byte source over bytes held in memory.
class MemorySource : public ByteSource {
public:
    explicit MemorySource(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }
    std::optional<QByteArray> read(qint64 n) override;
    qint64 offset() const override { return m_offset; }
    bool seek(qint64 offset) override;

private:
    QByteArrayView m_bytes;
    qint64 m_offset = 0;
};

// The tags of the first Vorbis comment block of a FLAC stream; all absent when there is none.
TrackInfo readStream(ByteSource& source);

// The tags that the data of one Vorbis comment block holds, up to the first unreadable comment.
TrackInfo parseVorbisComment(QByteArrayView block);

} // namespace FlacReader

// The title, artist, album, year and tempo of a FLAC file's comment block; all absent when the
// file cannot be read or is not a FLAC stream.
TrackInfo readFlacTags(const QString& path);
