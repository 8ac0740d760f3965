#pragma once

#include "engine/scene/Object.h"

/// The lit hall in which the fights are held. Its middle is the origin, the shots look along -z, and a set stands on
/// a platform whose top is at y = 0.
namespace Content {

inline constexpr float ArenaFloor = -0.7f;
inline constexpr float ArenaRadius = 10.5f;    ///< Of the open floor, inside the barrier.
inline constexpr float SumoRingRadius = 3.2f;  ///< Inside the straw.

/// Fills `parent` with the hall: its light, floor, stands, crowd and banners, and colliders for whoever flies off.
void BuildArena(Engine::ObjectRef parent);
// The sets, each with the collider of its platform.
Engine::ObjectRef BuildSlapStage(Engine::ObjectRef arena, std::string name);
Engine::ObjectRef BuildBoxingRing(Engine::ObjectRef arena, std::string name);
/// Also the warm light of its evening, and a floor of planks with cushions, lanterns and banners round it.
Engine::ObjectRef BuildSumoRing(Engine::ObjectRef arena, std::string name);

}  // namespace Content
