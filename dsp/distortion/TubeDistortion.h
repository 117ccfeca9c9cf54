#pragma once

#include "core/graph/Module.h"
#include "dsp/common/DirectForm.h"
#include "dsp/common/Levels.h"
#include "dsp/distortion/circuits/CircuitCrossfader.h"
#include "dsp/distortion/circuits/DiodeClipperCircuit.h"
#include "dsp/distortion/circuits/StateSpaceCircuit.h"
#include "dsp/distortion/circuits/TriodeCircuit.h"

#include <array>

/** The voice's distortion: a waveshaper or one of three circuit models, then a high cut and a low cut, mixed with
    the dry signal separately for the sampler's path and the synth's. Audio thread, apart from the parameters and the
    meter.
*/
class OMB_TubeDistortion final : public OMB_Module_DSP
{
public:
    enum class In
    {
        left = 0,
        right = 1,
        spare = 2 ///< Cabled, but not read.
    };

    enum class Out
    {
        left = 0,
        right = 1,
        spare = 2 ///< Always silent.
    };

    enum class Slot
    {
        drive = 0,
        crunch = 1,
        outputVol = 2,
        type = 3,
        lowCut = 4,
        highCut = 5,
        dryWet = 6, ///< Only stored, as are the bypasses of the two channels.
        bypassCh0 = 7,
        bypassCh1 = 8,
        dryWetCh0 = 9,
        dryWetCh1 = 10,
        bypass = 11 ///< The distortion is heard while this is on.
    };

    /** The whole part of the type parameter. */
    enum class Type
    {
        dark = 0,
        over = 1,
        grunge = 2,
        tube = 3,
        none = 4
    };

    OMB_TubeDistortion();

    /** The circuits and the meter carry on from where they were. */
    void reset() override;

    void process (int numSamples) override;
    float getDisplayValue (DisplayId) const override;

private:
    using WetSample = std::array<double, 2>;

    struct CutFilters
    {
        DirectForm<2> highCut, lowCut;
    };

    struct Channel
    {
        const Slot dryWetSlot;
        const float meterDrive;

        float dryGain = 0.0f, wetGain = 0.0f;
        CutFilters mainFilters {}, sideFilters {};
    };

    void prepareModule() override;

    void glideWaveshaper() noexcept;
    void glideCorners() noexcept;
    void glideOutputGain() noexcept;
    double filter (CutFilters&, double sample) const noexcept;

    /** Writes the outputs: the input, mixed with what a function makes of each of its samples. */
    template <typename Distort>
    void render (bool isHeard, int numSamples, Distort&&) noexcept;

    WetSample dark (StereoSample) noexcept;
    WetSample over (StereoSample) noexcept;
    WetSample grunge (StereoSample) noexcept;
    WetSample tube (StereoSample) noexcept;
    WetSample filterAndTrim (StereoSample, double trim) noexcept;

    double sideSample (Channel&, float input, float drive) noexcept;
    void updateMeter (int numSamples) noexcept;

    std::array<Channel, 2> channels { { { Slot::dryWetCh0, 3.0f }, { Slot::dryWetCh1, 0.8f } } };

    double driveSmoothed = 0.0;
    float crunchSmoothed = 0.0f;
    double outputGain = 0.0, outputTarget = 0.0;
    double lowCutSmoothed = 0.0, highCutSmoothed = 0.0;
    FilterCoefficients<2> highCutCoefficients, lowCutCoefficients;
    omb::Meter meter;

    // A circuit runs only while it is the chosen type, and otherwise keeps its state.
    float circuitDrive = 0.0f, circuitCrunch = 0.0f;
    CircuitCrossfader<DiodeClipperCircuit> diodeClipper;
    CircuitCrossfader<StateSpaceCircuit> stateSpace;
    CircuitCrossfader<TriodeCircuit> triode;
};
