#pragma once

#include "engine/render/LineRenderer.h"

/// A line on the ground that shows the way from the character to this object.
class MMapGuide final : public Engine::Component {
public:
    Engine::Ref<Engine::LineRenderer> groundGuide;  ///< Its first point is here, and its last at the character.
    Engine::ObjectRef posCharacter;
    float updateFrequency = 0.1f;  ///< Seconds between searches for the way.
    float sampleDis = 10;          ///< How far off walkable ground either end may be.

private:
    void OnEnable() override;
    void LateUpdate() override;
    void FindPath(Engine::Vec3 start, Engine::Vec3 end);

    std::vector<Engine::Vec3> path;
    float updateCD = 0;
    float validYStart = 0;
    float validYEnd = 0;
    bool havePath = false;
};
