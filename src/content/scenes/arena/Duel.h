#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <span>

class HumanState;

namespace Engine {
class ChainIk;
class VirtualCamera;
struct ClipEvent;
}  // namespace Engine

namespace People {
class Figure;
}

namespace Content {

/// On a fighter: makes his blows land on an opponent of any size. A clip knows only its own body, so when it
/// announces a blow (Clips::Blow) this bends the arm to the mark, and adds a step or a hop if that is out of reach.
class Striker final : public Engine::Component {
public:
    /// The present body of a human; empty before his set-up.
    static Engine::Ref<People::Figure> FigureOf(const HumanState& human);

private:
    void Awake() override;
    void LateUpdate() override;
    void Aim(const Engine::ClipEvent& event);
    Engine::Vec3 Mark() const;
    void Track();
    /// How far he must move for the arm to reach.
    Engine::Vec3 Lunge() const;

    Engine::Ref<People::Figure> figure;
    Engine::Ref<Engine::ChainIk> arm;
    std::string mark;
    float sinceAim = Engine::Infinity;
};

/// Stages two fighters, the player on +x: it stands them as far apart as their sizes ask, and keeps both in the
/// shots, also when one of them flies off. With a `restGap` the rules move them, and only their bodies are set
/// apart, so that two who stand that far apart meet.
class Duel final : public Engine::Component {
public:
    struct Shot {
        Engine::Ref<Engine::VirtualCamera> camera;
        float yaw = 0;                     ///< Round the pair, toward the player's back.
        float pitch = 7;                   ///< How far it looks down on the pair, in degrees.
        float ceiling = Engine::Infinity;  ///< Over which it does not rise again, once a man is down under a roof.
    };

    std::array<Engine::Ref<HumanState>, 2> fighters;  ///< The player first.
    std::array<Engine::ObjectRef, 2> nameTags;
    std::vector<Shot> shots;
    Engine::ObjectRef table;        ///< Optional: stands between them, and grows with them.
    float guard = 0;                ///< The room before each chest, in arm lengths.
    Engine::Vec3 knockBack{0};      ///< The impulse that an opponent falls with; the player's is its mirror image.
    float room = Engine::Infinity;  ///< How far from the middle, along either axis, a fallen man may reach.
    float restGap = 0;
    /// Once a man is down, the shots only come lower: drawing back to follow his flight, they hold their height rather
    /// than climb toward a roof over the ring.
    bool isRoofed = false;

private:
    void LateUpdate() override;
    /// The knock-back for a man of this height who stands here, on this side.
    Engine::Vec3 Blow(float height, Engine::Vec3 feet, float side) const;
    /// `whole` are points that every shot must show in full.
    void Frame(float height, const std::array<Engine::Vec3, 2>& hips, std::span<const Engine::Vec3> whole);
    /// Whether every shot, aimed at `at` from `away`, shows all of `points`.
    bool Sees(Engine::Vec3 at, float away, std::span<const Engine::Vec3> points) const;
    float Pitch(const Shot& shot) const;
    /// Where a shot stands to look at `at` from `away`.
    Engine::Vec3 Eye(const Shot& shot, Engine::Vec3 at, float away) const;

    bool isFramed = false;
    std::optional<int> loser;
    float sinceFall = 0;
    Engine::Vec3 focus{0};
    float distance = 0;
    float lowered = 0;  ///< From the shots' own pitches to the lowest, after a knock-out.
};

}  // namespace Content
