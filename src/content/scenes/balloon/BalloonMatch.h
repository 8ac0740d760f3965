#pragma once

#include "content/scenes/Master.h"

namespace Content {

/// The balloon match's screens, skins and matchmaking room.
void AddBalloonMatch(const Master& master);

/// Matchmaking, the pump battle and the race.
void BuildBalloonScene(Engine::ObjectRef root);

}  // namespace Content
