/*
 * Keeps reductions in a ring for the length of the delay and, while they wait, lowers the values
 * ahead of a deep one into a ramp. Shaping and reading both count back from the last push, so a
 * read must ask for as many samples as that push brought.
 */
#include "dsp/dynamics/DelayBuffer.h"

#include "core/graph/AudioBuffer.h"

void DelayBuffer::prepare (float delaySeconds, float sampleRate)
{
    delaySamples = static_cast<int> (delaySeconds * sampleRate);
    // The extra chunk keeps a push of up to maxChunkSize from overwriting values still to be read.
    ring.assign (static_cast<size_t> (delaySamples + maxChunkSize), 0.0f);
    writePosition = lastPushed = 0;
}

void DelayBuffer::pushSamples (const float* source, int numSamples) noexcept
{
    const auto beforeWrap = std::min (numSamples, length() - writePosition);
    std::copy_n (source, beforeWrap, ring.data() + writePosition);
    std::copy_n (source + beforeWrap, numSamples - beforeWrap, ring.data());

    lastPushed = numSamples;
    writePosition = (writePosition + numSamples) % length();
}

void DelayBuffer::process() noexcept
{
    auto* values = ring.data();
    auto position = writePosition;
    auto ramp = 0.0f, step = 0.0f;

    // Backwards in time: a value deeper than the ramp starts a new one, a shallower one is pulled down onto it.
    for (int i = 0; i < lastPushed + delaySamples; ++i)
    {
        position = wrap (position - 1);
        auto& value = values[position];

        if (value > ramp)
        {
            value = ramp;
            ramp += step;
        }
        else if (i < lastPushed)
        {
            // With a delay of 4, a value of -8 makes the step 2, and zeros before it become -6, -4
            // and -2.
            step = -value / static_cast<float> (delaySamples);
            ramp = value + step;
        }
        else
        {
            break; // An earlier chunk has shaped everything from here back.
        }
    }
}

void DelayBuffer::readSamples (float* destination, int numSamples) const noexcept
{
    // Wrapping once is enough, since delay and chunk together fit in the ring.
    const auto start = wrap (writePosition - lastPushed - delaySamples);
    const auto beforeWrap = std::min (numSamples, length() - start);
    std::copy_n (ring.data() + start, beforeWrap, destination);
    std::copy_n (ring.data(), numSamples - beforeWrap, destination + beforeWrap);
}
