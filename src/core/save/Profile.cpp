/*
 * Moves each balance through the same steps: read it from PlayerDataManager, add under a cap,
 * store the result, then announce it. Gold is stored as text there, gems and keys as ints. AddGold
 * and AddGem go through their setters, so the new balance is stored and announced before the quest
 * hears of the gain.
 */
#include "core/save/Profile.h"

#include "core/base/Helper.h"
#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "core/ui/UiController.h"
#include "meta/quest/QuestController.h"

namespace {

void Announce(TypeItem item) { PlayerDataManager::Instance()->actionUITop(item); }

// Spending arrives here as a negative amount and must not take quest progress back.
void CountGain(QuestType quest, std::int64_t amount) {
    if (amount > 0 && QuestController::Instance()) QuestController::Instance()->QuestUpdate(quest, amount);
}

}  // namespace

std::int64_t Profile::GetGold() const {
    return Helper::ParseNumber<std::int64_t>(PlayerDataManager::GetGold()).value_or(0);
}

void Profile::AddGold(std::int64_t goldBonus) {
    // From 999'999'999'999'990 a gain of 20 stores GoldMax, yet the quest below still counts 20.
    SetGold(CappedSum(GetGold(), goldBonus, GoldMax));
    CountGain(QuestType::collect_coin, goldBonus);
}

void Profile::SetGold(std::int64_t gold) {
    PlayerDataManager::SetGold(std::to_string(gold));
    Announce(TypeItem::Coin);
}

int Profile::GetGem() const { return PlayerDataManager::GetGem(); }

void Profile::AddGem(int gemBonus) {
    if (gemBonus > 0 && GameManager::Instance())
        GameManager::Instance()->uiController->ShowGemGain("+" + std::to_string(gemBonus));
    SetGem(CappedSum(GetGem(), gemBonus, GemMax));
    CountGain(QuestType::collect_gems, gemBonus);
}

void Profile::SetGem(int gems) {
    PlayerDataManager::SetGem(gems);
    Announce(TypeItem::Gem);
}

std::string Profile::GetMoney() const { return PlayerDataManager::GetMoney(); }

void Profile::AddMoney(const std::string& total) {
    PlayerDataManager::SetMoney(total);
    Announce(TypeItem::Coin);
}

int Profile::GetKey() const { return PlayerDataManager::GetKey(); }

void Profile::AddKey(int amount) {
    PlayerDataManager::SetKey(CappedSum(GetKey(), amount, std::numeric_limits<int>::max()));
    if (amount == 1) Announce(TypeItem::Key);
}
