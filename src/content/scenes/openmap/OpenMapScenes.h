#pragma once

#include "engine/scene/Object.h"

namespace Content {

struct Master;

/// The tables and screens of the park and the plaza.
void AddOpenMap(const Master& master);
void BuildParkScene(Engine::ObjectRef root);
void BuildPlazaScene(Engine::ObjectRef root);

}  // namespace Content
