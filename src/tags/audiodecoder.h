#pragma once

#include "model/fileservices.h"
#include "model/stoptoken.h"

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <functional>

// Decodes the first audio stream of a file or of bytes in memory to 16-bit samples at a chosen
// rate and channel count. FFmpeg stays behind this seam: callers see samples, never its types.
namespace AudioDecoder {

// Where the decoder reads from: a file, or a buffer in memory.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to n bytes into buffer; the count read, 0 at the end, -1 on error.
    virtual qint64 read(char* buffer, qint64 n) = 0;
    // Moves to an absolute offset; false on failure.
    virtual bool seek(qint64 offset) = 0;
    // The current offset.
    virtual qint64 offset() const = 0;
    // The total size in bytes, -1 when unknown.
    virtual qint64 size() const = 0;
};

// A byte source over bytes held in memory, which must outlive it.
class MemorySource : public ByteSource {
public:
    explicit MemorySource(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }
    qint64 read(char* buffer, qint64 n) override;
    bool seek(qint64 offset) override;
    qint64 offset() const override { return m_offset; }
    qint64 size() const override { return m_bytes.size(); }

private:
    QByteArrayView m_bytes;
    qint64 m_offset = 0;
};

// A byte source over an open file handle, which must outlive it.
class HandleSource : public ByteSource {
public:
    explicit HandleSource(FileServices::ReadHandle& handle)
        : m_handle(handle)
    {
    }
    qint64 read(char* buffer, qint64 n) override;
    bool seek(qint64 offset) override;
    qint64 offset() const override { return m_offset; }
    qint64 size() const override { return m_handle.size(); }

private:
    FileServices::ReadHandle& m_handle;
    qint64 m_offset = 0;
};

// The samples wanted: interleaved signed 16-bit at this rate and channel count.
struct OutputFormat {
    int sampleRate = 11025;
    int channels = 1;
    double maxSeconds = 120; // decoding ends once this much has been produced
};

// Receives whole frames (one sample per channel each) as they are decoded; false ends decoding.
using SampleSink = std::function<bool(const qint16* samples, qint64 frames)>;

// What decoding gave: an error text (empty on success), whether the stop flag ended it, and the
// length of the audio.
struct Outcome {
    QString error;
    bool stopped = false;
    // The stream's length in seconds: what was decoded when the stream ended before the limit,
    // else the container's figure (never less than what was decoded).
    double durationSeconds = 0;
    qint64 framesDelivered = 0;

    bool ok() const { return error.isEmpty() && !stopped; }
};

// Decodes the source's best audio stream and hands the samples to sink. Any failure of the
// container, the codec or the bytes is returned as an error text; the stop flag is looked at
// between packets and while the container is read.
Outcome decode(ByteSource& source, const OutputFormat& format, const SampleSink& sink, const StopToken& stop = {});

} // namespace AudioDecoder
