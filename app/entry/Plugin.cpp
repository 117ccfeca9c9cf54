#include "core/processor/Processor.h"

/** How the VST3 and the LV2 make an instance. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new VeldoAudioProcessor();
}
