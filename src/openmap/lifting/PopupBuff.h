#pragma once

#include "engine/scene/Component.h"

// TODO(lifting): a timed offer.
class PopupBuff : public Engine::Component {
public:
    void SetContentPopup(bool /*isPet*/, const std::string& /*content*/) {}
};
