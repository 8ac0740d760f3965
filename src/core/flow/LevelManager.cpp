/*
 * Ties a level scene to the game manager. Start clears the result, reports the level as loaded,
 * which enters the lobby state, and then sets up the open map if this level drives one.
 */
#include "core/flow/LevelManager.h"

#include "characters/BrawnexManager.h"
#include "core/flow/GameManager.h"
#include "engine/base/Log.h"
#include "engine/camera/Camera.h"
#include "openmap/BalloonRacingController.h"

using namespace Engine;

void LevelManager::Start() {
    SetUpLevelEnvironment();
    GameManager::Instance()->OnLevelLoaded();
    if (DrivesOpenMap()) balloonRacing->Init();
}

void LevelManager::Update() {
    // Holds the open map still during a load, when this level may be the one on its way out.
    if (DrivesOpenMap() && !GameManager::Instance()->IsLevelLoading) balloonRacing->OnUpdate();
}

bool LevelManager::DrivesOpenMap() const { return balloonRacing && brawnex->TypeMode == TypeMode::Gym; }

void LevelManager::EndGame(LevelResult levelResult) {
    constexpr float ResultDelay = 2;
    if (Result != LevelResult::NotDecided)
        return Log::Warning(fmt::format(
            "Level has already ended with result ${} but another request for result ${} is still being sent!",
            NameOf(Result), NameOf(levelResult)));
    // Stored at once, so that a second result within the delay is refused; ResetLevelState opens
    // the level for a new one.
    Result = levelResult;
    GameManager::Instance()->DelayedEndgame(levelResult, ResultDelay);
}

void LobbyManager::SetUpCamera() {
    Camera& main = *GameManager::Instance()->mainCamera->camera;
    main.SetPosition(camera->Position());
    main.Owner().SetRotation(camera->Owner().Rotation());
    main.fieldOfView = camera->fieldOfView;
}
