#pragma once

#include "engine/scene/Component.h"

// TODO(lifting): the hints of the park.
class Tutorial : public Engine::Component {
public:
    std::vector<Engine::ObjectRef> tutAction;

    void StartTutUpgrade(bool /*isTut*/, float /*delay*/) {}
    void StopTutUpgrade() {}
    void StartTutPopup() {}
    void TutOut() {}
};
