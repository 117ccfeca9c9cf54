/*
 * Works out, once per chunk, the target that LockInfo::correctStep then follows sample by sample.
 * The oscillator's base frequency decides whether it lies whole octaves away, while its current
 * frequency sets the target's speed and how hard the correction may pull. A rejected input yields
 * a default LockInfo, neither valid nor correcting.
 */
#include "dsp/oscillators/DovixLock.h"

#include <algorithm>

namespace
{
// Distances between frequencies, in octaves.
constexpr double furthestOctave = 6.0;
constexpr double lockRange = 0.05;
constexpr double closeRange = 0.0084;

// About 35 and 10 cents.
constexpr double strongCorrection = 0.02;
constexpr double gentleCorrection = 0.006;
} // namespace

double LockInfo::wrapError (double error) const noexcept
{
    const auto remainder = std::fmod (error, period);

    if (remainder > period / 2.0)
        return remainder - period;

    return remainder <= -period / 2.0 ? remainder + period : remainder;
}

LockInfo lockToOscillator (const SyncState& sync, double frequency, int samplesAhead, double inverseSampleRate) noexcept
{
    // Negated as a whole, so that a NaN fails the comparisons and is rejected too.
    if (! (sync.phaseValid && frequency > 0.0 && sync.syncFrequency > 0.0 && sync.baseFrequency > 0.0))
        return {};

    const auto interval = std::log2 (sync.baseFrequency / frequency);
    const auto octaves = std::round (interval);

    if (! (std::abs (interval - octaves) <= lockRange && std::abs (octaves) <= furthestOctave))
        return {};

    const auto ratio = std::exp2 (octaves);
    const auto oscillatorStep = inverseSampleRate * sync.syncFrequency * omb::twoPi;
    const auto detuning = std::abs (std::log2 (sync.syncFrequency / frequency) - octaves);

    // Two octaves up, the ratio is 4: the oscillator's phase repeats every full turn, so the
    // divided target repeats every quarter turn, and the period is twoPi / 4.
    return { .valid = true,
             .correcting = detuning <= lockRange,
             .phase = (sync.syncPhase - samplesAhead * oscillatorStep) / ratio,
             .increment = oscillatorStep / ratio,
             .period = omb::twoPi / std::max (ratio, 1.0),
             .maxCorrection = detuning > closeRange ? strongCorrection : gentleCorrection };
}
