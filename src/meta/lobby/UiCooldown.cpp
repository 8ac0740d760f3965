/*
 * Showing the icon refills a timer, which Update drains into the image's fill until it runs out;
 * the icon then hides itself and, for auto_tap, brings btnAutoClick back.
 */
#include "meta/lobby/UiCooldown.h"

#include "characters/BuffController.h"
#include "characters/Surroundings.h"
#include "engine/ui/Button.h"
#include "meta/lobby/UiMainLobby.h"

void UiCooldown::Show(bool isShow) {
    if (isShow) timer = BuffController::GymBuffSeconds;
    SetActive(isShow);
}

void UiCooldown::Update() {
    const bool isOver = Engine::Time::CountDownPast0(timer);
    imgCooldown->fillAmount = Engine::Clamp01(timer / BuffController::GymBuffSeconds);
    if (!isOver) return;
    SetActive(false);
    if (type == TypeBuff::auto_tap) Screens().UiMainLobby->btnAutoClick->SetActive(true);
}
