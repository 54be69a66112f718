/*
 * Carries a signal out of its handler by three routes: a stored number that can be queried, a stop
 * token for busy code, and a pipe byte that wakes the event loop, where drain emits the Qt signal.
 * The state is file-wide because a handler receives no object pointer.
 */
#include "cli/signalwatch.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int s_pipe[2] = { -1, -1 };
std::atomic<int> s_caught { 0 };
std::atomic<const StopToken*> s_stop { nullptr };
struct sigaction s_previous[2];
constexpr int watched[2] = { SIGINT, SIGTERM };

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free
        && std::atomic<const StopToken*>::is_always_lock_free,
    "the signal handler may only touch lock-free atomics");

// Runs in the signal handler: only async-signal-safe calls.
void onSignal(int signalNumber)
{
    // The handler can interrupt code that is about to read errno, and write may change it.
    const int savedErrno = errno;
    s_caught.store(signalNumber);
    // Raising the token stores to its shared flag; its reference count is not touched.
    if (const StopToken* stop = s_stop.load())
        stop->requestStop();
    const char byte = char(signalNumber);
    // The pipe does not block, so a full one drops the byte instead of hanging the handler; the
    // number and the token are set by then.
    [[maybe_unused]] const ssize_t written = ::write(s_pipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

SignalWatch::SignalWatch(QObject* parent)
    : QObject(parent)
{
    // Without a pipe no handler is installed, and the null notifier tells the destructor that
    // there is nothing to undo.
    if (::pipe2(s_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalWatch::drain);

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Set before the handlers are installed, so that the first signal already finds the token.
    s_stop.store(&m_stop);
    for (int i = 0; i < 2; ++i)
        ::sigaction(watched[i], &action, &s_previous[i]);
}

SignalWatch::~SignalWatch()
{
    if (!m_notifier)
        return;
    // The old handlers come back first, so that no later signal uses the token or the pipe being
    // taken down.
    for (int i = 0; i < 2; ++i)
        ::sigaction(watched[i], &s_previous[i], nullptr);
    s_stop.store(nullptr);
    delete m_notifier;
    ::close(s_pipe[0]);
    ::close(s_pipe[1]);
    s_pipe[0] = s_pipe[1] = -1;
}

bool SignalWatch::caught() const
{
    return s_caught.load() != 0;
}

int SignalWatch::signalNumber() const
{
    return s_caught.load();
}

void SignalWatch::drain()
{
    char bytes[16];
    ssize_t count;
    while ((count = ::read(s_pipe[0], bytes, sizeof bytes)) > 0) {
        for (ssize_t i = 0; i < count; ++i)
            emit interrupted(int(bytes[i]));
    }
}
