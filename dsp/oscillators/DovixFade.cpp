/*
 * Decides for each chunk whether the source plays, stays silent or resynchronises, and fades its
 * samples accordingly. A mute fades out first and then sets waiting, which governs how beginChunk
 * lets the sound return.
 */
#include "dsp/oscillators/DovixFade.h"

namespace
{
constexpr double fadeSeconds = 0.03;
constexpr double longestWaitSeconds = 0.05;
constexpr double fallbackRate = 44100.0;
} // namespace

void DovixFade::reset (double sampleRate) noexcept
{
    const auto rate = sampleRate > 0.0 ? sampleRate : fallbackRate;
    fade.reset (rate, fadeSeconds);
    waitLimit = static_cast<int> (longestWaitSeconds * rate);
    open();
}

void DovixFade::open() noexcept
{
    fade.setCurrentAndTargetValue (1.0f);
    fadeIn();
}

void DovixFade::fadeIn() noexcept
{
    // Climbs from the present gain, so a mute withdrawn halfway causes no jump; open jumps to 1
    // instead.
    fade.setTargetValue (1.0f);
    waiting = false;
    waitedSamples = 0;
}

DovixFade::Action DovixFade::beginChunk (bool mute, bool envelopeRunning, bool noteStarts) noexcept
{
    if (mute)
        return fadeOut (envelopeRunning);

    if (! waiting)
    {
        fadeIn();
        return Action::play;
    }

    // Leaves waiting set and the fade at 0, so later chunks come back here until a note starts or
    // the envelope stops.
    if (envelopeRunning && ! noteStarts)
        return Action::resynchronise;

    open();
    return envelopeRunning ? Action::playFromNoteStart : Action::play;
}

DovixFade::Action DovixFade::fadeOut (bool envelopeRunning) noexcept
{
    if (envelopeRunning)
        fade.setTargetValue (0.0f);
    else
        fade.setCurrentAndTargetValue (0.0f);

    // The fade advances only through apply, so playing must go on until it has ended.
    if (fade.isSmoothing())
        return Action::play;

    waiting = true;
    waitedSamples = 0;
    return Action::staySilent;
}

bool DovixFade::keepWaiting (bool awaitsLock, int numSamples) noexcept
{
    // The first call waits in any case. At 48000 Hz the limit is about 2400 samples, so chunks of
    // 512 wait five times at most.
    if (waitedSamples > 0 && ! (awaitsLock && waitedSamples < waitLimit))
        return false;

    waitedSamples += numSamples;
    return true;
}

void DovixFade::apply (float* samples, int numSamples) noexcept
{
    if (! fade.isSmoothing() && fade.getCurrentValue() >= 1.0f)
        return;

    for (int i = 0; i < numSamples; ++i)
    {
        const auto position = fade.getNextValue();
        // An S-curve with flat ends: 0.25 becomes about 0.156, and 0.5 stays 0.5.
        samples[i] *= position * position * (3.0f - 2.0f * position);
    }
}
