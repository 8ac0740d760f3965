/*
 * Finds the progress record of a kind of quest in UiQuest's list and adds to it, overwrites it or
 * moves it to the next tier. Reports change memory only; a claim also saves the whole list.
 */
#include "meta/quest/QuestController.h"

#include "characters/Surroundings.h"
#include "engine/base/Log.h"
#include "meta/quest/DataQuest.h"
#include "meta/quest/UiQuest.h"

#include <algorithm>

using namespace Engine;

const Quest* DataQuest::GetQuest(QuestType type) const {
    const auto found = std::ranges::find(quests, type, &Quest::questType);
    return found == quests.end() ? nullptr : &*found;
}

void QuestController::QuestUpdate(QuestType questType, std::int64_t amount) {
    QuestComplete* record = GetQuestComplete(questType);
    if (!record) return Log::Error("QuestComplete Update null");
    // Adds only what still fits, so the total stops at INT64_MAX instead of overflowing.
    record->pointSideQuest += std::min(amount, INT64_MAX - record->pointSideQuest);
}

void QuestController::QuestOveride(QuestType questType, int value) {
    QuestComplete* record = GetQuestComplete(questType);
    if (!record) return Log::Error("QuestComplete Overide null");
    record->pointSideQuest = value;
}

// The pointer leads into UiQuest's vector, so it must not be kept across anything that adds
// records.
QuestComplete* QuestController::GetQuestComplete(QuestType questType) {
    auto& records = Screens().UiQuest->questCompletes;
    const auto found = std::ranges::find(records, questType, &QuestComplete::questType);
    return found == records.end() ? nullptr : &*found;
}

void QuestController::QuestClaim(QuestComplete& questComplete, int id) {
    if (questComplete.isCompleted) return;
    // With three tiers, claims move the index from 0 to 1 to 2; the next one leaves it at 2 and
    // marks the quest completed.
    if (questComplete.indexSideQuest + 1 < std::ssize(Manager().DataQuest->quests.at(id).sideQuests))
        ++questComplete.indexSideQuest;
    else
        questComplete.isCompleted = true;
    // In the same step as its reward, so that no tier pays twice.
    SaveDataQuest();
}

void QuestController::SaveDataQuest() {
    // Empty until it has been loaded.
    if (const auto& records = Screens().UiQuest->questCompletes; !records.empty()) SaveData::SaveDataQuest(records);
}
