#pragma once

#include "engine/scene/Component.h"

// TODO(ads): the timed offer of an interstitial.
class InterIngame : public Engine::Component {
public:
    void ShowInter(const std::string& /*placement*/) {}
};
