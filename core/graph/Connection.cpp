/*
 * Clears a connection's buffer, then adds each cable times its gain.
 */
#include "core/graph/Connection.h"

void OMB_Connection::sumCables (int numSamples) noexcept
{
    buffer.clear();

    for (const auto& cable : cables)
        buffer.addFrom (0, 0, *cable.source, 0, 0, numSamples, cable.gain);
}
