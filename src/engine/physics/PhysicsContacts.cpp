#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

// What touches what, and whom to tell.

namespace Engine {

using Detail::PhysicsProxy;

namespace {

/// A move longer than this in one step is a teleport, which sweeps through nothing.
constexpr float LongestSweep = 25;

/// Tells every handler on the collider's object about the other one.
template <class Handler> void Tell(Ref<Collider> collider, Ref<Collider> other, void (Handler::*callback)(Collider&)) {
    for (std::size_t i = 0; i < collider->Owner().Components().size(); ++i) {
        Component& component = *collider->Owner().Components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (!handler || !component.IsLive() || !collider->IsLive() || !other->IsLive()) continue;
        Guard("a contact of " + collider->Owner().Path(), [&] { (handler->*callback)(*other); });
    }
}

/// Whether `a`, which has moved by `travel` relative to `b`, touched it somewhere on the way.
bool Crossed(const PhysicsProxy& a, const PhysicsProxy& b, Vec3 travel) {
    const float length = glm::length(travel);
    btTransform at = a.transform;
    for (float back = 0; back < length;) {
        at.setOrigin(a.transform.getOrigin() - ToBullet(travel * (back / length)));
        const float gap = PhysicsSystem::Measure(*a.shape, at, b).distance;
        if (gap <= 0) return true;
        back += gap + Detail::SmallestSize;
    }
    return false;
}

}  // namespace

void PhysicsSystem::NoteContacts() {
    // Taken at once: a body removed later would leave the library's sweep contacts pointing at it.
    touched.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() > 0)
            touched.emplace_back(static_cast<Collider*>(manifold.getBody0()->getUserPointer()),
                                 static_cast<Collider*>(manifold.getBody1()->getUserPointer()));
    }
}

void PhysicsSystem::ReportContacts() {
    std::vector<Pair> touching;
    for (const auto& [a, b] : std::exchange(touched, {})) {
        if (!a || !b || !a->IsLive() || !b->IsLive()) continue;
        if (a->Owner().Peek<ICollisionHandler>()) touching.emplace_back(a, b);
        if (b->Owner().Peek<ICollisionHandler>()) touching.emplace_back(b, a);
    }
    const auto before = std::exchange(contacts, touching);
    for (const Pair& pair : touching)
        if (!std::ranges::count(before, pair)) Tell(pair.first, pair.second, &ICollisionHandler::OnCollisionEnter);
}

void PhysicsSystem::ReportTriggers() {
    // What the search below reads of each collider, side by side, so that it does not chase every one of them
    // through memory for each sensor.
    struct Entry {
        Bounds bounds;
        Vec3 travel;
        Collider* collider;
        Object* owner;
        int layer;
        bool moves, isTrigger, hasMoved;
    };
    std::vector<Entry> all;
    std::vector<std::size_t> sensors;
    all.reserve(Roster<Collider>::All().size());
    for (Ref<Collider> collider : Roster<Collider>::All()) {
        Inspect(*collider);
        PhysicsProxy& proxy = Sync(*collider);
        const Vec3 center = FromBullet(proxy.transform.getOrigin());
        Vec3 travel = center - std::exchange(proxy.lastCenter, center).value_or(center);
        if (glm::length(travel) > LongestSweep) travel = Vec3(0);
        const bool hasMoved = std::exchange(proxy.reportedForm, proxy.form) != proxy.form;
        if (proxy.senses) sensors.push_back(all.size());
        all.push_back({proxy.bounds, travel, collider.Peek(), &collider->Owner(), collider->Owner().layer,
                       proxy.rigidBody || proxy.isController, collider->isTrigger, hasMoved});
    }

    // Two shapes that have not moved since they were last measured are as far apart as they were.
    std::vector<Pair> inside, measuredApart;
    for (const std::size_t index : sensors) {
        const Entry& a = all[index];
        for (const Entry& b : all) {
            if (!(a.moves || b.moves) || !(a.isTrigger || b.isTrigger) || a.owner == b.owner ||
                !LayersMeet(a.layer, b.layer))
                continue;
            const Vec3 travel = a.travel - b.travel;
            Bounds swept = a.bounds;
            swept.Add(Bounds{a.bounds.min - travel, a.bounds.max - travel});
            if (!swept.Overlaps(b.bounds)) continue;
            // Nothing feels what hangs from it or what it hangs from, such as the ragdoll inside a character.
            if (b.owner->IsWithin(*a.owner) || a.owner->IsWithin(*b.owner)) continue;

            const PhysicsProxy& shapeA = *a.collider->proxy;
            const PhysicsProxy& shapeB = *b.collider->proxy;
            const Pair pair(a.collider, b.collider);
            const bool wasInside = std::ranges::count(overlaps, pair) > 0;
            const bool isKnown = !a.hasMoved && !b.hasMoved && (wasInside || std::ranges::count(apart, pair) > 0);
            if (isKnown ? wasInside
                        : Measure(*shapeA.shape, shapeA.transform, shapeB).distance <= 0 ||
                              (!wasInside && Crossed(shapeA, shapeB, travel)))
                inside.push_back(pair);
            else
                measuredApart.push_back(pair);
        }
    }

    apart = std::move(measuredApart);
    const auto before = std::exchange(overlaps, inside);
    for (const Pair& pair : before)
        if (!std::ranges::count(inside, pair)) Tell(pair.first, pair.second, &ITriggerHandler::OnTriggerExit);
    for (const Pair& pair : inside)
        if (!std::ranges::count(before, pair)) Tell(pair.first, pair.second, &ITriggerHandler::OnTriggerEnter);
}

}  // namespace Engine
