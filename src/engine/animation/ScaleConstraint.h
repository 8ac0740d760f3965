#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Keeps its object as large in the world as `source`, however its parents are scaled.
class ScaleConstraint final : public Component {
public:
    explicit ScaleConstraint(ObjectRef source) : source(source) {}

private:
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override {
        if (source) Owner().SetLocalScale(source->WorldScale() / Owner().Parent()->WorldScale());
    }

    ObjectRef source;
};

}  // namespace Engine
