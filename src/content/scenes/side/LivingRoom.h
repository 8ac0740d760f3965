#pragma once

#include "content/art/props/Prop.h"

namespace Content {

/// Half the room's length. Its door is in the middle of the wall at +x, and it is open toward +z.
inline constexpr float RoomHalfWidth = 5.2f;

/// Returns the door's hinge, which turns about its local z.
Engine::ObjectRef BuildLivingRoom(Engine::ObjectRef root);

/// With its stool on the origin, for a player of 1.8 m who faces +z.
extern const Props::Prop Piano;

}  // namespace Content
