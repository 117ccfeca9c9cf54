#pragma once

#include "dsp/oscillators/BandLimitTables.h"

/** Band-limits a naively drawn waveform by adding a correction to the samples around each of its jumps and corners.
    The waveform comes out BandLimitTables::latency samples late.
*/
class CorrectionRing
{
public:
    /** Announces a jump by amplitude. The phase has passed it by offset and moves by increment per sample. */
    void addBandLimitedStep (float offset, float increment, float amplitude) noexcept;

    /** The same for a corner, where the slope changes by amplitude per cycle. */
    void addBandLimitedRamp (float offset, float increment, float amplitude) noexcept;

    /** Takes the next naive sample, after any announcements for it. */
    float process (float naive) noexcept
    {
        const auto corrected = ring[position];
        ring[position + BandLimitTables::latency] += naive;

        if (++position == numPositions)
            rewind();

        return corrected;
    }

    void reset() noexcept;

private:
    static constexpr std::size_t numPositions = 256;

    void rewind() noexcept;

    const BandLimitTables& tables = BandLimitTables::get();

    /** A whole correction fits behind the last position, so adding one never has to wrap. */
    std::array<float, numPositions + BandLimitTables::lengthInSamples> ring {};
    std::size_t position = 0;
};
