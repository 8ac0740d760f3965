#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"

#include <array>

/// The lit hall in which the fights are held. Its middle is the origin, the shots look along -z, and a set stands on
/// a platform whose top is at y = 0.
namespace Content {

inline constexpr float ArenaFloor = -0.7f;
inline constexpr float ArenaRadius = 10.5f;    ///< Of the open floor, inside the barrier.
inline constexpr float SumoRingRadius = 3.2f;  ///< Inside the straw.
inline constexpr float BoxingRingHalf = 3.9f;  ///< To the ropes.
inline constexpr int ArenaBays = 24;           ///< Sides of the round floor and of the stands.
inline constexpr float RoofHeight = 4.5f;      ///< Of the sumo roof's canopy, from which its drapes hang.
inline constexpr float DrapeDepth = 0.5f;

/// The knot of a tassel of the sumo roof, on the cord that it hangs from, and its tip, on the ring's set.
struct SumoTassel {
    Engine::Vec3 top, tip;
};
std::array<SumoTassel, 2> SumoTassels();

/// On a circle round the middle, with 0 degrees straight ahead of the shots.
Engine::Vec3 OnArenaCircle(float degrees, float radius, float height);

/// Fills `parent` with the hall: its light, floor, stands, crowd and banners, and colliders for whoever flies off.
void BuildArena(Engine::ObjectRef parent);
/// A set called `name`, standing on its platform.
Engine::ObjectRef AddSet(Engine::ObjectRef arena, std::string name, Engine::MeshRef mesh);
// The sets, each with the collider of its platform.
Engine::ObjectRef BuildSlapStage(Engine::ObjectRef arena, std::string name);
Engine::ObjectRef BuildBoxingRing(Engine::ObjectRef arena, std::string name);
/// Also the warm light of its evening, and a floor of planks with cushions, lanterns and banners round it.
Engine::ObjectRef BuildSumoRing(Engine::ObjectRef arena, std::string name);

}  // namespace Content
