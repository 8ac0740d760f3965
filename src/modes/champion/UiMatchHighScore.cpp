/*
 * Shows a champion mode's best score, with either its Fight button or the wait before a replay.
 * SetMatch chooses the mode on display, and the buttons act on that mode. SetCooldown starts a
 * mode's wait, and CoolDownPunching and CoolDownKick must be called regularly to run it down. The
 * two waits are independent, but only the displayed mode's touches the labels and buttons.
 */
#include "modes/champion/UiMatchHighScore.h"

#include "characters/Surroundings.h"
#include "core/base/Calculation.h"
#include "core/base/Helper.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

namespace {

constexpr int PunchingSprite = 0, KickSprite = 1;
constexpr Vec2 PunchingIconOffset{-10.7f, 0};

}  // namespace

void UiMatchHighScore::Start() {
    btnFight->onClick.Add(this, &UiMatchHighScore::OnBtnFight);
    btnBack->onClick.Add(this, &UiMatchHighScore::OnBtnBack);
    btnCooldown->onClick.Add(this, &UiMatchHighScore::OnBtnCooldown);
}

void UiMatchHighScore::OnEnable() { PlaySound(GameSound::PopUp); }

void UiMatchHighScore::SetMatch(::TypeMode typeMode) {
    // The leading :: is needed because the member TypeMode hides the enum of that name.
    const bool isKick = typeMode == ::TypeMode::Kick_Champion;
    // Another mode only changes TypeMode, and leaves the pictures and buttons as they were.
    if (isKick || typeMode == ::TypeMode::Punching_Champion) {
        const int sprite = isKick ? KickSprite : PunchingSprite;
        imgIcon->sprite = icons.at(sprite);
        imgIcon->SetNativeSize();
        RectTransform::Of(ObjectRef(imgIcon)).SetAnchoredPosition(isKick ? Vec2(0) : PunchingIconOffset);
        imgBanner->sprite = iconBanners.at(sprite);
        imgBanner->SetNativeSize();
        const int best = PlayerDataManager::GetHighScoreGame(typeMode);
        // The kick's score is a distance, the punch's a plain number.
        txtHighScore->text = "HIGH SCORE: " + (isKick ? GetDistanceScore(best) : std::to_string(best));
        ShowFight(!(isKick ? isCooldownKick : isCooldownPunching));
    }
    TypeMode = typeMode;
}

std::string UiMatchHighScore::GetDistanceScore(double distance) {
    return Calculation::DistanceText(distance, "M", "KM");
}

void UiMatchHighScore::SetCooldown(::TypeMode mode) {
    if (mode == ::TypeMode::Kick_Champion) {
        timeCooldownKick = CooldownSeconds;
        isCooldownKick = true;
    } else if (mode == ::TypeMode::Punching_Champion) {
        timeCooldownPunching = CooldownSeconds;
        isCooldownPunching = true;
    }
}

void UiMatchHighScore::ShowFight(bool isFight) const {
    btnFight->SetActive(isFight);
    btnCooldown->SetActive(!isFight);
}

void UiMatchHighScore::OnBtnFight() {
    // For a mode other than these two nothing loads, and the screen just closes.
    if (TypeMode == ::TypeMode::Kick_Champion) Manager().LoadScenePunchingRagdoll();
    if (TypeMode == ::TypeMode::Punching_Champion) Manager().LoadSceneBoxingGame();
    OnBackPressed();
}

void UiMatchHighScore::OnBtnBack() {
    OnBackPressed();
    CharacterState::Current()->OnExitNpc();
    Screens().ShowJoystick(true);
    PlayButtonSound();
}

void UiMatchHighScore::OnBtnCooldown() {
    VarnelAdManager::ShowAdsReward({this,
                                    [this] {
                                        ShowFight(true);
                                        // Only the time is set to zero; the running flag stays for
                                        // the next CoolDown call, which ends the wait in the usual
                                        // way.
                                        if (TypeMode == ::TypeMode::Kick_Champion) timeCooldownKick = 0;
                                        if (TypeMode == ::TypeMode::Punching_Champion) timeCooldownPunching = 0;
                                    }},
                                   "ads_cooldown_battle", true);
}

void UiMatchHighScore::CoolDown(::TypeMode mode, float& timeLeft, bool& isRunning) {
    if (!isRunning) return;
    if (Time::CountDownPast0(timeLeft)) {
        isRunning = false;
        timeLeft = 0;
        // A wait that ends for the mode not on display only clears its own state; SetMatch reads
        // the flag later.
        if (TypeMode == mode) ShowFight(true);
    }
    if (TypeMode == mode) txtCooldown->text = GetTimeCooldown(timeLeft);
}

std::string UiMatchHighScore::GetTimeCooldown(float time) { return Helper::FormatCooldown(time); }
