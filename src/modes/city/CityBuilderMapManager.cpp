/*
 * Moves the player between the maps and the hub, and works out what is unlocked from which save
 * keys exist. LoadMap sets the index before it loads, because the map's own manager reads
 * currentMap() when it starts.
 */
#include "modes/city/CityBuilderMapManager.h"

#include "characters/Surroundings.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "modes/city/BuildingUIControl.h"
#include "modes/city/CityBuilderManager.h"
#include "modes/city/MapSelectUI.h"

using namespace Engine;

// "Old Town" gives "OldTownSave". A renamed map would no longer find its old save.
std::string CityBuilderMap::saveName() const {
    std::string key = name;
    std::erase(key, ' ');
    return key + "Save";
}

bool CityBuilderMap::HasSave() const { return Prefs::Has(saveName()); }

void CityBuilderMapManager::OnAwake() {
    // Stops at the first map without a save: with saves for maps 0, 1 and 3, the index becomes 1.
    for (int i = 0; i < std::ssize(maps) && maps[i].HasSave(); ++i) currentMapIndex = i;
}

void CityBuilderMapManager::LoadMap(int index) {
    const Object& camera = Camera::Main()->Owner();
    // Going from map to map keeps the first pose, the hub's, until ReturnToMenu takes it.
    if (!lastCamPose) lastCamPose = {camera.Position(), camera.Rotation()};
    currentMapIndex = index;
    Manager().LoadSceneBuilding(currentMap().scene);
}

void CityBuilderMapManager::UnlockNextMap() {
    const int next = currentMapIndex + 1;
    if (next >= std::ssize(maps) || maps[next].HasSave()) return;
    Prefs::SetString(maps[next].saveName(), "");
    BuildingUIControl& hud = *CityBuilderManager::Instance()->UIControl;
    hud.mapSelection->UnlockMap(next);
    hud.mapUnlockAnnouncement->Open(next);
}

void CityBuilderMapManager::ReturnToMenu() {
    if (const auto pose = std::exchange(lastCamPose, std::nullopt)) {
        Camera::Main()->Owner().SetRotation(pose->rotation);
        Camera::Main()->SetPosition(pose->position);
    }
    Manager().LoadLevel();
}
