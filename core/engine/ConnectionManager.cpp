/*
 * Gives every module input a connection, then hangs cables on it, each a gain and a pointer to the
 * source's output buffer. createConnection must run first, as connect only searches the existing
 * connections.
 */
#include "core/engine/ConnectionManager.h"

#include "core/engine/LevelManagerInterface.h"

void OMB_ConnectionManager::createConnection()
{
    for (const auto id : allModuleIds)
    {
        auto& module = engine.getModule (id);

        // A deque keeps its elements in place as it grows at the end, so the connections already
        // given to modules stay valid.
        for (int port = 0; port < module.getDescription().numInputs; ++port)
            module.setInput (connections.emplace_back (id, port));
    }
}

void OMB_ConnectionManager::connect (Port source, Port destination, float gain)
{
    const auto* buffer = engine.getModuleOutputBuffer (source.module, source.index);
    const auto connection = std::find_if (connections.begin(), connections.end(),
                                          [&] (const OMB_Connection& c) {
                                              return c.destination == destination.module
                                                     && Index (c.inputIndex).value == destination.index.value;
                                          });

    jassert (buffer != nullptr && connection != connections.end());
    connection->cables.push_back ({ gain, buffer });
}
