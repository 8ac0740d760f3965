#pragma once

#include "engine/ui/Button.h"
#include "meta/rank/FakeBxhGlobal.h"

namespace Engine {
class ParticleSystem;
}

/// Rolls the leaderboard's rows down for a while, as if the player were climbing past them.
class InfiniteScroll final : public Engine::Component {
public:
    Engine::Ref<FakeBxhGlobal> fakeBxh;
    float bottomY = 0;  ///< Where the lowest row rests.
    float pitch = 0;    ///< From one row to the next.
    float speed = 0;
    float timer = 0;
    Engine::Event<> ended;

    bool IsScroll() const { return timeScroll > 0; }
    void Begin() { timeScroll = timer; }
    /// Stops, with the rows at rest.
    void Settle();

private:
    void Update() override;
    void PlaceRows() const;

    float timeScroll = 0;
    float drop = 0;
};

/// One showing of the leaderboard: the climb, and the rank that the player ends on.
class ScrollContent final : public Engine::Component {
public:
    static constexpr int PlayerRow = 2;

    Engine::Ref<FakeBxhGlobal> fake;
    Engine::Ref<InfiniteScroll> infinite;
    Engine::ObjectRef imgYou;  ///< Floats over the player's row during the climb.
    std::vector<Engine::Ref<Engine::ParticleSystem>> particles;
    Engine::Ref<Engine::Button> btnNext, btnClose;
    Engine::Sprite iconDefault, spriteYou;

private:
    void Awake() override;
    void OnEnable() override;
    void EndBxh();
    void SetSttYou(int id);
    void OnClickBtnNext();
};
