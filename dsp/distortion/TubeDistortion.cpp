/*
 * Distorts a stereo chunk and blends it with the dry signal, while a simpler signal beside it
 * feeds the level meter. In process, the waveshaper and corner settings glide first, then the
 * meter's signal is shaped, distort writes the wet signal into the outputs and filters what it
 * needs to, and the dry signal is mixed in before the meter is updated. The order matters: the
 * filters need this chunk's response, and the meter reads filtered sides and the gains that the
 * mix has just moved. The dry input is read again after the wet signal has been written, so input
 * and output buffers must not overlap.
 */
#include "dsp/distortion/TubeDistortion.h"

#include "dsp/common/ButterworthFilter.h"
#include "dsp/common/MixCurve.h"
#include "dsp/common/SoftClip.h"

namespace
{
constexpr double controlGlide = 0.05; // per chunk
constexpr float meterGlide = 0.01f;   // per chunk
constexpr float outputGlide = 0.05f;  // per sample

/** With "Over" the output level takes two steps for each sample. */
constexpr float doubledOutputGlide = 1.0f - (1.0f - outputGlide) * (1.0f - outputGlide);

constexpr double lowestCorner = 6.0, highestCorner = 22050.0;
constexpr float waveshaperLimit = 14.0f;

using Vectors = juce::FloatVectorOperations;

float zeroIfNaN (float value) noexcept
{
    return std::isnan (value) ? 0.0f : value;
}

void limit (float* samples, int numSamples) noexcept
{
    Vectors::clip (samples, samples, -waveshaperLimit, waveshaperLimit, numSamples);
}

void clipSoftly (float* samples, int numSamples) noexcept
{
    // In two loops, as a compiler will not divide four samples at once where a choice is made on the way.
    std::transform (samples, samples + numSamples, samples, [] (float x) { return zeroIfNaN (x); });
    std::transform (samples, samples + numSamples, samples, [] (float x) { return padeSoftClip (x); });
}

/** Passes the positive half of a wave and holds back the negative half, the more sharply the steeper the slope. */
void rectifySoftly (float* samples, float slope, int numSamples) noexcept
{
    // The divisor is one plus a power that shrinks as a sample rises and grows as it falls below
    // zero.
    ChunkSamples powers;
    Vectors::multiply (powers.data(), samples, -slope, numSamples);
    omb::exponentiate (powers.data(), numSamples);

    for (int i = 0; i < numSamples; ++i)
        samples[i] /= 1.0f + powers[i];
}
} // namespace

OMB_TubeDistortion::OMB_TubeDistortion() : OMB_Module_DSP ({ ModuleType::tubeDistortion, "TubeDistortion", 3, 3, 12 })
{
    reset();
}

void OMB_TubeDistortion::prepareModule()
{
    // Loaded whichever type is chosen, so that a later switch to the triode needs no loading in
    // process.
    triode.getCircuit().loadTables();
}

void OMB_TubeDistortion::reset()
{
    for (auto& channel : channels)
    {
        const DryWetGains gains (normalised (channel.dryWetSlot));
        channel.dryGain.reset (gains.dry);
        channel.wetGain.reset (gains.wet);
    }

    mainFilters = {};
    lowCutSmoothed = real (Slot::lowCut);
    highCutSmoothed = real (Slot::highCut);
    crunchSmoothed = real (Slot::crunch);
    driveSmoothed = real (Slot::drive);
    outputGain.reset (omb::decibelsToGain (real (Slot::outputVol)));
}

void OMB_TubeDistortion::process (int numSamples)
{
    const auto type = static_cast<Type> (static_cast<int> (real (Slot::type)));
    const Inputs inputs { readInput (In::left, numSamples), readInput (In::right, numSamples) };
    const Outputs results { writeOutput (Out::left), writeOutput (Out::right) };

    glideWaveshaper();
    glideCorners();

    // The meter's signal is shaped first, so that its filters can run beside those of the wet signal.
    ChunkSamples left, right;
    const Outputs sides { left.data(), right.data() };
    shapeSides (inputs, sides, numSamples);

    // Even while it is switched off: its filters have to be in step with the note when it is switched on.
    const auto trim = distort (type, inputs, results, sides, numSamples);
    mixWithDry (type, trim, inputs, results, numSamples);
    updateMeter (inputs, sides, numSamples);
}

float OMB_TubeDistortion::getDisplayValue (DisplayId id) const
{
    return id == DisplayId::distortionLevel ? meter.get() : 0.0f;
}

void OMB_TubeDistortion::glideWaveshaper() noexcept
{
    // The drive goes first and is kept above zero, as the slope below divides by it: a crunch of
    // 0.5 at a drive of 2 aims for 0.4 * 0.5 / 2 = 0.1.
    driveSmoothed = std::max (omb::approach<double> (driveSmoothed, real (Slot::drive), controlGlide), 0.001);

    const auto slope = omb::approach<double> (crunchSmoothed, 0.4 * real (Slot::crunch) / driveSmoothed, controlGlide);
    // A slope of zero would halve both sides of the wave alike instead of holding back the
    // negative one.
    crunchSmoothed = std::max (static_cast<float> (slope), 0.01f);
}

void OMB_TubeDistortion::glideCorners() noexcept
{
    const auto glide = [this] (double corner, Slot slot)
    { return std::clamp (omb::approach<double> (corner, real (slot), controlGlide), lowestCorner, highestCorner); };

    lowCutSmoothed = glide (lowCutSmoothed, Slot::lowCut);
    highCutSmoothed = glide (highCutSmoothed, Slot::highCut);
    response = design (lowCutSmoothed, highCutSmoothed, sampleRate);
}

CutFilters::Response OMB_TubeDistortion::designFilters (double lowCut, double highCut, float rate) noexcept
{
    constexpr double pi = 3.14159265359;
    // The tangent grows without bound towards half the sample rate, which the highest corner
    // reaches at 44100 Hz, so the corner goes through limitCorner first.
    const auto prewarp = [rate] (double hertz) { return std::tan (limitCorner (hertz, rate) * pi * (1.0f / rate)); };

    return { .highCut = ButterworthFilter::design (ButterworthFilter::Type::lowPass, prewarp (highCut)),
             .lowCut = ButterworthFilter::design (ButterworthFilter::Type::highPass, prewarp (lowCut)) };
}

void OMB_TubeDistortion::filter (Outputs wet, Outputs sides, int numSamples) noexcept
{
    CutFilters::process (response, mainFilters, wet, sideFilters, sides, numSamples);
}

float OMB_TubeDistortion::distort (Type type, Inputs inputs, Outputs wet, Outputs sides, int numSamples) noexcept
{
    const auto crunch = normalised (Slot::crunch);
    // Maps 0 to 1 onto 0.5 to 1, so a crunch of 0.2 arrives as 0.6.
    const auto upperHalfOfTone = 0.5f * crunch + 0.5f;

    switch (type)
    {
        case Type::dark: runWaveshaper (inputs, wet, sides, numSamples); return 0.88f;
        case Type::over: runCircuit (diodeClipper, crunch, inputs, wet, sides, numSamples); return 1.2f;
        case Type::grunge: runCircuit (stateSpace, upperHalfOfTone, inputs, wet, sides, numSamples); return 0.95f;
        case Type::tube: runCircuit (triode, crunch, inputs, wet, sides, numSamples); return 0.5f;
        case Type::none: break;
    }

    for (size_t c = 0; c < channels.size(); ++c)
        std::copy_n (inputs[c], numSamples, wet[c]);

    // The copied wet signal stays unfiltered; the meter's filters run on alone, while mainFilters
    // keeps its state.
    sideFilters.process (response, { sides[0], sides[1] }, sides, numSamples);

    return 1.0f;
}

void OMB_TubeDistortion::runWaveshaper (Inputs inputs, Outputs wet, Outputs sides, int numSamples) noexcept
{
    for (size_t c = 0; c < channels.size(); ++c)
    {
        // One is added to the drive, so a drive near 0 leaves the level almost as it was. The
        // limit after it bounds the exponent in rectifySoftly to 14 times the slope.
        Vectors::multiply (wet[c], inputs[c], static_cast<float> (1.0 + driveSmoothed), numSamples);
        limit (wet[c], numSamples);
        rectifySoftly (wet[c], crunchSmoothed, numSamples);
    }

    // The rectified wave is lopsided, and the low cut takes out its constant offset before the
    // clip.
    filter (wet, sides, numSamples);

    for (auto* samples : wet)
    {
        // A NaN that comes out of the filters becomes zero here.
        clipSoftly (samples, numSamples);
        limit (samples, numSamples);
    }
}

template <typename Crossfader>
void OMB_TubeDistortion::runCircuit (Crossfader& circuit, float crunch, Inputs inputs, Outputs wet, Outputs sides,
                                     int numSamples) noexcept
{
    const auto drive = normalised (Slot::drive);

    for (int i = 0; i < numSamples; ++i)
    {
        const auto frame = circuit.processSample ({ inputs[0][i], inputs[1][i] }, drive, crunch, sampleRate);
        wet[0][i] = frame[0];
        wet[1][i] = frame[1];
    }

    filter (wet, sides, numSamples);
}

void OMB_TubeDistortion::mixWithDry (Type type, float trim, Inputs dry, Outputs wet, int numSamples) noexcept
{
    const auto isHeard = normalised (Slot::bypass) != 0.0f && type != Type::none;

    // Two steps of 0.05 leave 0.95 * 0.95 = 0.9025 of the way to go, so the doubled step is
    // 0.0975.
    outputGain.setStep (type == Type::over ? doubledOutputGlide : outputGlide);
    // Filled once for both channels, as a second fill would move the shared ramp on twice in a
    // chunk.
    const auto* levels = outputGain.fill (omb::decibelsToGain (real (Slot::outputVol)), numSamples);

    for (size_t c = 0; c < channels.size(); ++c)
    {
        auto& channel = channels[c];
        // When the distortion is off or has no type, the mix glides to dry through the same ramps,
        // which avoids a click.
        const DryWetGains target (isHeard ? normalised (channel.dryWetSlot) : 0.0f);
        const auto* dryGains = channel.dryGain.fill (target.dry, numSamples);
        const auto* wetGains = channel.wetGain.fill (target.wet, numSamples);

        for (int i = 0; i < numSamples; ++i)
            wet[c][i] = wet[c][i] * trim * (wetGains[i] * levels[i]) + dry[c][i] * dryGains[i];
    }
}

// The meter does not hear the chosen type but a plain soft clip, so the display moves alike for all of them.
void OMB_TubeDistortion::shapeSides (Inputs inputs, Outputs sides, int numSamples) const noexcept
{
    for (size_t c = 0; c < channels.size(); ++c)
    {
        // A drive of 2 becomes 6 for the first channel and 1.6 for the second.
        Vectors::multiply (sides[c], inputs[c], real (Slot::drive) * channels[c].meterDrive, numSamples);
        clipSoftly (sides[c], numSamples);
    }
}

/** Takes the meter's signal as the filters left it. */
void OMB_TubeDistortion::updateMeter (Inputs inputs, Outputs sides, int numSamples) noexcept
{
    ChunkSamples sum {};

    for (size_t c = 0; c < channels.size(); ++c)
    {
        // These are the gains at the end of the chunk, as mixWithDry left them. The wet level
        // counts twice in the sum, so a fully dry mix reads zero: with both levels at 0.5 and both
        // samples at 1, a channel adds 0.9 * 0.5 * (0.5 + 0.5) = 0.45.
        const auto wetLevel = channels[c].wetGain.getCurrent() * outputGain.getCurrent();
        const auto dryLevel = channels[c].dryGain.getCurrent();

        for (int i = 0; i < numSamples; ++i)
            sum[i] += 0.9f * wetLevel * (sides[c][i] * wetLevel + inputs[c][i] * dryLevel);
    }

    if (const auto level = omb::rmsLevel (sum.data(), numSamples); std::isfinite (level))
    {
        meter.glideTo (level, meterGlide);
        return;
    }

    // A NaN or infinity could circulate in the meter's filters for good, so they start over along
    // with the meter; the filters of the wet signal are left alone.
    meter.reset();
    sideFilters = {};
}
