/*
 * Finds the scene's PrefabStorage on first use and remembers it; the first one found wins, and the
 * objects of further ones are destroyed with a warning.
 */
#include "core/utility/PrefabStorage.h"

#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"

using namespace Engine;

Ref<PrefabStorage> PrefabStorage::Instance() {
    if (instance) return instance;
    for (Ref<PrefabStorage> storage : Scenes::FindAll<PrefabStorage>()) {
        if (!instance) {
            instance = storage;
            continue;
        }
        Log::Warning("There shouldn't be more than one PrefabStorage!");
        storage->Owner().Destroy();
    }
    return instance;
}
