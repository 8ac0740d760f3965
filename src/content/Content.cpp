/*
 * Connects each scene index to a name and the function that builds the scene. Popups and side
 * scenes are registered by their own functions, the main scenes directly here. It has to run
 * before a scene is loaded by its index.
 */
#include "content/Content.h"

#include "content/scenes/BootScene.h"
#include "content/scenes/Master.h"
#include "content/scenes/arena/Fights.h"
#include "content/scenes/balloon/BalloonMatch.h"
#include "content/scenes/champion/Champions.h"
#include "content/scenes/hub/Hubs.h"
#include "content/scenes/openmap/OpenMapScenes.h"
#include "content/scenes/race/Race.h"
#include "content/scenes/side/SideScenes.h"
#include "content/screens/system/SystemScreens.h"
#include "engine/scene/Scenes.h"

using namespace Engine;

namespace Content {

void Register() {
    RegisterSystemPopups();
    RegisterSideScenes();

    // The builder is handed over uncalled, so registering a scene does not build it.
    Scenes::Register(SceneIndex::Boot, "Boot", BuildBootScene);
    Scenes::Register(SceneIndex::Master, "Master", BuildMasterScene);
    Scenes::Register(SceneIndex::MainHub, "MainHub", BuildMainHub);
    Scenes::Register(SceneIndex::Boxing, "Boxing", BuildBoxingScene);
    Scenes::Register(SceneIndex::Slap, "Slap", BuildSlapScene);
    Scenes::Register(SceneIndex::Sumo, "Sumo", BuildSumoScene);
    Scenes::Register(SceneIndex::Run, "Run", Stadium::BuildRaceScene);
    // Index and name need not agree: Lifting is registered as "Park", and Matching below builds
    // the balloon scene. Search by index as well as by name.
    Scenes::Register(SceneIndex::Lifting, "Park", BuildParkScene);
    Scenes::Register(SceneIndex::Plaza, "Plaza", BuildPlazaScene);
    Scenes::Register(SceneIndex::Matching, "Matching", BuildBalloonScene);
    Scenes::Register(SceneIndex::Island, "Island", BuildIslandHub);
    Scenes::Register(SceneIndex::KickChampion, "KickChampion", BuildKickScene);
    Scenes::Register(SceneIndex::PunchingChampion, "PunchingChampion", BuildPunchingScene);
}

}  // namespace Content
