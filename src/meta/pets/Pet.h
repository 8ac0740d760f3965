#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

/// A small companion that wanders round its owner, catches up with him, and grows and shrinks as he does.
class Pet final : public Engine::Component {
public:
    static constexpr int None = -1;
    static constexpr auto Action = "Action";

    float minRestTime = 1;
    float maxRestTime = 3;
    float actionRatio = 0.3f;  ///< The chance that a try at its trick succeeds.
    float speed = 10;          ///< Of its first step.
    float speedFollow = 4;     ///< Without an owner.
    float speedFollowMax = 20;
    float rotationSpeed = 360;
    float squaredStoppingDistance = 0.3f;
    float randomRadius = 25;  ///< Its range without an owner.
    float maxDistanceFromOwner = 5;
    bool CanMove = true;
    Engine::Ref<Engine::Animator> animator;

    /// A pet of the gacha's catalogue, in the level's scene; a random one for -1. `factor` scales its range and speed.
    static Engine::Ref<Pet> Spawn(Engine::ObjectRef owner, Engine::Vec3 offset, float factor, int id);
    static Engine::Ref<Pet> Spawn(int id);
    void RegisterOwner(Engine::ObjectRef newOwner, Engine::Vec3 offset, float factor);
    void RemoveOwner() { owner = nullptr; }
    void SetSpeedFollow(float value) { speedFollow = speedFollowMax = value; }

private:
    void Awake() override;
    void Update() override;
    void FindNewPosition();
    void MoveToTarget();
    bool IsBumping() const;
    void UpdateScale();
    void DoAction();

    Engine::ObjectRef owner;
    Engine::Vec3 ownerOffset{0};
    Engine::Vec3 target{0};
    Engine::Quat targetRotation = Engine::NoRotation;
    float size = 1;
    float speedScale = 0;
    float nextMoveTime = 0;
    float actionFinishTime = 0;
    float timeUpdateScale = 1;
};

/// The part of a character that keeps a pet.
class PetOwner {
public:
    Engine::Ref<Pet> pet;
    int PetId = Pet::None;
    bool canHavePet = true;
    Engine::Vec3 petOffset{0};
    Engine::Event<Engine::ObjectRef, Engine::Ref<Pet>> OnNewPetSpawned;

protected:
    /// A negative or unknown id leaves him without one.
    void ReplacePet(Engine::Object& self, int id, float factor);
};

/// Puts a pair of wings of the gacha's catalogue in place of `worn`; a negative or unknown id only takes those off.
void ReplaceWings(Engine::ObjectRef& worn, Engine::ObjectRef anchor, int id);
