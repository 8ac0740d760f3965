/*
 * Brings the game up in a fixed order: services, video decoder and content are registered before
 * the boot scene is requested.
 */
#include "app/Game.h"

#include "content/Content.h"
#include "core/flow/SceneIndex.h"
#include "engine/scene/Scenes.h"
#include "platform/Video.h"
#include "platform/services/LocalServices.h"

namespace App {

void StartGame() {
    Platform::ProvideLocalServices();
    Platform::ProvideVideoDecoder();
    Content::Register();
    Engine::Scenes::Load(SceneIndex::Boot, Engine::LoadMode::Single);
}

}  // namespace App
