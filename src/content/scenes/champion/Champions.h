#pragma once

#include "content/scenes/Master.h"

namespace Content {

/// The special champions, the entry screen, the role offer and the speed bar.
void AddChampions(const Master& master);
/// The beach arcade of the punching champion.
void BuildPunchingScene(Engine::ObjectRef root);
/// The boardwalk of the kick champion, with its walls.
void BuildKickScene(Engine::ObjectRef root);

}  // namespace Content
