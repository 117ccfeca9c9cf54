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
constexpr int stepsPerSample = 2;
constexpr float highestRelativeCutoff = 0.57f;

constexpr double coefficientGlide = 0.01; // per step of a ladder
constexpr float dryWetGlide = 0.001f;     // per chunk

// A channel whose dry/wet control is below this is out of the filter altogether, and escapes its envelope too.
constexpr float fullyDry = 1.0e-4f;

/** What a ladder that has rested runs over before it is heard again. */
constexpr float catchUpSeconds = 0.1f;

/** The ladder may rest only where it forgets at least this quickly, so that what it runs over when it comes back
    leaves no trace of the silence it started from: some 14 time constants. */
constexpr float slowestForgetting = 25.0f; // hertz

/** How quickly a ladder forgets, in hertz: the decay rate of its resonant poles, by its linear model. At a loop gain
    of 4 they stop decaying, and the ladder rings for good. */
float forgettingRate (float cutoff, const Ladder::Settings& settings) noexcept
{
    const auto loopGain = std::max (0.0, settings.resonance * settings.compensation);
    return cutoff * static_cast<float> (1.0 - std::sqrt (0.5) * std::pow (loopGain, 0.25));
}

/** The share of its way that the coefficient still has before it after each number of steps. */
constexpr auto glideRemainders = []
{
    std::array<double, stepsPerSample * maxChunkSize + 1> shares { 1.0 };

    for (size_t steps = 1; steps < shares.size(); ++steps)
        shares[steps] = shares[steps - 1] * (1.0 - coefficientGlide);

    return shares;
}();

Ladder::Mode toMode (float type) noexcept
{
    return static_cast<Ladder::Mode> (static_cast<int> (type));
}
} // namespace

OMB_AnalogFilter::OMB_AnalogFilter() : OMB_Module_DSP ({ ModuleType::analogFilter, "AnalogFilter", 8, 3, 9 })
{
    reset();
}

void OMB_AnalogFilter::prepareModule()
{
    recentInput.prepare (static_cast<size_t> (catchUpSeconds * sampleRate));
}

void OMB_AnalogFilter::reset()
{
    inputLevel = 0.0f;
    ladder = {};
    recentInput.clear();
    isResting = false;
    cutoffCoefficient = getUnmodulatedCoefficient();

    for (auto& channel : channels)
        channel.dryWet = normalised (channel.dryWetSlot);

    clearOutputs();
}

void OMB_AnalogFilter::process (int numSamples)
{
    inputLevel = omb::rmsLevel (mixInput (In::left, numSamples), numSamples);

    for (auto& channel : channels)
        channel.dryWet = omb::approach (channel.dryWet, normalised (channel.dryWetSlot), dryWetGlide);

    const auto cutoff = getModulatedCutoff (numSamples);
    const auto isHeard = std::ranges::any_of (channels, [] (const Channel& channel)
                                              { return DryWetGains (channel.dryWet).wet != 0.0f; });

    if (! isHeard && forgettingRate (cutoff, getSettings (cutoff)) >= slowestForgetting)
    {
        rest (cutoff, numSamples);
        isResting = true;
    }
    else
    {
        if (std::exchange (isResting, false))
            catchUp (cutoff);

        runLadder (cutoff, numSamples);
    }

    keep (numSamples);

    for (auto& channel : channels)
        mixChannel (channel, isHeard, numSamples);
}

void OMB_AnalogFilter::processIdle (int numSamples)
{
    glideCoefficient (getUnmodulatedCoefficient(), numSamples);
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

/** Takes many steps at once, and returns how far from the target the coefficient was before them. */
double OMB_AnalogFilter::glideCoefficient (double target, int numSteps) noexcept
{
    const auto distance = cutoffCoefficient - target;
    cutoffCoefficient = target + distance * glideRemainders[static_cast<size_t> (numSteps)];
    return distance;
}

Ladder::Settings OMB_AnalogFilter::getSettings (float cutoff) const noexcept
{
    return { toMode (real (Slot::type)), normalised (Slot::resonance) * fullResonance,
             Ladder::resonanceCompensation (cutoff) };
}

/** Leaves the wet signals in the outputs. */
void OMB_AnalogFilter::runLadder (float cutoff, int numSamples) noexcept
{
    const auto settings = getSettings (cutoff);

    const double target = Ladder::cutoffToCoefficient (cutoff, inverseSampleRate);
    const auto leftDistance = glideCoefficient (target, stepsPerSample * numSamples);
    const auto rightDistance = glideCoefficient (target, stepsPerSample * numSamples);
    const DoublePair distance { leftDistance, rightDistance };

    const std::array inputs { readInput (In::left, numSamples), readInput (In::right, numSamples) };
    const std::array results { writeOutput (Out::left), writeOutput (Out::right) };
    auto running = ladder;

    for (size_t i = 0, step = 0; i < static_cast<size_t> (numSamples); ++i)
    {
        const DoublePair input { inputs[0][i], inputs[1][i] };
        // Each tap is rounded as it is taken.
        std::array<float, 2> first, second;
        running.halfStep (input, target + distance * glideRemainders[++step], settings).store (first[0], first[1]);
        running.halfStep (input, target + distance * glideRemainders[++step], settings).store (second[0], second[1]);

        for (size_t c = 0; c < first.size(); ++c)
            results[c][i] = (first[c] + second[c]) * 0.5f;
    }

    ladder = running;
}

/** The coefficient glides through the chunk as it would under the ladder. */
void OMB_AnalogFilter::rest (float cutoff, int numSamples) noexcept
{
    const double target = Ladder::cutoffToCoefficient (cutoff, inverseSampleRate);
    glideCoefficient (target, stepsPerSample * numSamples);
    glideCoefficient (target, stepsPerSample * numSamples);
}

void OMB_AnalogFilter::keep (int numSamples) noexcept
{
    const std::array inputs { readInput (In::left, numSamples), readInput (In::right, numSamples) };
    recentInput.keep (numSamples, [&] (size_t i) { return std::array { inputs[0][i], inputs[1][i] }; });
}

/** Runs the ladder from silence over the kept input, oldest first, at this chunk's settings. */
void OMB_AnalogFilter::catchUp (float cutoff) noexcept
{
    const auto settings = getSettings (cutoff);
    const DoublePair coefficient = cutoffCoefficient;
    Ladder running;

    for (const auto piece : recentInput.getPieces())
    {
        for (const auto& [left, right] : piece)
        {
            running.halfStep ({ left, right }, coefficient, settings);
            running.halfStep ({ left, right }, coefficient, settings);
        }
    }

    ladder = running;
}

void OMB_AnalogFilter::mixChannel (Channel& channel, bool isHeard, int numSamples) noexcept
{
    const auto dryWetTarget = normalised (channel.dryWetSlot);
    const DryWetGains gains (channel.dryWet);
    const auto* input = readInput (channel.input, numSamples);
    auto* result = writeOutput (channel.output);

    if (isHeard)
    {
        for (int i = 0; i < numSamples; ++i)
            result[i] = gains.wet * result[i] + gains.dry * input[i];
    }
    else
    {
        for (int i = 0; i < numSamples; ++i)
            result[i] = gains.dry * input[i];
    }

    if (dryWetTarget >= fullyDry)
        juce::FloatVectorOperations::multiply (result, readInput (In::envelope, numSamples), numSamples);
}
