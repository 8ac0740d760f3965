/*
 * Runs the pump battle's HUD as a small state machine driven by Update. SetBattleTime starts the
 * clock; when it runs out, or when Explosion is called from outside, the countdown replaces it,
 * and at the end of that HandOver records the sizes and starts the walk. The gauge is redrawn from
 * valueSize and maxSize in both phases. Without a battle, the clock simply runs out and the HUD
 * hides. Nothing advances unless the BrawnexManager found in OnEnable is in game.
 */
#include "openmap/balloon/UiBattleTime.h"

#include "characters/AiState.h"
#include "characters/BrawnexManager.h"
#include "characters/CharacterState.h"
#include "characters/Surroundings.h"
#include "characters/camera/CinemachineCameraController.h"
#include "core/base/Helper.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/lobby/UiMainLobby.h"
#include "openmap/balloon/BalloonRules.h"
#include "openmap/balloon/PumpBalloon.h"

using namespace Engine;

namespace {

constexpr float CountdownSeconds = 5;
constexpr float EmptyGaugeScale = 0.3f;
constexpr float FullGaugeScale = 0.58f;
constexpr float HandOverSeconds = 1;

}  // namespace

void UiBattleTime::SetBattleTime(float time, bool isPumpBattle) {
    isBattle = isPumpBattle;
    timeCheck = time;
    txtTime->text = GetTime();
    // Refilled here, not in Explosion, so each call of SetBattleTime allows one full countdown.
    timerStartRacing = CountdownSeconds;
    ShowCountdown(false);
    SoundManager::Instance()->StopSound(GameSound::Lobby);
    PlaySound(GameSound::Play);
}

void UiBattleTime::OnEnable() {
    valueSize = 0;
    brawnex = BrawnexManager::Current();
    isTut = BalloonRules::IsGuided();
    SetFadeExplosion(0);
    SetUiExplosion(false);
    SwitchAll(true, {txtTime->Owner().Parent(), obj, imgOver});
    SoundManager::Instance()->SettingWarning(true);
    // Draws the gauge at once with the pressure just zeroed, instead of showing the last match's
    // size until Update runs.
    PowerBalloonScale();
}

void UiBattleTime::OnDisable() {
    // The sound manager may already be gone when this is switched off, hence the check that
    // OnEnable does without.
    if (auto sound = SoundManager::Instance()) sound->SettingWarning(false);
}

void UiBattleTime::Update() {
    if (!brawnex || !brawnex->IsInGame) return;

    if (isStartRacing) {
        const bool isOver = Time::CountDownTo0(timerStartRacing);
        txtStartRace->text = BalloonRules::StartingIn(timerStartRacing);
        if (isOver) return HandOver();
        PowerBalloonScale();
    } else if (isBattle) {
        const bool isOver = Time::CountDownTo0(timeCheck);
        txtTime->text = GetTime();
        // Sets isStartRacing, so the next frame takes the branch above and the clock is left
        // alone.
        if (isOver) Explosion();
        PowerBalloonScale();
    } else {
        const bool isOver = Time::CountDownTo0(timeCheck);
        txtTime->text = std::to_string(RoundToInt(timeCheck));
        if (!isOver) return;
        Log::Error("endGame");
        SetActive(false);
    }
}

void UiBattleTime::Explosion() { ShowCountdown(true); }

void UiBattleTime::ShowCountdown(bool isShown) {
    isStartRacing = isShown;
    txtStartRace->SetActive(isShown);
    txtTime->Owner().Parent()->SetActive(!isShown);
}

void UiBattleTime::PowerBalloonScale() {
    // With a maximum of 50, a pressure of 41 gives 0.82 and the warning; 25 gives 0.5 and a gauge
    // scale of 0.3 + 0.28 * 0.5 = 0.44.
    const float share = valueSize / maxSize;
    const bool isWarning = share > WarningShare;
    txtWarning->SetActive(isWarning);
    txtMaxSize->SetActive(!isWarning);
    SoundManager::Instance()->SetVolumeWarning(isWarning ? 1 : 0);

    const float scale = Lerp(EmptyGaugeScale, FullGaugeScale, share);
    for (ObjectRef gauge : {ObjectRef(imgPower), obj}) gauge->SetLocalScale({scale, scale, 1});
}

void UiBattleTime::HandOver() {
    CinemachineCameraController::BRAIN_CAMERA()->blendStyle = BlendStyle::Cut;
    SetActive(false);

    GameManager& game = Manager();
    // Sizes are recorded before StartMove sends the pumpers off, and before the guided match
    // enlarges the player's balloon below.
    for (auto human : brawnex->Cast()) game.SetMatching(human->pumpBalloon->SizeBalloon(), human->_name);
    game.SetMaxSizeBalloon();
    game.SetMaxSizeCharacter();
    if (isTut) {
        const float unbeatable = 2 * game.maxSizeBalloon;
        brawnex->characterState->pumpBalloon->SetSizeBalloonTut(unbeatable);
        game.SetSizeCharacter(unbeatable);
    }

    game.isRevive = false;
    brawnex->StartMove();
    Screens().UiMainLobby->btnPush->SetActive(false);
    Screens().OpenLoadingTime(HandOverSeconds);
}

void UiBattleTime::SetFadeExplosion(float a) { imgOver->color = imgOver2->color = colorFade.WithAlpha(a); }

void UiBattleTime::SetUiExplosion(bool isActive) {
    objExplosion->SetActive(isActive);
    // Hiding the burst does not bring the countdown text back; ShowCountdown does that.
    if (isActive) txtStartRace->SetActive(false);
}

void UiBattleTime::SetColorImage(Color color) { imgPower->color = imgExplo->color = color; }

std::string UiBattleTime::GetTime() const { return Helper::FormatTime(0, RoundToInt(timeCheck)); }

Color UiBattleTime::GetColorPower(float value) const {
    const int bands = int(colorPower.size());
    // Each band includes its upper edge. With five bands and a maximum of 100, 40 gives ceil(2.0)
    // - 1 = 1 and 41 gives ceil(2.05) - 1 = 2. The clamp catches 0, which would give -1, and
    // pressures above the maximum.
    return colorPower[std::clamp(int(std::ceil(value * float(bands) / maxSize)) - 1, 0, bands - 1)];
}
