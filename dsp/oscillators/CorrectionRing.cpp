/*
 * Adds table residuals to a ring ahead of the read position, so that process hands out the naive
 * waveform with its corrections already summed. Announcements for a sample must precede its
 * process call, since both work from the same position.
 */
#include "dsp/oscillators/CorrectionRing.h"

#include <algorithm>

namespace
{
/** Adds term (point, fraction) for one table point per sample, from where the discontinuity has got to by now. */
template <typename Term>
void addCorrection (float* samples, float offset, float increment, std::size_t tableLength, Term term) noexcept
{
    // Offset over increment is the age of the discontinuity in samples: 0.005 / 0.01 is half a
    // sample, so points 32, 96, 160 and so on are used.
    const auto start = BandLimitTables::pointsPerSample * offset / increment;

    // Written as a negation so that NaN, as from 0 / 0, is turned away before the cast.
    if (! (start >= 0.0f && start < static_cast<float> (tableLength)))
        return;

    const auto firstPoint = static_cast<std::size_t> (start);
    const auto fraction = start - static_cast<float> (firstPoint);

    for (auto point = firstPoint; point < tableLength; point += BandLimitTables::pointsPerSample)
        *samples++ += term (point, fraction);
}
} // namespace

void CorrectionRing::addBandLimitedStep (float offset, float increment, float amplitude) noexcept
{
    const auto& table = tables.bandLimitedStepTable;

    addCorrection (&ring[position], offset, increment, BandLimitTables::stepLength,
                   [&] (std::size_t point, float fraction)
                   { return amplitude * (table[point].value + fraction * table[point].slope); });
}

void CorrectionRing::addBandLimitedRamp (float offset, float increment, float amplitude) noexcept
{
    const auto& table = tables.bandLimitedRampTable;

    addCorrection (&ring[position], offset, increment, BandLimitTables::rampLength,
                   [&] (std::size_t point, float fraction)
                   { return amplitude * increment * (table[point] + fraction * (table[point + 1] - table[point])); });
}

void CorrectionRing::reset() noexcept
{
    ring.fill (0.0f);
    position = 0;
}

void CorrectionRing::rewind() noexcept
{
    // Only the tail behind the last position is still pending. It moves to the front, and the rest
    // is zeroed because later corrections are added to it.
    const auto endOfPending = std::copy (ring.begin() + numPositions, ring.end(), ring.begin());
    std::fill (endOfPending, ring.end(), 0.0f);
    position = 0;
}
