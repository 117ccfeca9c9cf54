#pragma once

#include <span>
#include <vector>

/** The signal processing behind the cycle analysis. */
namespace omb
{
/** A coarse fundamental between 22 and 1000 Hz by the YIN method, or 0. The first 30 % count as attack. */
double estimateFrequency (std::span<const float> sound, double sampleRate);

/** The fractional frames at which the fundamental, filtered out of the signal without delay, rises through zero. */
std::vector<double> findCycleBoundaries (std::span<const float> signal, double frequency, double sampleRate);
} // namespace omb
