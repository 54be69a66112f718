#pragma once

// A damped spring released from rest at 0 towards 1, described as SwiftUI describes springs:
// response is the period of the undamped oscillation in seconds, the damping fraction is 1 for
// critical damping and below 1 for a slight overshoot.
namespace Spring {

// Where the spring is after the given number of seconds.
double position(double seconds, double response, double dampingFraction);

// How long the spring takes until it stays within tolerance of its target, in seconds.
double settleTime(double response, double dampingFraction, double tolerance = 0.001);

} // namespace Spring
