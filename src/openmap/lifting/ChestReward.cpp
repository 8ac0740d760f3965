/*
 * Fills a chest with money every 1.5 seconds while it is enabled and empties it when the player's
 * collider enters. The contents and the ring's time are loaded on enabling and saved on disabling,
 * on pause and after each emptying, so they carry over between visits. Amounts are strings, added
 * through Calculation.
 */
#include "openmap/lifting/ChestReward.h"

#include "core/base/Calculation.h"
#include "core/data/LiftingData.h"
#include "openmap/OpenMap.h"
#include "openmap/lifting/Player.h"

using namespace Engine;

void ChestReward::OnEnable() {
    timeClaim = float(PlayerDataManager::GetTimeChest());
    money = PlayerDataManager::GetChestReward();
    SetMoney(PlayerDataManager::GetDataIdItemWeight());
}

void ChestReward::SetMoney(int idItem) {
    const DataMuscleUp& weights = *Manager().DataMuscleUp;
    moneyUp = weights.GetItemWeight(weights.Row(idItem)).numberMuscleUp;
}

void ChestReward::AddMoneyItem() { money = Calculation::Addition(money, moneyUp); }

void ChestReward::Update() {
    timeClaim -= Time::Delta();
    // With 30 of 120 seconds left the ring is 0.75 full. The time runs on below 0, so the clamp
    // holds the ring at 1, and Save stores 0.
    imgCooldown->fillAmount = Clamp01(1 - timeClaim / RingSeconds);
    if (!Time::CountDownPast0(timeAddMoney)) return;
    timeAddMoney = StepSeconds;
    AddMoneyItem();
}

void ChestReward::OnTriggerEnter(Collider& other) {
    // The avatar alone: the walkers, who are tagged "Human", would empty it for nobody.
    if (!other.HasTag("Player")) return;
    const std::string total = Calculation::Addition(money, PlayerDataManager::GetMoney());
    Manager().Profile.AddMoney(total);
    OpenMap().player->SetMoney(total);
    // Tested before `money` is cleared below; exactly five steps' worth stays silent.
    if (Calculation::IsCompareNumber(money, Calculation::Multiply(moneyUp, "5")) == 1) {
        fxClaim->Play();
        PlaySound(GameSound::Sell);
    }
    money = "0";
    timeClaim = RingSeconds;
    Save();
    TurnLid(LidOpen);
}

void ChestReward::OnTriggerExit(Collider& other) {
    if (other.HasTag("Player")) TurnLid(LidShut);
}

void ChestReward::TurnLid(Vec3 to) {
    Tweens::Kill(obj);
    Tweens::LocalRotate(obj, to, 0.5f);
}

void ChestReward::Save() const {
    PlayerDataManager::SetChestReward(money);
    PlayerDataManager::SetTimeChest(int(std::max(timeClaim, 0.0f)));
}
