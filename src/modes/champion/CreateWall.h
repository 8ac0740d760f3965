#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Engine {
class RigidBody;
}
class BrawnexManager;
class CharacterInheritanceState;
class CreateWall;

/// One wall of bricks, which bursts when the flyer passes and is built again further on.
class CheckWallCollider : public Engine::Component {
public:
    int idWall = 0;
    std::vector<Engine::Ref<Engine::RigidBody>> rigidbodies;  ///< The bricks.
    std::vector<Engine::Vec3> postions;                       ///< Their rest poses.
    std::vector<Engine::Quat> quaternions;
    bool isBroken = false;
    float timer = 0;
    Engine::Ref<::CreateWall> CreateWall;
    Engine::Ref<CharacterInheritanceState> character;

    void Ragdoll();
    void ResetPostion();
    void Stop() { isBroken = false; }
    /// Authoring: collects the bricks, and records their rest poses.
    void FindRigid();
    void SetPostion();

private:
    void Start() override;
};

/// A slot of the run, labelled every hundred metres.
struct WallSpawn {
    int index = 0;
    int distance = 0;  ///< The label, in metres.
    Engine::Vec3 position{0};
    Engine::Ref<CheckWallCollider> wall;
};

/// The row of walls that the kicked rival flies through; it measures his distance for the HUD.
class CreateWall : public Engine::Component {
public:
    int count = 0;       ///< Slots.
    int wallNumber = 0;  ///< Walls, reused along the slots.
    Engine::ObjectRef start;
    Engine::ObjectRef end;
    Engine::TemplateOf<CheckWallCollider> objWall;
    std::vector<Engine::TextureRef> skinWalls;
    std::vector<WallSpawn> wallSpawns;
    std::vector<Engine::Ref<CheckWallCollider>> objWalls;
    int indexWall = 0;
    int currentIndex = 0;  ///< The slot whose label the HUD shows.
    float distance = 0;
    float distanceCurrent = 0;
    bool isStop = false;
    Engine::ObjectRef currentTarget;  ///< The flying body.
    Engine::Ref<BrawnexManager> gym;
    bool isUpdate = false;

    void Create();
    void Stop();
    void CheckDistance();

private:
    void Start() override;
    void Update() override;
    void ChangeSkin(CheckWallCollider& wall) const;
};
