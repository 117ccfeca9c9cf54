#include "dsp/filters/Eq.h"

OMB_Eq::OMB_Eq() : OMB_Module_DSP ({ ModuleType::eq, "Eq", 2, 2, 2 })
{
    reset();
}

void OMB_Eq::reset()
{
    for (auto& channel : channels)
    {
        channel.lowPass.reset (sampleRate);
        channel.highPass.reset (sampleRate);
    }
}

void OMB_Eq::process (int numSamples)
{
    const auto lowCut = real (Slot::lowCut);
    const auto highCut = real (Slot::highCut);

    for (int port = 0; auto& channel : channels)
    {
        auto* samples = writeOutput (port);
        channel.lowPass.process (readInput (port, numSamples), samples, numSamples, highCut);
        channel.highPass.process (samples, samples, numSamples, lowCut);
        ++port;
    }
}
