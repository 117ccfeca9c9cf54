#pragma once

#include "core/common/Relaxed.h"
#include "core/graph/AudioBuffer.h"

namespace omb
{
/** 10^(dB / 20), and 0 from -100 dB down. */
inline float decibelsToGain (float decibels) noexcept
{
    return juce::Decibels::decibelsToGain (decibels);
}

/** One step of a one-pole smoother. */
template <typename Value>
constexpr Value approach (Value current, Value target, Value coefficient) noexcept
{
    return current - (current - target) * coefficient;
}

/** The root mean square of a chunk. */
float rmsLevel (const float* samples, int numSamples) noexcept;

/** The same for a port's buffer, at no cost while it is cleared. */
inline float rmsLevel (const OMB_AudioBuffer& buffer, int numSamples) noexcept
{
    return buffer.hasBeenCleared() ? 0.0f : rmsLevel (buffer.getReadPointer (0), numSamples);
}

/** A meter that the audio thread moves once per chunk and any thread reads. */
class Meter
{
public:
    /** Jumps up to a louder level at once, and falls towards a quieter one by the given share. */
    void follow (float level, float decay) noexcept { value = approach (std::max (get(), level), level, decay); }

    /** Moves towards the level by the given share, in either direction. */
    void glideTo (float level, float coefficient) noexcept { value = approach (get(), level, coefficient); }

    void reset() noexcept { value = 0.0f; }
    float get() const noexcept { return value; }

private:
    Relaxed<float> value;
};
} // namespace omb
