#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Where the middle joint of a two-bone limb lies when the limb reaches for `target` and bends toward `hint`,
/// a direction. A target out of reach leaves the limb straight.
Vec3 SolveElbow(Vec3 root, Vec3 target, float upperLength, float lowerLength, Vec3 hint);

/// Turns a chain of bones, after animation, so that its tip reaches for a target.
class ChainIk final : public Component {
public:
    std::vector<ObjectRef> chain;  ///< From the fixed root to the tip, each below the one before.
    ObjectRef target;
    ObjectRef pole;  ///< Optional: the joints bend toward it.
    float weight = 1;

    void Solve();

private:
    void LateUpdate() override { Solve(); }
};

}  // namespace Engine
