/*
 * Makes colliders of each shape and walks a character's capsule among the solid ones. Shapes are
 * stored as full extents, and PhysicsSystem::Sync supplies the matching physics proxy wherever one
 * is needed. Move goes forward in short strides and pushes the capsule out of what it enters,
 * noting whether it met ground. SimpleMove reads that note from the last Move to choose its
 * falling speed.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsSystem.h"

namespace Engine {

namespace {

/// Ground is whatever pushes back at least this steeply upward.
constexpr float GroundNormalY = 0.55f;
constexpr int PushOutPasses = 3;

Ref<Collider> AddShape(ObjectRef object, Collider::Shape shape, Vec3 size, Vec3 center) {
    const auto collider = object->Add<Collider>();
    collider->shape = shape;
    collider->size = size;
    collider->center = center;
    return collider;
}

}  // namespace

Collider::Collider() : proxy(std::make_unique<Detail::PhysicsProxy>()) {}
Collider::~Collider() = default;

Ref<Collider> Collider::AddBox(ObjectRef object, Vec3 size, Vec3 center) {
    return AddShape(object, Shape::Box, size, center);
}

Ref<Collider> Collider::AddSphere(ObjectRef object, float radius, Vec3 center) {
    return AddShape(object, Shape::Sphere, Vec3(2 * radius), center);
}

Ref<Collider> Collider::AddCylinder(ObjectRef object, float radius, float height, Vec3 center) {
    return AddShape(object, Shape::Cylinder, {2 * radius, height, 2 * radius}, center);
}

Ref<Collider> Collider::AddCapsule(ObjectRef object, float radius, Vec3 from, Vec3 to) {
    // The length includes both round ends: from (0,0,0) to (0,1,0) with radius 0.25 the height is
    // 1.5, reaching from -0.25 to 1.25.
    const Vec3 size{2 * radius, glm::distance(from, to) + 2 * radius, 2 * radius};
    const auto collider = AddShape(object, Shape::Capsule, size, (from + to) / 2.0f);
    collider->rotation = FromToRotation(AxisY, to - from);
    return collider;
}

Bounds Collider::WorldBounds() const { return PhysicsSystem::Sync(*this).bounds; }

void Collider::OnEnable() { Roster<Collider>::Join(this); }

void Collider::OnDisable() {
    PhysicsSystem::Get().Forget(*this);
    Roster<Collider>::Leave(this);
}

CharacterController::CharacterController(float radius, float height) {
    shape = Shape::Capsule;
    size = {2 * radius, height, 2 * radius};
    center = {0, height / 2, 0};
}

void CharacterController::Move(Vec3 offset) {
    const auto& self = PhysicsSystem::Sync(*this);
    const float radius = self.worldSize.x / 2;
    // Wide enough for the whole way, so the obstacles are gathered once for all strides.
    const Bounds reach = self.bounds.Grown(glm::length(offset) + radius);
    std::vector<const Detail::PhysicsProxy*> obstacles;
    for (Ref<Collider> other : Roster<Collider>::All()) {
        // Colliders within the character's own object are skipped, or it would push itself away.
        if (other->isTrigger || other->Owner().IsWithin(Owner())) continue;
        const auto& proxy = PhysicsSystem::Sync(*other);
        if (proxy.bounds.Overlaps(reach) && PhysicsSystem::Get().LayersMeet(Owner().layer, other->Owner().layer))
            obstacles.push_back(&proxy);
    }

    // In strides too short to pass through anything, each followed by a push out of what it sank into.
    const int strides = 1 + int(glm::length(offset) / (radius / 2));
    btTransform at = self.transform;
    grounded = false;
    // An offset of 0.5 with a radius of 0.4 takes 1 + int(0.5 / 0.2) = 3 strides of about 0.17,
    // each under half the radius.
    for (int stride = 0; stride < strides; ++stride) {
        at.getOrigin() += ToBullet(offset / float(strides));
        // A push out of one obstacle can lead into another, so the check repeats until nothing
        // pushes or the passes run out.
        for (int pass = 0; pass < PushOutPasses; ++pass) {
            bool pushed = false;
            for (const auto* obstacle : obstacles) {
                const auto [normal, distance] = PhysicsSystem::Measure(*self.shape, at, *obstacle);
                // A negative distance is the depth of overlap. The small tolerance lets the
                // capsule rest against a surface without being pushed.
                if (distance > -1e-4f) continue;
                // Straight up from the ground, so that it does not slide down slopes.
                const bool isGround = normal.y > GroundNormalY;
                // Dividing by normal.y lifts it far enough to clear a slope: at a depth of 0.1 and
                // a normal.y of 0.8 it rises 0.125. Walls push along their normal.
                at.getOrigin() -= ToBullet((isGround ? AxisY / normal.y : normal) * distance);
                grounded |= isGround;
                pushed = true;
            }
            if (!pushed) break;
        }
    }
    // Only the difference is applied, because the transform belongs to the capsule's centre and
    // not to the object's origin.
    SetPosition(Position() + FromBullet(at.getOrigin() - self.transform.getOrigin()));
}

void CharacterController::SimpleMove(Vec3 velocity) {
    constexpr float GroundHuggingSpeed = 1;
    if (Time::Delta() <= 0) return;
    // Counted positive downwards. On the ground a small steady speed keeps pressing the capsule
    // down, so that the next Move meets the ground again. In the air, a step of 0.02 adds about
    // 0.196.
    fallSpeed = grounded ? GroundHuggingSpeed : fallSpeed - Physics::Gravity.y * Time::Delta();
    Move((Flat(velocity) - AxisY * fallSpeed) * Time::Delta());
}

}  // namespace Engine
