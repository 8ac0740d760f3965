#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

class PumpBalloon;

namespace Content {

/// Where a man of 1.8 m works his pumps, in his own space.
namespace PumpPlace {
inline constexpr float HandleAhead = 0.52f;
inline constexpr float HandleAboveRod = 0.42f;  ///< Over the height that the rules give the moving part.
inline constexpr float BellowsHeight = 0.22f;
inline const Engine::Vec3 Bellows{0.2f, 0, 0.42f};
}  // namespace PumpPlace

/// Gives somebody both pumps, a post for his balloon and a label. They fit themselves to whatever body he has.
/// For one who is no HumanState, set the result's `animator`, and give that Clips::PumpController().
Engine::Ref<PumpBalloon> AddPump(Engine::ObjectRef pumper);

}  // namespace Content
