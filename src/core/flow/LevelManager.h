#pragma once

#include "core/base/Singleton.h"
#include "core/data/Types.h"

namespace Engine {
class Camera;
}

/// Registers its level scene with the game manager, and takes the level's one result. There is none during a load
/// and in the city builder.
class LevelManager : public Singleton<LevelManager> {
public:
    Engine::Ref<class BrawnexManager> brawnex;
    Engine::Ref<class BalloonRacingController> balloonRacing;  ///< Where the scene has one.
    LevelResult Result = LevelResult::NotDecided;

    /// Only the first result counts; its screen follows two seconds later.
    void SetEndGame(LevelResult levelResult) { EndGame(levelResult); }
    virtual void ResetLevelState() { Result = LevelResult::NotDecided; }
    virtual void StartLevel() = 0;

protected:
    void Start() override;
    virtual void SetUpLevelEnvironment() { ResetLevelState(); }
    virtual void EndGame(LevelResult levelResult);

private:
    void Update() override;
    /// True in the park and the plaza; a balloon match is driven by its dispatcher.
    bool DrivesOpenMap() const;
};

/// The level manager that every level scene uses.
class LobbyManager final : public LevelManager {
public:
    Engine::Ref<Engine::Camera> camera;

    void StartLevel() override {}
    /// Gives the main camera the pose and lens of `camera`.
    void SetUpCamera();
};
