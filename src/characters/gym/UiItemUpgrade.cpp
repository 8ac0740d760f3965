/*
 * Sells the next level and the next weight of one machine. OnEnable fixes the character and the
 * machine, then ShowUpgrade and ShowItem cache the two prices that the buttons are checked
 * against. A click or a finished video ends in Upgrade or BuyItem, which takes payment unless it
 * was a video, raises the character's own counter, saves, and shows the next offer. The first
 * upgrade also moves the tutorial on.
 */
#include "characters/gym/UiItemUpgrade.h"

#include "characters/Surroundings.h"
#include "core/base/Calculation.h"
#include "core/data/GymData.h"
#include "core/effects/UiMuscleUp.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/ads/VarnelAdManager.h"
#include "services/analytics/Analytics.h"

#include <algorithm>

using namespace Engine;

namespace {

constexpr std::size_t MaxFloatingTexts = 50;
constexpr float IconScale = 0.8f;
constexpr auto TooPoor = "Khong du tien";

struct MachineEvents {
    const char* upgrade;
    const char* buy;
};

MachineEvents EventsOf(GameActionId machine) {
    if (machine == GameActionId::Gym_Dumbbell) return {"item_upgrade_dumbbell", "buy_item_dumbbell"};
    if (machine == GameActionId::Gym_Barbell) return {"item_upgrade_barbell", "buy_item_Barbell"};
    return {"item_upgrade_treadmill", "buy_item_Treadmill"};
}

void ShowWeight(const DataItemWeight& weight, Image& icon, Label& speed) {
    icon.sprite = weight.icon;
    icon.SetNativeSize();
    speed.text = fmt::format("Speed X{}", weight.speedShow);
}

}  // namespace

void UiItemUpgrade::Start() {
    btnUpgrade->onClick.Add(this, &UiItemUpgrade::OnClickUpgrade);
    btnUpgradeVideo->onClick.Add(this, &UiItemUpgrade::OnClickUpgradeVideo);
    btnUpgradeBg->onClick.Add(this, &UiItemUpgrade::OnClickUpgradeBg);
    btnBuyItem->onClick.Add(this, &UiItemUpgrade::OnClickBuyItem);
    btnBuyItemVideo->onClick.Add(this, &UiItemUpgrade::OnClickBuyItemVideo);
}

void UiItemUpgrade::Show(bool isShown) {
    UICanvas::Show(isShown);
    adHolder->SetActive(isShown && !PlayerDataManager::IsNoAds());
}

void UiItemUpgrade::OnEnable() {
    characterState = CharacterState::Current();
    // Level and index go by this copy, while GetDataItems goes by the character's present action,
    // so the two have to agree while the panel is open.
    machine = characterState->gameActionId;
    // Texts still floating when the panel was closed go back to the idle ones that CreateMuscle
    // reuses.
    for (auto text : objCoinUps) text->SetActive(false);
    characterState->UpdateParam();
    ShowUpgrade();
    ShowItem();
}

// The machine's level

const std::vector<LevelUpgrade>& UiItemUpgrade::GetLevelUpgrades() const {
    return Manager().DataUpgrade->GetLevelUpgrades(machine);
}

int UiItemUpgrade::GetLevelUpgrade() const { return characterState->LevelOf(machine); }

bool UiItemUpgrade::CheckCoin(std::int64_t coin) { return CharacterState::COIN() >= coin; }

// Levels count from 0: with 10 rows, level 9 is the last, and the label shows it as 10. An empty
// table counts as finished too.
bool UiItemUpgrade::IsLastLevel() const { return GetLevelUpgrade() + 1 >= std::ssize(GetLevelUpgrades()); }

void UiItemUpgrade::ShowUpgrade() {
    const int level = GetLevelUpgrade();
    // At the last level there is no further price, so the former one stays in place.
    if (!IsLastLevel()) coinUpgrade = GetLevelUpgrades().at(level).gold;
    txtMoneyUpgrade->text = Calculation::FormatValue(coinUpgrade);
    txtLevelUpgrade->text = fmt::format("LEVEL {}", level + 1);
    ResetButtonUpgrade();
}

void UiItemUpgrade::ResetButtonUpgrade() {
    // This is public and may be called before the panel was first enabled, when there is no
    // character yet.
    if (!characterState) return;
    const bool isLast = IsLastLevel();
    const bool canPay = CheckCoin(coinUpgrade);
    objMaxLevel->SetActive(isLast);
    btnUpgrade->SetActive(!isLast && canPay);
    btnUpgradeVideo->SetActive(!isLast && !canPay);
}

void UiItemUpgrade::OnClickUpgrade() {
    if (!CheckCoin(coinUpgrade)) return Log::Info(TooPoor);
    Upgrade(false);
}

void UiItemUpgrade::OnClickUpgradeVideo() {
    if (!IsLastLevel()) VarnelAdManager::ShowAdsReward({characterState, [this] { Upgrade(true); }}, "ads_upgrade");
}

void UiItemUpgrade::OnClickUpgradeBg() { CheckCoin(coinUpgrade) ? OnClickUpgrade() : OnClickUpgradeVideo(); }

void UiItemUpgrade::Upgrade(bool isVideo) {
    // OnClickUpgrade checks the coins but not the level, so the end of the table is guarded here
    // for both ways in.
    if (IsLastLevel()) return;
    // Payment comes before ShowUpgrade, which replaces coinUpgrade with the price of the level
    // after.
    if (!isVideo) Manager().Profile.SetGold(CharacterState::COIN() - coinUpgrade);
    // LevelOf returns a reference, so this raises the character's field itself and logs the new
    // level: 3 becomes 4, and 4 is logged.
    Analytics::LogItemUpgrade(EventsOf(machine).upgrade, ++characterState->LevelOf(machine));
    Manager().PlayFxFireworks();
    characterState->UpdateParam();
    characterState->SaveDataInfo();
    ShowUpgrade();

    // From here on it is the first upgrade only. The pending hint is stopped so that it can't
    // appear after the lesson, and CheckTut comes last because it reads the flag that TutDone
    // sets.
    if (IsStepDone(TutorialStep::FirstUpgrade)) return;
    StoreStep(TutorialStep::FirstUpgrade);
    Hints().StopTutUpgrade();
    Hints().ShowTut(TutorialController::HintUpgrade, false);
    Hints().TutDone(TutorialController::LessonUpgrade);
    Hints().ShowTut(TutorialController::HintAutoClick, true);
    Hints().CheckTut();
}

// Its weight

bool UiItemUpgrade::CheckGem(int gem) { return CharacterState::GEM() >= gem; }

void UiItemUpgrade::ApplyChange() { characterState->ApplyChangeGymHand(); }

bool UiItemUpgrade::IsLastItem() const {
    // The shorter list sets the end: with 8 weights and 6 levels, index 5 is the last that can be
    // owned.
    const auto limit = std::min(std::ssize(characterState->GetDataItems()), std::ssize(GetLevelUpgrades()));
    return characterState->ItemIndexOf(machine) >= limit - 1;
}

void UiItemUpgrade::ShowItem() {
    objBuyItem->SetActive(!IsLastItem());
    if (IsLastItem()) return;
    const auto& items = characterState->GetDataItems();
    // The test above keeps this inside the list, at limit - 1 at the most.
    const std::size_t next = characterState->ItemIndexOf(machine) + 1;
    gemsBuyItem = items[next].gems;
    txtMoneyBuy->text = Calculation::FormatValue(gemsBuyItem);
    ShowWeight(items[next], *imgIconBuy, *txtSpeedBuy);
    // The sizes are indexed like the weights, so sizeBarbells needs an entry for each barbell that
    // can be offered; at() throws otherwise.
    imgIconBuy->Owner().SetLocalScale(machine == GameActionId::Gym_Barbell ? sizeBarbells.at(next) : IconScale);
    // With no weight after the next one, the queue keeps its last picture and speed.
    if (next + 1 < items.size()) ShowWeight(items[next + 1], *imgIconQueue, *txtSpeedQueue);
    ResetButtonBuy();
}

// The bool serves as the index: 0 for too few gems, 1 for enough.
void UiItemUpgrade::ResetButtonBuy() { btnBuyItem->image->sprite = iconBuys[CheckGem(gemsBuyItem)]; }

void UiItemUpgrade::OnClickBuyItem() {
    if (!CheckGem(gemsBuyItem)) return Log::Info(TooPoor);
    BuyItem(false);
}

void UiItemUpgrade::OnClickBuyItemVideo() {
    if (IsLastItem()) return;
    VarnelAdManager::ShowAdsReward({characterState, [this] { BuyItem(true); }},
                                   fmt::format("ads_buy_{}", NameOf(machine)));
}

void UiItemUpgrade::BuyItem(bool isVideo) {
    if (IsLastItem()) return;
    // Like the coins, the gems are taken before ShowItem puts the next price into gemsBuyItem.
    if (!isVideo) Manager().Profile.SetGem(CharacterState::GEM() - gemsBuyItem);
    const int index = ++characterState->ItemIndexOf(machine);
    characterState->SaveDataInfo();
    // Needs the raised index, and so does ApplyChange, which sets the speed of the weight now
    // held.
    characterState->InitItemGym(index, false);
    ApplyChange();
    Analytics::LogItemUpgrade(EventsOf(machine).buy, index);
    ShowItem();
    Manager().PlayFxFireworks();
}

void UiItemUpgrade::CreateMuscle() {
    if (!IsActive()) return;
    // Takes a text that has finished before making another. Once 50 exist and all are in flight,
    // this repetition shows none.
    auto idle = std::ranges::find_if(objCoinUps, [](auto text) { return !text->Owner().IsActiveSelf(); });
    if (idle == objCoinUps.end() && objCoinUps.size() == MaxFloatingTexts) return;
    Ref<UiMuscleUp> text =
        idle != objCoinUps.end() ? *idle : objCoinUps.emplace_back(objCoinUp.Instantiate(targetMuscle));
    text->SetActive(true);
    text->SetUiMuscleUp(std::to_string(characterState->CoinsPerRepetition()), parentMuscle);
    text->Owner().SetLocalScale(1);
}
