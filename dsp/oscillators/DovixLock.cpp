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

double LockInfo::correctStep (double freeStep, double currentPhase, int sample) const noexcept
{
    if (! correcting)
        return freeStep;

    auto error = std::fmod (currentPhase - (phase + sample * increment), period);

    if (error > period / 2.0)
        error -= period;
    else if (error <= -period / 2.0)
        error += period;

    const auto limit = maxCorrection * freeStep;
    return freeStep + std::clamp (-error * freeStep / omb::twoPi, -limit, limit);
}

LockInfo lockToOscillator (const SyncState& sync, double frequency, int samplesAhead, double inverseSampleRate) noexcept
{
    if (! (sync.phaseValid && frequency > 0.0 && sync.syncFrequency > 0.0 && sync.baseFrequency > 0.0))
        return {};

    const auto interval = std::log2 (sync.baseFrequency / frequency);
    const auto octaves = std::round (interval);

    if (! (std::abs (interval - octaves) <= lockRange && std::abs (octaves) <= furthestOctave))
        return {};

    const auto ratio = std::exp2 (octaves);
    const auto oscillatorStep = inverseSampleRate * sync.syncFrequency * omb::twoPi;
    const auto detuning = std::abs (std::log2 (sync.syncFrequency / frequency) - octaves);

    return { .valid = true,
             .correcting = detuning <= lockRange,
             .phase = (sync.syncPhase - samplesAhead * oscillatorStep) / ratio,
             .increment = oscillatorStep / ratio,
             .period = omb::twoPi / std::max (ratio, 1.0),
             .maxCorrection = detuning > closeRange ? strongCorrection : gentleCorrection };
}
