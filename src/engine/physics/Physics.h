#pragma once

#include "engine/physics/Collider.h"

#include <optional>

namespace Engine {

/// A set of object layers, one bit each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask(0);
constexpr LayerMask LayerBit(int layer) { return LayerMask(1) << layer; }

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// Queries see every live collider, triggers too, where its object now stands.
namespace Physics {

inline const Vec3 Gravity{0, -9.81f, 0};

/// All layers meet until told otherwise; this governs contacts and triggers alike.
void SetLayersCollide(int a, int b, bool collide);

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = 1000, LayerMask layers = AllLayers);
/// Nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = 1000, LayerMask layers = AllLayers);
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = AllLayers);
bool Overlaps(Collider& a, Collider& b);

/// The World calls these once a step: the first where the simulation's results are wanted, the second last.
void FinishStep();
void StartStep();
/// Lets the simulation that the next step needs run beside whatever the caller does next.
void RunAside();

}  // namespace Physics

}  // namespace Engine
