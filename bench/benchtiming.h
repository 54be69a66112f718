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
