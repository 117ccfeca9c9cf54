/*
 * Multiplies the left and right inputs by the same control signal, sample by sample, and keeps an
 * RMS level of each output for display.
 */
#include "dsp/mixing/Vca.h"

#include "dsp/common/Levels.h"

void OMB_Vca::process (int numSamples)
{
    // Has to come before amplify, which overwrites these ports: the levels describe what the
    // previous chunk left there.
    leftLevel = omb::rmsLevel (output (Out::left), numSamples);
    rightLevel = omb::rmsLevel (output (Out::right), numSamples);

    const auto* control = readInput (In::control, numSamples);
    amplify (In::left, Out::left, control, numSamples);
    amplify (In::right, Out::right, control, numSamples);
}

void OMB_Vca::amplify (In from, Out to, const float* control, int numSamples) noexcept
{
    juce::FloatVectorOperations::multiply (writeOutput (to), readInput (from, numSamples), control, numSamples);
}

float OMB_Vca::getDisplayValue (DisplayId id) const
{
    switch (id)
    {
        case DisplayId::vcaLeft: return leftLevel;
        case DisplayId::vcaRight: return rightLevel;
        default: return 0.0f;
    }
}
