#pragma once

#include "engine/scene/Component.h"

// TODO(open map): the answer to a challenge.
class NotifyStatusPk : public Engine::Component {
public:
    void ShowContent(const std::string& /*content*/) {}
};
