/*
 * Follows the RMS of the control input and multiplies both channels by it, with one gain for the
 * whole chunk.
 */
#include "dsp/mixing/Sidechain.h"

void OMB_Sidechain::process (int numSamples)
{
    constexpr float smoothingPerChunk = 0.005f;
    // Runs even while the slot is off, so switching on finds a current level.
    envelope.glideTo (omb::rmsLevel (mixInput (In::control, numSamples), numSamples), smoothingPerChunk);

    const auto gain = real (Slot::on) == 1.0f ? envelope.get() : 1.0f;
    juce::FloatVectorOperations::multiply (writeOutput (Out::left), readInput (In::left, numSamples), gain, numSamples);
    juce::FloatVectorOperations::multiply (writeOutput (Out::right), readInput (In::right, numSamples), gain,
                                           numSamples);
}
