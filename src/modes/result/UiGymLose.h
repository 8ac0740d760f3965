#pragma once

#include "modes/result/UiGymResult.h"

/// The end of a lost match. The first one also ends the beginner's weaker opponents.
class UiGymLose final : public UiGymResult {
public:
    Engine::ObjectRef objContent;

private:
    void Start() override;
    void OnEnable() override;
};
