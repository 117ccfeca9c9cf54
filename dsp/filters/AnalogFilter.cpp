#include "dsp/filters/AnalogFilter.h"

#include "dsp/common/ControlSignals.h"
#include "dsp/common/Levels.h"
#include "dsp/common/MixCurve.h"

namespace
{
constexpr float semitoneRatio = 1.0594631f;
constexpr float highestModulatedCutoff = 12428.84765625f;
constexpr float fullResonance = 4.01f;

// The ladder runs at twice the sample rate, and is stable up to this share of the rate.
constexpr float highestRelativeCutoff = 0.57f;

constexpr double coefficientGlide = 0.01; // per step of a ladder
constexpr float dryWetGlide = 0.001f;     // per chunk

// A channel whose dry/wet control is below this is out of the filter altogether, and escapes its envelope too.
constexpr float fullyDry = 1.0e-4f;

Ladder::Mode toMode (float type) noexcept
{
    return static_cast<Ladder::Mode> (static_cast<int> (type));
}
} // namespace

OMB_AnalogFilter::OMB_AnalogFilter() : OMB_Module_DSP ({ ModuleType::analogFilter, "AnalogFilter", 8, 3, 9 })
{
    reset();
}

void OMB_AnalogFilter::reset()
{
    inputLevel = 0.0f;
    cutoffCoefficient = getUnmodulatedCoefficient();

    for (auto& channel : channels)
    {
        channel.ladder = {};
        channel.dryWet = normalised (channel.dryWetSlot);
    }

    clearOutputs();
}

void OMB_AnalogFilter::process (int numSamples)
{
    const auto cutoff = getModulatedCutoff (numSamples);
    const auto targetCoefficient = Ladder::cutoffToCoefficient (cutoff, inverseSampleRate);
    const Ladder::Settings settings { toMode (real (Slot::type)), normalised (Slot::resonance) * fullResonance,
                                      Ladder::resonanceCompensation (cutoff) };

    inputLevel = omb::rmsLevel (mixInput (In::left, numSamples), numSamples);

    for (auto& channel : channels)
        processChannel (channel, settings, targetCoefficient, numSamples);
}

void OMB_AnalogFilter::processIdle (int numSamples)
{
    const auto target = getUnmodulatedCoefficient();

    for (int i = 0; i < numSamples; ++i)
        glideCoefficient (target);
}

float OMB_AnalogFilter::limitCutoff (float hertz) const noexcept
{
    return std::min (hertz, highestRelativeCutoff * sampleRate);
}

float OMB_AnalogFilter::getModulatedCutoff (int numSamples) noexcept
{
    auto modulation = readInput (In::cutoffMod, numSamples)[0];

    if (real (Slot::keyFollow) != 0.0f)
        modulation += readInput (In::keyPitch, numSamples)[0];

    const auto cutoff = real (Slot::cutoff) * std::pow (semitoneRatio, semitonesPerPitchUnit * modulation);
    return limitCutoff (std::min (cutoff, highestModulatedCutoff));
}

double OMB_AnalogFilter::getUnmodulatedCoefficient() const noexcept
{
    return Ladder::cutoffToCoefficient (limitCutoff (real (Slot::cutoff)), inverseSampleRate);
}

double OMB_AnalogFilter::glideCoefficient (double target) noexcept
{
    return cutoffCoefficient = omb::approach (cutoffCoefficient, target, coefficientGlide);
}

void OMB_AnalogFilter::processChannel (Channel& channel, const Ladder::Settings& settings, double targetCoefficient,
                                       int numSamples) noexcept
{
    const auto dryWetTarget = normalised (channel.dryWetSlot);
    channel.dryWet = omb::approach (channel.dryWet, dryWetTarget, dryWetGlide);

    const DryWetGains gains (channel.dryWet);
    const auto followsEnvelope = dryWetTarget >= fullyDry;

    const auto* input = readInput (channel.input, numSamples);
    const auto* envelope = readInput (In::envelope, numSamples);
    auto* result = writeOutput (channel.output);

    for (int i = 0; i < numSamples; ++i)
    {
        const auto first = channel.ladder.halfStep (input[i], glideCoefficient (targetCoefficient), settings);
        const auto second = channel.ladder.halfStep (input[i], glideCoefficient (targetCoefficient), settings);
        const auto mixed = (first + second) * 0.5f * gains.wet + gains.dry * input[i];
        result[i] = followsEnvelope ? mixed * envelope[i] : mixed;
    }
}
