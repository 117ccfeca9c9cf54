/*
 * Answers host queries whose index packs a family into its upper 16 bits and a selector into its
 * lower 16. answerHostQuery takes the two apart and passes the selector to the function for that
 * family, which writes to or reads from the host's untyped memory. False means that the query was
 * not answered.
 */
#include "core/processor/HostQueries.h"

#include <cstring>
#include <iostream>
#include <string>

namespace
{
enum Family
{
    getValue = 0x4e49,   // "NI"
    getSupport = 0x4e69, // "Ni"
    setValue = 0x6e69    // "ni"
};

enum Selector
{
    availableViews = 12,
    currentView = 13,
    protocolVersion = 32
};

enum View : std::int32_t
{
    notEmbedded = 0,
    big = 1,
    compact = 2
};

// The host's memory need not be aligned.
template <typename Value>
void write (void* data, const Value& value)
{
    if (data != nullptr)
        std::memcpy (data, &value, sizeof value);
}

template <typename Value>
Value read (const void* data)
{
    Value value;
    std::memcpy (&value, data, sizeof value);
    return value;
}

bool reportValue (int selector, void* data)
{
    switch (selector)
    {
        // The views are bits, so both together give 3. The type is spelled out because its size
        // decides how many bytes are written.
        case availableViews: write<std::int32_t> (data, big | compact); break;
        case currentView: write<std::int32_t> (data, notEmbedded); break;
        case protocolVersion: write<std::int64_t> (data, 1); break;
        default: return false;
    }

    return data != nullptr;
}

bool reportSupport (int selector, void* data)
{
    switch (selector)
    {
        // The size is the one that takeValue demands, and the flag is true for just the two
        // selectors that it accepts.
        case availableViews: write (data, HostQuerySupport { sizeof (std::int32_t), false }); return true;
        case currentView: write (data, HostQuerySupport { sizeof (std::int32_t), true }); return true;
        case protocolVersion: write (data, HostQuerySupport { sizeof (std::int64_t), true }); return true;
        default: return false;
    }
}

bool takeValue (int selector, std::intptr_t dataSize, const void* data)
{
    if (data == nullptr)
        return false;

    // The size must match before reading, since read copies that many bytes. The view is only
    // printed, so currentView still reports notEmbedded.
    if (selector == currentView && dataSize == sizeof (std::int32_t))
    {
        const auto view = read<std::int32_t> (data);
        const auto* name = view == compact ? "compact" : view == big ? "big" : "not embedded";
        std::cout << "Set the plugin to " << name << " view" << std::endl;
        return true;
    }

    if (selector == protocolVersion && dataSize == sizeof (std::int64_t))
    {
        std::cout << "Current nks version of the host is: " << std::to_string (read<std::int64_t> (data)) << std::endl;
        return true;
    }

    return false;
}
} // namespace

bool answerHostQuery (std::int32_t index, std::intptr_t value, void* data)
{
    // Index 0x4e49000c splits into getValue and 12, which asks for the available views.
    const auto selector = index & 0xffff;

    switch (index >> 16)
    {
        case getValue: return reportValue (selector, data);
        case getSupport: return reportSupport (selector, data);
        case setValue: return takeValue (selector, value, data);
        default: return false;
    }
}
