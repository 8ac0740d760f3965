/*
 * Builds the master scene: first the managers, the screen canvas and the scenery parents, then
 * each feature in turn. BuildMasterScene collects the shared objects in a Master and passes it to
 * the functions in Features, which hang their own objects below them and bind these to the
 * managers. The Master is const to a feature, so it can change the objects referred to but not
 * swap them for others.
 */
#include "content/art/effects/Fx.h"
#include "content/art/theme/Theme.h"
#include "content/audio/Sounds.h"
#include "content/scenes/Master.h"
#include "content/scenes/SceneLight.h"
#include "content/scenes/arena/Fights.h"
#include "content/scenes/balloon/BalloonMatch.h"
#include "content/scenes/champion/Champions.h"
#include "content/scenes/hub/Hubs.h"
#include "content/scenes/openmap/OpenMapScenes.h"
#include "content/scenes/race/Race.h"
#include "content/scenes/side/SideScenes.h"
#include "content/screens/meta/MetaScreens.h"
#include "content/screens/system/SystemScreens.h"
#include "core/effects/CoinMoveUI.h"
#include "core/sound/SoundManager.h"
#include "core/utility/PrefabStorage.h"
#include "engine/camera/VirtualCamera.h"
#include "meta/hud/MuscleUpUi.h"
#include "services/analytics/Analytics.h"

using namespace Engine;

namespace Content {

namespace {

void AddCamera(const Master& master) {
    auto holder = master.root->AddChild<CameraController>("MainCamera");
    holder->camera = holder->Owner().Add<Camera>();
    holder->Owner().Add<CameraBrain>();
    master.game->mainCamera = holder;
}

void AddSharedEffects(const Master& master) {
    auto storage = master.root->AddChild<PrefabStorage>("PrefabStorage");
    auto confetti = Fx::Confetti(storage, "fxWinPrefab");
    confetti->playsOnEnable = true;
    // The template itself stays switched off in the scene; playsOnEnable is set beforehand, while
    // it is still active.
    storage->fxWinPrefab = Theme::Hidden(confetti);

    // One above the screens, at 11, so that coins are drawn over them but still below the timed
    // offer at 40.
    master.game->posCoin =
        Theme::Group(AddCanvas(master.root, "EffectsCanvas", CanvasOrder::Screens + 1), "posCoin", At::Size(1));
    master.game->imgCoinMove = TemplateOf<CoinMoveUI>("imgCoinMove", [](ObjectRef coin) {
        coin->Add<Image>(Theme::Sprites::Coin())->Frame().SetSize({90, 90});
        coin->Add<CoinMoveUI>();
    });
    master.game->imgMuscleUpUi = TemplateOf<MuscleUpUi>("imgMuscleUpUi", [](ObjectRef icon) {
        Theme::Text(icon, "txtMuscleUp", "+💪", 64, At::Size(180, 90));
        icon->Add<RectTransform>();
        icon->Add<MuscleUpUi>();
    });
}

/// In the order built, which is also the order in which they wake.
constexpr void (*Features[])(const Master&) = {
    // clang-format off
    AddCamera,
    AddSceneLight,
    AddHubs,
    AddSideScenes,
    AddSharedEffects,
    AddFights,
    AddChampions,
    AddOpenMap,
    AddBalloonMatch,
    Stadium::AddRunningRace,
    AddLoadingOverlay,

    AddMetaScreens,
    AddSettings,
    AddServices,
    // clang-format on
};

}  // namespace

// Everything that a feature may read from the Master has to be set before the loop at the end,
// since AddCamera, for one, writes to master.game straight away.
void BuildMasterScene(ObjectRef root) {
    Master master{root};
    master.store = root->AddChild<PlayerDataManager>("PlayerDataManager");
    master.game = root->AddChild<GameManager>("GameManager");
    master.game->Owner().Add<GameEventLogger>();
    master.game->levelConstraint.startIndexes = {SceneIndex::MainHub};
    FillSoundData(root->AddChild<SoundManager>("SoundManager")->soundData);

    master.canvas = AddCanvas(root, "UiController", CanvasOrder::Screens);
    // The canvas object carries the UiController itself, and the game manager and the Master share
    // that one reference.
    master.ui = master.game->uiController = master.canvas->Add<UiController>();
    master.scenery = root->AddChild("Scenery");
    // Starts switched off, so the sets added below it stay inactive, whatever their own state,
    // until the arena is switched on.
    master.arena = Theme::Hidden(master.scenery->AddChild("Arena"));

    for (auto addFeature : Features) addFeature(master);
}

}  // namespace Content
