/*
 * Makes sines and measures the level, pitch and difference of signals. A slice is a view into the
 * caller's samples, which must outlive it. The peak is a difference from silence, and differences
 * check for finite samples first, so a broken render measures as infinite and fails an upper
 * bound.
 */
#include "tests/support/Signals.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <numeric>

namespace
{
constexpr auto twoPi = 2.0 * std::numbers::pi;
constexpr auto infinity = std::numeric_limits<double>::infinity();
} // namespace

Signal makeSine (double hertz, double sampleRate, int numSamples, double amplitude)
{
    Signal signal;

    for (int i = 0; i < numSamples; ++i)
        signal.push_back (static_cast<float> (amplitude * std::sin (twoPi * hertz * i / sampleRate)));

    return signal;
}

SignalView slice (SignalView signal, int start, int end)
{
    // Both ends are clamped to the signal: of 100 samples, 80 to 120 gives the last 20, and 120 to
    // 130 an empty view.
    const auto last = end < 0 ? signal.size() : std::min (signal.size(), static_cast<size_t> (end));
    return signal.first (last).subspan (std::min (last, static_cast<size_t> (start)));
}

double measureRms (SignalView signal)
{
    // The type of the 0.0 makes the running sum a double; a float would lose quiet samples late in
    // a long signal.
    const auto energy = std::inner_product (signal.begin(), signal.end(), signal.begin(), 0.0);
    return std::sqrt (energy / static_cast<double> (signal.size()));
}

double measureMean (SignalView signal)
{
    return std::accumulate (signal.begin(), signal.end(), 0.0) / static_cast<double> (signal.size());
}

double measurePeak (SignalView signal)
{
    return maxDifference (signal, Signal (signal.size()));
}

double measureAmplitude (SignalView signal, double hertz, double sampleRate)
{
    std::complex<double> sum;
    double weight = 0.0;

    for (size_t i = 0; i < signal.size(); ++i)
    {
        const auto n = static_cast<double> (i);
        // The Hann window fades both ends out, so a cycle cut off there hardly disturbs the
        // result.
        const auto hann = 0.5 - 0.5 * std::cos (twoPi * n / static_cast<double> (signal.size()));
        sum += hann * signal[i] * std::polar (1.0, -twoPi * hertz * n / sampleRate);
        weight += hann;
    }

    // Half of a real sine lies at the negative frequency, hence the 2.
    return 2.0 * std::abs (sum) / weight;
}

double measureFrequency (SignalView signal, double sampleRate)
{
    std::vector<double> crossings;

    // A straight line places the crossing between samples: from -0.25 at 9 to 0.75 at 10, it lies
    // at 10 - 0.75 / 1.0 = 9.25.
    for (size_t i = 1; i < signal.size(); ++i)
        if (signal[i - 1] < 0.0f && signal[i] >= 0.0f)
            crossings.push_back (static_cast<double> (i) - signal[i] / (signal[i] - signal[i - 1]));

    if (crossings.size() < 2)
        return 0.0;

    // Five crossings enclose four cycles: spread over 400 samples at 48000 Hz, they give 480 Hz.
    return sampleRate * static_cast<double> (crossings.size() - 1) / (crossings.back() - crossings.front());
}

double maxDifference (SignalView a, SignalView b)
{
    // Checked first, because std::max below would silently pass over a NaN.
    if (a.size() != b.size() || ! isFinite (a) || ! isFinite (b))
        return infinity;

    double largest = 0.0;

    for (size_t i = 0; i < a.size(); ++i)
        largest = std::max (largest, std::abs (static_cast<double> (a[i]) - b[i]));

    return largest;
}

bool isFinite (SignalView signal)
{
    return std::all_of (signal.begin(), signal.end(), [] (float sample) { return std::isfinite (sample); });
}

double toDecibels (double gain)
{
    return 20.0 * std::log10 (gain);
}
