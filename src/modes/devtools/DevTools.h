#pragma once

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"

// Aids for trying things out and laying out scenes. No scene of the game holds one.

/// Tries a change of camera on a character who walks off.
class ChangeCameraTest final : public Engine::Component {
public:
    Engine::ObjectRef character, posReset, posTarget;
    Engine::ObjectRef cameraMain, cameraChange;

    void Test();
    void ResetCamera();
};

/// Pushes the first rigid body below it.
class ForceTest final : public Engine::Component {
public:
    /// An acceleration along +z, for one step.
    void AddForce(float force) { rigidbody->AddForce(Engine::AxisZ * force * rigidbody->mass); }

private:
    void Start() override { rigidbody = Owner().GetInChildren<Engine::RigidBody>(); }

    Engine::Ref<Engine::RigidBody> rigidbody;
};

/// Kicks a body along the world's axes.
class ToolTest final : public Engine::Component {
public:
    Engine::Ref<Engine::RigidBody> rb;

    void AddForceRight() { Kick(Engine::AxisX); }
    void AddForceLeft() { Kick(-Engine::AxisX); }
    void AddForceUp() { Kick(Engine::AxisY); }
    void AddForceForward() { Kick(Engine::AxisZ); }

private:
    void Kick(Engine::Vec3 direction);
};

/// Lays effects round the edges of a doorway that lies in x and z.
class FxDoorScript final : public Engine::Component {
public:
    std::array<Engine::ObjectRef, 2> fxWidths, fxHeights;
    std::vector<Engine::ObjectRef> fxGlows;  ///< Those of the two fxWidths first.
    float width = 1;
    float height = 1;

    void Set();
};

/// Tries the sumo pushes on an animator.
class TestAnim final : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> ai;

    void Test();
    void PushSumo();
};

/// Chases a target with the NavAgent beside it.
class TestNavmesh final : public Engine::Component {
public:
    Engine::ObjectRef target;

private:
    void Update() override { Get<Engine::NavAgent>()->SetDestination(target->Position()); }
};

/// Continues a row along x, which `o1` and `o2` begin, with copies of `obj`.
class ToolMap final : public Engine::Component {
public:
    Engine::ObjectRef obj, o1, o2;

    void Tool();
};
