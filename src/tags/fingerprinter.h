#pragma once

#include "model/stoptoken.h"
#include "tags/audiodecoder.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <vector>

// Acoustic fingerprints of audio files: Chromaprint's default algorithm, the one fpcalc and
// AcoustID use, over the first two minutes of the decoded audio.
namespace Fingerprinter {

// How much audio a fingerprint covers at most, in seconds.
inline constexpr double coveredSeconds = 120;

// The fingerprint of one file, or the reason there is none.
struct Result {
    std::vector<quint32> items; // the raw fingerprint, about eight items per second
    double durationSeconds = 0; // the whole stream's length, not only the part fingerprinted
    int peak = 0; // the largest sample value fingerprinted, 0 to 32768
    QString note; // why there is no fingerprint; empty when there is one
    bool stopped = false; // the stop flag ended the work first

    bool ok() const { return note.isEmpty() && !stopped; }
};

// The fingerprint of the audio that source holds.
Result fingerprint(AudioDecoder::ByteSource& source, const StopToken& stop = {});

// The fingerprint of the file at path.
Result fingerprintFile(const QString& path, const StopToken& stop = {});

// Called as each file is started: its 1-based running number and the number of files. Calls
// come from worker threads, one at a time, with running numbers in rising order.
using Progress = std::function<void(int index, int total)>;

// The fingerprints of files, in the order given, made on all processor cores. Once stop is
// raised, no further file is started, the files under way end at their next packet, and the
// results of the files not done are marked stopped.
QList<Result> fingerprintFiles(const QStringList& paths, const Progress& progress, const StopToken& stop = {});

} // namespace Fingerprinter
