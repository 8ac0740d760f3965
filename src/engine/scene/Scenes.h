#pragma once

#include "engine/scene/Template.h"

namespace Engine {

struct Scene {
    static constexpr int NoIndex = -1;

    int index = NoIndex;  ///< NoIndex for a scene that is loaded by address.
    std::string address;  ///< Also the name of a scene that has an index.
    ObjectRef root;
};

/// A load or unload that has been asked for.
struct SceneOperation {
    bool isDone = false;
    Event<> completed;
};

enum class LoadMode {
    Single,   ///< Replaces every loaded scene.
    Additive  ///< Joins them.
};

/// The loaded scenes. Loads and unloads run in the order asked, each in a later step.
namespace Scenes {

/// `build` fills the scene's root; the scene wakes when it returns.
void Register(int index, std::string name, Template::Builder build);
void Register(std::string address, Template::Builder build);
/// One more than the highest registered index.
int IndexCount();

/// Throws for a scene that is not registered.
std::shared_ptr<SceneOperation> Load(int index, LoadMode mode);
std::shared_ptr<SceneOperation> Load(std::string_view address, LoadMode mode);
std::shared_ptr<SceneOperation> Unload(const Scene& scene);
/// True while a load or unload is waiting or running.
bool IsLoading();

/// In the order loaded.
const std::vector<Scene>& Loaded();
/// The scene that holds `object`; one with no index or address for an object kept across loads.
Scene Of(ObjectRef object);
/// Moves `object` out of its scene, so that no load or unload destroys it.
void KeepAcrossLoads(ObjectRef object);
/// The root of every loaded scene, then the root of the kept objects.
std::vector<ObjectRef> Roots();

/// Every `T` on an active object, or on any object; those about to be destroyed are left out.
template <class T> std::vector<Ref<T>> FindAll(bool includeInactive = false) {
    std::vector<Ref<T>> found;
    for (ObjectRef root : Roots())
        for (Ref<T> match : root->GetAllInChildren<T>())
            if ((includeInactive || match->Owner().IsActive()) && !match->Owner().IsBeingDestroyed())
                found.push_back(match);
    return found;
}

template <class T> Ref<T> Find(bool includeInactive = false) {
    auto found = FindAll<T>(includeInactive);
    return found.empty() ? Ref<T>() : found.front();
}

/// Visits every active component that implements `Interface`; `visit` must leave the hierarchy alone.
template <class Interface, class Visitor> void ForEachImplementing(Visitor visit) {
    for (Ref<Component> component : FindAll<Component>())
        if (auto* match = dynamic_cast<Interface*>(component.Peek())) visit(*match);
}

/// The active objects with this tag.
std::vector<ObjectRef> FindAllWithTag(std::string_view tag);
ObjectRef FindWithTag(std::string_view tag);

}  // namespace Scenes

}  // namespace Engine
