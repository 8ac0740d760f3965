#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Template.h"

#include <vector>

namespace Engine {
class Label;
}
class Balloon;
class HumanState;
class MapMove;

// The pumps stand in a row along x at z = 0, with the fairground behind them and the course ahead, toward -z.
namespace Content {

inline constexpr int Lanes = 6;
inline constexpr float LaneWidth = 4.4f;
inline constexpr float StartLine = -5.5f;  ///< Its z.
inline constexpr float CourseLength = 500;

/// Numbered from the middle outward, so that the player, who gets a low one, always has neighbours.
constexpr float LaneX(int lane) {
    return (float(Engine::FloorDiv(lane, 2)) + 0.5f) * LaneWidth * (lane % 2 ? 1.0f : -1.0f);
}

/// Out of sight of the fairground.
inline const Engine::Vec3 BigTopCenter{0, 0, 400};
inline constexpr float RingRadius = 8;

/// The matchmaking room, to be seen along +z.
Engine::ObjectRef BuildBigTop(Engine::ObjectRef parent, std::string name);
void BuildFairground(Engine::ObjectRef land);
void BuildLandscape(Engine::ObjectRef land);
struct Markers {
    Engine::ObjectRef finish;                       ///< The gate.
    std::vector<Engine::Ref<Engine::Label>> signs;  ///< The distances on the boards beside the course.
};
/// Fills the track's list.
Markers AddMarkers(MapMove& track, Engine::ObjectRef land);

/// The balloon and the racer who take over from a pumper; lane 0 is the player's.
Engine::Ref<Balloon> AddRacer(Engine::ObjectRef parent, int lane, Engine::Ref<HumanState> pumper);
/// A growth stage hanging by one hand.
Engine::Template RacerModel(int stage);

}  // namespace Content
