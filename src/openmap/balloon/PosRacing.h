#pragma once

#include "engine/base/Ref.h"

/// A place on the start line of the balloon race.
struct PosRacing {
    Engine::ObjectRef pos;
    bool isPick = false;  ///< Somebody has taken it.
};
