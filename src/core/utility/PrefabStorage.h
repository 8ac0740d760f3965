#pragma once

#include "engine/scene/Component.h"

/// The parent of all pooled objects.
class PrefabStorage final : public Engine::Component {
public:
    Engine::ObjectRef fxWinPrefab;  ///< The confetti of a win, which the next level switches off.

    /// Empty when no scene has one.
    static Engine::Ref<PrefabStorage> Instance();

private:
    void Awake() override { instance = this; }

    static inline Engine::Ref<PrefabStorage> instance;
};
