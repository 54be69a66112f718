#pragma once

#include <QString>
#include <QTextStream>

class ProgressBar;
class SignalWatch;

// What every command of the command line writes to and listens to.
struct CliSession {
    QTextStream& out; // the command's output
    QTextStream& err; // error lines
    ProgressBar& progress; // the scan's progress, on a terminal only
    SignalWatch& signalWatch; // Ctrl+C and SIGTERM
    bool json = false; // out carries one JSON document
};

// The exit statuses of the command line.
namespace ExitStatus {
inline constexpr int done = 0;
inline constexpr int someFailed = 1;
inline constexpr int unusable = 2;
inline constexpr int interrupted = 130; // by Ctrl+C (SIGINT)
// The status of a run that a signal ended: 128 and the signal's number, as the shell reports it
// (130 after Ctrl+C, 143 after SIGTERM).
inline constexpr int interruptedBy(int signalNumber)
{
    return signalNumber > 0 ? 128 + signalNumber : interrupted;
}
} // namespace ExitStatus
