/*
 * Decodes audio and feeds the samples to Chromaprint, for one source, one file or many files in
 * parallel. fingerprint asks the decoder for the sample rate and channel count that Chromaprint
 * reports, feeds the samples on through a callback, then finishes and copies the raw items out.
 * fingerprintFiles runs fingerprintFile on several threads that share a counter, a lock and one
 * result list. A failure travels in the file's Result as a note, a stop as a flag.
 */
#include "tags/fingerprinter.h"

#include "model/fileservices.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chromaprint.h>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;

namespace Fingerprinter {

namespace {

struct ContextDeleter {
    void operator()(ChromaprintContext* context) const { chromaprint_free(context); }
};

QString decodeNote(const QString& reason)
{
    //: %1 is the decoder's reason
    return QCoreApplication::translate("Fingerprinter", "Could not decode the audio: %1").arg(reason);
}

} // namespace

Result fingerprint(AudioDecoder::ByteSource& source, const StopToken& stop)
{
    Result result;
    const std::unique_ptr<ChromaprintContext, ContextDeleter> context(chromaprint_new(CHROMAPRINT_ALGORITHM_DEFAULT));
    if (!context) {
        result.note = decodeNote(QCoreApplication::translate("Fingerprinter", "the fingerprinter could not start"));
        return result;
    }
    AudioDecoder::OutputFormat format;
    format.sampleRate = chromaprint_get_sample_rate(context.get());
    format.channels = chromaprint_get_num_channels(context.get());
    format.maxSeconds = coveredSeconds;
    if (!chromaprint_start(context.get(), format.sampleRate, format.channels)) {
        result.note = decodeNote(QCoreApplication::translate("Fingerprinter", "the fingerprinter could not start"));
        return result;
    }
    const int channels = format.channels;
    int peak = 0;
    // Only whole frames arrive here, and each piece is fed whole: the fingerprinter aborts on a
    // sample count that is not a multiple of the channel count.
    const auto sink = [&](const qint16* samples, qint64 frames) {
        // Widened to int because the lowest sample, -32768, has the absolute value 32768, one more
        // than qint16 holds.
        for (qint64 i = 0; i < frames * channels; ++i)
            peak = std::max(peak, std::abs(int(samples[i])));
        constexpr qint64 piece = 1 << 16;
        for (qint64 start = 0; start < frames; start += piece) {
            // 100000 frames go in as 65536 and then 34464, which keeps the sample count within the
            // int that chromaprint_feed takes.
            const qint64 count = qMin(piece, frames - start);
            if (!chromaprint_feed(context.get(), samples + start * channels, int(count * channels)))
                return false;
        }
        return true;
    };
    const AudioDecoder::Outcome decoded = AudioDecoder::decode(source, format, sink, stop);
    if (decoded.stopped) {
        result.stopped = true;
        return result;
    }
    if (!decoded.error.isEmpty()) {
        result.note = decodeNote(decoded.error);
        return result;
    }
    uint32_t* raw = nullptr;
    int size = 0;
    if (!chromaprint_finish(context.get()) || !chromaprint_get_raw_fingerprint(context.get(), &raw, &size)) {
        result.note = decodeNote(QCoreApplication::translate("Fingerprinter", "the fingerprinter failed"));
        return result;
    }
    // Chromaprint allocated raw, so the items are copied first and the memory then goes back
    // through its own function.
    result.items.assign(raw, raw + qMax(size, 0));
    chromaprint_dealloc(raw);
    result.durationSeconds = decoded.durationSeconds;
    result.peak = peak;
    return result;
}

Result fingerprintFile(const QString& path, const StopToken& stop)
{
    FileServices::ReadHandle handle;
    if (!handle.open(path)) {
        Result result;
        result.note = QCoreApplication::translate("Fingerprinter", "Could not open the file");
        return result;
    }
    handle.adviseSequential();
    AudioDecoder::HandleSource source(handle);
    return fingerprint(source, stop);
}

QList<Result> fingerprintFiles(const QStringList& paths, const Progress& progress, const StopToken& stop)
{
    QList<Result> results(paths.size());
    // data() detaches the list here, before any thread starts; the workers then write through a
    // plain pointer.
    Result* const out = results.data(); // each worker writes only the slots it took
    std::atomic<int> next = 0;
    std::mutex progressLock;
    const auto work = [&] {
        while (true) {
            int index = 0;
            {
                // Taking the number and announcing it under one lock keeps the calls in order.
                const std::lock_guard lock(progressLock);
                if (stop.stopRequested())
                    break;
                index = next.fetch_add(1);
                // A worker that finds no file left has still raised next: three files and three
                // workers leave it at 6.
                if (index >= paths.size())
                    break;
                if (progress)
                    progress(index + 1, int(paths.size()));
            }
            out[index] = fingerprintFile(paths[index], stop);
        }
    };
    // Eight cores and three files give three workers, an empty list none.
    const int workers = int(qMin<qsizetype>(qMax(1, QThread::idealThreadCount()), paths.size()));
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread works too, so progress can also be called from it.
    for (int i = 1; i < workers; ++i)
        threads.emplace_back(work);
    if (workers > 0)
        work();
    for (std::thread& thread : threads)
        thread.join();
    // Numbers from next on were never handed out: ten files with four taken leave slots 4 to 9 to
    // mark here, while files under way get the flag from fingerprint.
    for (qsizetype i = qMin<qsizetype>(next.load(), paths.size()); i < paths.size(); ++i)
        results[i].stopped = true;
    return results;
}

} // namespace Fingerprinter
