#pragma once

#include "engine/scene/Component.h"

class AiMove;

// TODO(open map): an incoming challenge.
class UiNotifyPk : public Engine::Component {
public:
    void SetInfoPk(const std::string& /*player*/, const std::string& /*cp*/, Engine::Ref<AiMove> /*ai*/) {}
};
