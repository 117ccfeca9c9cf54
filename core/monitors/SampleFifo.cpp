/*
 * Stores samples in a ring whose read and write positions a juce::AbstractFifo tracks, copying in
 * two pieces where a block wraps past the end.
 */
#include "core/monitors/SampleFifo.h"

namespace omb
{
void SampleFifo::resize (int size)
{
    ring.assign ((size_t) juce::jmax (1, size), 0.0f);
    positions.setTotalSize ((int) ring.size());
}

void SampleFifo::push (const float* samples, int numSamples) noexcept
{
    if (positions.getFreeSpace() < numSamples)
        return;

    // The new samples become visible to the reader when room goes out of scope, so both copies
    // must happen before that.
    const auto room = positions.write (numSamples);
    std::copy_n (samples, room.blockSize1, ring.begin() + room.startIndex1);
    std::copy_n (samples + room.blockSize1, room.blockSize2, ring.begin() + room.startIndex2);
}

void SampleFifo::peek (std::span<float> destination) const noexcept
{
    int start1, size1, start2, size2;
    positions.prepareToRead ((int) destination.size(), start1, size1, start2, size2);
    std::copy_n (ring.begin() + start1, size1, destination.begin());
    std::copy_n (ring.begin() + start2, size2, destination.begin() + size1);
}
} // namespace omb
