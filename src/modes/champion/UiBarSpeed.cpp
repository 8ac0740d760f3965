/*
 * Turns taps into a training speed and then into power. While the needle swings, the first tap
 * reads its angle and starts the training; later taps go to the character until SetPowerUp. After
 * a second's wait, ten seconds of taps raise the force count, and when they run out the screen
 * closes and the character punches or kicks, depending on the mode. isPowerUp and isInit decide
 * what a tap means, and OnEnable clears both.
 */
#include "modes/champion/UiBarSpeed.h"

#include "characters/Surroundings.h"
#include "core/base/VarnelExtensions.h"
#include "core/effects/Vibra.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/ui/Graphic.h"
#include "modes/match/UiBooster.h"
#include "modes/match/UiCooldownBattle.h"
#include "modes/match/UiStart.h"

using namespace Engine;

namespace {

constexpr float SwingSeconds = 2;
constexpr float PowerWaitSeconds = 1;
constexpr float PowerSeconds = 10;
constexpr float TapLockSeconds = 0.3f;
constexpr float SecondCountSeconds = 0.1f;
constexpr float DrainPerSecond = 0.04f;
constexpr int TapBuzzMs = 20;
constexpr float Pressed = 0.9f, PressSeconds = 0.1f, ReleaseSeconds = 0.25f;

}  // namespace

int ItemBarSpeed::GetFill(float angle) const {
    // Both ends count, so a shared border belongs to the earlier zone: with 60 to 20 and 20 to
    // -20, an angle of 20 gives zone 0.
    for (int zone = 0; zone < std::ssize(barAngles); ++zone)
        if (barAngles[zone].to <= angle && angle <= barAngles[zone].from) return zone;
    return -1;
}

void UiBarSpeed::Start() {
    const int variant = VarnelExtensions::RandomIndex(itemBarSpeeds);
    itemBar = itemBarSpeeds.at(variant).Instantiate(objInitBar);
    itemBar->Owner().SetLocalPosition(Vec3(0));
}

void UiBarSpeed::OnEnable() {
    character = BrawnexManager::Current()->characterState;
    imgValue->fillAmount = 0;
    indexForce = 0;
    angle = SwingFrom;
    isInit = isPowerUp = isCooldown = false;
    obj->SetActive(true);
    obj->SetLocalEuler({0, 0, SwingFrom});
    tween = Tweens::LocalRotate(obj, {0, 0, SwingTo}, SwingSeconds)
                .SetEase(Ease::Linear)
                .SetLoops(Tween::Forever, LoopMode::Yoyo);
    // Runs in step with the needle's own tween, so that angle is what the player sees. Both must
    // keep the same range, time, ease and loops.
    tweenAngle = Tweens::Float(this, angle, SwingTo, SwingSeconds, [this](float now) { angle = now; })
                     .SetEase(Ease::Linear)
                     .SetLoops(Tween::Forever, LoopMode::Yoyo);
    objInitBar->SetActive(true);
    objPower->SetActive(false);
    imgCanvas->SetActive(true);
}

void UiBarSpeed::OnDisable() {
    // The loops are endless and OnEnable makes new ones, so the old ones must end here.
    tween.Kill();
    tweenAngle.Kill();
}

float UiBarSpeed::GetSpeed() const {
    const int zone = itemBar->GetFill(angle);
    if (zone < 0) {
        Log::Error("Get Null");
        return 1;
    }
    switch (itemBar->typeSpeeds.at(zone)) {
    case TypeSpeed::nor: return 1;
    case TypeSpeed::medium: return 1.5f;
    default: return 2;
    }
}

void UiBarSpeed::OnPointerDown() {
    // Tested before isInit, because SetPowerUp sets both.
    if (isPowerUp) {
        TapTap();
        Tweens::Scale(transDotween, Pressed, PressSeconds);
        return;
    }
    if (isInit) return character->OnClick();
    isInit = true;
    character->ChangeSpeedGym(GetSpeed());
    Screens().UiStart->ActionStart();
    Screens().UiCooldownBattle->Show(true);
    tween.Pause();
    tweenAngle.Pause();
    imgCanvas->SetActive(false);
    Screens().UiBooster->Show(true);
    Screens().UiBooster->ShowBuffChampion();
    PlaySound(GameSound::PushClick);
}

void UiBarSpeed::OnPointerUp() { Tweens::Scale(transDotween, 1, ReleaseSeconds); }

void UiBarSpeed::TapTap() {
    if (isDelay) return;
    // Each accepted tap counts twice, now and again in Update about 0.1 seconds later. That must
    // stay shorter than the 0.3-second lock, or the next tap would swallow the count still due.
    isTap = isDelay = true;
    timeDelayTap = TapLockSeconds;
    CountForce();
    if (BrawnexManager::Current()->TypeMode == TypeMode::Kick_Champion) character->animator->SetTrigger("Train");
}

void UiBarSpeed::CountForce() {
    ++indexForce;
    // The count is not capped: 30 counts make GetPower 1 + 30 / 20 = 2.5.
    imgValue->fillAmount = float(indexForce) / float(MAX_FORCE);
    Vibra::Vibrate(TapBuzzMs);
    PlaySound(GameSound::PushClick);
}

void UiBarSpeed::SetPowerUp() {
    isInit = isPowerUp = true;
    obj->SetActive(false);
    objInitBar->SetActive(false);
    StartRoutine(DelayChangeCam());
    PlaySound(OtherSound::SlapMega);
}

Routine UiBarSpeed::DelayChangeCam() {
    isDelayCourotine = true;
    co_await Wait(PowerWaitSeconds);
    timeCooldown = PowerSeconds;
    isCooldown = true;
    objPower->SetActive(true);
    isDelayCourotine = false;
    imgCanvas->SetActive(true);
    Screens().UiCooldownBattle->Show(true);
    Screens().UiCooldownBattle->SetCooldownPower();
}

void UiBarSpeed::Update() {
    if (isPowerUp) {
        character->animator->SetFloat("Power_Punch", std::min(float(indexForce) / float(MAX_FORCE), 1.0f));
        // Only the picture drains; the next count sets it from indexForce again, and no power is
        // lost.
        imgValue->fillAmount -= DrainPerSecond * Time::Delta();
    }
    if (isCooldown && Time::CountDownPast0(timeCooldown)) {
        isCooldown = false;
        Show(false);
        if (BrawnexManager::Current()->TypeMode == TypeMode::Kick_Champion)
            character->ActionKick();
        else if (BrawnexManager::Current()->TypeMode == TypeMode::Punching_Champion)
            character->ActionPunch();
    }
    if (isDelay && Time::CountDownPast0(timeDelayTap)) isDelay = false;
    if (isTap && Time::CountDownPast0(timeTap)) {
        isTap = false;
        timeTap = SecondCountSeconds;
        CountForce();
    }
}
