/*
 * Runs a Bullet world beside the components, one step at a time. StartStep writes colliders,
 * bodies and joints into the world and leaves a step waiting; Simulate then runs it on the stepper
 * thread if RunAside was called, or inside Settle if not. FinishStep settles the step, copies
 * poses and velocities back to the objects and reports contacts and triggers. The field that ties
 * this together is the step state, which goes from None to Waiting, perhaps to Aside, then to Done
 * and back to None. Code that changes the world calls Settle first, so that two threads are not in
 * it at once.
 */
#include "engine/physics/PhysicsSystem.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include <algorithm>

namespace Engine {

using Detail::PhysicsProxy;

namespace {

constexpr int SubSteps = 1;
constexpr int SolverIterations = 10;

// Full extents in world units. A sphere reads only x as its diameter and takes the largest scale;
// a capsule or cylinder reads x as its diameter and y as its height, and ignores z. A capsule of
// size (1, 2, 1) under scale (2, 3, 1) becomes (2, 6, 2). The caller passes absolute scales, so a
// mirrored object does not yield a negative size.
Vec3 WorldSize(Collider::Shape shape, Vec3 size, Vec3 scale) {
    const float across = std::max(scale.x, scale.z);
    if (shape == Collider::Shape::Sphere)
        size = Vec3(size.x * std::max(across, scale.y));
    else if (shape == Collider::Shape::Box)
        size *= scale;
    else
        size = {size.x * across, size.y * scale.y, size.x * across};
    return glm::max(size, Detail::SmallestSize);
}

// Takes full extents, while Bullet wants radii and half extents. Its capsule height runs only
// between the centers of the two caps, so a capsule 1 wide and 2 high gets radius 0.5 and height
// 1. One that is wider than it is high gets height 0, which is a sphere.
std::shared_ptr<btConvexShape> MakeShape(Collider::Shape shape, Vec3 size) {
    switch (shape) {
    case Collider::Shape::Sphere: return std::shared_ptr<btConvexShape>(new btSphereShape(size.x / 2));
    case Collider::Shape::Capsule:
        return std::shared_ptr<btConvexShape>(new btCapsuleShape(size.x / 2, std::max(size.y - size.x, 0.0f)));
    case Collider::Shape::Cylinder: return std::shared_ptr<btConvexShape>(new btCylinderShape(ToBullet(size / 2.0f)));
    case Collider::Shape::Box: break;
    }
    return std::shared_ptr<btConvexShape>(new btBoxShape(ToBullet(size / 2.0f)));
}

// Transform and bounds change together here, as the trigger search rejects pairs by bounds before
// it measures by transform. The shape must already be set.
void Place(PhysicsProxy& proxy, const btTransform& transform) {
    proxy.transform = transform;
    btVector3 low, high;
    proxy.shape->getAabb(transform, low, high);
    proxy.bounds = {FromBullet(low), FromBullet(high)};
}

// 1 for an object without a parent, and one more for each step below it.
int Depth(const Object& object) {
    int depth = 1;
    for (const Object* above = object.Parent().Peek(); above; above = above->Parent().Peek()) ++depth;
    return depth;
}

}  // namespace

PhysicsSystem::PhysicsSystem() {
    meets.fill(AllLayers);
    world.setGravity(ToBullet(Physics::Gravity));
    world.getSolverInfo().m_numIterations = SolverIterations;
    // Bullet now refreshes the boxes of active bodies only, so PushBody has to update the box
    // itself when it moves a sleeping or static one.
    world.setForceUpdateAllAabbs(false);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
    // Pairs are found once a step, tree against tree, and not again for each body that moves.
    broadphase.m_deferedcollide = true;
}

PhysicsSystem::~PhysicsSystem() {
    if (!stepper.joinable()) return;
    // After this the thread can only be waiting for its next start. The flag is set before the
    // semaphore is released, so the thread wakes, sees it and leaves its loop instead of stepping
    // again.
    Settle();
    isClosing = true;
    stepStarted.release();
    stepper.join();
}

void PhysicsSystem::Simulate() {
    // With 0 as its limit of substeps, Bullet advances by exactly the time given, and neither
    // saves up a remainder nor interpolates.
    for (int i = 0; i < SubSteps; ++i) world.stepSimulation(stepDelta / SubSteps, 0);
}

// Does nothing unless a step is waiting, so a second call in the same step is harmless. The thread
// is made on first use and then kept for later steps.
void PhysicsSystem::RunAside() {
    if (step != Step::Waiting) return;
    if (!stepper.joinable())
        stepper = std::thread([this] {
            for (stepStarted.acquire(); !isClosing; stepStarted.acquire()) {
                Simulate();
                stepDone.release();
            }
        });
    // The stepper never reads or writes this state; only the calling side does, so it needs no
    // lock.
    step = Step::Aside;
    stepStarted.release();
}

// Repeated calls are cheap: the first leaves the state at Done and the next return at once, so
// contacts are noted once for each step.
void PhysicsSystem::Settle() {
    if (step == Step::None || step == Step::Done) return;
    if (std::exchange(step, Step::Done) == Step::Aside)
        stepDone.acquire();
    else
        Simulate();
    NoteContacts();
}

PhysicsProxy& PhysicsSystem::Sync(const Collider& collider) {
    PhysicsProxy& proxy = *collider.proxy;
    const Object& object = collider.Owner();
    const PhysicsProxy::Form form{collider.shape, collider.size, collider.center, collider.rotation,
                                  object.PoseVersion()};
    // Nothing that shape or place depends on has changed, which is the usual case for scenery.
    if (form == proxy.form) return proxy;

    const Vec3 size = WorldSize(form.shape, form.size, glm::abs(object.WorldScale()));
    // The size is compared with the one the shape was built for, so slow growth still adds up:
    // after three steps of 0.002 the difference is 0.006, over the limit of 0.005, and the shape
    // is rebuilt. A new shape pointer also makes PushBody rebuild the body, so tiny changes are
    // not worth one.
    if (form.shape != proxy.form.shape || glm::distance(size, proxy.worldSize) > Detail::SmallestSize / 2) {
        proxy.shape = MakeShape(form.shape, size);
        proxy.worldSize = size;
    }
    proxy.form = form;
    Place(proxy, ToBullet(object.ToWorld(form.center), object.Rotation() * form.rotation));
    return proxy;
}

// The place of the first shape is passed apart from it, so that a caller can test it where it does
// not stand, as the sweep for triggers does. The penetration solver supplies the depth when the
// shapes overlap, where the plain closest point search has no distance to give.
PhysicsSystem::Separation PhysicsSystem::Measure(const btConvexShape& a, const btTransform& atA,
                                                 const PhysicsProxy& b) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector detector(&a, b.shape.get(), &simplex, &penetration);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = atA;
    input.m_transformB = b.transform;
    btPointCollector closest;
    detector.getClosestPoints(input, closest, nullptr);
    // There is no answer only for shapes that lie squarely inside one another.
    return closest.m_hasResult ? Separation{FromBullet(closest.m_normalOnBInWorld), closest.m_distance}
                               : Separation{AxisY, 0};
}

// Both rows are written because LayersMeet reads only one of them. Existing bodies pick the change
// up in the next StartStep, where their role no longer matches and they are made anew.
void PhysicsSystem::SetLayersMeet(int a, int b, bool meet) {
    meets.at(a) = meet ? meets.at(a) | LayerBit(b) : meets.at(a) & ~LayerBit(b);
    meets.at(b) = meet ? meets.at(b) | LayerBit(a) : meets.at(b) & ~LayerBit(a);
}

void PhysicsSystem::Forget(Collider& collider) {
    Settle();
    DropBody(collider);
    // Without a last center the collider counts as not having traveled, so one that comes back
    // elsewhere does not sweep through what lies between.
    collider.proxy->lastCenter.reset();
    const auto involves = [&](const Pair& pair) {
        return pair.first.Peek() == &collider || pair.second.Peek() == &collider;
    };
    std::erase_if(overlaps, involves);
    std::erase_if(apart, involves);
    std::erase_if(contacts, involves);
}

void PhysicsSystem::Unlink(Joint& joint) {
    Settle();
    // The world holds a bare pointer to the constraint, so it must be taken out before the link
    // that owns it is cleared.
    if (joint.link->constraint) world.removeConstraint(joint.link->constraint.get());
    *joint.link = {};
}

void PhysicsSystem::FinishStep() {
    if (Time::Delta() <= 0) return;
    Settle();
    // None means that no step was started, as when nothing was dynamic, so there is nothing to
    // bring back. Poses come home before any handler runs, so handlers see the objects where the
    // step left them.
    if (std::exchange(step, Step::None) == Step::Done) {
        PullBodies();
        ReportContacts();
    }
    // Impulses given to a kinematic body are dropped here; otherwise they would pile up and all go
    // off at once when it turns dynamic.
    for (Ref<RigidBody> body : Roster<RigidBody>::All())
        if (body->isKinematic)
            body->velocity = body->angularVelocity = body->pendingImpulse = body->pendingTwist = Vec3(0);
    ReportTriggers();
}

void PhysicsSystem::StartStep() {
    if (Time::Delta() <= 0) return;
    Settle();
    bool anyDynamic = false;
    for (Ref<RigidBody> body : std::vector(Roster<RigidBody>::All())) {
        // Bodies are kept with colliders, so a rigid body without one gets a small sphere. As a
        // trigger it is not solid, and collides with nothing.
        if (!body->Get<Collider>()) Collider::AddSphere(body, Detail::SmallestSize * 10)->isTrigger = true;
        anyDynamic |= !body->isKinematic;
    }
    if (!anyDynamic) return;
    // A jointed end needs a body to hang the constraint on even if it is a kinematic trigger,
    // which PushBody would otherwise leave out. The mark lasts for this one call and is cleared
    // once the body has been pushed.
    for (Ref<Joint> joint : Roster<Joint>::All()) {
        if (!joint->connected) continue;
        const Ref<RigidBody> own = joint->Get<RigidBody>();
        if (!own || (own->isKinematic && joint->connected->isKinematic)) continue;
        for (Ref<RigidBody> end : {own, joint->connected})
            if (Ref<Collider> collider = end->Get<Collider>()) collider->proxy->isJointed = true;
    }
    // One pass, as each collider's memory is cold after a frame is drawn. Parents are simulated first, as placing
    // one moves all below it.
    std::vector<std::pair<int, Ref<Collider>>> byDepth;
    for (Ref<Collider> collider : Roster<Collider>::All()) {
        Inspect(*collider);
        PushBody(*collider);
        PhysicsProxy& proxy = *collider->proxy;
        proxy.isJointed = false;
        if (proxy.body && proxy.role.dynamic) byDepth.emplace_back(Depth(collider->Owner()), collider);
    }
    // Joints come after all colliders, as a constraint needs both bodies and remaking either one
    // removes it.
    for (Ref<Joint> joint : Roster<Joint>::All()) PushJoint(*joint);
    std::ranges::stable_sort(byDepth, {}, &decltype(byDepth)::value_type::first);
    simulated.clear();
    for (const auto& [depth, collider] : byDepth) simulated.push_back(collider);

    // Kept because the step may run later and on another thread, which reads this value and not
    // the clock.
    stepDelta = Time::Delta();
    step = Step::Waiting;
}

void PhysicsSystem::Inspect(Collider& collider) {
    PhysicsProxy& proxy = *collider.proxy;
    const Object& object = collider.Owner();
    // The lookups are repeated when the number of components differs from the last look. The
    // stored number starts at 0 and the collider itself counts, so the first call always does
    // them.
    if (std::exchange(proxy.knownComponents, object.Components().size()) == object.Components().size()) return;
    proxy.rigidBody = object.Get<RigidBody>();
    proxy.senses = object.Peek<ITriggerHandler>() != nullptr;
    proxy.isController = dynamic_cast<CharacterController*>(&collider) != nullptr;
}

btRigidBody* PhysicsSystem::BodyOf(Ref<RigidBody> body) {
    const Ref<Collider> collider = body && body->IsLive() ? body->Get<Collider>() : nullptr;
    return collider ? collider->proxy->body.get() : nullptr;
}

void PhysicsSystem::PushBody(Collider& collider) {
    PhysicsProxy& proxy = *collider.proxy;
    RigidBody* own = proxy.rigidBody.Peek();
    // Of several colliders on one object, only the one that Peek returns carries the dynamic body.
    const bool dynamic = own && own->IsLive() && !own->isKinematic && collider.Owner().Peek<Collider>() == &collider;
    // A walking character is no obstacle: its own ragdoll would start out inside it.
    const bool solid = !collider.isTrigger && !proxy.isController;
    if (!dynamic && !solid && !proxy.isJointed) return DropBody(collider);

    Sync(collider);
    const int layer = collider.Owner().layer;
    const PhysicsProxy::Role role{dynamic, solid, own != nullptr, dynamic ? own->mass : 0, layer, meets.at(layer)};
    if (!proxy.body || role != proxy.role || proxy.shape != proxy.bodyShape) MakeBody(collider, role);

    btRigidBody& body = *proxy.body;
    // The body is moved only if the object's pose has changed since physics last agreed with it.
    // PullBodies stores the new version after each step, so an untouched body keeps the library's
    // own transform.
    if (std::exchange(proxy.simulatedVersion, proxy.form.poseVersion) != proxy.form.poseVersion) {
        if (dynamic)
            body.setCenterOfMassTransform(proxy.transform);
        else
            body.setWorldTransform(proxy.transform);
        world.updateSingleAabb(&body);
    }
    if (!dynamic) return;

    // Set after MakeBody, since adding a body to the world gives it the world's gravity.
    body.setGravity(ToBullet(own->useGravity ? Physics::Gravity : Vec3(0)));
    body.setDamping(own->drag, own->angularDrag);
    body.setFriction(own->friction);
    body.setRestitution(own->bounce);
    body.setLinearFactor(ToBullet(Vec3(own->freezePosition ? 0 : 1)));
    body.setAngularFactor(own->freezeRotation ? 0 : 1);
    proxy.pushedVelocity = own->velocity;
    proxy.pushedTwist = own->angularVelocity;
    body.setLinearVelocity(ToBullet(own->freezePosition ? Vec3(0) : own->velocity));
    body.setAngularVelocity(ToBullet(own->freezeRotation ? Vec3(0) : own->angularVelocity));
    // Impulses add to the velocity, so they must follow the calls that overwrite it, and the
    // factors set above keep them from moving a frozen body. Taking them out makes each count
    // once: (0, 10, 0) on a mass of 2 adds 5 upward.
    body.applyCentralImpulse(ToBullet(std::exchange(own->pendingImpulse, Vec3(0))));
    body.applyTorqueImpulse(ToBullet(std::exchange(own->pendingTwist, Vec3(0))));
}

void PhysicsSystem::MakeBody(Collider& collider, const PhysicsProxy::Role& role) {
    DropBody(collider);
    PhysicsProxy& proxy = *collider.proxy;
    btVector3 inertia(0, 0, 0);
    // Mass and inertia stay 0 for the others, which is how Bullet knows a body that forces do not
    // move.
    if (role.dynamic) proxy.shape->calculateLocalInertia(role.mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(role.mass, nullptr, proxy.shape.get(), inertia);
    info.m_startWorldTransform = proxy.transform;
    // The library multiplies the values of two bodies, so scenery leaves them to whatever hits it.
    info.m_friction = info.m_restitution = 1;

    proxy.role = role;
    proxy.bodyShape = proxy.shape;
    proxy.body.reset(new btRigidBody(info));
    btRigidBody& body = *proxy.body;
    body.setUserPointer(&collider);
    if (role.moves && !role.dynamic) body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    if (role.moves) body.setActivationState(DISABLE_DEACTIVATION);
    // Sweeping starts once a body moves farther in a step than it is thick. A box of 0.4 by 1 by 2
    // is swept beyond 0.4, with a sphere of radius 0.1 that fits inside it.
    if (role.dynamic && role.solid) {
        const float thickness = std::min({proxy.worldSize.x, proxy.worldSize.y, proxy.worldSize.z});
        body.setCcdMotionThreshold(thickness);
        body.setCcdSweptSphereRadius(thickness / 4);
    }
    // An empty mask lets a body that is not solid be simulated or jointed without touching
    // anything.
    world.addRigidBody(&body, int(LayerBit(role.layer)), role.solid ? int(role.meets) : 0);
}

// Constraints refer to their bodies, so those that use this one go first, and the body leaves the
// world before it is destroyed.
void PhysicsSystem::DropBody(Collider& collider) {
    auto& body = collider.proxy->body;
    if (!body) return;
    for (Ref<Joint> joint : Roster<Joint>::All()) {
        const btTypedConstraint* constraint = joint->link->constraint.get();
        if (constraint && (&constraint->getRigidBodyA() == body.get() || &constraint->getRigidBodyB() == body.get()))
            Unlink(*joint);
    }
    world.removeRigidBody(body.get());
    body.reset();
}

void PhysicsSystem::PushJoint(Joint& joint) {
    btRigidBody* own = BodyOf(joint.Get<RigidBody>());
    btRigidBody* other = BodyOf(joint.connected);
    // A joint between two bodies that the simulation does not move would have nothing to do.
    const bool wanted = own && other && !(own->isStaticOrKinematicObject() && other->isStaticOrKinematicObject());
    if (!wanted || joint.link->connected != joint.connected) Unlink(joint);
    if (!wanted || joint.link->constraint) return;

    // The library twists about a frame's x axis.
    const Quat frame = FromToRotation(AxisX, joint.axis);
    const Object& a = joint.connected->Owner();
    const Object& b = joint.Owner();
    // A body stands at its collider's center, not at the object's origin, so anchors go through
    // world space into the body's frame. With the collider's center at (0, 1, 0), an anchor at (0,
    // 2, 0) on an unscaled, unturned object becomes (0, 1, 0).
    const btTransform onOther = other->getWorldTransform().inverseTimes(
        ToBullet(a.ToWorld(joint.connectedAnchor), a.Rotation() * joint.connectedRotation * frame));
    const btTransform onOwn =
        own->getWorldTransform().inverseTimes(ToBullet(b.ToWorld(joint.anchor), b.Rotation() * frame));

    auto& constraint = joint.link->constraint;
    // A free swing needs only the two points held together, and the twist limit is then not used.
    if (joint.swingLimit >= Joint::Free) {
        constraint.reset(new btPoint2PointConstraint(*other, *own, onOther.getOrigin(), onOwn.getOrigin()));
    } else {
        auto* cone = new btConeTwistConstraint(*other, *own, onOther, onOwn);
        constraint.reset(cone);
        cone->setLimit(joint.swingLimit * Deg2Rad, joint.swingLimit * Deg2Rad, joint.twistLimit * Deg2Rad);
    }
    joint.link->connected = joint.connected;
    // The flag stops the two linked bodies from colliding, as they often overlap at the joint and
    // would push each other apart.
    world.addConstraint(constraint.get(), true);
}

void PhysicsSystem::PullBodies() {
    // Whatever was moved, made kinematic or taken out while the step ran is left as it was put, and found before
    // any parent moves it.
    std::vector<Collider*> moved;
    for (Ref<Collider> collider : simulated) {
        const PhysicsProxy* proxy = collider ? collider->proxy.get() : nullptr;
        const RigidBody* own = proxy ? proxy->rigidBody.Peek() : nullptr;
        if (own && proxy->body && proxy->role.dynamic && own->IsLive() && !own->isKinematic &&
            collider->Owner().PoseVersion() == proxy->simulatedVersion)
            moved.push_back(collider.Peek());
    }

    for (Collider* collider : moved) {
        PhysicsProxy& proxy = *collider->proxy;
        Object& object = collider->Owner();
        const btTransform& transform = proxy.body->getWorldTransform();
        // Undoes what Sync does to place the shape: first the collider's rotation, then its scaled
        // and turned center. A body at (0, 3, 0) with center (0, 1, 0), scale 2 and no rotation
        // puts the object at (0, 1, 0).
        const Quat rotation = FromBullet(transform.getRotation()) * glm::conjugate(collider->rotation);
        object.SetPose(FromBullet(transform.getOrigin()) - rotation * (collider->center * object.WorldScale()),
                       rotation);
        // Its shape stands where the body does, which the next look at the object would only work out again.
        proxy.form.poseVersion = proxy.simulatedVersion = object.PoseVersion();
        // With the form marked as current, Sync will return early, so transform and bounds have to
        // be set here.
        Place(proxy, transform);
        RigidBody& own = *proxy.rigidBody;
        // A velocity that differs from the one pushed was written during the step and stays. If
        // (0, 5, 0) was pushed and the component now holds (0, 8, 0), the 8 is kept and goes into
        // the next step.
        if (own.velocity == proxy.pushedVelocity) own.velocity = FromBullet(proxy.body->getLinearVelocity());
        if (own.angularVelocity == proxy.pushedTwist)
            own.angularVelocity = FromBullet(proxy.body->getAngularVelocity());
    }
}

}  // namespace Engine
