#pragma once

#include "core/graph/Module.h"
#include "dsp/common/CutFilters.h"
#include "dsp/common/GainRamp.h"
#include "dsp/common/Memoised.h"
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
    using Inputs = std::array<const float*, 2>;
    using Outputs = std::array<float*, 2>;

    static constexpr float mixGlide = 0.008f; // per sample

    struct Channel
    {
        const Slot dryWetSlot;
        const float meterDrive;

        GainRamp dryGain { mixGlide }, wetGain { mixGlide };
    };

    static CutFilters::Response designFilters (double lowCut, double highCut, float rate) noexcept;

    void prepareModule() override;

    void glideWaveshaper() noexcept;
    void glideCorners() noexcept;
    void filter (Outputs wet, Outputs sides, int numSamples) noexcept;

    /** These write the wet signal, and filter the meter's signal beside it. The first returns the trim that the type
        needs on top. */
    float distort (Type, Inputs, Outputs wet, Outputs sides, int numSamples) noexcept;
    void runWaveshaper (Inputs, Outputs wet, Outputs sides, int numSamples) noexcept;

    template <typename Crossfader>
    void runCircuit (Crossfader&, float crunch, Inputs, Outputs wet, Outputs sides, int numSamples) noexcept;

    void mixWithDry (Type, float trim, Inputs, Outputs, int numSamples) noexcept;
    void shapeSides (Inputs, Outputs sides, int numSamples) const noexcept;
    void updateMeter (Inputs, Outputs sides, int numSamples) noexcept;

    std::array<Channel, 2> channels { { { Slot::dryWetCh0, 3.0f }, { Slot::dryWetCh1, 0.8f } } };

    double driveSmoothed = 0.0;
    float crunchSmoothed = 0.0f;
    GainRamp outputGain;

    double lowCutSmoothed = 0.0, highCutSmoothed = 0.0;
    Memoised<designFilters> design;
    CutFilters::Response response;
    CutFilters mainFilters, sideFilters;
    omb::Meter meter;

    // A circuit runs only while it is the chosen type, and otherwise keeps its state.
    CircuitCrossfader<DiodeClipperCircuit> diodeClipper;
    CircuitCrossfader<StateSpaceCircuit> stateSpace;
    CircuitCrossfader<TriodeCircuit> triode;
};
