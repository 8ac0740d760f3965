#pragma once

#include "characters/AiState.h"
#include "characters/BrawnexManager.h"
#include "characters/CharacterState.h"
#include "characters/camera/CinemachineCameraController.h"
#include "content/art/people/Person.h"
#include "core/flow/LevelManager.h"

namespace Content {

/// The skeleton that every level scene shares, and the means to cast it. Make it first, so that the level
/// manager starts before any human does.
///
///     Level level(root, TypeMode::Boxing);
///     level.AddPlayer({0.6f, 0, 0}, -90);
///     level.AddOpponent({-0.6f, 0, 0}, 90);
///     level.cameras->camPlayerBattle = level.AddShot("camPlayerBattle", {3, 2, 4}, {0, 1.4f, 0}, 40, true);
class Level {
public:
    Engine::ObjectRef root;
    Engine::Ref<LobbyManager> manager;
    Engine::Ref<BrawnexManager> brawnex;
    Engine::Ref<CinemachineCameraController> cameras;

    /// Pass std::type_identity<RoomManager>() or the like for a mode manager of another class.
    template <class Dispatcher = BrawnexManager>
    Level(Engine::ObjectRef sceneRoot, TypeMode mode, std::type_identity<Dispatcher> /*kind*/ = {})
        : root(sceneRoot),
          manager(root->AddChild<LobbyManager>("LevelManager")),
          brawnex(root->AddChild<Dispatcher>("BrawnexManager")) {
        Connect(mode);
    }

    /// Tagged "Player". His set-up gives him the body of his level.
    template <class T = CharacterState> Engine::Ref<T> AddPlayer(Engine::Vec3 position, float yaw) {
        auto player = AddHuman<T>("Player", position, yaw);
        MakePlayer(player);
        return player;
    }
    /// Joins aiStates. His body comes from the match's record, or is a random one.
    template <class T = AiState> Engine::Ref<T> AddOpponent(Engine::Vec3 position, float yaw) {
        auto opponent = AddHuman<T>("Opponent" + std::to_string(brawnex->aiStates.size()), position, yaw);
        brawnex->aiStates.push_back(opponent);
        return opponent;
    }
    /// A human in no list, and as yet without a body.
    template <class T = AiState> Engine::Ref<T> AddHuman(std::string name, Engine::Vec3 position, float yaw) {
        auto human = root->AddChild<T>(std::move(name), position);
        Prepare(*human, yaw);
        return human;
    }
    /// Gives a human a whole model of his own, which he keeps.
    static void Dress(HumanState& human, const People::Person& person);
    /// Someone who only lifts, walks or cheers: a plain figure, with the hub's controller and no ragdoll.
    Engine::Ref<AiState> AddExtra(std::string name, const People::Person& person, Engine::Vec3 position, float yaw);

    /// A fixed camera; set its `follow` or `lookAt` to move it.
    CinemachineCameraController::Shot AddShot(std::string name, Engine::Vec3 eye, Engine::Vec3 focus, float fieldOfView,
                                              bool isOn = false);

private:
    void Connect(TypeMode mode);
    void MakePlayer(Engine::Ref<CharacterState> player);
    static void Prepare(HumanState& human, float yaw);
};

}  // namespace Content
