#pragma once

#include <atomic>

namespace omb
{
/** A lone value that one thread writes and others read, such as a meter or an option.

    It costs the same as a plain variable and orders nothing around it.
*/
template <typename Value>
class Relaxed
{
public:
    Relaxed (Value initial = {}) noexcept : value (initial) {}

    Value get() const noexcept { return value.load (std::memory_order_relaxed); }
    operator Value() const noexcept { return get(); }

    Relaxed& operator= (Value newValue) noexcept
    {
        value.store (newValue, std::memory_order_relaxed);
        return *this;
    }

private:
    static_assert (std::atomic<Value>::is_always_lock_free);
    std::atomic<Value> value;
};
} // namespace omb
