#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class RigidBody;
}

/// The bag that the kick champion trains on: each kick nudges it back and to the side of the hit.
class PunchingBag : public Engine::Component {
public:
    Engine::ObjectRef bag;
    Engine::Vec3 punchDiration{0};
    bool isSkale = false;
    Engine::Ref<Engine::RigidBody> rb;
    Engine::ObjectRef obj;     ///< Holds the bag's ragdoll.
    Engine::ObjectRef target;  ///< Where a knocked-off bag flies.

    /// 0 is a straight kick, 1 one from the left, anything else one from the right.
    void SetPunch(int id);
    void Dien();
};
