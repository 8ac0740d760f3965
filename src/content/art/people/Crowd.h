#pragma once

#include "engine/scene/Object.h"

namespace People {

struct Seat {
    Engine::Vec3 position{0};  ///< Of the feet.
    float yaw = 0;
};

/// Fills places with standing, cheering spectators: about 400 triangles each, fewer far away, and one draw for them
/// all.
Engine::ObjectRef AddCrowd(Engine::ObjectRef parent, std::vector<Seat> seats, int seed = 1);

/// `count` places from one point to another, a little uneven, each turned toward `focus`.
std::vector<Seat> Row(Engine::Vec3 from, Engine::Vec3 to, int count, Engine::Vec3 focus);

}  // namespace People
