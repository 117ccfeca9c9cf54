#pragma once

#include "core/engine/ConnectionManager.h"

/** Lays the cables of the voice. */
void connectModules (OMB_ConnectionManager&);
