#pragma once

#include "engine/scene/Component.h"

// TODO(lifting): the upgrade panel.
class UiUpgrade : public Engine::Component {
public:
    void LoadItem() {}
};
