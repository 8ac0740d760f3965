#pragma once

#include "engine/physics/Collider.h"

/// The ground round the sumo ring. The first wrestler whose body enters it has been pushed out: he falls and loses,
/// the other celebrates, and the match ends. The countdown switches it on.
class CheckPushSumo final : public Engine::Component, public Engine::ITriggerHandler {
private:
    void OnTriggerEnter(Engine::Collider& other) override;
};
