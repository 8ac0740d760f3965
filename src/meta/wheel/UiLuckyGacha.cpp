/*
 * Runs a roulette in which the prize is drawn and saved first and the light then walks to it.
 * SetLightGoing stores the row's id as pending and works out the steps, Update and StepLight use
 * them up, ShowReward presents the pending row, and OnClickClaim pays it and clears the id. The
 * pending id also disables both spin buttons, and through it OnEnable brings back a prize that was
 * not claimed.
 */
#include "meta/wheel/UiLuckyGacha.h"

#include "characters/Surroundings.h"
#include "core/base/Calculation.h"
#include "meta/reward/Prizes.h"
#include "services/ads/VarnelAdManager.h"
#include "services/analytics/Analytics.h"

#include <algorithm>

using namespace Engine;

namespace {

constexpr float TIME_GACHA = 3;
constexpr float TIME_NEXT_STEP = 0.05f;
constexpr int FewestSlowSteps = 7;
constexpr int MostSlowSteps = 10;
constexpr float ResultDelaySeconds = 0.5f;
constexpr int CoinsForAnOwnedHat = 500000;

// In a hat's row _reward is the id of the hat; in gem and coin rows it is the amount.
RewardEndGame HatOf(const ItemLuckyGacha& row) { return {TypeEquipment::Hat, row._reward, 0, CoinsForAnOwnedHat}; }

}  // namespace

void UiLuckyGacha::Start() {
    btnStart->onClick.Add(this, &UiLuckyGacha::OnStartGacha);
    btnAdsSpin->onClick.Add(this, &UiLuckyGacha::OnClickAdsSpin);
    btnClaim->onClick.Add(this, &UiLuckyGacha::OnClickClaim);
    btnBack->onClick.Add(this, &UiLuckyGacha::OnBack);
}

void UiLuckyGacha::OnEnable() {
    Init();
    SwitchAll(false, {objShowReward, objNotRuby});
    // While the light is still running the prize stays hidden, as StepLight will show it at the
    // end.
    if (Pending() && !isOnGacha) ShowReward();
}

void UiLuckyGacha::Init() {
    for (std::size_t i = 0; i < cells.size(); ++i) Draw(cells[i], DataLuckyGacha->itemLuckyGachas.at(i));
    ResetButtonGacha();
}

void UiLuckyGacha::Draw(const Cell& cell, const ItemLuckyGacha& row) const {
    const bool isHat = row._typeEquipment == TypeEquipment::Hat;
    // An owned hat is drawn as the coins paid for it, in the plain frame even if its row is VIP.
    const bool paysInstead = isHat && Prizes::IsOwned(HatOf(row));
    cell.icon->sprite = paysInstead ? iconCoin : row._icon;
    cell.frame->sprite = bgs[row._isVip && !paysInstead];
    cell.amount->text =
        isHat && !paysInstead ? "" : "+" + Calculation::FormatNumberRound(isHat ? CoinsForAnOwnedHat : row._reward, 1);
}

const ItemLuckyGacha* UiLuckyGacha::Pending() const {
    const auto& rows = DataLuckyGacha->itemLuckyGachas;
    const auto found = std::ranges::find(rows, PlayerDataManager::GetPendingGacha(), &ItemLuckyGacha::_id);
    return found == rows.end() ? nullptr : &*found;
}

void UiLuckyGacha::ResetButtonGacha() { btnStart->interactable = btnAdsSpin->interactable = !Pending(); }

void UiLuckyGacha::OnStartGacha() {
    const auto row = DataLuckyGacha->GetItemLuckyGacha();
    if (!row) return;
    PlayButtonSound();
    // Hides the message of an earlier try before the balance is checked again.
    objNotRuby->SetActive(false);
    if (Manager().Profile.GetGem() < GEM_GACHA) return objNotRuby->SetActive(true);
    Manager().Profile.AddGem(-GEM_GACHA);
    Analytics::LogEventByName("spin_gacha");
    SetLightGoing(row->_id);
}

void UiLuckyGacha::OnClickAdsSpin() {
    const auto row = DataLuckyGacha->GetItemLuckyGacha();
    if (!row) return;
    // The row is drawn before the video and only its id is kept. Pending is asked again
    // afterwards, so a spin started in the meantime is not overwritten.
    const auto spin = [this, id = row->_id] {
        PlayButtonSound();
        objNotRuby->SetActive(false);
        if (!Pending()) SetLightGoing(id);
    };
    VarnelAdManager::ShowAdsReward({this, spin}, "ads_spin_gacha");
}

void UiLuckyGacha::SetLightGoing(int id) {
    PlayerDataManager::SetPendingGacha(id);
    // From cell 2 to row 5 this is 5 - 2 + 48 - 1 = 50, but the light moves 51 times, because
    // StepLight makes one more move as stepSlow goes from 0 to -1. With 12 cells, (2 + 51) % 12 =
    // 5.
    stepTotal = DataLuckyGacha->GetIndex(id) - index + ExtraSteps - 1;
    stepSlow = Random::Range(FewestSlowSteps, MostSlowSteps + 1);
    indexSlow = stepTotal - stepSlow;
    timeNextStep = TIME_NEXT_STEP;
    isOnGacha = true;
    ResetButtonGacha();
}

void UiLuckyGacha::Update() {
    if (isOnGacha && Time::CountDownPast0(timeNextStep)) StepLight();
}

void UiLuckyGacha::StepLight() {
    if (indexSlow > 0) {
        --indexSlow;
        timeNextStep = TIME_NEXT_STEP;
    } else {
        // Shares the time left of the three seconds among the slow steps still to come, so the
        // pauses grow. With 50 steps, 8 of them slow, the first pause is (3 - 42 * 0.05) / 8 =
        // 0.1125 seconds and the last is 0.55.
        if (stepSlow > 0) timeNextStep = (TIME_GACHA - float(stepTotal - stepSlow) * TIME_NEXT_STEP) / float(stepSlow);
        isOnGacha = --stepSlow >= 0;
    }
    cells[index].light->SetActive(false);
    index = (index + 1) % int(cells.size());
    cells[index].light->SetActive(true);
    if (!SoundManager::Instance()->IsPlayingFx()) PlaySound(GameSound::Gacha_Spin);
    if (!isOnGacha) After(ResultDelaySeconds, [this] { ShowReward(); });
}

// Needs a pending prize, since the result of Pending is dereferenced.
void UiLuckyGacha::ShowReward() {
    SoundManager::Instance()->StopFxSound();
    SoundManager::Instance()->PlaySoundReward();
    objShowReward->SetActive(true);
    Draw(result, *Pending());
}

void UiLuckyGacha::OnClickClaim() {
    // The reference is to the table's row, so it stays valid when the pending id is cleared below.
    const ItemLuckyGacha& row = *Pending();
    if (row._typeEquipment == TypeEquipment::Gem) Manager().Profile.AddGem(row._reward);
    if (row._typeEquipment == TypeEquipment::Coin) Manager().Profile.AddGold(row._reward);
    if (row._typeEquipment == TypeEquipment::Hat) {
        Prizes::Grant(HatOf(row));
        Prizes::Wear(row._reward);
    }
    // Cleared after the payment and before Init, which can then enable the spin buttons again.
    PlayerDataManager::SetPendingGacha(-1);
    PlayerDataManager::SetCountGacha(std::min(PlayerDataManager::GetCountGacha(), INT32_MAX - 1) + 1);
    objShowReward->SetActive(false);
    Init();
    PlaySound(GameSound::Sell);
}

void UiLuckyGacha::OnBack() {
    Prizes::ReturnToHub();
    OnBackPressed();
}
