#pragma once

#include "engine/base/Math.h"
#include "engine/routine/Routine.h"

namespace Yielders {

/// A wait in game time, rounded to hundredths of a second.
inline Engine::Pause Get(float seconds) { return Engine::Wait(float(Engine::RoundToInt(seconds * 100)) / 100); }

}  // namespace Yielders
