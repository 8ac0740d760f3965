#pragma once

#include "engine/base/Run.h"
#include "engine/physics/Bullet.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

#include <semaphore>
#include <thread>

namespace Engine {

namespace Detail {
/// No shape is made thinner than this, so a sweep that steps on by at least as much passes over none.
inline constexpr float SmallestSize = 0.01f;
}  // namespace Detail

/// A collider as the physics library sees it.
struct Detail::PhysicsProxy {
    /// What the shape and place were worked out from.
    struct Form {
        Collider::Shape shape = Collider::Shape::Box;
        Vec3 size{0};
        Vec3 center{0};
        Quat rotation = NoRotation;
        std::uint32_t poseVersion = 0;
        bool operator==(const Form&) const = default;
    };
    /// What the body was made for; a change makes it anew.
    struct Role {
        bool dynamic = false;
        bool solid = false;
        bool moves = false;
        float mass = 0;
        int layer = 0;
        LayerMask meets = 0;
        bool operator==(const Role&) const = default;
    };

    Form form;
    Vec3 worldSize{0};
    std::shared_ptr<btConvexShape> shape;
    btTransform transform;
    Bounds bounds;

    Role role;
    std::unique_ptr<btRigidBody> body;
    std::shared_ptr<btConvexShape> bodyShape;  ///< Kept alive until the body is made anew.
    std::uint32_t simulatedVersion = 0;        ///< The object's pose version when physics last agreed with it.
    Vec3 pushedVelocity{0};                    ///< As handed to the step that is running.
    Vec3 pushedTwist{0};
    bool isJointed = false;

    Ref<RigidBody> rigidBody;
    bool senses = false;  ///< Its object has a trigger handler.
    bool isController = false;
    std::size_t knownComponents = 0;
    std::optional<Vec3> lastCenter;
    Form reportedForm;  ///< As when triggers were last worked out.
};

struct Detail::JointLink {
    std::unique_ptr<btTypedConstraint> constraint;
    Ref<RigidBody> connected;
};

/// Keeps the library's world in step with the components. Internal to the engine.
///
/// Only what blocks or is simulated has a body there. Triggers, rays and the character controller test
/// shapes directly, so they always see where an object is now, and a ragdoll at rest costs next to nothing.
///
/// The library's step is started at the end of one game step and brought home in the middle of the next, so
/// that a frame drawn in between can be drawn while it runs on a thread of its own. Either way it sees the world
/// as the step before left it: what input handlers change at the start of a step reaches the simulation a step
/// later, and a pose or velocity that they set wins over what the simulation brings back. Only that thread
/// touches the library's world while it runs; anything else that would waits for it first.
class PhysicsSystem {
public:
    struct Separation {
        Vec3 normal;     ///< From the second shape toward the first.
        float distance;  ///< Negative when they overlap.
    };

    static PhysicsSystem& Get() { return PerRun<PhysicsSystem>(); }
    PhysicsSystem();
    ~PhysicsSystem();
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    /// With its shape, place and bounds brought up to date.
    static Detail::PhysicsProxy& Sync(const Collider& collider);
    static Separation Measure(const btConvexShape& a, const btTransform& atA, const Detail::PhysicsProxy& b);

    bool LayersMeet(int a, int b) const { return meets[a] & LayerBit(b); }
    void SetLayersMeet(int a, int b, bool meet);
    void Forget(Collider& collider);
    void Unlink(Joint& joint);
    /// Brings home the step that is running, then reports contacts and triggers.
    void FinishStep();
    /// Hands the components' state to the library, for a step that runs when it is needed or when asked to.
    void StartStep();
    /// Runs the step that was started on its own thread, while the caller gets on with something else.
    void RunAside();

private:
    using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

    static void Inspect(Collider& collider);
    static btRigidBody* BodyOf(Ref<RigidBody> body);
    void PushBody(Collider& collider);
    void MakeBody(Collider& collider, const Detail::PhysicsProxy::Role& role);
    void DropBody(Collider& collider);
    void PushJoint(Joint& joint);
    /// Waits for the step that was started, or runs it here if nothing has yet.
    void Settle();
    void Simulate();
    void PullBodies();
    void NoteContacts();
    void ReportContacts();
    void ReportTriggers();

    /// Pairs the library works out contacts for: only those with something simulated in them, as scenery and
    /// kinematic bodies pass through one another.
    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    /// Sweeps a fast body along its step only if something that it could hit is near: a ragdoll that is carried
    /// through open air at speed need not be swept part by part.
    struct SweepingWorld final : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        void createPredictiveContacts(btScalar timeStep) override;
        void integrateTransforms(btScalar timeStep) override;
        using Sweeps = std::vector<std::pair<btRigidBody*, btScalar>>;
        /// Switches off the sweeps of the fast bodies that are in the clear, and gives their thresholds back.
        Sweeps SkipSweepsInTheClear(btScalar timeStep);
        static void Restore(const Sweeps& sweeps);
    };

    /// The library's solver, which works each row of a joint to the same result in fewer instructions.
    struct Solver final : btSequentialImpulseConstraintSolver {
        btScalar solveGroupCacheFriendlySetup(btCollisionObject** bodies, int bodyCount,
                                              btPersistentManifold** manifolds, int manifoldCount,
                                              btTypedConstraint** constraints, int constraintCount,
                                              const btContactSolverInfo& info, btIDebugDraw* drawer) override;
    };

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    PairFilter pairFilter;
    btDbvtBroadphase broadphase;
    Solver solver;
    SweepingWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::array<LayerMask, 32> meets;
    std::vector<Pair> overlaps;
    std::vector<Pair> apart;  ///< Of the pairs measured in the last step, those that were not touching.
    std::vector<Pair> contacts;
    std::vector<Pair> touched;             ///< Pairs that the last step left touching.
    std::vector<Ref<Collider>> simulated;  ///< What the last step moved, parents first.

    enum class Step { None, Waiting, Aside, Done };
    Step step = Step::None;
    btScalar stepDelta = 0;
    bool isClosing = false;
    std::binary_semaphore stepStarted{0};
    std::binary_semaphore stepDone{0};
    std::thread stepper;  ///< Last, so that it stops before the world that it steps goes.
};

}  // namespace Engine
