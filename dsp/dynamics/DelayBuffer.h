#pragma once

#include <vector>

/** Delays gain reductions, in decibels, and uses the time to fade each one in.

    A reduction that enters is reached by a straight ramp from 0 over the length of the delay, so it is fully in place
    when it comes out.
*/
class DelayBuffer
{
public:
    /** Empties the ring. Allocates only when it has to grow. */
    void prepare (float delaySeconds, float sampleRate);

    /** One chunk goes through these three, in this order. */
    void pushSamples (const float* source, int numSamples) noexcept;
    void process() noexcept;
    void readSamples (float* destination, int numSamples) const noexcept;

private:
    int length() const noexcept { return static_cast<int> (ring.size()); }
    int wrap (int position) const noexcept { return position < 0 ? position + length() : position; }

    std::vector<float> ring;
    int delaySamples = 0;
    int writePosition = 0;
    int lastPushed = 0;
};
