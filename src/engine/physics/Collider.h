#pragma once

#include "engine/scene/Component.h"

namespace Engine {

namespace Detail {
struct PhysicsProxy;
}

/// A shape that blocks or, as a trigger, senses. Without a RigidBody beside it, it goes wherever its object is put.
class Collider : public Component {
public:
    enum class Shape { Box, Sphere, Capsule, Cylinder };

    Shape shape = Shape::Box;
    Vec3 center{0};
    Vec3 size{1};  ///< The full extents. The round shapes take their diameter from x and stand along y.
    Quat rotation = NoRotation;
    bool isTrigger = false;

    static Ref<Collider> AddBox(ObjectRef object, Vec3 size, Vec3 center = Vec3(0));
    static Ref<Collider> AddSphere(ObjectRef object, float radius, Vec3 center = Vec3(0));
    static Ref<Collider> AddCylinder(ObjectRef object, float radius, float height, Vec3 center = Vec3(0));
    /// Round the line between two local points.
    static Ref<Collider> AddCapsule(ObjectRef object, float radius, Vec3 from, Vec3 to);

    Collider();
    ~Collider() override;

    bool HasTag(std::string_view tag) const { return Owner().tag == tag; }
    Bounds WorldBounds() const;

private:
    friend class PhysicsSystem;
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<Detail::PhysicsProxy> proxy;
};

/// Implement it on a component to hear of the triggers that its object's collider meets or, on a trigger,
/// of what enters it. One of the two must have a RigidBody or be a CharacterController. A fast mover that
/// crosses a trigger within one step is reported too. A collider that is switched off gets and causes no exit.
class ITriggerHandler {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~ITriggerHandler() = default;
};

/// Implement it on a component to hear when its object's collider begins to touch a solid one.
/// One of the two must be a dynamic body.
class ICollisionHandler {
public:
    virtual void OnCollisionEnter(Collider& other) = 0;

protected:
    ~ICollisionHandler() = default;
};

/// An upright capsule that walks among solid colliders. Writing the object's position moves it without them.
class CharacterController final : public Collider {
public:
    /// Stands on the object's origin.
    explicit CharacterController(float radius = 0.4f, float height = 1.8f);

    /// Slides along what is in the way and climbs low steps.
    void Move(Vec3 offset);
    /// Moves at a level velocity for this step, and falls.
    void SimpleMove(Vec3 velocity);
    bool IsGrounded() const { return grounded; }

private:
    bool grounded = false;
    float fallSpeed = 0;
};

}  // namespace Engine
