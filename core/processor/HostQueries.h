#pragma once

#include <cstdint>

/** Answers a manufacturer-specific query of a host with an instrument browser; false for one that is not known.

    The upper 16 bits of the index name the family of the query and the lower ones select it.
*/
bool answerHostQuery (std::int32_t index, std::intptr_t value, void* data);

/** What a host gets for asking whether, and with how much data, a query may be made. */
struct HostQuerySupport
{
    std::int64_t dataSize;
    bool flag;
};
