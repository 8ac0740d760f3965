#pragma once

#include "characters/TypeBuff.h"
#include "core/ui/UICanvas.h"

namespace Engine {
class ParticleSystem;
class RectTransform;
}  // namespace Engine

/// A bubble that drifts over the gym for half a minute, and pays when tapped, after a video.
class UiBubbleReward final : public UICanvas {
public:
    /// Its place among UiController::uiBubbleRewards.
    static constexpr int AutoTapIndex = 3;

    ::TypeBuff TypeBuff = ::TypeBuff::x2_coin;
    float speedMove = 0;
    Engine::ObjectRef objItem;  ///< The part that moves.
    Engine::ObjectRef img;      ///< Optional: put where the bubble leaves.
    Engine::Ref<Engine::RectTransform> canvas;
    Engine::Ref<Engine::ParticleSystem> fxBubble;

    void OnClickReward();
    /// Grants the reward and starts its countdown icon.
    void SetReward();

private:
    void OnEnable() override;
    void Update() override;
    void Reward();
    void Wander();
    void Leave();
    void HeadFor(Engine::Vec2 point);

    float timer = 5;
    float timeToOutCamera = 0;
    bool isMoveToOutCamera = false;
    Engine::Vec2 center{0};
    Engine::Vec2 target{0};
    Engine::Vec2 midTarget{0};  ///< Runs ahead of the bubble and bends its way.
    Engine::Vec2 posClick{0};   ///< Where it last left.
};
