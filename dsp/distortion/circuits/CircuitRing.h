#pragma once

#include <array>
#include <cstddef>

/** A queue of samples in which those already taken stay readable, as the history that a filter needs. */
class CircuitRing
{
public:
    void push (double value) noexcept
    {
        samples[wrap (writeIndex)] = value;
        writeIndex = (writeIndex + 1) & mask;
    }

    double pop() noexcept
    {
        const auto value = peek (0);
        skip (1);
        return value;
    }

    /** Counted from the next sample to be popped; negative for those before it. */
    double peek (int offset) const noexcept { return samples[wrap (readIndex + offset)]; }

    /** Where a number of samples from an offset on lie in one piece, as peek counts them; null where they wrap. */
    const double* getPiece (int offset, int count) const noexcept
    {
        const auto first = wrap (readIndex + offset);
        return first + static_cast<std::size_t> (count) <= samples.size() ? samples.data() + first : nullptr;
    }

    void skip (int count) noexcept { readIndex = (readIndex + count) & mask; }
    int available() const noexcept { return (writeIndex - readIndex) & mask; }

private:
    static constexpr int size = 1024, mask = size - 1;

    static std::size_t wrap (int index) noexcept { return static_cast<std::size_t> (index & mask); }

    std::array<double, size> samples {};
    int writeIndex = 0, readIndex = 0;
};
