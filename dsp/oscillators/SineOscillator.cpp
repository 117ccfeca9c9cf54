/*
 * Advances a phase at the pitch's frequency and wraps it only at the start of a chunk, so getPhase
 * may return more than a full turn.
 */
#include "dsp/oscillators/SineOscillator.h"

#include "dsp/oscillators/Tuning.h"

void OMB_SineOscillator::process (int numSamples)
{
    constexpr float middleC = 261.62f;

    const auto ratio = omb::semitonesToRatio (omb::pitchToSemitones (readInput (In::pitch, numSamples)[0]));
    const auto step = ratio * (normalised (Slot::frequency) * middleC) * omb::shortTwoPi * inverseSampleRate;

    auto running = static_cast<float> (std::fmod (phase, omb::shortTwoPi));

    for (int i = 0; i < numSamples; ++i)
        running = static_cast<float> (running + step);

    phase = running;
}
