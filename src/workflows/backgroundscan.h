#pragma once

#include "model/audioscan.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <QThreadPool>
#include <functional>
#include <memory>
#include <utility>

// The scan sequence shared by the three tools: list the folder's audio files, then plan over
// them, both off the main thread, with every step reported back on the main thread. Nothing is
// waited for. When the owner is destroyed meanwhile, the work still finishes but nothing reaches
// the owner any more.
namespace BackgroundScan {

// Called by a planner before each file: its 1-based position and the number of files.
using Progress = std::function<void(int index, int total)>;

template <typename Result> struct Steps {
    std::function<void(int count)> listed; // main thread
    std::function<Result(const QList<AudioFile>& files, const Progress&)> plan; // worker thread
    std::function<void(int index, int total)> progress; // main thread
    std::function<void(Result result)> finished; // main thread
};

namespace detail {
// Runs fn on the main thread later, only if owner still exists then.
inline void post(const QPointer<QObject>& owner, std::function<void()> fn)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [owner, fn = std::move(fn)] {
            if (owner)
                fn();
        },
        Qt::QueuedConnection);
}
} // namespace detail

// Starts the scan of folder for owner and returns at once.
template <typename Result> void start(QObject* owner, const QString& folder, Steps<Result> steps)
{
    QPointer<QObject> guard(owner);
    auto shared = std::make_shared<Steps<Result>>(std::move(steps));
    QThreadPool::globalInstance()->start([guard, folder, shared] {
        const QList<AudioFile> files = listAudioFiles(folder);
        const int count = int(files.size());
        detail::post(guard, [shared, count] { shared->listed(count); });
        const Progress progress = [guard, shared](int index, int total) {
            detail::post(guard, [shared, index, total] { shared->progress(index, total); });
        };
        auto result = std::make_shared<Result>(shared->plan(files, progress));
        detail::post(guard, [shared, result] { shared->finished(std::move(*result)); });
    });
}

} // namespace BackgroundScan
