/*
 * Works out the gems for a win, shows them with the player's model and pays them on a claim.
 * OnEnable sets coinClaim through Init; after a new best in a champion mode, FlyGems and GemFx
 * raise it by a bonus that counts up. Both buttons end in Claim, which empties coinClaim and goes
 * home, the video button with three times the sum and no interstitial.
 */
#include "modes/result/UiGymWin.h"

#include "characters/Surroundings.h"
#include "characters/model/PrefabsController.h"
#include "core/base/Calculation.h"
#include "core/data/GymData.h"
#include "core/ui/SystemPopups.h"
#include "engine/animation/Animator.h"
#include "meta/quest/QuestController.h"
#include "modes/champion/CharacterInheritanceState.h"
#include "modes/champion/PunchingMachineGame.h"
#include "modes/champion/UiPowerPunch.h"
#include "modes/slap/UiStateSlap.h"

#include <string>

using namespace Engine;

namespace {

constexpr int BaseReward = 150;
constexpr float MostGemsPerRank = 1.5f;
constexpr int VideoMultiplier = 3;
constexpr float RateDelay = 0.5f;
constexpr auto RateKey = "showRate";
constexpr int FirstBalloonWin = 13;  ///< A step of the lifting tutorial.
constexpr int SmallestBonus = 40;
constexpr int BonusLimit = 70;
constexpr float BonusSeconds = 0.75f;

// Adds 1 to 1.5 gems per training rank to the base, so rank 10 gives 160 to 165. Slap pays its own
// screen's REWARD instead.
int RewardFor(TypeMode mode) {
    if (mode == TypeMode::Slap) return Screens().UiStateSlap->REWARD;
    const float rank = float(CharacterState::Current()->TrainingRank());
    return RoundToInt(Random::Range(1.0f, MostGemsPerRank) * rank) + BaseReward;
}

}  // namespace

void UiGymWin::Start() {
    btnGotoGym->onClick.Add(this, [this] { Claim(1, "inter_win"); });
    btnVideoReward->onClick.Add(this, [this] {
        VarnelAdManager::ShowAdsReward({this, [this] { Claim(VideoMultiplier, nullptr); }}, "ads_win_claimx3");
    });
}

void UiGymWin::OnEnable() {
    const TypeMode mode = BrawnexManager::Current()->TypeMode;
    const bool isChampion = mode == TypeMode::Punching_Champion || mode == TypeMode::Kick_Champion;
    const bool isBalloon = mode == TypeMode::Balloon;
    // Runs ahead of the balloon's early return, so balloon wins are paid and counted for quests
    // too.
    Init(mode);
    txtContent->SetActive(!isChampion && !isBalloon);
    txtScore->SetActive(isChampion);
    objFxGems->SetActive(false);
    SwitchAll(!isBalloon, {objLight, objHuman});
    if (isBalloon) {
        StoreStep(TutorialStep::FirstBattleOver);
        return PlayerDataManager::SetIdTutLifting(FirstBalloonWin);
    }
    CreateHuman(mode);
    if (isChampion) OnWinGameHighScore(mode);
}

void UiGymWin::OnDisable() {
    UiGymResult::OnDisable();
    // The count writes coinClaim at each step; left running after a claim, it would fill the
    // emptied sum again.
    bonusCount.Kill();
}

void UiGymWin::Init(TypeMode mode) {
    coinClaim = RewardFor(mode);
    txtReward->text = Calculation::FormatNumber(coinClaim);
    txtRewardVideo->text = Calculation::FormatNumber(coinClaim * VideoMultiplier);
    QuestController::Instance()->QuestUpdate(QuestType::win_battle, 1);
    if (Prefs::GetInt(RateKey) != 0) return;
    // Stored before the popup's delay starts, so later wins do not ask again.
    Prefs::SetInt(RateKey, 1);
    After(RateDelay, [] { PopupRateGame::Instance()->Show(); });
}

void UiGymWin::CreateHuman(TypeMode mode) {
    auto player = CharacterState::Current();
    auto champion = player.As<CharacterInheritanceState>();
    // With a negative index there is no special body, and the player's usual or lent one is
    // staged.
    const bool isSpecial = champion && champion->indexLevelModel >= 0;
    PrefabsController& model = Stage(
        isSpecial ? Manager().DataHuman->prefabsSpecials.at(champion->indexLevelModel) : PlayerModel(), AnimSlot::Slap);
    if (mode == TypeMode::Boxing) model.ShowGloves();
    // Takes the variant from the player's own animator, so that the staged model celebrates in the
    // same way. It has to be set before the trigger.
    model.animator->SetFloat(HumanState::WIN_TYPE, player->animator->GetFloat(HumanState::WIN_TYPE));
    model.animator->SetTrigger(HumanState::WIN_STATE);
}

void UiGymWin::OnWinGameHighScore(TypeMode mode) {
    const BrawnexManager& scene = *BrawnexManager::Current();
    const bool isKick = mode == TypeMode::Kick_Champion;
    const int score =
        isKick ? int(scene.UiPowerPunchCharacter->valueDistance) : scene.PunchingMachineCharacter->SCORE();
    // Equalling the record is not a new best and earns no bonus. A kick's distance is cut to a
    // whole number first: 57.9 is compared, shown and stored as 57.
    const bool isBest = score > PlayerDataManager::GetHighScoreGame(mode);
    txtScore->text = (isBest ? "NEW HIGH SCORE: " : "SCORE: ") + std::to_string(score) + (isKick ? "M" : "");
    txtScore->color = isBest ? colorHighScoreNew : White;
    if (!isBest) return;
    PlayerDataManager::SetHighScoreGame(mode, score);
    StartRoutine(FlyGems());
}

Routine UiGymWin::FlyGems() {
    constexpr float Delay = 0.3f, GrowSeconds = 0.4f, Hover = 0.2f, FlightSeconds = 0.3f;
    co_await Wait(Delay);
    objFxGems->SetPosition(txtScore->Position());
    objFxGems->SetLocalScale(0);
    objFxGems->SetActive(true);
    Tweens::Scale(objFxGems, 1, GrowSeconds).SetEase(Ease::Linear);
    // Starting a tween does not hold up the routine, so each wait has to cover the tween before
    // it.
    co_await Wait(GrowSeconds + Hover);
    Tweens::Move(objFxGems, objIconGems->Position(), FlightSeconds).SetEase(Ease::Linear);
    co_await Wait(FlightSeconds);
    objFxGems->SetActive(false);
    GemFx();
}

void UiGymWin::GemFx() {
    const int total = coinClaim + Random::Range(SmallestBonus, BonusLimit);
    // coinClaim follows the number on the screen: on the way from 160 to 210, a claim at 185 pays
    // 185, or 555 with the video.
    bonusCount = Tweens::Int(this, coinClaim, total, BonusSeconds, [this](int gems) {
        coinClaim = gems;
        txtReward->text = "+" + std::to_string(gems);
        txtRewardVideo->text = std::to_string(gems * VideoMultiplier);
    });
}

void UiGymWin::Claim(int multiplier, const char* interstitial) {
    if (!IsShow()) return;
    // The sum is emptied as it is paid, so a second call would add nothing.
    Manager().Profile.AddGem(std::exchange(coinClaim, 0) * multiplier);
    GoHome(interstitial);
}
