/*
 * Answers ray, sphere and overlap queries by going through the live colliders one at a time, and
 * hands the step calls on to PhysicsSystem. Each collider is synced just before its test, so the
 * answer fits where it stands now. Cheap checks of layer and bounds come before the exact shape
 * test. Overlaps compares two given colliders and ignores layers.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

namespace Engine::Physics {

namespace {

// Layer 3 is bit 8, so a mask of 8 or 12 includes it and a mask of 4 does not.
bool IsOn(Ref<Collider> collider, LayerMask layers) { return layers & LayerBit(collider->Owner().layer); }

bool Touches(const btConvexShape& shape, const btTransform& at, const Bounds& bounds, const Collider& other) {
    const auto& proxy = PhysicsSystem::Sync(other);
    // The bounds check spares most pairs the costly measurement. Shapes that just touch, at
    // distance 0, count as touching.
    return bounds.Overlaps(proxy.bounds) && PhysicsSystem::Measure(shape, at, proxy).distance <= 0;
}

}  // namespace

void SetLayersCollide(int a, int b, bool collide) { PhysicsSystem::Get().SetLayersMeet(a, b, collide); }

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    constexpr float Farthest = 10000;
    const float reach = std::min(maxDistance, Farthest);
    std::vector<RayHit> hits;
    for (Ref<Collider> collider : Roster<Collider>::All()) {
        if (!IsOn(collider, layers)) continue;
        const auto& proxy = PhysicsSystem::Sync(*collider);

        // The library's test is iterative and loses precision on a long ray, so it gets only the stretch nearby.
        const float radius = glm::length(proxy.bounds.Extents()) + 0.1f;
        // How far along the ray it passes closest to the centre of the bounds. This holds only for
        // a direction of length 1.
        const float middle = glm::dot(proxy.bounds.Center() - ray.origin, ray.direction);
        // With the centre 50 along the ray and a radius of 2, only the stretch from 48 to 52 is
        // tested. A collider wholly behind the origin or beyond reach leaves an empty stretch and
        // is skipped.
        const float enter = std::max(middle - radius, 0.0f);
        const float leave = std::min(middle + radius, reach);
        if (enter >= leave || glm::distance(ray.At(middle), proxy.bounds.Center()) > radius) continue;

        const btTransform from = ToBullet(ray.At(enter), NoRotation);
        const btTransform to = ToBullet(ray.At(leave), NoRotation);
        // Only a stand for the result to refer to; the shape and its placement are passed
        // separately.
        btCollisionObject target;
        btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
        btCollisionWorld::rayTestSingle(from, to, &target, proxy.shape.get(), proxy.transform, result);
        if (!result.hasHit()) continue;
        // The fraction belongs to the short stretch, so it is mapped back to the whole ray: 0.25
        // of 48 to 52 is 49.
        const float distance = Lerp(enter, leave, result.m_closestHitFraction);
        hits.push_back({collider, ray.At(distance), FromBullet(result.m_hitNormalWorld), distance});
    }
    // Being stable, it keeps hits at equal distance in roster order, which also settles which one
    // Raycast returns.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    const auto hits = RaycastAll(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    const btSphereShape sphere(radius);
    // A point grown by the radius gives the cube round the sphere.
    const Bounds bounds = Bounds{center, center}.Grown(radius);
    std::vector<Ref<Collider>> found;
    for (Ref<Collider> collider : Roster<Collider>::All())
        if (IsOn(collider, layers) && Touches(sphere, ToBullet(center, NoRotation), bounds, *collider))
            found.push_back(collider);
    return found;
}

bool Overlaps(Collider& a, Collider& b) {
    const auto& proxy = PhysicsSystem::Sync(a);
    return Touches(*proxy.shape, proxy.transform, proxy.bounds, b);
}

void FinishStep() { PhysicsSystem::Get().FinishStep(); }
void StartStep() { PhysicsSystem::Get().StartStep(); }
void RunAside() { PhysicsSystem::Get().RunAside(); }

}  // namespace Engine::Physics
