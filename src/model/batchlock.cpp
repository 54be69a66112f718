#include "model/batchlock.h"

#include "model/paths.h"
#include "model/posixsupport.h"
#include "model/systemcalls.h"

#include <QCoreApplication>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <utility>

namespace FileServices {

namespace {

// The pause between two tries while another batch holds the lock.
constexpr std::chrono::milliseconds retryPause { 50 };

// What one try found.
enum class Attempt { locked, busy, failed };

// Opens the folder and takes the lock of the given kind on it without waiting. A folder above
// the batch's that cannot be opened, or any folder whose file system refuses flock, is left
// unlocked; only another holder makes the try busy.
Attempt lockOne(const QString& folder, int operation, bool mustOpen, QList<int>& fds, int& error)
{
    const SystemCalls& sys = systemCalls();
    const int fd = sys.open(Posix::encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) {
        error = errno;
        return mustOpen ? Attempt::failed : Attempt::locked;
    }
    int result;
    do
        result = sys.flock(fd, operation | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        fds.append(fd);
        return Attempt::locked;
    }
    const int lockError = errno;
    sys.close(fd);
    return lockError == EWOULDBLOCK ? Attempt::busy : Attempt::locked;
}

} // namespace

BatchLock BatchLock::acquire(const QString& folder, std::chrono::milliseconds wait)
{
    const QString target = Paths::standardized(folder);
    QStringList above;
    for (QString up = target; up != QStringLiteral("/") && !up.isEmpty();) {
        up = Paths::parent(up);
        above.prepend(up);
    }

    BatchLock lock;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        // Outermost first, the same order in every process.
        Attempt attempt = Attempt::locked;
        int error = 0;
        for (const QString& ancestor : std::as_const(above)) {
            attempt = lockOne(ancestor, LOCK_SH, false, lock.m_fds, error);
            if (attempt != Attempt::locked)
                break;
        }
        if (attempt == Attempt::locked)
            attempt = lockOne(target, LOCK_EX, true, lock.m_fds, error);
        if (attempt == Attempt::locked) {
            lock.m_held = true;
            return lock;
        }
        lock.release();
        if (attempt == Attempt::failed) {
            lock.m_error = Posix::errorText(error);
            return lock;
        }
        if (std::chrono::steady_clock::now() + retryPause > deadline) {
            lock.m_error = batchRunningText();
            return lock;
        }
        std::this_thread::sleep_for(retryPause);
    }
}

BatchLock::~BatchLock()
{
    release();
}

BatchLock::BatchLock(BatchLock&& other) noexcept
    : m_fds(std::exchange(other.m_fds, {}))
    , m_held(std::exchange(other.m_held, false))
    , m_error(std::move(other.m_error))
{
}

BatchLock& BatchLock::operator=(BatchLock&& other) noexcept
{
    if (this != &other) {
        release();
        m_fds = std::exchange(other.m_fds, {});
        m_held = std::exchange(other.m_held, false);
        m_error = std::move(other.m_error);
    }
    return *this;
}

void BatchLock::release()
{
    // Closing the last descriptor of each open folder ends its lock.
    for (int fd : std::as_const(m_fds))
        systemCalls().close(fd);
    m_fds.clear();
    m_held = false;
}

QString batchRunningText()
{
    return QCoreApplication::translate(
        "FileServices", "another batch is changing it, a folder inside it or a folder that holds it");
}

} // namespace FileServices
