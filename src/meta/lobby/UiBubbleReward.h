#pragma once

#include "characters/TypeBuff.h"
#include "core/ui/UICanvas.h"

#include <functional>
#include <optional>
#include <vector>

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
    /// Where the bubble is and where its waypoint is, at one place along its way.
    struct Stop {
        Engine::Vec2 at;
        Engine::Vec2 mid;
    };
    /// A way it may take, and how it would show along it.
    struct Way {
        std::vector<Stop> stops;
        std::size_t firstClear = 0;  ///< Before it, the bubble is not yet in clear view.
        std::size_t lastClear = 0;
        std::size_t blocked = 0;  ///< Stops after the first clear one that are not.
    };

    void OnEnable() override;
    void Update() override;
    void Reward();
    /// Picks a new wander point and the way there from where it is, or from beyond the side where it is coming in;
    /// returns where on that way it first shows clear.
    Stop Wander(bool isComingIn = false);
    void Leave();
    /// Tries up to `draws` ways, each one that `propose` heads for and traces, giving up counting beyond the best so
    /// far (or none, to pass that draw by), and heads for the least blocked, the first clear one at once; with none,
    /// it heads for `otherwise` as it was bent.
    std::optional<Way> LeastBlocked(int draws, Engine::Vec2 otherwise,
                                    const std::function<std::optional<Way>(int draw, std::size_t enough)>& propose);
    /// Sets the waypoint that bends its way to `point`.
    void HeadFor(Engine::Vec2 point);
    /// The stops a step apart, from `from` to `point`, as it will go there, and which of them show it clear of the
    /// window's sides and of `others`. It gives up counting once more than `enough` are not.
    Way Trace(Stop from, Engine::Vec2 point, const std::vector<Engine::Rect>& others, std::size_t enough) const;
    /// What it keeps clear of: the obstructions and the ways of the other bubbles.
    std::vector<Engine::Rect> InTheWay() const;
    static std::vector<Stop> Stops(Stop from, Engine::Vec2 point);
    /// The stops still ahead of it, until it pops.
    std::vector<Stop> Ahead() const;
    Engine::Rect Around(Engine::Vec2 at) const;

    float timer = 5;
    float timeToOutCamera = 0;
    bool isMoveToOutCamera = false;
    bool isHolding = false;  ///< No clear way on for now.
    Engine::Vec2 center{0};
    Engine::Vec2 target{0};
    Engine::Vec2 midTarget{0};  ///< Runs ahead of the bubble and bends its way.
    Engine::Vec2 posClick{0};   ///< Where it last left.
    Engine::Rect drawn{};       ///< What it draws, round its own position.
    float grown = 0;            ///< From 0, as it pops in or out, to 1.
    float timeToPop = 0;        ///< Once leaving, until it pops out where it is last seen whole and clear.
};
