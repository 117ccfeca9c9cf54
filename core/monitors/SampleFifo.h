#pragma once

#include <juce_core/juce_core.h>

#include <span>
#include <vector>

namespace omb
{
/** Carries mono audio from one thread to one other without a lock. Only the reader ever takes samples out. */
class SampleFifo
{
public:
    explicit SampleFifo (int size = 1) { resize (size); }

    /** Empties the ring, which then holds up to size - 1 samples. Neither thread may be using it. */
    void resize (int size);

    /** Writer. A block that does not fit is dropped whole. */
    void push (const float* samples, int numSamples) noexcept;

    /** Reader. */
    int getNumReady() const noexcept { return positions.getNumReady(); }

    /** Reader. Copies the oldest samples, which must be ready, and leaves them in the ring. */
    void peek (std::span<float> destination) const noexcept;

    /** Reader. Lets go of the oldest samples. */
    void discard (int numSamples) noexcept { positions.finishedRead (numSamples); }

private:
    juce::AbstractFifo positions { 1 };
    std::vector<float> ring;
};
} // namespace omb
