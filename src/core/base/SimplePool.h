#pragma once

#include "engine/scene/Template.h"

/// Reuses the objects of a template instead of building and destroying them. They hang under the PrefabStorage.
namespace SimplePool {

/// Fills the pool with this many waiting objects, and returns them.
std::vector<Engine::ObjectRef> Preload(const Engine::Template& recipe, int qty);
Engine::ObjectRef Spawn(const Engine::Template& recipe, Engine::Vec3 position, Engine::Quat rotation,
                        bool isActive = true);
inline Engine::ObjectRef Spawn(const Engine::Template& recipe, bool isActive = true) {
    return Spawn(recipe, Engine::Vec3(0), Engine::NoRotation, isActive);
}
/// Takes an object back, or destroys it if no pool made it. Despawning twice does no harm.
void Despawn(Engine::ObjectRef object);
/// How many objects are waiting.
int GetStackCount(const Engine::Template& recipe);
/// Forgets every pool and destroys nothing.
void ClearPool();

}  // namespace SimplePool
