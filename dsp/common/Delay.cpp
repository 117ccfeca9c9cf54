/*
 * Delays each channel through a ring buffer of its own. A chunk is first written at writePosition
 * and then read from delaySamples behind it, in up to two pieces each where the ring wraps. The
 * channels share that position, and prepare has to run first to size the ring.
 */
#include "dsp/common/Delay.h"

#include "core/graph/AudioBuffer.h"

namespace omb
{
void Delay::prepare (const juce::dsp::ProcessSpec& format)
{
    // In single precision 5 ms at 48 kHz is 240 samples; a mixed product falls just short and gives 239.
    delaySamples = static_cast<int> (delaySeconds * static_cast<float> (format.sampleRate));

    // A whole block is written before any of it is read, so the ring has room for the delay and
    // one block: with 240 + 64 samples, the write ends just short of the oldest sample still due.
    buffer.setSize (static_cast<int> (format.numChannels), delaySamples + static_cast<int> (format.maximumBlockSize));
    buffer.setNotClear();
    buffer.clear();
    writePosition = 0;
}

void Delay::prepare (float sampleRate)
{
    prepare ({ sampleRate, maxChunkSize, 1 });
}

void Delay::process (const juce::dsp::ProcessContextReplacing<float>& context)
{
    if (bypassed)
        return;

    const auto& block = context.getOutputBlock();
    const auto numSamples = static_cast<int> (block.getNumSamples());
    const auto numChannels = std::min (buffer.getNumChannels(), static_cast<int> (block.getNumChannels()));

    for (int channel = 0; channel < numChannels; ++channel)
    {
        auto* samples = block.getChannelPointer (static_cast<size_t> (channel));
        processChannel (channel, samples, samples, numSamples);
    }

    // Moved only after the last channel, since all of them start from the same position.
    advance (numSamples);
}

void Delay::process (const float* input, float* output, int numSamples) noexcept
{
    if (bypassed)
        return;

    processChannel (0, input, output, numSamples);
    advance (numSamples);
}

void Delay::processChannel (int channel, const float* input, float* output, int numSamples) noexcept
{
    const auto length = buffer.getNumSamples();
    jassert (delaySamples + numSamples <= length);
    auto* ring = buffer.getWritePointer (channel);

    const auto writtenBeforeWrap = std::min (numSamples, length - writePosition);
    std::copy_n (input, writtenBeforeWrap, ring + writePosition);
    std::copy_n (input + writtenBeforeWrap, numSamples - writtenBeforeWrap, ring);

    // With a delay of 240 in a ring of 304, position 100 reads from 100 - 240 + 304 = 164.
    const auto readPosition = writePosition - delaySamples + (writePosition < delaySamples ? length : 0);
    const auto readBeforeWrap = std::min (numSamples, length - readPosition);
    std::copy_n (ring + readPosition, readBeforeWrap, output);
    std::copy_n (ring, numSamples - readBeforeWrap, output + readBeforeWrap);
}

void Delay::advance (int numSamples) noexcept
{
    writePosition += numSamples;

    if (writePosition >= buffer.getNumSamples())
        writePosition -= buffer.getNumSamples();
}
} // namespace omb
