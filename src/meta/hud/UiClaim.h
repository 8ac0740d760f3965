#pragma once

#include "engine/scene/Template.h"

/// One icon of a reward: it appears, hangs for a moment, flies to its counter and is gone.
class ClaimSpawn final : public Engine::Component {
public:
    Engine::ObjectRef objIcon;

    /// The higher its `index`, the later it appears.
    void OnClaim(Engine::Vec3 destination, int index);

private:
    void Update() override;

    Engine::Vec3 target{0};
    bool isUpdate = false;
    float timer = 0;
    float timeDelay = 0;
};

/// Bursts of icons that show a reward which has already been paid.
class UiClaim final : public Engine::Component {
public:
    enum Kind : int { Coin, Exp, Gem };

    Engine::TemplateOf<ClaimSpawn> objCoin, objExp, objGem;
    Engine::ObjectRef coinTarget, expTarget, gemTarget;

    /// A quest's icons start at this object instead of at `posSpawn`.
    void OnClaim(int num, Engine::Vec3 posSpawn, int id, bool isQuest);
};
