#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <vector>

/** The last stretch of what went into a part of the voice, kept while that part rests so that it can run over it
    before it is heard again. A ring, which the newest value overwrites in place of the oldest.
*/
template <typename Value>
class RecentInput
{
public:
    /** Silence of this many values. Allocates only when the length grows. */
    void prepare (std::size_t length)
    {
        values.assign (std::max<std::size_t> (length, 1), Value {});
        oldest = 0;
    }

    void clear() noexcept
    {
        std::ranges::fill (values, Value {});
        oldest = 0;
    }

    /** Takes in numValues values, each from its index. */
    template <typename ValueAt>
    void keep (int numValues, ValueAt&& valueAt) noexcept
    {
        for (int i = 0; i < numValues; ++i)
        {
            values[oldest] = valueAt (static_cast<std::size_t> (i));
            oldest = oldest + 1 == values.size() ? 0 : oldest + 1;
        }
    }

    /** What is kept, oldest first, in the two pieces of the ring. */
    std::array<std::span<const Value>, 2> getPieces() const noexcept
    {
        const std::span<const Value> all (values);
        return { all.subspan (oldest), all.first (oldest) };
    }

private:
    std::vector<Value> values;
    std::size_t oldest = 0;
};
