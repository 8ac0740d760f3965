/*
 * Gives the win and lose screens a model that lives until they are disabled, and one shared way
 * home. A derived screen chooses the model, its own or the one from PlayerModel, and passes it to
 * Stage, which keeps the reference that OnDisable needs.
 */
#include "modes/result/UiGymResult.h"

#include "characters/Surroundings.h"
#include "characters/model/PrefabsController.h"
#include "core/data/GymData.h"
#include "meta/result/UITrySkin.h"
#include "modes/champion/UiMatchHighScore.h"

using namespace Engine;

void UiGymResult::Show(bool isShown) {
    UICanvas::Show(isShown);
    if (isShown && PlayerDataManager::IsNoAds()) adHolder->SetActive(false);
}

void UiGymResult::OnDisable() {
    // A balloon race stages no model, so there may be nothing to destroy.
    if (prefabs) prefabs->Owner().Destroy();
}

PrefabsController& UiGymResult::Stage(const TemplateOf<PrefabsController>& model, int animSlot) {
    prefabs = model.Instantiate(objHuman);
    prefabs->UseController(animSlot);
    return *prefabs;
}

const TemplateOf<PrefabsController>& UiGymResult::PlayerModel() {
    const UITrySkin& offer = *Screens().UiTrySkin;
    const int stage = offer.isTrySkin ? offer.LentStage() : CharacterState::Current()->_level;
    return Manager().DataHuman->dataHumanUps.at(stage).prefabsController;
}

void UiGymResult::GoHome(const char* interstitial) {
    constexpr float BoxingCooldownSeconds = 60;
    GameManager& game = Manager();
    // Read before the screen closes and the map changes, because the cooldowns below belong to the
    // mode just played.
    const auto mode = game.CurrentMode();
    OnBackPressed();
    if (mode == TypeMode::Boxing) {
        game.timeCooldown = BoxingCooldownSeconds;
        game.isCooldownBoxing = true;
    }
    if (interstitial && !game.IsNoAds && game.IsCapping) {
        VarnelAdManager::ShowInterstitial(interstitial);
        // The wait for the next interstitial restarts only when one was asked for here.
        game.ResetCappingTime();
    }
    game.ApplyChangeMap();
    if (mode == TypeMode::Kick_Champion || mode == TypeMode::Punching_Champion)
        Screens().UiMatchHighScore->SetCooldown(*mode);
}
