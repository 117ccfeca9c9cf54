#include "library/samples/AudioReading.h"

#include <span>

namespace
{
bool isReadable (const juce::AudioFormatReader& reader)
{
    // JUCE's WAV and AIFF readers never return from a frame that is larger than their buffer.
    constexpr unsigned maxChannels = 256, maxBits = 32;

    return std::isfinite (reader.sampleRate) && reader.sampleRate > 0.0 && reader.numChannels > 0
           && reader.numChannels <= maxChannels && reader.bitsPerSample <= maxBits;
}
} // namespace

int omb::countFrames (const juce::AudioFormatReader& reader, double seconds)
{
    // Bounds the memory that a header can ask for, and keeps every frame's number exact as a float.
    constexpr double highestRealRate = 768000.0;

    if (! isReadable (reader))
        return 0;

    const auto wanted = static_cast<juce::int64> (std::min (reader.sampleRate, highestRealRate) * seconds);
    return static_cast<int> (std::clamp<juce::int64> (reader.lengthInSamples, 0, wanted));
}

juce::AudioBuffer<float> omb::readFrames (juce::AudioFormatReader& reader, int numFrames)
{
    // Float files may pass full scale, some by sixteen bits. Up to here, sums of squares cannot overflow.
    constexpr float highestLevel = 65536.0f;

    juce::AudioBuffer<float> audio (static_cast<int> (std::min (reader.numChannels, 2u)), numFrames);
    audio.clear();
    reader.read (&audio, 0, numFrames, 0, true, true);

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        for (auto& frame : std::span (audio.getWritePointer (channel), static_cast<std::size_t> (numFrames)))
            frame = std::isfinite (frame) ? std::clamp (frame, -highestLevel, highestLevel) : 0.0f;

    return audio;
}
