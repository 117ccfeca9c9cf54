/*
 * Filters a stereo pair with a high cut and a low cut whose corners are read from the slots for
 * each chunk, and skips the work in silence.
 */
#include "dsp/filters/Eq.h"

#include "dsp/common/ChunkMaths.h"

OMB_Eq::OMB_Eq() : OMB_Module_DSP ({ ModuleType::eq, "Eq", 2, 2, 2 })
{
    reset();
}

void OMB_Eq::reset()
{
    filters = {};
}

void OMB_Eq::process (int numSamples)
{
    using enum ButterworthFilter::Type;

    const auto* left = readInput (In::left, numSamples);
    const auto* right = readInput (In::right, numSamples);

    // Silent inputs are not enough, as filters still ringing have a tail to play out.
    if (filters.isAtRest() && omb::isSilent (left, numSamples) && omb::isSilent (right, numSamples))
        return clearOutputs();

    filters.process ({ .highCut = designHighCut (lowPass, real (Slot::highCut), sampleRate),
                       .lowCut = designLowCut (highPass, real (Slot::lowCut), sampleRate) },
                     { left, right }, { writeOutput (Out::left), writeOutput (Out::right) }, numSamples);
}
