#include "dsp/distortion/circuits/SincResampler.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace
{
constexpr int zeroCrossings = 6;
constexpr int pointsPerCrossing = 512;
constexpr int kernelLength = zeroCrossings * pointsPerCrossing;
constexpr double kaiserBeta = 6.0;

/** The modified Bessel function of order 0, from ten terms of its series. */
double besselI0 (double x) noexcept
{
    double sum = 0.0, root = 1.0;

    for (int k = 1; k <= 10; ++k)
    {
        sum += root * root;
        root *= 0.5 * x / k;
    }

    return sum;
}

/** A sample of each channel: one number, or two side by side. */
template <std::size_t numChannels>
using Frame = std::conditional_t<numChannels == 1, double, DoublePair>;

/** From a function that gives the sample of a channel. */
template <std::size_t numChannels, typename Sample>
Frame<numChannels> makeFrame (Sample&& sampleOf) noexcept
{
    static_assert (numChannels == 1 || numChannels == 2);

    if constexpr (numChannels == 1)
        return sampleOf (std::size_t { 0 });
    else
        return { sampleOf (std::size_t { 0 }), sampleOf (std::size_t { 1 }) };
}

/** A weight for each channel. */
template <std::size_t numChannels>
Frame<numChannels> weightFor (DoublePair weight) noexcept
{
    if constexpr (numChannels == 1)
        return weight.left();
    else
        return weight;
}

double channelOf (double frame, std::size_t) noexcept
{
    return frame;
}

double channelOf (DoublePair frame, std::size_t channel) noexcept
{
    return channel == 0 ? frame.left() : frame.right();
}
} // namespace

/** One wing of the windowed sinc. */
class SincResampler::Kernel
{
public:
    static const Kernel& get()
    {
        static const Kernel shared;
        return shared;
    }

    double at (double position) const noexcept
    {
        const auto index = static_cast<std::size_t> (position);
        const auto fraction = position - static_cast<double> (index);
        return (1.0 - fraction) * points[index] + fraction * points[index + 1];
    }

private:
    Kernel() noexcept
    {
        constexpr double pi = 3.14159265359;

        for (std::size_t i = 0; i < kernelLength; ++i)
        {
            const auto angle = pi * static_cast<double> (i) / pointsPerCrossing;
            const auto reach = static_cast<double> (i) / kernelLength;
            const auto window = besselI0 (kaiserBeta * std::sqrt (1.0 - reach * reach)) / besselI0 (kaiserBeta);
            points[i] = (i == 0 ? 1.0 : std::sin (angle) / angle) * window;
        }
    }

    std::array<double, kernelLength + 1> points {}; ///< Ends in a zero.
};

SincResampler::SincResampler() : kernel (Kernel::get()) {}

int SincResampler::resample (CircuitRing& from, CircuitRing& to, int count, double ratio) noexcept
{
    return resampleAll<1> ({ &from }, { &to }, count, ratio);
}

std::array<int, 2> SincResampler::resample (SincResampler& left, SincResampler& right, Rings<2> from, Rings<2> to,
                                            std::array<int, 2> counts, double ratio) noexcept
{
    if (left.time != right.time || counts[0] != counts[1])
        return { left.resample (*from[0], *to[0], counts[0], ratio),
                 right.resample (*from[1], *to[1], counts[1], ratio) };

    const auto numWritten = left.resampleAll<2> (from, to, counts[0], ratio);
    right.time = left.time;
    return { numWritten, numWritten };
}

template <std::size_t numChannels>
int SincResampler::resampleAll (Rings<numChannels> from, Rings<numChannels> to, int count, double ratio) noexcept
{
    // On the way down the sinc is stretched, so that it cuts off at the lower rate's Nyquist frequency.
    const auto bandwidth = std::min (ratio, 1.0);
    const auto latency = static_cast<int> (std::ceil (zeroCrossings / bandwidth));
    const auto stride = pointsPerCrossing * bandwidth;

    int numWritten = 0;

    for (; time < count; time += 1.0 / ratio, ++numWritten)
    {
        // The time is never negative, so truncating it rounds it down.
        const auto whole = static_cast<int> (time);
        const auto phase = time - whole;
        const auto centre = whole - latency;
        const auto& taps = findTaps (phase, ratio, stride);

        // Both channels share the taps, and are summed side by side. A sample is read by its distance from the
        // centre, the last input before the output's position.
        const auto sumTaps = [&] (auto&& read)
        {
            Frame<numChannels> sum {};

            for (std::ptrdiff_t i = 0; i < taps.lengths[0]; ++i)
                sum += weightFor<numChannels> (taps.wings[0][static_cast<std::size_t> (i)]) * read (-i);

            for (std::ptrdiff_t i = 0; i < taps.lengths[1]; ++i)
                sum += weightFor<numChannels> (taps.wings[1][static_cast<std::size_t> (i)]) * read (i + 1);

            return sum;
        };

        // Mostly the taps lie in one piece of each ring, where they can be read without wrapping each position.
        const auto firstTap = centre + 1 - taps.lengths[0];
        std::array<const double*, numChannels> centres {};

        for (std::size_t c = 0; c < numChannels; ++c)
            if (const auto* piece = from[c]->getPiece (firstTap, taps.lengths[0] + taps.lengths[1]))
                centres[c] = piece + (taps.lengths[0] - 1);

        const auto sum =
            std::ranges::all_of (centres, [] (const double* piece) { return piece != nullptr; })
                ? sumTaps ([&] (std::ptrdiff_t distance)
                           { return makeFrame<numChannels> ([&] (std::size_t c) { return centres[c][distance]; }); })
                : sumTaps (
                    [&] (std::ptrdiff_t distance)
                    {
                        return makeFrame<numChannels> (
                            [&] (std::size_t c) { return from[c]->peek (centre + static_cast<int> (distance)); });
                    });

        for (std::size_t c = 0; c < numChannels; ++c)
            to[c]->push (channelOf (sum, c) * bandwidth);
    }

    for (auto* ring : from)
        ring->skip (count);

    time -= count;
    return numWritten;
}

const SincResampler::Taps& SincResampler::findTaps (double phase, double ratio, double stride) noexcept
{
    for (auto& taps : kept)
        if (taps.phase == phase && taps.ratio == ratio)
            return taps;

    // Taps kept for another rate are of no more use.
    const auto free = std::ranges::find_if (kept, [ratio] (const Taps& taps) { return taps.ratio != ratio; });
    auto& taps = free != kept.end() ? *free : computed;
    computeTaps (taps, phase, ratio, stride);
    return taps;
}

void SincResampler::computeTaps (Taps& taps, double phase, double ratio, double stride) const noexcept
{
    const auto computeWing = [&] (double distance, std::size_t wing)
    {
        int length = 0;

        for (auto position = stride * distance; position < kernelLength && length < Taps::maxPerWing;
             position += stride)
            taps.wings[wing][static_cast<std::size_t> (length++)] = kernel.at (position);

        taps.lengths[wing] = length;
    };

    computeWing (phase, 0);
    computeWing (1.0 - phase, 1);
    taps.phase = phase;
    taps.ratio = ratio;
}
