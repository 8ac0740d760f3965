/*
 * Prepares a hub on entry and keeps its staged fights going. Lobby and Island both pass through
 * SetUpHub for the characters, zone, light and tutorial state; Lobby then also calls
 * SetUpDemoFights. That call links the fighters and starts the combo clock, so it must come before
 * UpdateDemoFights, which finds the victim of a combo through the attacker's opponent link.
 */
#include "characters/AiState.h"
#include "characters/Surroundings.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "services/ads/OddeAdsController.h"
#include "services/ads/VarnelAdManager.h"

using namespace Engine;

namespace {

constexpr float DemoComboSeconds = 15;
constexpr float DemoSlapSeconds = 10;
constexpr int DemoCombos = 3;

void PlayIconAd() {
    // A standard exception from the ad controller is logged and dropped here, so it cannot break
    // off SetUpHub.
    try {
        if (OddeAdsController::Instance()) OddeAdsController::Instance()->PlayIconAd();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

void Pair(Ref<AiState> one, Ref<AiState> other) {
    // Both links are made before either InitIdle, so each fighter begins to idle with his opponent
    // already set.
    one->humanOpponent = other;
    other->humanOpponent = one;
    one->InitIdle();
    other->InitIdle();
}

}  // namespace

void BrawnexManager::SetUpHub(bool isIsland) {
    characterState->InitLobby();
    for (const auto* extras : {&aiStates, &aiWalks, &aiGyms})
        for (auto extra : *extras) extra->InitIdle();
    Manager().objZoneCity->SetActive(!isIsland);
    Manager().objZoneIsland->SetActive(isIsland);
    MoveLightTo(isIsland ? Manager().lightIsland : Manager().lightLobby);
    IsTutDone = IsStepDone(TutorialStep::ReachedGym) && IsStepDone(TutorialStep::FirstTap) &&
                IsStepDone(TutorialStep::FirstUpgrade) && IsStepDone(TutorialStep::FirstAutoClick);
    Hints().CheckUnlockSelectMap();
    Time::SetScale(1);
    PlayIconAd();
}

void BrawnexManager::Lobby() {
    SetUpHub(false);
    SetUpDemoFights();
    if (characterState->_level >= CharacterState::LEVEL_UNLOCK_ISLAND) {
        StoreStep(TutorialStep::HubAtIslandLevel);
        Hints().TutSelectMap();
    }
    VarnelAdManager::ShowBannerForLevel(characterState->_level);
    Manager().UnTutMoveGym();
    Manager().IsFirstJoinGame = true;
    Log::Info("on Lobby normal");
}

void BrawnexManager::Island() {
    SetUpHub(true);
    const int level = characterState->_level;
    // The flag is tested before it is set below: entering with it still set shows the banner only
    // on a collab level.
    if ((level > 0 && !Manager().IsFirstJoinGame) || VarnelAdManager::IsCollabLevel(level))
        VarnelAdManager::ShowBannerCollab();
    Manager().IsFirstJoinGame = true;
    Log::Info("lobby island");
}

void BrawnexManager::SetUpDemoFights() {
    timeCombo = DemoComboSeconds;
    Pair(aiBoxing, aiBoxing1);
    Pair(aiSlap, aiSlap1);
    aiSlap->isSlap = false;
    // 1 is the waiting stance of a slap fighter, set at once here rather than blended.
    aiSlap1->animator->SetFloat(HumanState::IDLE_TYPE, 1);
    aiSlap1->Provocation();
}

void BrawnexManager::UpdateDemoFights() {
    if (Time::CountDownPast0(timeCombo)) {
        timeCombo = DemoComboSeconds;
        Ref<HumanState> attacker = RollPercent(50) ? aiBoxing : aiBoxing1;
        // One number picks both the combo and the reaction to it, so the two clips belong
        // together.
        const int combo = Random::Range(0, DemoCombos);
        attacker->animator->SetInt(HumanState::COMBO_TYPE, combo);
        attacker->animator->SetTrigger(HumanState::COMBO_STATE);
        attacker->humanOpponent->animator->SetInt(HumanState::HIT_TYPE, combo);
        attacker->humanOpponent->animator->SetTrigger(HumanState::HIT_STATE);
    }
    // Runs on every update, not just when a combo starts.
    aiBoxing->OnStandUp();
    aiBoxing1->OnStandUp();

    if (Time::CountDownPast0(timeSlap)) {
        timeSlap = DemoSlapSeconds;
        Ref<AiState> slapper = isAiSlap ? aiSlap : aiSlap1;
        isAiSlap = !isAiSlap;
        slapper->SlapClick();
        slapper->isSlap = false;
    }
}
