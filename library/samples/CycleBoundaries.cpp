/*
 * Finds the pitch of a sound and then the places where its cycles begin. estimateFrequency thins
 * out a stretch of the sound and looks for the shortest lag at which it closely repeats itself.
 * findCycleBoundaries takes such a frequency, filters the signal down to the band around it and
 * lists the rising zero crossings in fractions of a frame. A poor estimate therefore misplaces the
 * boundaries too.
 */
#include "library/samples/CycleBoundaries.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <numbers>
#include <numeric>
#include <optional>

namespace omb
{
namespace
{
// The signal must hold length times factor frames. Taking the mean of each group, not just one of
// its frames, damps high tones that would otherwise fold down into the range searched.
std::vector<double> decimate (std::span<const float> sound, std::size_t factor, std::size_t length)
{
    std::vector<double> means (length);

    for (std::size_t i = 0; i < length; ++i)
    {
        const auto group = sound.subspan (i * factor, factor);
        means[i] = std::accumulate (group.begin(), group.end(), 0.0) / static_cast<double> (factor);
    }

    return means;
}

/** For each lag, how much the signal differs from itself, as a share of the mean over the lags so far. */
std::vector<double> measureDifferences (const std::vector<double>& signal, std::size_t longestLag)
{
    std::vector<double> differences (longestLag + 1, 1.0);
    auto total = 0.0;

    for (std::size_t lag = 1; lag <= longestLag; ++lag)
    {
        auto difference = 0.0;

        // Every lag sums the same number of pairs, so the sums can be compared, and i + lag stays
        // inside the signal.
        for (std::size_t i = 0; i < signal.size() - longestLag; ++i)
            difference += juce::square (signal[i] - signal[i + lag]);

        total += difference;

        // Differences of 2, 4 and 0.3 give 0.3 * 3 / 6.3 = 0.14 at lag 3. Lag 1 always comes to 1,
        // so the likeness of a smooth sound to itself at tiny lags is no dip. In silence the
        // values stay at 1.
        if (total > 0.0)
            differences[lag] = difference * static_cast<double> (lag) / total;
    }

    return differences;
}

/** The bottom of the first deep dip, or else the deepest of the shallow ones. */
std::optional<std::size_t> findDip (const std::vector<double>& differences, std::size_t shortestLag)
{
    constexpr double deep = 0.15, shallow = 0.35;

    const auto first = differences.begin() + static_cast<std::ptrdiff_t> (shortestLag);
    // The longest lag is left out because refineLag reads the value after the dip.
    const auto last = differences.end() - 1;
    // Twice the period fits about as well as the period itself, so the deepest dip could lie an
    // octave too low. The first deep one does not have to compete with it.
    auto dip = std::find_if (first, last, [] (double difference) { return difference < deep; });

    if (dip == last)
        dip = std::min_element (first, last);

    while (dip + 1 != last && dip[1] < dip[0])
        ++dip;

    if (*dip > shallow)
        return {};

    return static_cast<std::size_t> (dip - differences.begin());
}

// Places the lowest point of a parabola through the three values: 0.3, 0.1 and 0.2 move the lag by
// 0.05 / 0.3 = 0.17 towards the lower neighbour. Where the three lie on a line, the lag stays
// whole.
double refineLag (const std::vector<double>& differences, std::size_t lag)
{
    const auto before = differences[lag - 1], after = differences[lag + 1];
    const auto curvature = before - 2.0 * differences[lag] + after;
    return static_cast<double> (lag) + (std::abs (curvature) > 1.0e-12 ? (before - after) * 0.5 / curvature : 0.0);
}

enum class Response
{
    lowPass,
    highPass
};

/** A Butterworth biquad, run forwards and then backwards so that it shifts no phase. */
void filterBothWays (std::vector<double>& signal, Response response, double cutoff, double sampleRate)
{
    const auto omega = 2.0 * std::numbers::pi * cutoff / sampleRate;
    const auto cosine = std::cos (omega);
    const auto alpha = std::sin (omega) / 1.41421356;

    const auto a0 = 1.0 + alpha, a1 = -2.0 * cosine / a0, a2 = (1.0 - alpha) / a0;
    const auto b1 = (response == Response::lowPass ? 1.0 - cosine : -(1.0 + cosine)) / a0;
    const auto b0 = std::abs (b1) * 0.5, b2 = b0;

    const auto run = [=] (auto frame, auto end)
    {
        for (auto s1 = 0.0, s2 = 0.0; frame != end; ++frame)
        {
            const auto x = *frame;
            const auto y = b0 * x + s1;
            s1 = b1 * x - a1 * y + s2;
            s2 = b2 * x - a2 * y;
            *frame = y;
        }
    };

    // The second pass also squares the gain, so a tone at the cutoff comes out at half its level.
    // Each pass starts with empty state.
    run (signal.begin(), signal.end());
    run (signal.rbegin(), signal.rend());
}
} // namespace

double estimateFrequency (std::span<const float> sound, double sampleRate)
{
    constexpr double workingRate = 11025.0, windowSeconds = 0.3, lowestFrequency = 22.0, highestFrequency = 1000.0;
    const auto whole = [] (double value) { return static_cast<std::size_t> (value); };

    // Skips the first three tenths, where an attack may hide the pitch.
    const auto body = sound.subspan (sound.size() * 3 / 10, sound.size() * 7 / 10);
    const auto factor = std::max<std::size_t> (whole (sampleRate / workingRate), 1);
    // At 48 kHz the factor is 4 and the rate 12 kHz. With at least 0.3 seconds of body, that gives
    // 3600 values and lags from 12 to 545.
    const auto length = std::min (whole (sampleRate * windowSeconds), body.size()) / factor;
    const auto rate = sampleRate / static_cast<double> (factor);

    const auto shortestLag = std::max<std::size_t> (whole (rate / highestFrequency), 2);
    const auto longestLag = std::min (whole (rate / lowestFrequency), length / 2);

    // A result of 0 means that no pitch was found, here or when there is no dip.
    if (length < 4 * shortestLag + 16 || longestLag <= shortestLag + 2)
        return 0.0;

    const auto differences = measureDifferences (decimate (body, factor, length), longestLag);
    const auto lag = findDip (differences, shortestLag);
    return lag ? rate / refineLag (differences, *lag) : 0.0;
}

std::vector<double> findCycleBoundaries (std::span<const float> signal, double frequency, double sampleRate)
{
    // The filters ring on into any silence, far down into the denormal range.
    const juce::ScopedNoDenormals noDenormals;

    std::vector<double> fundamental (signal.begin(), signal.end());
    // The low-pass lies below the second harmonic, whose own crossings could add boundaries. The
    // high-pass removes offset and slow drift, which would shift the crossings.
    filterBothWays (fundamental, Response::lowPass, std::min (0.45 * sampleRate, 1.6 * frequency), sampleRate);
    filterBothWays (fundamental, Response::highPass, 0.5 * frequency, sampleRate);

    std::vector<double> boundaries;

    // The line between the two frames is cut at zero: -0.2 at frame 10 and 0.6 at frame 11 give
    // 10.25. As now is below zero and next is not, the divisor is above zero.
    for (std::size_t i = 0; i + 1 < fundamental.size(); ++i)
        if (const auto now = fundamental[i], next = fundamental[i + 1]; now < 0.0 && next >= 0.0)
            boundaries.push_back (static_cast<double> (i) - now / (next - now));

    return boundaries;
}
} // namespace omb
