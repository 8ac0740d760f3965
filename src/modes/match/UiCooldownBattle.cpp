/*
 * Runs one countdown for two phases: when the clock runs out the screen closes, and the training
 * phase, unlike the power phase, also ends the champion's training and its boosts.
 */
#include "modes/match/UiCooldownBattle.h"

#include "characters/BuffController.h"
#include "characters/Surroundings.h"
#include "modes/champion/CharacterInheritanceState.h"

void UiCooldownBattle::ResetUI() {
    TIMER = TIME_COOLDOWN;
    isCooldownPower = false;
}

// Call it after the screen has opened, because OnEnable puts the training time back.
void UiCooldownBattle::SetCooldownPower() {
    TIMER = TIME_COOLDOWN_POWER;
    isCooldownPower = true;
}

void UiCooldownBattle::Update() {
    const bool isOver = Engine::Time::CountDownPast0(TIMER);
    txtCooldown->text = std::to_string(int(TIMER));
    if (!isOver) return;
    OnBackPressed();
    if (!isCooldownPower) ActionCooldown();
}

void UiCooldownBattle::ActionCooldown() {
    auto champion = CharacterState::Current().As<CharacterInheritanceState>();
    champion->TrainDone();
    champion->BuffController->StopAutoClick();
    champion->BuffController->StopX2Speed();
}
