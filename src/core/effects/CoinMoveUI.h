#pragma once

#include "engine/scene/Component.h"

/// A coin that appears at a random spot round its parent and flies to the coin counter.
class CoinMoveUI final : public Engine::Component {
public:
    void SetCoinMove();

private:
    void Awake() override { SetCoinMove(); }
    void Update() override;

    Engine::Vec3 posDich{0};    ///< The counter.
    Engine::Vec3 posCong{0};    ///< The point that it chases, which itself heads for the counter.
    bool isCoinCreate = false;  ///< Still bursting out.
};
