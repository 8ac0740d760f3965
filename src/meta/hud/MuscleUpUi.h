#pragma once

#include "engine/scene/Component.h"

/// A "+muscle" icon that hovers near the coin anchor for a while.
class MuscleUpUi final : public Engine::Component {
public:
    void SetIconMuscleUp();

private:
    void Update() override;

    Engine::Vec3 posTaget{0};
    bool isUpdate = false;
};
