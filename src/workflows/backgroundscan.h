#pragma once

#include "model/audioscan.h"
#include "model/stoptoken.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

// The scan sequence shared by the three tools: list the folder's audio files, then plan over
// them, both off the main thread, with every step reported back on the main thread. Nothing is
// waited for. A scan can be stopped: its work ends at the next file or chunk, and from then on
// none of its steps is called, so a stopped scan stores nothing.
namespace BackgroundScan {

// Called by a planner before each file: its 1-based position and the number of files. A planner
// that reads large files calls bytes as it reads, when it is set: the bytes it has read, or
// passed over, of the bytes it may read, so that progress shows within one long file too.
struct Progress : std::function<void(int index, int total)> {
    using std::function<void(int index, int total)>::function;
    std::function<void(qint64 done, qint64 total)> bytes;
};

template <typename Result> struct Steps {
    // main thread, once the files are listed: the folders and files the listing could not read
    std::function<void(QList<UnreadablePath> unreadable)> unreadable;
    std::function<void(int count)> listed; // main thread
    std::function<Result(const QStringList& files, const Progress&, const StopToken&)> plan; // worker thread
    std::function<void(int index, int total)> progress; // main thread
    std::function<void(qint64 done, qint64 total)> bytes; // main thread, when the planner counts bytes
    std::function<void(Result result)> finished; // main thread
};

// The shortest time between two progress reports on the main thread: about one frame.
inline constexpr std::chrono::milliseconds progressInterval { 16 };

namespace detail {

// Runs fn on the main thread later, only if owner still exists then and the scan was not stopped.
inline void post(const QPointer<QObject>& owner, const StopToken& stop, std::function<void()> fn)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [owner, stop, fn = std::move(fn)] {
            if (owner && !stop.stopRequested())
                fn();
        },
        Qt::QueuedConnection);
}

// Carries a planner's progress to the main thread at most once per progressInterval. The
// planner's calls only record the numbers; one report at a time is scheduled, and it shows the
// numbers that are the latest when it runs. The scan's end shows the final numbers first.
class ProgressRelay {
public:
    using Clock = std::chrono::steady_clock;

    ProgressRelay(std::function<void(int, int)> show, std::function<void(qint64, qint64)> showBytes)
        : m_show(std::move(show))
        , m_showBytes(std::move(showBytes))
    {
    }

    // Worker thread: records the numbers, and schedules a report unless one is due already.
    void record(const QPointer<QObject>& owner, const StopToken& stop, const std::shared_ptr<ProgressRelay>& self,
        int index, int total)
    {
        schedule(owner, stop, self, [&] {
            m_index = index;
            m_total = total;
            m_fresh = true;
        });
    }

    // Worker thread: records the bytes, as record() does the running number.
    void recordBytes(const QPointer<QObject>& owner, const StopToken& stop, const std::shared_ptr<ProgressRelay>& self,
        qint64 done, qint64 total)
    {
        schedule(owner, stop, self, [&] {
            m_bytes = done;
            m_bytesTotal = total;
            m_bytesFresh = true;
        });
    }

    // Main thread: shows the latest numbers when they have not been shown yet.
    void showLatest()
    {
        int index = 0;
        int total = 0;
        qint64 bytes = 0;
        qint64 bytesTotal = 0;
        bool fresh = false;
        bool bytesFresh = false;
        {
            const std::lock_guard lock(m_mutex);
            m_scheduled = false;
            if (m_over)
                return;
            fresh = std::exchange(m_fresh, false);
            bytesFresh = std::exchange(m_bytesFresh, false);
            if (!fresh && !bytesFresh)
                return;
            m_lastShown = Clock::now();
            index = m_index;
            total = m_total;
            bytes = m_bytes;
            bytesTotal = m_bytesTotal;
        }
        if (fresh)
            m_show(index, total);
        if (bytesFresh && m_showBytes)
            m_showBytes(bytes, bytesTotal);
    }

    // Main thread: shows what is left to show; later reports show nothing.
    void finish()
    {
        showLatest();
        const std::lock_guard lock(m_mutex);
        m_over = true;
    }

private:
    // Worker thread: notes what note sets, under the lock, and schedules a report unless one is due.
    template <typename Note>
    void schedule(
        const QPointer<QObject>& owner, const StopToken& stop, const std::shared_ptr<ProgressRelay>& self, Note note)
    {
        std::chrono::milliseconds wait { 0 };
        {
            const std::lock_guard lock(m_mutex);
            note();
            if (m_scheduled)
                return;
            m_scheduled = true;
            const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_lastShown);
            wait = since < progressInterval ? progressInterval - since : std::chrono::milliseconds(0);
        }
        post(owner, stop, [owner, stop, self, wait] {
            QTimer::singleShot(wait, owner.data(), [stop, self] {
                if (!stop.stopRequested())
                    self->showLatest();
            });
        });
    }

    std::function<void(int, int)> m_show;
    std::function<void(qint64, qint64)> m_showBytes;
    std::mutex m_mutex;
    int m_index = 0;
    int m_total = 0;
    bool m_fresh = false; // numbers recorded but not yet shown
    qint64 m_bytes = 0;
    qint64 m_bytesTotal = 0;
    bool m_bytesFresh = false; // bytes recorded but not yet shown
    bool m_scheduled = false; // a report is on its way to the main thread
    bool m_over = false; // the scan has ended
    Clock::time_point m_lastShown {};
};

} // namespace detail

// The scans of one owner: at most one runs at a time. Lives on the main thread, as a member of
// the owner; destroying it stops the running scan.
class Runner {
public:
    Runner() = default;
    ~Runner() { stop(); }
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // Starts the scan of folder for owner, stopping the one that runs, and returns at once.
    template <typename Result> void start(QObject* owner, const QString& folder, Steps<Result> steps);

    // Stops the running scan: its work ends at the next file or chunk, and none of its steps is
    // called any more. Does nothing when no scan runs.
    void stop()
    {
        m_stop.requestStop();
        m_stop = {};
    }

private:
    StopToken m_stop;
};

template <typename Result> void Runner::start(QObject* owner, const QString& folder, Steps<Result> steps)
{
    stop();
    const StopToken stop = StopToken::create();
    m_stop = stop;
    QPointer<QObject> guard(owner);
    auto shared = std::make_shared<Steps<Result>>(std::move(steps));
    // The owner may stop the scan, or go, while it shows the running number: the bytes that come
    // next are then not shown.
    auto relay
        = std::make_shared<detail::ProgressRelay>([shared](int index, int total) { shared->progress(index, total); },
            [shared, guard, stop](qint64 done, qint64 total) {
                if (guard && !stop.stopRequested() && shared->bytes)
                    shared->bytes(done, total);
            });
    QThreadPool::globalInstance()->start([guard, stop, folder, shared, relay] {
        QList<UnreadablePath> unreadable;
        const QStringList files = audioFiles(folder, stop, &unreadable);
        if (stop.stopRequested())
            return;
        const int count = int(files.size());
        detail::post(guard, stop, [shared, count, unreadable = std::move(unreadable)]() mutable {
            if (shared->unreadable)
                shared->unreadable(std::move(unreadable));
            shared->listed(count);
        });
        Progress progress
            = [guard, stop, relay](int index, int total) { relay->record(guard, stop, relay, index, total); };
        progress.bytes
            = [guard, stop, relay](qint64 done, qint64 total) { relay->recordBytes(guard, stop, relay, done, total); };
        auto result = std::make_shared<Result>(shared->plan(files, progress, stop));
        if (stop.stopRequested())
            return;
        detail::post(guard, stop, [stop, shared, relay, result] {
            relay->finish();
            // The final numbers may have led the owner to stop the scan.
            if (!stop.stopRequested())
                shared->finished(std::move(*result));
        });
    });
}

} // namespace BackgroundScan
