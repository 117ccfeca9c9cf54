#pragma once

#include "core/graph/AudioBuffer.h"
#include "core/graph/Ids.h"

#include <vector>

/** One module output feeding one connection. */
struct OMB_Cable
{
    float gain;
    const OMB_AudioBuffer* source;
};

/** One input port of one module, with the cables that feed it. Its cables never change once audio runs. */
class OMB_Connection
{
public:
    OMB_Connection (OMB_ModuleId module, int port) : destination (module), inputIndex (port) {}

    /** The weighted sum of the cables' first numSamples samples; silence without a cable. */
    const OMB_AudioBuffer& mix (int numSamples) noexcept
    {
        if (! cables.empty() && ! isDirect())
            sumCables (numSamples);

        return getBuffer();
    }

    /** What the last mix gave. A single cable at unit gain is read in place. */
    const OMB_AudioBuffer& getBuffer() const noexcept { return isDirect() ? *cables.front().source : buffer; }

    const OMB_ModuleId destination;
    const int inputIndex;
    std::vector<OMB_Cable> cables;

private:
    bool isDirect() const noexcept { return cables.size() == 1 && cables.front().gain == 1.0f; }
    void sumCables (int numSamples) noexcept;

    OMB_AudioBuffer buffer;
};
