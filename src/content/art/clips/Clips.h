#pragma once

#include "engine/animation/Clip.h"

/// Every movement that people know. Each is written with Motion.h.
namespace Clips {

using List = std::vector<Engine::ClipRef>;

/// In the order of the gallery's strips.
const List& All();
/// Throws for an unknown name.
Engine::ClipRef Named(std::string_view name);
/// The variants of a movement, which are named after it: "Win" gives "Win.Flex", "Win.Jump" and so on.
/// Throws when there are none.
List Family(std::string_view family);

// One list for each file of clips; All() joins them.
List Boxing();
List Champions();
List Date();
List Everyday();
List Gym();
List Lifting();
List Pumping();
List Racing();
List Reactions();
List Slapping();
List Sparring();
List Sumo();

}  // namespace Clips
