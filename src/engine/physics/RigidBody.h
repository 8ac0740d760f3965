#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

namespace Detail {
struct JointLink;
}

/// Lets physics move an object, with the shape of the object's first collider (a tiny trigger if it has none).
/// While kinematic it follows its object and pushes others. Writing the object's pose teleports it.
class RigidBody final : public Component {
public:
    bool isKinematic = false;
    bool useGravity = true;
    bool freezePosition = false;
    bool freezeRotation = false;
    float mass = 1;
    float drag = 0.02f;  ///< The share of its speed lost each second.
    float angularDrag = 0.1f;
    float friction = 0.7f;
    float bounce = 0;
    Vec3 velocity{0};
    Vec3 angularVelocity{0};  ///< Radians a second.

    // All act in the next physics step, and only on a body that is dynamic by then.
    void AddImpulse(Vec3 impulse);
    void AddImpulseAt(Vec3 impulse, Vec3 worldPoint);
    void AddForce(Vec3 force) { AddImpulse(force * Time::Step); }
    void AddForceAt(Vec3 force, Vec3 worldPoint) { AddImpulseAt(force * Time::Step, worldPoint); }
    void AddAngularImpulse(Vec3 impulse) { pendingTwist += impulse; }
    /// Away from `origin`, fading to nothing at `radius`; `lift` lowers the origin to throw things upward.
    void AddExplosionImpulse(float strength, Vec3 origin, float radius, float lift = 0);

private:
    friend class PhysicsSystem;
    void OnEnable() override;
    void OnDisable() override;

    Vec3 pendingImpulse{0};
    Vec3 pendingTwist{0};
};

/// A ball joint with limits that hangs this object's body from another.
class Joint final : public Component {
public:
    static constexpr float Free = 180;

    Vec3 anchor{0};         ///< The pivot, in this object's space.
    Vec3 axis{0, 1, 0};     ///< The limb's direction, in this object's space.
    float swingLimit = 45;  ///< Degrees away from the pose that it was connected in.
    float twistLimit = 20;

    Joint();
    ~Joint() override;

    /// Attaches, or re-attaches, keeping the two bodies as they now stand. An empty `body` lets go.
    void Connect(Ref<RigidBody> body);
    /// The same, but pulls the pivot to a point in the other body's space.
    void Connect(Ref<RigidBody> body, Vec3 anchorOnBody);
    Ref<RigidBody> ConnectedBody() const { return connected; }

private:
    friend class PhysicsSystem;
    void OnEnable() override;
    void OnDisable() override;

    Ref<RigidBody> connected;
    Vec3 connectedAnchor{0};
    Quat connectedRotation = NoRotation;  ///< This object's rotation in the other's space, when connected.
    std::unique_ptr<Detail::JointLink> link;
};

}  // namespace Engine
