/*
 * Sums pushes into pending linear and angular impulses for a later physics step, and keeps enabled
 * bodies and joints in their rosters. Connecting a joint records the pivot and relative rotation
 * in the other body's space, after dropping any earlier constraint.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsSystem.h"

namespace Engine {

namespace {

Vec3 CenterOfMass(const RigidBody& body) {
    const auto collider = body.Get<Collider>();
    return collider ? body.Owner().ToWorld(collider->center) : body.Position();
}

}  // namespace

void RigidBody::AddImpulse(Vec3 impulse) { pendingImpulse += impulse; }

void RigidBody::AddImpulseAt(Vec3 impulse, Vec3 worldPoint) {
    AddImpulse(impulse);
    AddAngularImpulse(glm::cross(worldPoint - CenterOfMass(*this), impulse));
}

void RigidBody::AddExplosionImpulse(float strength, Vec3 origin, float radius, float lift) {
    const Vec3 away = CenterOfMass(*this) - origin;
    // Lift bends only the direction; the fade uses the true distance, so strength 10 and radius 4
    // give 7.5 at distance 1.
    AddImpulse(Normalized(away + AxisY * lift) * (strength * (1 - InverseLerp(0, radius, glm::length(away)))));
}

void RigidBody::OnEnable() { Roster<RigidBody>::Join(this); }
void RigidBody::OnDisable() { Roster<RigidBody>::Leave(this); }

Joint::Joint() : link(std::make_unique<Detail::JointLink>()) {}
// Defaulted here because unique_ptr needs the whole JointLink, which the header only declares.
Joint::~Joint() = default;

void Joint::Connect(Ref<RigidBody> body) {
    Connect(body, body ? body->Owner().ToLocal(Owner().ToWorld(anchor)) : Vec3(0));
}

void Joint::Connect(Ref<RigidBody> body, Vec3 anchorOnBody) {
    if (link->constraint) PhysicsSystem::Get().Unlink(*this);
    connected = body;
    connectedAnchor = anchorOnBody;
    if (body) connectedRotation = glm::conjugate(body->Owner().Rotation()) * Owner().Rotation();
}

void Joint::OnEnable() { Roster<Joint>::Join(this); }

void Joint::OnDisable() {
    PhysicsSystem::Get().Unlink(*this);
    Roster<Joint>::Leave(this);
}

}  // namespace Engine
