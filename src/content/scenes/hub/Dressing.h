#pragma once

#include "content/art/props/Props.h"
#include "content/scenes/hub/HubScenery.h"

/// What the town and the island are both laid out with.
namespace Content {

/// A prop's place on level ground.
struct Pitch {
    float x;
    float z;
    float yaw = 0;
    float scale = 1;
};

/// A child whose scenery is drawn merged.
Engine::ObjectRef AddScenery(Engine::ObjectRef parent);
void Put(Engine::ObjectRef scenery, const Props::Prop& prop, std::initializer_list<Pitch> pitches);
/// At each pitch, and again on the other side of x = 0.
void PutPairs(Engine::ObjectRef scenery, const Props::Prop& prop, std::initializer_list<Pitch> pitches);
/// Fence or hedge, end to end along x.
void PutRun(Engine::ObjectRef scenery, const Props::Prop& prop, float fromX, float toX, float z);
/// Half an outline, from x = 0 round to x = 0, completed by its reflection.
std::vector<Engine::Vec2> Symmetric(std::vector<Engine::Vec2> half);

/// A ring with a signpost behind it; where the signpost must fit between other things on the screen, it can stand
/// farther over along x and z, and smaller.
Plot AddPlot(Engine::ObjectRef scenery, const char* emoji, const std::string& title, Engine::Color color, float x,
             float z, Engine::Vec2 signShift = {}, float signScale = 1);

inline constexpr Engine::Color SeaColor = Engine::Rgb(0x38c8ff);

/// Where both hubs have the floor of their gym.
inline const Engine::Vec3 GymCenter{0, 0, -8.4f};
inline const Engine::Vec2 GymSize{23, 9.6f};
/// The three machines, with mats and equipment round them.
void AddGymEquipment(Engine::ObjectRef scenery, HubPlaces& places);

}  // namespace Content
