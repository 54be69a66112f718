#pragma once

#include "model/stoptoken.h"

#include <QObject>

class QSocketNotifier;

// Turns SIGINT and SIGTERM into a Qt signal on the main thread, through a pipe that the signal
// handler writes one byte to. While one exists, the two signals no longer end the process.
// Only one may exist at a time.
class SignalWatch : public QObject {
    Q_OBJECT
public:
    explicit SignalWatch(QObject* parent = nullptr);
    ~SignalWatch() override;
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

    // Whether one of the signals has arrived.
    bool caught() const;
    // The signal that arrived last; 0 when none has.
    int signalNumber() const;
    // A token that the handler itself raises when a signal arrives, for work that keeps the main
    // thread busy and looks at the token between steps; raised already when one has arrived.
    StopToken stopToken() const { return m_stop; }

signals:
    // A signal arrived (emitted once per signal, on the main thread).
    void interrupted(int signalNumber);

private:
    void drain();

    QSocketNotifier* m_notifier = nullptr;
    const StopToken m_stop = StopToken::create(); // the handler reads it; never reassigned
};
