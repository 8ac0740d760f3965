#pragma once

#include "engine/scene/Object.h"

namespace Content {

struct Master;

/// The arena with its sets, the opponents, and the screens that all matches share.
void AddFights(const Master& master);
void BuildSlapScene(Engine::ObjectRef root);
void BuildBoxingScene(Engine::ObjectRef root);
void BuildSumoScene(Engine::ObjectRef root);

}  // namespace Content
