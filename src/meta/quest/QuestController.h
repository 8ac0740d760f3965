#pragma once

#include "core/data/Types.h"
#include "engine/scene/Component.h"

// TODO(quests): counting and saving progress.
class QuestController : public Engine::Component {
public:
    static inline Engine::Ref<QuestController> Instance;

    void QuestUpdate(QuestType /*questType*/, std::int64_t /*amount*/) {}
    void SaveDataQuest() {}

private:
    void Awake() override { Instance = this; }
};
