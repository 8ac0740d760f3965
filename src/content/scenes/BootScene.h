#pragma once

#include "engine/base/Ref.h"

namespace Content {

/// The loading screen and the services, all of which outlive the scene.
void BuildBootScene(Engine::ObjectRef root);

}  // namespace Content
