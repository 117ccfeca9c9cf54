#include "dsp/distortion/TubeDistortion.h"

#include "dsp/common/ButterworthFilter.h"
#include "dsp/common/MixCurve.h"
#include "dsp/common/SoftClip.h"

namespace
{
constexpr double controlGlide = 0.05; // per chunk
constexpr float meterGlide = 0.01f;   // per chunk
constexpr double outputGlide = 0.05;  // per sample
constexpr float mixGlide = 0.008f;    // per sample

constexpr double lowestCorner = 6.0, highestCorner = 22050.0;
constexpr double waveshaperLimit = 14.0;

template <typename Value>
Value zeroIfNaN (Value value) noexcept
{
    return std::isnan (value) ? Value {} : value;
}

/** Passes the positive half of a wave and holds back the negative half, the more sharply the steeper the slope. */
double rectifySoftly (double x, double slope) noexcept
{
    return x == 0.0 ? 0.0 : x / (1.0 + std::exp (-slope * x));
}
} // namespace

OMB_TubeDistortion::OMB_TubeDistortion() : OMB_Module_DSP ({ ModuleType::tubeDistortion, "TubeDistortion", 3, 3, 12 })
{
    reset();
}

void OMB_TubeDistortion::prepareModule()
{
    triode.getCircuit().loadTables();
}

void OMB_TubeDistortion::reset()
{
    for (auto& channel : channels)
    {
        const DryWetGains gains (normalised (channel.dryWetSlot));
        channel.dryGain = gains.dry;
        channel.wetGain = gains.wet;
        channel.mainFilters = {};
    }

    lowCutSmoothed = real (Slot::lowCut);
    highCutSmoothed = real (Slot::highCut);
    crunchSmoothed = real (Slot::crunch);
    driveSmoothed = real (Slot::drive);
    outputGain = omb::decibelsToGain (real (Slot::outputVol));
}

void OMB_TubeDistortion::process (int numSamples)
{
    const auto type = static_cast<Type> (static_cast<int> (real (Slot::type)));
    const auto isOn = normalised (Slot::bypass) != 0.0f;

    outputTarget = omb::decibelsToGain (real (Slot::outputVol));
    circuitDrive = normalised (Slot::drive);
    circuitCrunch = normalised (Slot::crunch);
    glideWaveshaper();
    glideCorners();

    if (type == Type::dark)
        render (isOn, numSamples, [this] (StereoSample input) { return dark (input); });
    else if (type == Type::over)
        render (isOn, numSamples, [this] (StereoSample input) { return over (input); });
    else if (type == Type::grunge)
        render (isOn, numSamples, [this] (StereoSample input) { return grunge (input); });
    else if (type == Type::tube)
        render (isOn, numSamples, [this] (StereoSample input) { return tube (input); });
    else
        render (false, numSamples, [] (StereoSample input) { return WetSample { input[0], input[1] }; });

    updateMeter (numSamples);
}

float OMB_TubeDistortion::getDisplayValue (DisplayId id) const
{
    return id == DisplayId::distortionLevel ? meter.get() : 0.0f;
}

void OMB_TubeDistortion::glideWaveshaper() noexcept
{
    driveSmoothed = std::max (omb::approach<double> (driveSmoothed, real (Slot::drive), controlGlide), 0.001);

    const auto slope = omb::approach<double> (crunchSmoothed, 0.4 * real (Slot::crunch) / driveSmoothed, controlGlide);
    crunchSmoothed = std::max (static_cast<float> (slope), 0.01f);
}

void OMB_TubeDistortion::glideCorners() noexcept
{
    const auto glide = [this] (double& corner, Slot slot, ButterworthFilter::Type response)
    {
        constexpr double pi = 3.14159265359;

        corner = std::clamp (omb::approach<double> (corner, real (slot), controlGlide), lowestCorner, highestCorner);
        return ButterworthFilter::design (response,
                                          std::tan (limitCorner (corner, sampleRate) * pi * inverseSampleRate));
    };

    lowCutCoefficients = glide (lowCutSmoothed, Slot::lowCut, ButterworthFilter::Type::highPass);
    highCutCoefficients = glide (highCutSmoothed, Slot::highCut, ButterworthFilter::Type::lowPass);
}

void OMB_TubeDistortion::glideOutputGain() noexcept
{
    outputGain = omb::approach (outputGain, outputTarget, outputGlide);
}

double OMB_TubeDistortion::filter (CutFilters& filters, double sample) const noexcept
{
    return filters.lowCut.processSample (lowCutCoefficients,
                                         filters.highCut.processSample (highCutCoefficients, sample));
}

template <typename Distort>
void OMB_TubeDistortion::render (bool isHeard, int numSamples, Distort&& distort) noexcept
{
    const std::array inputs { readInput (In::left, numSamples), readInput (In::right, numSamples) };
    const std::array results { writeOutput (Out::left), writeOutput (Out::right) };
    const std::array targets { DryWetGains (isHeard ? normalised (Slot::dryWetCh0) : 0.0f),
                               DryWetGains (isHeard ? normalised (Slot::dryWetCh1) : 0.0f) };

    for (int i = 0; i < numSamples; ++i)
    {
        glideOutputGain();

        const StereoSample dry { inputs[0][i], inputs[1][i] };
        const WetSample wet = distort (dry);

        for (size_t c = 0; c < channels.size(); ++c)
        {
            auto& channel = channels[c];
            channel.dryGain = omb::approach (channel.dryGain, targets[c].dry, mixGlide);
            channel.wetGain = omb::approach (channel.wetGain, targets[c].wet, mixGlide);
            results[c][i] = static_cast<float> (wet[c] * (channel.wetGain * outputGain) + dry[c] * channel.dryGain);
        }
    }
}

OMB_TubeDistortion::WetSample OMB_TubeDistortion::dark (StereoSample input) noexcept
{
    constexpr double trim = 0.88;

    const auto shape = [this] (Channel& channel, float sample)
    {
        const auto driven = std::clamp (sample * (1.0 + driveSmoothed), -waveshaperLimit, waveshaperLimit);
        const auto filtered = zeroIfNaN (filter (channel.mainFilters, rectifySoftly (driven, crunchSmoothed)));
        return std::clamp (padeSoftClip (filtered), -waveshaperLimit, waveshaperLimit) * trim;
    };

    return { shape (channels[0], input[0]), shape (channels[1], input[1]) };
}

OMB_TubeDistortion::WetSample OMB_TubeDistortion::over (StereoSample input) noexcept
{
    // With this type the output level glides at twice the pace.
    glideOutputGain();

    return filterAndTrim (diodeClipper.processSample (input, circuitDrive, circuitCrunch, sampleRate), 1.2);
}

OMB_TubeDistortion::WetSample OMB_TubeDistortion::grunge (StereoSample input) noexcept
{
    const auto upperHalfOfTone = 0.5f * circuitCrunch + 0.5f;
    return filterAndTrim (stateSpace.processSample (input, circuitDrive, upperHalfOfTone, sampleRate), 0.95);
}

OMB_TubeDistortion::WetSample OMB_TubeDistortion::tube (StereoSample input) noexcept
{
    return filterAndTrim (triode.processSample (input, circuitDrive, circuitCrunch, sampleRate), 0.5);
}

OMB_TubeDistortion::WetSample OMB_TubeDistortion::filterAndTrim (StereoSample wet, double trim) noexcept
{
    return { static_cast<float> (filter (channels[0].mainFilters, wet[0]) * trim),
             static_cast<float> (filter (channels[1].mainFilters, wet[1]) * trim) };
}

// The meter does not hear the chosen type but a plain soft clip, so the display moves alike for all of them.
double OMB_TubeDistortion::sideSample (Channel& channel, float input, float drive) noexcept
{
    const auto clipped = static_cast<float> (padeSoftClip (zeroIfNaN (input * drive * channel.meterDrive)));
    const auto filtered = static_cast<float> (filter (channel.sideFilters, clipped));
    const auto wetLevel = channel.wetGain * outputGain;
    return 0.9 * wetLevel * static_cast<float> (filtered * wetLevel + input * channel.dryGain);
}

void OMB_TubeDistortion::updateMeter (int numSamples) noexcept
{
    const auto* left = readInput (In::left, numSamples);
    const auto* right = readInput (In::right, numSamples);
    const auto drive = real (Slot::drive);

    std::array<float, maxChunkSize> side;

    for (size_t i = 0; i < static_cast<size_t> (numSamples); ++i)
        side[i] =
            static_cast<float> (sideSample (channels[0], left[i], drive) + sideSample (channels[1], right[i], drive));

    if (const auto level = omb::rmsLevel (side.data(), numSamples); std::isfinite (level))
    {
        meter.glideTo (level, meterGlide);
        return;
    }

    meter.reset();

    for (auto& channel : channels)
        channel.sideFilters = {};
}
