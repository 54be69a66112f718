/*
 * Evaluates a damped spring in closed form, so a position depends only on the time asked for and
 * no state is carried between calls.
 */
#include "ui/spring.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Spring {

double position(double seconds, double response, double dampingFraction)
{
    if (seconds <= 0.0)
        return 0.0;
    const double omega = 2.0 * std::numbers::pi / response;
    const double zeta = dampingFraction;
    const double decay = std::exp(-zeta * omega * seconds);
    if (zeta < 1.0) {
        const double damped = omega * std::sqrt(1.0 - zeta * zeta);
        // The sine term cancels the initial velocity, so the spring leaves 0 from rest.
        return 1.0 - decay * (std::cos(damped * seconds) + zeta * omega / damped * std::sin(damped * seconds));
    }
    // Critical damping (and, for simplicity, anything stiffer) settles without overshoot.
    return 1.0 - decay * (1.0 + omega * seconds);
}

double settleTime(double response, double dampingFraction, double tolerance)
{
    const double omega = 2.0 * std::numbers::pi / response;
    const double zeta = std::min(dampingFraction, 1.0);
    if (zeta < 1.0) {
        // The deviation never exceeds its envelope exp(-zeta*omega*t) / sqrt(1 - zeta^2).
        const double envelope = 1.0 / std::sqrt(1.0 - zeta * zeta);
        return std::log(envelope / tolerance) / (zeta * omega);
    }
    // The critically damped curve has no elementary inverse, so time advances in steps of 1 ms
    // until the remaining distance is within tolerance. The tolerance must not be negative, or the
    // loop would never end.
    double seconds = 0.0;
    while (1.0 - position(seconds, response, 1.0) > tolerance)
        seconds += 0.001;
    return seconds;
}

} // namespace Spring
