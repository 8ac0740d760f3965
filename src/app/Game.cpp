#include "app/Game.h"

#include "content/Content.h"
#include "engine/scene/Scenes.h"

namespace App {

void StartGame() {
    Content::Register();
    Engine::Scenes::Load(0, Engine::LoadMode::Single);
}

}  // namespace App
