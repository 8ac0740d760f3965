#pragma once

#include "core/data/RewardData.h"

#include <array>

/// One tier of a quest.
struct SideQuest {
    ::TypeReward TypeReward = ::TypeReward::Coin;
    std::string sideQuestName;
    int pointQuest = 0;  ///< Of the quest's total, which a claim does not reduce.
    int reward = 0;
};

struct Quest {
    QuestType questType = QuestType::login;
    std::vector<SideQuest> sideQuests;
};

struct DataQuest {
    std::array<Engine::Sprite, 3> icons;  ///< By TypeReward.
    std::vector<Quest> quests;            ///< In the order shown; no kind comes twice.

    /// Null when there is none of that kind.
    const Quest* GetQuest(QuestType type) const;
};
