/*
 * Runs the balloon race's controls from the offer of a buff to the taps during the race. Init
 * brings up the offer and the start button; a chosen buff, through SetReward, or the button itself
 * ends in OnClickFight, which switches the scene over and fills the ranking. From then on the tap
 * button and the buff button each start a cooldown that Update runs down. RaceBuffs ties a buff
 * type to its effect, sound and notice, and typeBuff remembers which one is on the button.
 */
#include "openmap/balloon/UiRacing.h"

#include <algorithm>

#include <fmt/format.h>

#include "characters/BrawnexManager.h"
#include "characters/Surroundings.h"
#include "core/flow/LevelManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "modes/race/BxhEndGame.h"
#include "openmap/BalloonRacingController.h"
#include "openmap/balloon/Balloon.h"
#include "openmap/balloon/Track.h"
#include "openmap/balloon/UiRank.h"
#include "openmap/balloon/UiShowBuff.h"
#include "services/ads/VarnelAdManager.h"

using namespace Engine;

namespace {

constexpr float TapCooldown = 0.2f;
constexpr float BuffCooldown = 5;
constexpr float NoticeSeconds = 2;
constexpr float TapTextScale = 1.2f;

struct RaceBuff {
    TypeShowBuff type;
    void (BalloonRacingController::*fire)();
    GameSound sound;
    // Null when the buff has no fixed text: it then says nothing or, with `defeats`, names the
    // racer it burst.
    const char* notice = nullptr;
    bool defeats = false;
};

// In the order of the icons.
using Race = BalloonRacingController;
// SetReward takes the place of a row as its index into `icons`, so rows and icons must be moved
// together.
constexpr RaceBuff RaceBuffs[] = {
    {TypeShowBuff::Slow, &Race::BuffSlow, GameSound::Boost_Slow, "All opponents have been slowed"},
    {TypeShowBuff::Ice_Bound, &Race::BuffIceBound, GameSound::Boost_Ice, "All opponents have been frozen"},
    {TypeShowBuff::SpeedVIP, &Race::BuffSpeed, GameSound::Boost_Speed},
    {TypeShowBuff::Lightning, &Race::BuffLightning, GameSound::Boost_Lighning, nullptr, true},
    {TypeShowBuff::Meteorite, &Race::BuffMeteorite, GameSound::Boost_ThienThach, nullptr, true},
};

/// Null for a pump buff.
const RaceBuff* Find(TypeShowBuff type) {
    const RaceBuff* buff = std::ranges::find(RaceBuffs, type, &RaceBuff::type);
    return buff == std::end(RaceBuffs) ? nullptr : buff;
}

}  // namespace

void UiRacing::Start() {
    btnFight->onClick.Add(this, &UiRacing::OnClickFight);
    btnTaptaptap->onClick.Add(this, &UiRacing::OnClickFree);
    btnBuffReward->onClick.Add(this, &UiRacing::OnClickReward);
    isTutHand = !IsDone(LiftingStep::Boosted);
}

void UiRacing::OnDisable() {
    isBuffFree = false;
    tween.Kill();
}

void UiRacing::Init() {
    Pulse();
    SwitchAll(false, {btnTaptaptap, btnBuffReward, uiRank});
    btnFight->SetActive(true);
    Screens().UiShowBuff->SetActive(true);
    Screens().UiShowBuff->SetInitRacing();
    ShowFreeCooldown(false);
    ShowRewardCooldown(false);
    OpenNotify(false);
}

// The buff button is shown here and hidden by Init, so a race started straight from btnFight runs
// without one.
void UiRacing::SetReward(TypeShowBuff typeShowBuff) {
    typeBuff = typeShowBuff;
    if (const RaceBuff* buff = Find(typeBuff)) iconBuffReward->sprite = icons[buff - RaceBuffs];
    iconBuffReward->SetNativeSize();
    btnBuffReward->SetActive(true);
    OnClickFight();
}

void UiRacing::OnClickFight() {
    SoundManager::Instance()->StopSound(GameSound::Lobby);
    BrawnexManager& scene = *BrawnexManager::Current();
    scene.peopleBattle->SetActive(false);
    scene.peopleRacing->SetActive(true);
    scene.Racing();
    scene.StartRacing();
    scene.IsInGame = true;

    Screens().bxhEndGame->Init();
    Screens().bxhEndGame->Clear();
    uiRank->Init();
    SwitchAll(true, {uiRank, btnTaptaptap});
    SwitchAll(false, {btnFight, Screens().UiShowBuff});
    objHand->SetActive(isTutHand);
    PlayButtonSound();
    scene.MapMove->SetRacing(scene.characterBalloon->timeMoveSetting);
}

void UiRacing::OnClickFree() {
    if (isBuffFree) return;
    ShowFreeCooldown(true);
    // The exchange clears the flag as it reads it, so the step is marked done once, on the first
    // tap that counts.
    if (std::exchange(isTutHand, false)) {
        MarkDone(LiftingStep::Boosted);
        objHand->SetActive(false);
    }
    BrawnexManager::Current()->characterBalloon->AddTimeFree();
    PlayButtonSound();
    PlaySound(GameSound::Boost_Speed);
}

// The buff is free while no cooldown runs; during the cooldown a video fires it at once, and
// RewardAds then starts the five seconds afresh.
void UiRacing::OnClickReward() {
    if (!isBuffReward) return RewardAds();
    VarnelAdManager::ShowAdsReward({BrawnexManager::Current(), [this] { RewardAds(); }}, "ads_racing");
}

void UiRacing::RewardAds() {
    ShowRewardCooldown(true);
    if (const RaceBuff* buff = Find(typeBuff)) {
        (*LevelManager::Instance()->balloonRacing.*buff->fire)();
        OpenNotify(true);
        PlaySound(buff->sound);
    }
    Manager().Profile.AddGem(BalloonRules::BuffGems);
}

void UiRacing::ShowFreeCooldown(bool isOn) {
    isBuffFree = isOn;
    timeCooldownFree = TapCooldown;
    panelFree->fillAmount = isOn;
    txtTimeCooldownFree->SetActive(isOn);
}

void UiRacing::ShowRewardCooldown(bool isOn) {
    isBuffReward = isOn;
    timeCooldownReward = BuffCooldown;
    panelReward->fillAmount = isOn;
    SwitchAll(isOn, {txtTimeCooldownReward, objIconAds});
}

void UiRacing::Update() {
    if (isBuffReward) {
        // The result is kept until the ring and the text are drawn, because ShowRewardCooldown
        // puts the time back to 5 and the ring to 0. With 2 seconds left, the ring stands at 2 / 5
        // = 0.4 and the text reads 2.00.
        const bool isOver = Time::CountDownTo0(timeCooldownReward);
        panelReward->fillAmount = timeCooldownReward / BuffCooldown;
        txtTimeCooldownReward->text = fmt::format("{:.2f}", timeCooldownReward);
        if (isOver) ShowRewardCooldown(false);
    }
    if (isBuffFree) {
        const bool isOver = Time::CountDownTo0(timeCooldownFree);
        panelFree->fillAmount = timeCooldownFree / TapCooldown;
        if (isOver) ShowFreeCooldown(false);
    }
    if (isNotify && Time::CountDownTo0(timeShowNotify)) OpenNotify(false);
}

// Opening without any text to show leaves the present notice and its clock alone. So RewardAds
// shows the line for Slow at once, while for Lightning it shows nothing until a call brings a
// racer's name.
void UiRacing::OpenNotify(bool isActive, const std::string& name) {
    if (isActive) {
        const RaceBuff* buff = Find(typeBuff);
        if (buff && buff->notice)
            txtNotify->text = buff->notice;
        else if (buff && buff->defeats && !name.empty())
            txtNotify->text = "<color=red>" + name + "</color> has been defeated";
        else
            return;
    }
    isNotify = isActive;
    timeShowNotify = NoticeSeconds;
    txtNotify->Owner().Parent()->SetActive(isActive);
}

void UiRacing::Pulse() {
    tween.Kill();
    objTextTap->SetLocalScale(TapTextScale);
    tween = Tweens::Scale(objTextTap, 1, 1).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopMode::Yoyo);
}

// Pressing shrinks the text to 1 within 0.1 seconds; letting go grows it to 1.2, the scale at
// which Pulse starts, so the loop resumes without a jump.
void UiRacing::TapTapTap(bool isZoomIn) {
    tween.Kill();
    tween = isZoomIn ? Tweens::Scale(objTextTap, 1, 0.1f)
                     : Tweens::Scale(objTextTap, TapTextScale, 0.25f).OnComplete(this, &UiRacing::Pulse);
}
