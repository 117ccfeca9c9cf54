#pragma once

#include "core/graph/Connection.h"

#include <deque>

class OMB_LevelManagerInterface;

/** Owns the connection of every module input, and lays the cables between them. */
class OMB_ConnectionManager
{
public:
    struct Port
    {
        OMB_ModuleId module;
        Index index;
    };

    explicit OMB_ConnectionManager (OMB_LevelManagerInterface& owner) : engine (owner) {}

    /** Gives every input of every module its connection. */
    void createConnection();

    /** Both ports must exist. */
    void connect (Port source, Port destination, float gain = 1.0f);

private:
    OMB_LevelManagerInterface& engine;
    std::deque<OMB_Connection> connections;
};
