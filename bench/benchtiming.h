#pragma once

#include <QElapsedTimer>
#include <QList>
#include <algorithm>

// The wall-clock seconds that fn takes.
template <typename Fn> double seconds(Fn&& fn)
{
    QElapsedTimer timer;
    timer.start();
    fn();
    return double(timer.nsecsElapsed()) / 1e9;
}

// The middle value of the timings.
inline double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// The wall-clock seconds of one run of fn, run over and over for at least minimum seconds. A
// single run far shorter than a scheduler time slice measures whether it was preempted rather
// than what it costs.
template <typename Fn> double secondsPerRun(Fn&& fn, double minimum = 0.2)
{
    QElapsedTimer timer;
    timer.start();
    qint64 runs = 0;
    do {
        fn();
        ++runs;
    } while (double(timer.nsecsElapsed()) / 1e9 < minimum);
    return double(timer.nsecsElapsed()) / 1e9 / double(runs);
}
