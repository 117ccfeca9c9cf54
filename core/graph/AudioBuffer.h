#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** The voice is rendered in chunks of at most this many samples, whatever the host's block size. */
constexpr int maxChunkSize = 64;

/** The buffer of every port. Its cleared flag is how silence travels down a cable without being computed. */
class OMB_AudioBuffer : public juce::AudioBuffer<float>
{
public:
    /** One chunk of mono silence. */
    OMB_AudioBuffer() : AudioBuffer (1, maxChunkSize) { clear(); }

    /** The contents are undefined. */
    OMB_AudioBuffer (int channels, int samples) : AudioBuffer (channels, samples) {}
};
