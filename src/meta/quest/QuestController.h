#pragma once

#include "core/base/Singleton.h"
#include "core/data/Types.h"

struct QuestComplete;

/// Where the whole game reports what counts toward a quest. The progress itself is held by UiQuest.
class QuestController final : public Singleton<QuestController> {
public:
    /// A completed quest counts on. Nothing is saved or redrawn.
    void QuestUpdate(QuestType questType, std::int64_t amount);
    void QuestOveride(QuestType questType, int value);
    /// Null when there is none.
    QuestComplete* GetQuestComplete(QuestType questType);
    /// Moves quest number `id` on to its next tier, or completes it, and saves.
    void QuestClaim(QuestComplete& questComplete, int id);
    void SaveDataQuest();

private:
};
