#pragma once

#include "core/ui/UICanvas.h"

// TODO(quests): the list of quests.
class UiQuest : public UICanvas {
public:
    void Config() {}
    void ResetLayoutQuest() {}
};
