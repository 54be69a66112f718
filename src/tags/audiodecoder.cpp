/*
 * Pulls coded audio out of a byte source through FFmpeg and pushes it, converted to interleaved
 * 16-bit samples, into a callback. decode drives the whole path: the container asks readPacket and
 * seekSource for bytes, packets go to the codec, and frames go to Converter, which resamples them
 * and calls the sink. Session owns the FFmpeg objects that these steps share, so an early return
 * needs no cleanup of its own. One flag, more, carries the end of work back from the sink or the
 * limit to the packet loop, while the stop token is polled both there and inside FFmpeg.
 */
#include "tags/audiodecoder.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

using namespace Qt::StringLiterals;

namespace AudioDecoder {

// With 10 bytes held and the offset at 8, a request for 4 gives 2. An offset past the end makes
// the difference negative, which clamps to 0 and so reads as the end. The qMax keeps the upper
// bound from falling below the lower one, which std::clamp does not allow.
qint64 MemorySource::read(char* buffer, qint64 n)
{
    const qint64 take = std::clamp<qint64>(m_bytes.size() - m_offset, 0, qMax<qint64>(n, 0));
    if (take > 0)
        std::memcpy(buffer, m_bytes.data() + m_offset, size_t(take));
    m_offset += take;
    return take;
}

bool MemorySource::seek(qint64 offset)
{
    if (offset < 0)
        return false;
    // An offset beyond the end is accepted here; read then returns 0.
    m_offset = offset;
    return true;
}

// m_offset follows the handle by counting what was read, and a failed read leaves it alone. It
// starts at 0 without asking the handle, so the two agree only if the handle starts at its
// beginning.
qint64 HandleSource::read(char* buffer, qint64 n)
{
    const qint64 count = m_handle.readInto(buffer, n);
    if (count > 0)
        m_offset += count;
    return count;
}

bool HandleSource::seek(qint64 offset)
{
    if (offset < 0 || !m_handle.seek(offset))
        return false;
    m_offset = offset;
    return true;
}

namespace {

QString errorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

// FFmpeg expects the end of input as AVERROR_EOF rather than as a count of 0, so the source's 0
// and negative results are translated.
int readPacket(void* opaque, uint8_t* buffer, int size)
{
    const qint64 count = static_cast<ByteSource*>(opaque)->read(reinterpret_cast<char*>(buffer), size);
    if (count < 0)
        return AVERROR(EIO);
    return count == 0 ? AVERROR_EOF : int(count);
}

int64_t seekSource(void* opaque, int64_t offset, int whence)
{
    auto* source = static_cast<ByteSource*>(opaque);
    // AVSEEK_FORCE is a flag that may be mixed into whence; left in, it would make the comparisons
    // below fail.
    whence &= ~AVSEEK_FORCE;
    if (whence == AVSEEK_SIZE)
        return source->size();
    qint64 target = offset;
    if (whence == SEEK_CUR)
        target = source->offset() + offset;
    else if (whence == SEEK_END) {
        if (source->size() < 0)
            return AVERROR(ENOSYS);
        // The offset is normally negative here: with 1000 bytes and an offset of -128 the target
        // is 872.
        target = source->size() + offset;
    } else if (whence != SEEK_SET)
        return AVERROR(EINVAL);
    return source->seek(target) ? target : AVERROR(EIO);
}

// FFmpeg polls this during long operations, and a 1 makes it give up with an error. decode looks
// at the token again afterwards, so such an error is reported as a stop.
int interrupted(void* opaque)
{
    return static_cast<const StopToken*>(opaque)->stopRequested() ? 1 : 0;
}

// The FFmpeg objects of one decoding, freed in reverse order whatever way decoding ends.
struct Session {
    AVIOContext* io = nullptr;
    AVFormatContext* container = nullptr;
    AVCodecContext* codec = nullptr;
    SwrContext* resampler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;

    ~Session()
    {
        av_frame_free(&frame);
        av_packet_free(&packet);
        swr_free(&resampler);
        avcodec_free_context(&codec);
        avformat_close_input(&container); // also frees a container that failed to open
        // FFmpeg may have replaced the buffer it was given, so the current one is freed through
        // io, and before io itself, which does not free it. The container goes earlier because it
        // still points to io.
        if (io)
            av_freep(&io->buffer);
        avio_context_free(&io);
    }
};

// Turns decoded frames into the wanted format and hands them on, up to the limit.
class Converter {
public:
    // The limit is counted in output frames: 120 seconds at 11025 Hz give 1323000. The format and
    // the sink are kept by reference and must outlive the converter.
    Converter(Session& session, const OutputFormat& format, const SampleSink& sink)
        : m_session(session)
        , m_format(format)
        , m_sink(sink)
        , m_limit(qint64(format.maxSeconds * format.sampleRate))
    {
    }

    // Converts one decoded frame, or drains the resampler when frame is null; false with
    // error set when it fails, or once enough has been delivered.
    bool push(const AVFrame* frame)
    {
        if (frame && !ensureResampler(frame))
            return false;
        if (!m_session.resampler)
            return true; // nothing decoded, nothing to drain
        const int inFrames = frame ? frame->nb_samples : 0;
        // An upper bound that includes the samples the resampler still holds from earlier frames,
        // so one call can take everything out.
        const int room = swr_get_out_samples(m_session.resampler, inFrames);
        if (room < 0)
            return fail(errorText(room));
        m_buffer.resize(size_t(room + 16) * size_t(m_format.channels));
        uint8_t* out = reinterpret_cast<uint8_t*>(m_buffer.data());
        const int made = swr_convert(m_session.resampler, &out, room + 16,
            frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr, inFrames);
        if (made < 0)
            return fail(errorText(made));
        // Cuts the last block at the limit: with 1322500 of 1323000 frames delivered and 1000
        // made, 500 are passed on. A count of 0 is normal while the resampler fills up, and the
        // sink is then not called.
        const qint64 take = std::min<qint64>(made, m_limit - delivered);
        if (take > 0) {
            // Counted before the sink is asked, so a block that the sink declines still counts as
            // delivered and decode does not take the file for one without audio.
            delivered += take;
            if (!m_sink(m_buffer.data(), take))
                return false;
        }
        return delivered < m_limit;
    }

    qint64 delivered = 0;
    QString error;

private:
    bool fail(const QString& text)
    {
        error = text;
        return false;
    }

    // Keeps the resampler while rate, sample format and layout match those it was built for, and
    // builds a new one otherwise. A frame with an unspecified or invalid layout is treated as
    // having the default layout for its channel count.
    bool ensureResampler(const AVFrame* frame)
    {
        AVChannelLayout inLayout {};
        if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || av_channel_layout_check(&frame->ch_layout) == 0)
            av_channel_layout_default(&inLayout, frame->ch_layout.nb_channels);
        else if (av_channel_layout_copy(&inLayout, &frame->ch_layout) < 0)
            return fail(QCoreApplication::translate("AudioDecoder", "Unreadable channel layout"));
        const bool same = m_session.resampler && frame->sample_rate == m_inRate && frame->format == m_inFormat
            && av_channel_layout_compare(&inLayout, &m_inLayout) == 0;
        if (same) {
            av_channel_layout_uninit(&inLayout);
            return true;
        }
        if (inLayout.nb_channels <= 0 || frame->sample_rate <= 0) {
            av_channel_layout_uninit(&inLayout);
            return fail(
                QCoreApplication::translate("AudioDecoder", "The audio stream has no channels or no sample rate"));
        }
        // A stream whose format changes midway gets a fresh resampler; what the old one holds
        // back is a few samples at most.
        swr_free(&m_session.resampler);
        AVChannelLayout outLayout {};
        av_channel_layout_default(&outLayout, m_format.channels);
        const int made = swr_alloc_set_opts2(&m_session.resampler, &outLayout, AV_SAMPLE_FMT_S16, m_format.sampleRate,
            &inLayout, AVSampleFormat(frame->format), frame->sample_rate, 0, nullptr);
        av_channel_layout_uninit(&outLayout);
        av_channel_layout_uninit(&m_inLayout);
        // The plain assignment hands over any memory the layout owns, so inLayout must not be
        // released after this point.
        m_inLayout = inLayout;
        m_inRate = frame->sample_rate;
        m_inFormat = frame->format;
        if (made < 0)
            return fail(errorText(made));
        // The resampler settings that fpcalc uses, so that fingerprints come out the same.
        av_opt_set_int(m_session.resampler, "filter_size", 16, 0);
        av_opt_set_int(m_session.resampler, "phase_shift", 8, 0);
        av_opt_set_int(m_session.resampler, "linear_interp", 1, 0);
        av_opt_set_double(m_session.resampler, "cutoff", 0.8, 0);
        // The options above take effect at initialisation, so they have to be set before this
        // call.
        const int opened = swr_init(m_session.resampler);
        if (opened < 0)
            return fail(errorText(opened));
        return true;
    }

public:
    ~Converter() { av_channel_layout_uninit(&m_inLayout); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

private:
    Session& m_session;
    const OutputFormat& m_format;
    const SampleSink& m_sink;
    const qint64 m_limit;
    std::vector<qint16> m_buffer;
    AVChannelLayout m_inLayout {};
    int m_inRate = 0;
    int m_inFormat = -1;
};

// The container's figure for the length of the stream in seconds, 0 when it gives none.
double containerSeconds(const AVFormatContext* container, const AVStream* stream)
{
    // The duration counts time base units: 441000 units of 1/44100 give 10 seconds. An unknown
    // duration is a negative value, so the test for more than 0 rejects it too.
    if (stream->duration > 0 && stream->time_base.den > 0 && stream->time_base.num > 0)
        return double(stream->duration) * av_q2d(stream->time_base);
    if (container->duration > 0)
        return double(container->duration) / AV_TIME_BASE;
    return 0;
}

} // namespace

Outcome decode(ByteSource& source, const OutputFormat& format, const SampleSink& sink, const StopToken& stop)
{
    Outcome outcome;
    // Sets stopped beside the error text, so that a caller can tell a failure caused by the stop
    // request from a bad file.
    const auto failWith = [&](const QString& text) {
        outcome.error = text;
        outcome.stopped = stop.stopRequested();
        return outcome;
    };
    if (format.sampleRate <= 0 || format.channels <= 0 || format.maxSeconds <= 0)
        return failWith(QCoreApplication::translate("AudioDecoder", "No output format"));

    // FFmpeg's own messages would reach the terminal; failures come back as error texts instead.
    static std::once_flag quiet;
    // No single buffer of a music file comes near 64 MiB; a header that asks for more lies, and
    // the allocation fails instead of taking the machine's memory.
    std::call_once(quiet, [] {
        // Both settings hold for the whole process, including any other use of FFmpeg in it.
        av_log_set_level(AV_LOG_QUIET);
        av_max_alloc(64 * 1024 * 1024);
    });

    Session session;
    constexpr int bufferSize = 64 * 1024;
    auto* buffer = static_cast<unsigned char*>(av_malloc(bufferSize));
    if (!buffer)
        return failWith(errorText(AVERROR(ENOMEM)));
    session.io = avio_alloc_context(buffer, bufferSize, 0, &source, readPacket, nullptr, seekSource);
    if (!session.io) {
        // Until io exists the session does not know the buffer, so it is freed by hand.
        av_free(buffer);
        return failWith(errorText(AVERROR(ENOMEM)));
    }
    session.container = avformat_alloc_context();
    if (!session.container)
        return failWith(errorText(AVERROR(ENOMEM)));
    // Must be set before the open, which is given no file name and reads through this context
    // instead.
    session.container->pb = session.io;
    session.container->flags |= AVFMT_FLAG_CUSTOM_IO;
    session.container->interrupt_callback.callback = interrupted;
    session.container->interrupt_callback.opaque = const_cast<StopToken*>(&stop);

    int result = avformat_open_input(&session.container, nullptr, nullptr, nullptr);
    if (result < 0)
        return failWith(errorText(result)); // the container is freed by the failed open
    result = avformat_find_stream_info(session.container, nullptr);
    if (result < 0)
        return failWith(errorText(result));
    const AVCodec* decoder = nullptr;
    const int streamIndex = av_find_best_stream(session.container, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (streamIndex < 0 || !decoder)
        return failWith(streamIndex < 0
                ? errorText(streamIndex)
                : QCoreApplication::translate("AudioDecoder", "No decoder for the audio stream"));
    const AVStream* stream = session.container->streams[streamIndex];
    // Sample rates and channel counts past any real recording come from damaged or hostile headers.
    if (stream->codecpar->sample_rate <= 0 || stream->codecpar->sample_rate > 768000
        || stream->codecpar->ch_layout.nb_channels <= 0 || stream->codecpar->ch_layout.nb_channels > 64)
        return failWith(QCoreApplication::translate("AudioDecoder", "Unsupported audio format"));
    session.codec = avcodec_alloc_context3(decoder);
    if (!session.codec)
        return failWith(errorText(AVERROR(ENOMEM)));
    result = avcodec_parameters_to_context(session.codec, stream->codecpar);
    if (result >= 0)
        result = avcodec_open2(session.codec, decoder, nullptr);
    if (result < 0)
        return failWith(errorText(result));
    session.packet = av_packet_alloc();
    session.frame = av_frame_alloc();
    if (!session.packet || !session.frame)
        return failWith(errorText(AVERROR(ENOMEM)));

    // Declared after session and so destroyed before it, since it refers to the session and keeps
    // its resampler there.
    Converter converter(session, format, sink);
    bool more = true; // false once the limit is reached, the sink declines or conversion fails
    bool streamEnded = false;
    int badPackets = 0;
    // One packet may give several frames or none, so this takes frames until the decoder asks for
    // more input or is drained. A decoding error is counted, and the loop goes on with the next
    // packet.
    const auto receive = [&]() {
        while (more) {
            const int got = avcodec_receive_frame(session.codec, session.frame);
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
                return;
            if (got < 0) {
                ++badPackets;
                return;
            }
            more = converter.push(session.frame);
            av_frame_unref(session.frame);
        }
    };
    while (more) {
        if (stop.stopRequested()) {
            outcome.stopped = true;
            break;
        }
        const int read = av_read_frame(session.container, session.packet);
        if (read < 0) {
            // The end of the stream, or bytes that end it: drain what the decoder holds.
            streamEnded = true;
            // A null packet tells the decoder that no more input comes, which releases its delayed
            // frames. The resampler is drained after that, because those frames still pass through
            // it.
            if (avcodec_send_packet(session.codec, nullptr) >= 0)
                receive();
            if (more)
                more = converter.push(nullptr);
            break;
        }
        // Packets of other streams, such as cover pictures, are dropped.
        if (session.packet->stream_index == streamIndex) {
            // A damaged packet is passed over, as players do; the rest of the stream still counts.
            if (avcodec_send_packet(session.codec, session.packet) < 0)
                ++badPackets;
            else
                receive();
        }
        av_packet_unref(session.packet);
    }
    outcome.framesDelivered = converter.delivered;
    // Checked before the errors, because an interrupted read looks like the end of the stream in
    // the loop above.
    if (outcome.stopped || stop.stopRequested()) {
        outcome.stopped = true;
        return outcome;
    }
    // A sink that declines or a limit that is reached leaves this text empty, so both count as
    // success.
    if (!converter.error.isEmpty())
        return failWith(converter.error);
    if (converter.delivered == 0)
        return failWith(badPackets > 0 ? QCoreApplication::translate("AudioDecoder", "The audio data cannot be decoded")
                                       : QCoreApplication::translate("AudioDecoder", "The file holds no audio"));
    // With 1323000 frames at 11025 Hz this is 120 seconds; if the limit ended decoding and the
    // container states 245, the outcome says 245.
    const double decodedSeconds = double(converter.delivered) / format.sampleRate;
    outcome.durationSeconds
        = streamEnded ? decodedSeconds : std::max(decodedSeconds, containerSeconds(session.container, stream));
    return outcome;
}

} // namespace AudioDecoder
