/*
 * Sets the words and picture of the tap button for the current mode and keeps the picture pulsing.
 * Enabling it dresses it first and then starts the pulse; a press or release replaces the running
 * tween, and a release leads back to the pulse. While a match is on, Update drives the push bar in
 * sumo and the speedometer in the race.
 */
#include "modes/match/ButtonTapTap.h"

#include "characters/BuffController.h"
#include "characters/Surroundings.h"
#include "modes/match/UiBooster.h"

#include <fmt/core.h>

using namespace Engine;

namespace {

constexpr float PulseSeconds = 1;
constexpr float PressSeconds = 0.1f;
constexpr float ReleaseSeconds = 0.25f;
constexpr float EvenPush = 0.5f;
constexpr float LosingPush = 0.3f;
constexpr float SpeedPerMark = 10;
constexpr float BonusAtFullScale = 60;
constexpr float NeedleAtRest = 90;

}  // namespace

void ButtonTapTap::OnEnable() {
    // The pictures go off first, because Dress switches one on but none off.
    SwitchAll(false, {objTxt, objBtnPush, objPowerSpeed});
    SetText();
    Pulse();
}

void ButtonTapTap::OnDisable() { tween.Kill(); }

void ButtonTapTap::SetText() {
    // Without a current mode the lobby stands in, which falls through to the default words.
    switch (Manager().CurrentMode().value_or(TypeMode::Lobby)) {
    case TypeMode::Boxing: return Dress("TAP TO HIT", objTxt);
    case TypeMode::Slap: return Dress("TAP TO SLAP", objTxt);
    case TypeMode::Punching_Champion:
    case TypeMode::Kick_Champion: return Dress("TAP TO TRAIN", objTxt);
    case TypeMode::Run: return ModeRun();
    // The bar starts at half, and Update then moves it from there.
    case TypeMode::Sumo: imgPower->fillAmount = EvenPush; return Dress("TAP TO PUSH", objBtnPush, 1, 1.05f);
    default: return Dress("TAP TO GROW", objTxt);
    }
}

void ButtonTapTap::Dress(const char* words, ObjectRef picture, float pressed, float swollen) {
    txtTapTap->text = words;
    transDotween = picture;
    picture->SetActive(true);
    scaleMin = pressed;
    scaleMax = swollen;
}

void ButtonTapTap::ModeRun() {
    Dress("", objClick, 0.6f, 0.7f);
    objPowerSpeed->SetActive(true);
    const CharacterState& player = *CharacterState::Current();
    // A base speed of 20, doubled by the buff, labels the six marks 40.0, 50.0 and on to 90.0+.
    speedPower = player.RaceBaseSpeed() * (player.BuffController->ISX2SpeedRun ? 2.0f : 1.0f);
    for (std::size_t mark = 0; mark < txtSpeedRuns.size(); ++mark)
        txtSpeedRuns[mark]->text = fmt::format("{:.1f}", speedPower + SpeedPerMark * float(mark));
    txtSpeedRuns.back()->text += "+";
}

void ButtonTapTap::Pulse() {
    tween.Kill();
    // The loop swings between the start scale and scaleMax, so it must begin at scaleMin.
    transDotween->SetLocalScale(scaleMin);
    tween = Tweens::Scale(transDotween, scaleMax, PulseSeconds)
                .SetEase(Ease::Linear)
                .SetLoops(Tween::Forever, LoopMode::Yoyo);
}

void ButtonTapTap::OnPointerDown(const PointerEvent& /*event*/) {
    tween.Kill();
    tween = Tweens::Scale(transDotween, scaleMin, PressSeconds);
    auto player = CharacterState::Current();
    // Of all the modes, only sumo gets its tap from here.
    if (player && player->gameActionId == GameActionId::Sumo) player->ClickSumo();
}

void ButtonTapTap::OnPointerUp(const PointerEvent& /*event*/) {
    tween.Kill();
    // The release may come after the button was disabled, and a new tween would then undo the Kill
    // in OnDisable.
    if (IsLive()) tween = Tweens::Scale(transDotween, scaleMax, ReleaseSeconds).OnComplete(this, [this] { Pulse(); });
}

void ButtonTapTap::Update() {
    auto scene = BrawnexManager::Current();
    if (!scene || !scene->IsInGame) return;
    if (scene->TypeMode == TypeMode::Sumo) {
        const float powerPush = Clamp01(scene->distanceCharacterSumo);
        // The step is limited to the frame time, so the bar needs a full second to cross its whole
        // width, however fast the push changes.
        imgPower->fillAmount = MoveTowards(imgPower->fillAmount, powerPush, Time::Delta());
        // Tests the real push, not the slower bar. Below 0.3 the lines after it run every frame;
        // ShowBuffSumo ignores the repeats.
        if (powerPush >= LosingPush) return;
        Screens().UiBooster->Show(true);
        Screens().UiBooster->ShowBuffSumo();
    } else if (scene->TypeMode == TypeMode::Run) {
        const float bonus = scene->characterState->speedBonus;
        txtSpeedRun->text = fmt::format("{:.2f}", speedPower + bonus);
        // No bonus puts the needle at 90 degrees, 30 at 0 and 60 at -90, so each mark of 10 is 30
        // degrees.
        objKimSpeed->SetLocalEuler(AxisZ * Lerp(NeedleAtRest, -NeedleAtRest, bonus / BonusAtFullScale));
    }
}
