#pragma once

#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "core/ui/UiController.h"

namespace Content {

/// The sorting orders of the screen canvases.
namespace CanvasOrder {

inline constexpr int Screens = 10;  ///< The joystick lies below.
inline constexpr int TimedOffer = 40;
inline constexpr int Settings = 50;
inline constexpr int LoadingOverlay = 60;
inline constexpr int SystemPopups = 70;
inline constexpr int Banner = 80;
inline constexpr int LoadingScreen = 90;
inline constexpr int Consent = 95;
inline constexpr int FullScreenAd = 100;

}  // namespace CanvasOrder

/// The master scene while it is being built. Each feature has a function that takes it, adds its screens, tables
/// and scenery, and binds them to the managers; MasterScene.cpp lists those functions.
struct Master {
    Engine::ObjectRef root;
    Engine::ObjectRef canvas;   ///< The parent of the screens.
    Engine::ObjectRef scenery;  ///< The parent of the sets that GameManager::SetModeMap switches.
    Engine::ObjectRef arena;    ///< Below `scenery`: the parent of the boxing, slap and sumo sets.
    Engine::Ref<GameManager> game;
    Engine::Ref<PlayerDataManager> store;
    Engine::Ref<UiController> ui;
};

void BuildMasterScene(Engine::ObjectRef root);

}  // namespace Content
