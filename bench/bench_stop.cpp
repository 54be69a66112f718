// How soon a stop takes effect: the duplicates model is stopped in the middle of hashing two
// identical 2 GiB files (sparse, so they take no disk space), and the time is taken from stop()
// until the model is idle: its fields back as before the scan and its worker ended. Printed
// against the 0.5 s a closing window may take, and against the time the same scan takes when it
// runs to its end.
//
// Usage: bench_stop [rounds (7)] [parent folder (the temporary folder)]

#include "benchtiming.h"
#include "workflows/duplicatesviewmodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 fileSize = qint64(2) << 30;
constexpr double allowedSeconds = 0.5;

// Runs the event loop until done() holds or the timeout passes; whether done() holds.
bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs) {
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    QTemporaryDir dir(argc > 2 ? QDir(QString::fromLocal8Bit(argv[2])).filePath(u"bench-stop-XXXXXX"_s)
                               : QDir::temp().filePath(u"bench-stop-XXXXXX"_s));
    if (!dir.isValid())
        return 1;
    for (const QString& name : { u"one.flac"_s, u"two.flac"_s }) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || !file.resize(fileSize)) {
            std::fprintf(stderr, "cannot make %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }

    DuplicatesViewModel model;
    model.setFolder(dir.path());

    // The whole scan once, for scale.
    const double fullScan = seconds([&] {
        model.scan();
        waitFor([&] { return model.scanned(); }, 600000);
    });
    if (model.groups().size() != 1) {
        std::fprintf(stderr, "the two files were not found identical\n");
        return 1;
    }

    QList<double> toFields;
    QList<double> toIdle;
    for (int round = 0; round < rounds; ++round) {
        model.scan();
        // Hashing has begun; a quarter of the full scan later it is well inside the first file.
        if (!waitFor([&] { return model.progressValue() >= 1; }, 60000)) {
            std::fprintf(stderr, "hashing did not start\n");
            return 1;
        }
        waitFor([] { return false; }, int(fullScan * 250));
        if (!model.isScanning()) {
            std::fprintf(stderr, "the scan ended before the stop; use larger files\n");
            return 1;
        }
        QElapsedTimer timer;
        timer.start();
        model.stop();
        toFields.append(double(timer.nsecsElapsed()) / 1e9);
        QThreadPool::globalInstance()->waitForDone();
        toIdle.append(double(timer.nsecsElapsed()) / 1e9);
        // Before each stopped scan the model showed the full scan's result.
        if (model.isScanning() || !model.scanned() || model.groups().size() != 1) {
            std::fprintf(stderr, "the stopped scan left its fields changed\n");
            return 1;
        }
    }

    const double idle = median(toIdle);
    std::printf("stop() in the middle of hashing two %lld MiB files, median of %d rounds\n",
        static_cast<long long>(fileSize >> 20), rounds);
    std::printf("  full scan, not stopped:        %8.1f ms\n", fullScan * 1000);
    std::printf("  stop() to fields as before:    %8.3f ms\n", median(toFields) * 1000);
    std::printf("  stop() to worker ended (idle): %8.3f ms (slowest %.3f ms)\n", idle * 1000,
        *std::max_element(toIdle.cbegin(), toIdle.cend()) * 1000);
    std::printf("  ratio idle / 0.5 s allowed:    %.4f\n", idle / allowedSeconds);
    std::printf("  ratio idle / full scan:        %.4f\n", idle / fullScan);
    return 0;
}
