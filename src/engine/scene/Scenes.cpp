/*
 * Scenes are registered as recipes, looked up by index or address, and handed to the SceneSystem's
 * queue, so a load or unload takes effect in a later step. The searches walk the roots of the
 * loaded scenes and then the kept root, which means that a scene still being loaded is not found.
 */
#include "engine/scene/Scenes.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneSystem.h"

#include <algorithm>

namespace Engine::Scenes {

namespace {

// `field` is a pointer to the recipe member that is compared with `key`. The search stops at the
// first match, and since Register inserts at the front, that is the newest one.
template <class Key, class Field> std::shared_ptr<SceneOperation> LoadBy(Key key, Field field, LoadMode mode) {
    SceneSystem& system = SceneSystem::Get();
    const auto recipe = std::ranges::find(system.recipes, key, field);
    if (recipe == system.recipes.end()) throw std::out_of_range(fmt::format("there is no scene {}", key));
    return system.QueueLoad(*recipe, mode);
}

}  // namespace

void Register(int index, std::string name, Template::Builder build) {
    // The latest wins, so that a test can stand in for a scene.
    auto& recipes = SceneSystem::Get().recipes;
    recipes.insert(recipes.begin(), {index, std::move(name), std::move(build)});
}

void Register(std::string address, Template::Builder build) {
    Register(Scene::NoIndex, std::move(address), std::move(build));
}

int IndexCount() {
    int count = 0;
    // A recipe without an index has -1 and so contributes 0. Indices 0 and 4 give 5, and an empty
    // list gives 0.
    for (const auto& recipe : SceneSystem::Get().recipes) count = std::max(count, recipe.index + 1);
    return count;
}

std::shared_ptr<SceneOperation> Load(int index, LoadMode mode) {
    return LoadBy(index, &SceneSystem::Recipe::index, mode);
}

std::shared_ptr<SceneOperation> Load(std::string_view address, LoadMode mode) {
    return LoadBy(address, &SceneSystem::Recipe::address, mode);
}

std::shared_ptr<SceneOperation> Unload(const Scene& scene) { return SceneSystem::Get().QueueUnload(scene.root); }

bool IsLoading() { return SceneSystem::Get().IsLoading(); }

const std::vector<Scene>& Loaded() { return SceneSystem::Get().loaded; }

Scene Of(ObjectRef object) {
    const ObjectRef root = object->SceneRoot();
    const auto scene = std::ranges::find(Loaded(), root, &Scene::root);
    // A scene still being loaded is not in the list either, so its objects also get a Scene with
    // just a root.
    return scene != Loaded().end() ? *scene : Scene{.root = root};
}

void KeepAcrossLoads(ObjectRef object) { object->SetParent(SceneSystem::Get().KeptRoot()); }

std::vector<ObjectRef> Roots() {
    std::vector<ObjectRef> roots;
    for (const Scene& scene : Loaded()) roots.push_back(scene.root);
    roots.push_back(SceneSystem::Get().KeptRoot());
    return roots;
}

std::vector<ObjectRef> FindAllWithTag(std::string_view tag) {
    std::vector<ObjectRef> found;
    for (ObjectRef root : Roots())
        root->Visit([&](Object& object) {
            if (object.IsActive() && object.tag == tag) found.emplace_back(&object);
        });
    return found;
}

ObjectRef FindWithTag(std::string_view tag) {
    // With several matches, the one in the earliest loaded scene wins, and kept objects come last.
    // No match gives an empty reference.
    const auto found = FindAllWithTag(tag);
    return found.empty() ? ObjectRef() : found.front();
}

}  // namespace Engine::Scenes
