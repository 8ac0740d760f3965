#pragma once

#include "core/base/Singleton.h"

/// The parent of all pooled objects.
class PrefabStorage final : public Singleton<PrefabStorage> {
public:
    Engine::ObjectRef fxWinPrefab;  ///< The confetti of a win, which the next level switches off.
};
