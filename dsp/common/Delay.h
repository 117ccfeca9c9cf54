#pragma once

#include <juce_dsp/juce_dsp.h>

namespace omb
{
/** Delays a signal by a fixed time, to line it up with a later stage. */
class Delay final : public juce::dsp::ProcessorBase
{
public:
    explicit Delay (float seconds = 0.0f) : delaySeconds (seconds) {}

    /** Empties the line. Allocates only when its size changes. */
    void prepare (const juce::dsp::ProcessSpec&) override;

    /** Prepares for one channel that arrives in chunks. */
    void prepare (float sampleRate);

    void reset() override { buffer.clear(); }

    void process (const juce::dsp::ProcessContextReplacing<float>&) override;

    /** For a line of one channel. The input and the output may be the same. */
    void process (const float* input, float* output, int numSamples) noexcept;

    float delaySeconds; ///< Taken up by the next prepare.
    bool bypassed = false;

private:
    void processChannel (int channel, const float* input, float* output, int numSamples) noexcept;
    void advance (int numSamples) noexcept;

    juce::AudioBuffer<float> buffer;
    int delaySamples = 0;
    int writePosition = 0;
};
} // namespace omb
