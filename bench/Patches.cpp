/*
 * Describes the sounds that the benchmark plays, each as a name and a function that changes a
 * processor's parameters. Small helpers set up one module each, and the two lists combine them.
 * Building a list touches no processor: a player runs the function later, on top of the default
 * preset, so whatever a patch leaves alone keeps that preset's value.
 */
#include "bench/Patches.h"

#include "core/engine/LevelManagerInterface.h"
#include "core/parameters/ParameterManager.h"
#include "core/processor/Processor.h"

#include <stdexcept>

namespace
{
using P = ParameterId;

// The position is the value that addDistortion sends to the parameter, from 0 for dark to 4 for
// none, so the order must not change.
enum DistortionType
{
    dark,
    over,
    grunge,
    tube,
    none
};

// Sets the top of the normalised range: on for a switch, fully wet for a dry/wet amount. The
// helpers below pass bypass and mute parameters too when they bring a module in.
void setOn (VeldoAudioProcessor& processor, std::initializer_list<ParameterId> ids)
{
    for (const auto id : ids)
        processor.getParameterManager().setParameterValue (id, 1.0f);
}

/** The first sample of the factory library, looped and stretched. */
void addSampler (VeldoAudioProcessor& processor)
{
    // Needs an installed library. Throwing here keeps a patch without its sampler from being timed
    // or rendered as if it were whole.
    if (! processor.getLevelManager().loadSampleByIndex (0))
        throw std::runtime_error ("The factory library has no sample to load");

    setOn (processor, { P::samplerBypass, P::mixerMuteCh1, P::samplerLoopOn, P::samplerStretchOn });
    setReal (processor, P::mixerLevelCh1, 0.0f);
    setReal (processor, P::samplerVol, 0.0f);
}

void addSawAndDovix (VeldoAudioProcessor& processor)
{
    setOn (processor, { P::oscillatorBypass, P::mixerMuteCh2, P::mixerMuteCh3 });
    setReal (processor, P::oscillatorWaveType, 2.0f);
    setReal (processor, P::mixerLevelCh3, -6.0f);
    setReal (processor, P::dovixVol, 0.0f);
}

// The timed patches keep type 0; the band-pass and high-pass renders pass 1 and 2.
void addFilter (VeldoAudioProcessor& processor, int type = 0)
{
    setOn (processor, { P::filterBypassCh0, P::filterBypassCh1, P::filterDryWetCh0, P::filterDryWetCh1 });
    setReal (processor, P::filterType, static_cast<float> (type));
    setReal (processor, P::filterCutoff, 700.0f);
    setReal (processor, P::filterResonance, 0.6f);
}

void addDistortion (VeldoAudioProcessor& processor, DistortionType type)
{
    setOn (processor, { P::distortionBypass, P::distortionBypassCh0, P::distortionBypassCh1, P::distortionDryWetCh0,
                        P::distortionDryWetCh1 });
    // Sent in the parameter's own unit, so grunge goes in as 2 and setReal normalises it.
    setReal (processor, P::distortionType, static_cast<float> (type));
    setReal (processor, P::distortionDrive, 6.0f);
}

void addCompressor (VeldoAudioProcessor& processor)
{
    setOn (processor, { P::compressorBypass, P::compressorBypassCh0, P::compressorBypassCh1, P::compressorDryWet,
                        P::compressorDryWetCh0, P::compressorDryWetCh1 });
    setReal (processor, P::compressorThreshold, -24.0f);
    setReal (processor, P::compressorRatio, 4.0f);
}

void addWidth (VeldoAudioProcessor& processor)
{
    setReal (processor, P::limiter1Width, 1.0f);
    setReal (processor, P::limiter2Width, 0.5f);
}

// The finished name is also the key of the benchmark's table of targets, so both must change
// together. The type is captured by value, because the function runs long after this one has
// returned.
Patch everythingWith (const std::string& name, DistortionType type)
{
    return { "sampler, saw and dovix, filter, \"" + name + "\", compressor and width",
             [type] (VeldoAudioProcessor& processor)
             {
                 addSampler (processor);
                 addSawAndDovix (processor);
                 addFilter (processor);
                 addDistortion (processor, type);
                 addCompressor (processor);
                 addWidth (processor);
             } };
}
} // namespace

void setReal (VeldoAudioProcessor& processor, ParameterId id, float value)
{
    auto& parameters = processor.getParameterManager();
    // The manager takes values from 0 to 1, so the parameter's own range does the conversion. On a
    // linear range from -60 to 0, for example, -24 would go in as 36 / 60 = 0.6.
    parameters.setParameterValue (id, parameters.getParameter (id).range.convertTo0to1 (value));
}

std::vector<Patch> getTimedPatches()
{
    // The silent row must stay first, because getRenderedPatches removes the first entry by
    // position.
    return {
        { "no note playing", [] (VeldoAudioProcessor&) {}, false },
        { "default preset", [] (VeldoAudioProcessor&) {} },
        everythingWith ("Dark", dark),
        everythingWith ("Over", over),
        everythingWith ("Grunge", grunge),
        everythingWith ("Tube", tube),
    };
}

std::vector<Patch> getRenderedPatches()
{
    auto patches = getTimedPatches();
    patches.erase (patches.begin());
    // The same full patch with the distortion switched on but set to its last type; it is rendered
    // and not timed.
    patches.push_back (everythingWith ("None", none));

    // Leaves playsTheLine at its default, true.
    const auto add = [&patches] (std::string name, std::function<void (VeldoAudioProcessor&)> apply) {
        patches.push_back ({ std::move (name), std::move (apply) });
    };

    add ("sampler alone", [] (VeldoAudioProcessor& p) { addSampler (p); });
    add ("saw and dovix with a long glide",
         [] (VeldoAudioProcessor& p)
         {
             addSawAndDovix (p);
             setReal (p, P::keyboardGlide, 5.0f);
             setReal (p, P::oscillatorGlide, 1.0f);
         });
    add ("band-pass filter",
         [] (VeldoAudioProcessor& p)
         {
             addSawAndDovix (p);
             addFilter (p, 1);
         });
    add ("high-pass filter",
         [] (VeldoAudioProcessor& p)
         {
             addSawAndDovix (p);
             addFilter (p, 2);
         });
    add ("compressor",
         [] (VeldoAudioProcessor& p)
         {
             addSawAndDovix (p);
             addCompressor (p);
         });
    add ("narrow",
         [] (VeldoAudioProcessor& p)
         {
             addSampler (p);
             setReal (p, P::limiter1Width, 0.0f);
         });

    return patches;
}
