#include "dsp/oscillators/DovixPitch.h"

#include "core/common/Notes.h"
#include "dsp/oscillators/Tuning.h"

namespace
{
constexpr float lowCFrequency = 32.7f;
constexpr float highCFrequency = 65.41f;
constexpr float arrivedProgress = 0.999f;

/** Keeps the sign, so notes below 60 land in the octave under the high C and notes from 60 up in the one above it. */
float foldIntoOctave (float semitones) noexcept
{
    return std::fmod (semitones, static_cast<float> (notesPerOctave));
}

float getTargetFrequency (float targetPitch, LowC lowC) noexcept
{
    if (lowC != LowC::none)
        return lowCFrequency;

    // Folding the nearest note keeps a rounding error in a C's pitch from moving it by an octave.
    const auto semitones = omb::pitchToSemitones (targetPitch);
    const auto nearest = std::round (semitones);
    return highCFrequency * omb::semitonesToRatio (foldIntoOctave (nearest) + (semitones - nearest));
}
} // namespace

float getUnwrappedDovixFrequency (float pitch) noexcept
{
    return lowCFrequency * omb::semitonesToRatio (omb::pitchToSemitones (pitch));
}

float getWrappedDovixFrequency (float pitch, LowC lowC) noexcept
{
    if (lowC == LowC::jump)
        return lowCFrequency;

    const auto ratio = omb::semitonesToRatio (foldIntoOctave (omb::pitchToSemitones (pitch)));
    return (lowC == LowC::gliding ? lowCFrequency : highCFrequency) * ratio;
}

float DovixGlide::track (float pitch, const GlideSnapshot& glide, LowC lowC) noexcept
{
    const auto targetLog2 = std::log2 (static_cast<double> (getTargetFrequency (glide.targetCv, lowC)));
    auto progress = std::clamp (glide.progress, 0.0f, 1.0f);

    if (! glideStarted)
        glideStartLog2 = targetLog2;
    else if (glide.targetCv != lastGlideTarget || progress < lastGlideProgress)
        glideStartLog2 = glideCurrentLog2;

    glideStarted = true;
    lastGlideTarget = glide.targetCv;
    lastGlideProgress = progress;

    if (lowC == LowC::jump)
        progress = 1.0f;

    glideCurrentLog2 = glideStartLog2 + (targetLog2 - glideStartLog2) * progress;
    gliding = progress < arrivedProgress;

    const auto bendAndTuning = omb::semitonesToRatio (omb::pitchToSemitones (pitch - glide.currentCv));
    return static_cast<float> (std::exp2 (glideCurrentLog2) * bendAndTuning);
}
