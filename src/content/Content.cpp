#include "content/Content.h"

#include "engine/camera/Camera.h"
#include "engine/scene/Scenes.h"

using namespace Engine;

namespace Content {

void Register() {
    Scenes::Register(0, "Boot", [](ObjectRef root) { root->AddChild<Camera>("Camera"); });
}

}  // namespace Content
