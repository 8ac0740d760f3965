/*
 * Stages the beaten player's model in a random losing pose, or hides the stage after a balloon
 * race, and leads home by way of an interstitial placement.
 */
#include "modes/result/UiGymLose.h"

#include "characters/Surroundings.h"
#include "characters/model/PrefabsController.h"
#include "engine/animation/Animator.h"
#include "modes/match/UiBooster.h"

using namespace Engine;

void UiGymLose::Start() {
    btnGotoGym->onClick.Add(this, [this] { GoHome("inter_lose"); });
}

void UiGymLose::OnEnable() {
    const TypeMode mode = BrawnexManager::Current()->TypeMode;
    Screens().UiBooster->Show(false);
    SwitchAll(mode != TypeMode::Balloon, {objContent, objHuman});
    if (mode == TypeMode::Balloon) return;

    StoreStep(TutorialStep::FirstBattleOver);
    PrefabsController& model = Stage(PlayerModel(), AnimSlot::Sumo);
    if (mode == TypeMode::Boxing || mode == TypeMode::Punching_Champion) model.ShowGloves();
    // The variant is set before the trigger, so that the pose starts with the one just drawn.
    model.animator->SetInt(HumanState::LOSE_TYPE, Random::Range(0, CharacterState::Current()->CountLose));
    model.animator->SetTrigger(HumanState::LOSE_STATE);
}
