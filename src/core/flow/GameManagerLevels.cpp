#include "characters/BrawnexManager.h"
#include "characters/gym/TutorialController.h"
#include "core/base/Yielders.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/save/PlayerDataManager.h"
#include "core/ui/UiController.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "meta/result/UITrySkin.h"
#include "modes/match/UiCooldownBattle.h"
#include "openmap/balloon/UiBattleTime.h"

using namespace Engine;

void GameManager::ApplyChangeMap() {
    constexpr int IslandMap = 1;
    uiController->UiTrySkin->isTrySkin = false;
    uiController->UiCooldownBattle->Show(false);
    // Any other map is the town, so that a spoilt save still starts somewhere.
    LoadScene(PlayerDataManager::GetIDMap() == IslandMap ? SceneIndex::Island : SceneIndex::MainHub);
}

void GameManager::LoadLevel() {
    int index = dataLevel.GetBuildIndex();
    if (index <= SceneIndex::Master || index >= Scenes::IndexCount())
        return Log::Error(fmt::format("No valid scene is found! \nFailed build index: {}", index));
    LoadScene(index);
}

void GameManager::LoadScene(int index) {
    if (BeginLoad()) levelLoad = Scenes::Load(index, LoadMode::Additive);
}

void GameManager::LoadSceneBuilding(std::string_view address) {
    if (BeginLoad()) levelLoad = Scenes::Load(address, LoadMode::Additive);
}

bool GameManager::BeginLoad() {
    // IsLevelLoading cannot tell: it stays set all through the city builder.
    if (levelLoad && !levelLoad->isDone) return false;
    pendingEndgame.Stop();
    // The hint to walk to the gym belongs to the hub, which shows it again when he comes back.
    if (TutorialController) TutorialController->HideMoveToGym();
    uiController->OpenLoading(true);
    IsLevelLoading = true;
    if (Scenes::Loaded().size() > 1) Scenes::Unload(Scenes::Loaded()[1]);
    return true;
}

void GameManager::OnLevelLoaded() {
    // A result may have come in while the last level was already on its way out.
    pendingEndgame.Stop();
    // Whatever goes wrong in the set-up, the player must not be left under the overlay.
    Guard("level set-up", [this] { GameStateController.ChangeState(GameState::LOBBY); });
    uiController->OpenLoading(false);
    IsLevelLoading = false;
}

std::optional<TypeMode> GameManager::CurrentMode() const {
    const Ref<BrawnexManager> brawnex = BrawnexManager::Current();
    return brawnex ? std::optional(brawnex->TypeMode) : std::nullopt;
}

void GameManager::DelayedEndgame(LevelResult result, float delayTime) {
    RestartRoutine(pendingEndgame, DelayedEndgameCoroutine(result, delayTime));
}

Routine GameManager::DelayedEndgameCoroutine(LevelResult result, float delayTime) {
    co_await Yielders::Get(delayTime);
    if (IsLevelLoading) co_return;
    uiController->UiBattleTime->SetActive(false);
    EndLevel(result);
}

void GameManager::EndLevel(LevelResult result) {
    GameStateController.ChangeState(GameState::END_GAME);
    if (result == LevelResult::Win) IncreaseLevel();
}

void GameManager::Revive() {
    if (auto level = LevelManager::Instance()) level->ResetLevelState();
}
