/*
 * Turns touches into pump strokes. Both buttons fire the player's animator trigger through
 * WorkPump, which vibrates and plays a sound on the way down. ButtonHold polls raw input each
 * frame and credits the tap with TimeTap, or passes it to the race HUD; ButtonPush acts on pointer
 * events. Neither works the pump unless the current BrawnexManager is in game.
 */
#include "openmap/balloon/PumpButtons.h"

#include "characters/BrawnexManager.h"
#include "characters/CharacterState.h"
#include "characters/Surroundings.h"
#include "core/effects/Vibra.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "openmap/balloon/PumpBalloon.h"
#include "openmap/balloon/UiRacing.h"

using namespace Engine;

namespace {

constexpr int TapMilliseconds = 40;

bool IsInGame() { return BrawnexManager::Current() && BrawnexManager::Current()->IsInGame; }

void FeelTap(GameSound sound) {
    Vibra::Vibrate(TapMilliseconds);
    PlaySound(sound);
}

void WorkPump(bool isDown) {
    if (isDown) FeelTap(GameSound::Balloon_Pump);
    CharacterState::Current()->animator->SetTrigger(isDown ? PumpBalloon::PumpDown : PumpBalloon::PumpUp);
}

}  // namespace

void ButtonHold::Update() {
    // Raw touches also land on the settings, which stop the time.
    const bool isDown = Input::WasPressed() && Time::Delta() > 0;
    // Goes on just for a press or a release. A release still counts while time is stopped, so the
    // pump can come up again.
    if (!IsInGame() || (!isDown && !Input::WasReleased())) return;

    if (TypeMode == TypeMode::Balloon && BrawnexManager::Current()->isPump)
        UpdateHold(isDown);
    else
        UpdateHoldRacing(isDown);
}

void ButtonHold::UpdateHold(bool isDown) {
    imgHold->sprite = sprites[isDown ? 0 : 1];
    imgHold->SetNativeSize();
    WorkPump(isDown);
    if (isDown) CharacterState::Current()->pumpBalloon->TimeTap();
}

void ButtonHold::UpdateHoldRacing(bool isDown) {
    if (!Screens().UiRacing->IsActive()) return;
    if (isDown) FeelTap(GameSound::Boost_Speed);
    Screens().UiRacing->TapTapTap(isDown);
}

void ButtonPush::Push(bool isDown) {
    if (!IsInGame()) return;
    // The bool is the index: false gives 0, released. ButtonHold's sprites run the other way
    // round.
    imgPush->sprite = iconPushs[isDown];
    WorkPump(isDown);
}
