/*
 * Computes, once, how a band-limited step and ramp deviate from ideal ones. makeStep designs a
 * low-pass impulse, makes it minimum phase, shifts it to the ideal point and sums it into a step.
 * The constructor subtracts the ideal step for one table, and sums the step again and subtracts
 * the ideal ramp for the other. The work is done in double and narrowed to float only when stored.
 */
#include "dsp/oscillators/BandLimitTables.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>
#include <vector>

namespace
{
using Curve = std::vector<double>;
using Spectrum = std::vector<std::complex<double>>;

constexpr auto pi = std::numbers::pi;
constexpr int numPoints = BandLimitTables::stepLength;
constexpr int pointsPerSample = BandLimitTables::pointsPerSample;
// 4 samples of 64 points each, so point 256.
constexpr int idealPoint = BandLimitTables::latency * pointsPerSample;

constexpr double cutoffOverNyquist = 0.9;
// Must be a power of two for transform. It is far longer than the impulse of 4609 points, which
// keeps the cepstrum from wrapping onto itself much.
constexpr size_t cepstrumSize = 65536;
// Keeps the logarithm finite where the magnitude is practically zero.
constexpr double magnitudeFloor = 1.0e-10;

void reverseIndexBits (Spectrum& bins)
{
    // reversed counts up from the top bit downwards: with 8 bins, i = 1, 2, 3 gives 4, 2, 6. The
    // size must be a power of two.
    for (size_t i = 1, reversed = 0; i < bins.size(); ++i)
    {
        auto bit = bins.size();

        do
            reversed ^= (bit /= 2);
        while ((reversed & bit) == 0);

        // Swaps each pair once; without the test, the second visit would undo the first.
        if (i < reversed)
            std::swap (bins[i], bins[reversed]);
    }
}

/** A radix-2 FFT in double precision: the stop band, whose logarithm is needed, lies below the noise of JUCE's. */
void transform (Spectrum& bins)
{
    reverseIndexBits (bins);
    Spectrum twiddles;

    for (size_t half = 1; half < bins.size(); half *= 2)
    {
        twiddles.resize (half);

        for (size_t i = 0; i < half; ++i)
            twiddles[i] = std::polar (1.0, -pi * static_cast<double> (i) / static_cast<double> (half));

        for (size_t start = 0; start < bins.size(); start += 2 * half)
        {
            for (size_t i = 0; i < half; ++i)
            {
                const auto odd = bins[start + half + i] * twiddles[i];
                // Written before the lower bin, whose old value it still needs.
                bins[start + half + i] = bins[start + i] - odd;
                bins[start + i] += odd;
            }
        }
    }
}

void transformBack (Spectrum& bins)
{
    // Reversing all bins but the first turns the forward transform into the inverse, apart from
    // the division by the size below.
    std::reverse (bins.begin() + 1, bins.end());
    transform (bins);

    for (auto& bin : bins)
        bin /= static_cast<double> (bins.size());
}

/** A sinc under a Blackman window. */
Curve makeLowPassImpulse()
{
    Curve impulse (numPoints + 1);

    for (int i = 0; i <= numPoints; ++i)
    {
        const auto x = pi * cutoffOverNyquist * (i - numPoints / 2) / pointsPerSample;
        const auto angle = 2.0 * pi * i / numPoints;
        const auto window = 0.42 - 0.5 * std::cos (angle) + 0.08 * std::cos (2.0 * angle);
        // The centre, point 2304, would be 0 / 0 and is set to the sinc's limit of 1.
        impulse[static_cast<size_t> (i)] = window * (x == 0.0 ? 1.0 : std::sin (x) / x);
    }

    return impulse;
}

/** The impulse of the same magnitude response that rings after its peak only: the cepstrum, folded onto positive time.
 */
Curve toMinimumPhase (const Curve& impulse)
{
    Spectrum bins (impulse.begin(), impulse.end());
    bins.resize (cepstrumSize);
    transform (bins);

    for (auto& bin : bins)
        bin = std::log (std::max (std::abs (bin), magnitudeFloor));

    transformBack (bins);

    // Doubling the positive times and clearing the negative ones leaves the magnitude as it was
    // and creates the matching phase. Index 0 and the middle are their own mirror images and stay
    // single.
    for (size_t i = 1; i < cepstrumSize / 2; ++i)
    {
        bins[i] *= 2.0;
        bins[cepstrumSize - i] = 0.0;
    }

    transform (bins);

    for (auto& bin : bins)
        bin = std::exp (bin);

    transformBack (bins);

    Curve result (impulse.size());
    std::generate (result.begin(), result.end(), [bin = bins.begin()]() mutable { return (bin++)->real(); });
    return result;
}

/** Moves the impulse's centroid to the ideal step, which lets the ramp's residual settle at zero. */
Curve centreOnIdealPoint (const Curve& impulse)
{
    auto moment = 0.0;

    for (size_t i = 0; i < impulse.size(); ++i)
        moment += static_cast<double> (i) * impulse[i];

    // The distance from the centroid to point 256. Points outside the impulse read as 0, so it may
    // have either sign.
    const auto shift = idealPoint - moment / std::accumulate (impulse.begin(), impulse.end(), 0.0);
    const auto at = [&] (double i) { return i >= 0.0 && i <= numPoints ? impulse[static_cast<size_t> (i)] : 0.0; };

    Curve shifted (numPoints);

    for (size_t i = 0; i < shifted.size(); ++i)
    {
        const auto position = static_cast<double> (i) - shift;
        const auto before = std::floor (position);
        // With a shift of 2.25, element 10 reads position 7.75: a quarter of point 7 and three
        // quarters of point 8.
        shifted[i] = std::lerp (at (before), at (before + 1.0), position - before);
    }

    return shifted;
}

/** Rises from exactly 0 to exactly 1, over one point more than the table holds. */
Curve makeStep()
{
    const auto impulse = centreOnIdealPoint (toMinimumPhase (makeLowPassImpulse()));

    Curve step (numPoints + 1);
    // Writing starts at the second element, so the first stays 0; dividing by the last makes that
    // one exactly 1.
    std::partial_sum (impulse.begin(), impulse.end(), step.begin() + 1);

    for (const auto total = step.back(); auto& point : step)
        point /= total;

    return step;
}
} // namespace

const BandLimitTables& BandLimitTables::get()
{
    static const BandLimitTables tables;
    return tables;
}

BandLimitTables::BandLimitTables()
{
    const auto step = makeStep();

    for (size_t i = 0; i < stepLength; ++i)
    {
        const auto ideal = i >= idealPoint ? 1.0 : 0.0;
        // The slope comes from the step itself and not from the residual, which drops by 1 between
        // points 255 and 256. Interpolation after point 255 thus stays on the near side of the
        // jump.
        bandLimitedStepTable[i] = { static_cast<float> (step[i] - ideal), static_cast<float> (step[i + 1] - step[i]) };
    }

    auto ramp = 0.0;

    // Includes rampLength itself, so that interpolation can read one point past the last start.
    for (size_t i = 0; i <= rampLength; ++i)
    {
        ramp += step[i] / pointsPerSample;
        const auto ideal = std::max (0.0, static_cast<double> (i) - idealPoint) / pointsPerSample;
        bandLimitedRampTable[i] = static_cast<float> (ramp - ideal);
    }
}
