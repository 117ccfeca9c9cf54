#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

/** Reads audio files whose headers and contents cannot be trusted. */
namespace omb
{
/** No more than this is ever loaded of a file. */
constexpr double maxSampleSeconds = 20.0;

/** How many frames the first seconds of a file hold; 0 when its rate, its length or its channels are unusable. */
int countFrames (const juce::AudioFormatReader&, double seconds);

/** The first frames of the first two channels. Past the file's end, and where it is not finite, they are silent. */
juce::AudioBuffer<float> readFrames (juce::AudioFormatReader&, int numFrames);
} // namespace omb
