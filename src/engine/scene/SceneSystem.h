#pragma once

#include "engine/base/Run.h"
#include "engine/scene/Scenes.h"

#include <deque>

namespace Engine {

/// Owns the scenes and drives their components. Internal to the engine: others go through Scenes and Object.
class SceneSystem {
public:
    struct Recipe {
        int index;
        std::string address;
        Template::Builder build;
    };

    static SceneSystem& Get() { return PerRun<SceneSystem>(); }
    SceneSystem();

    std::shared_ptr<SceneOperation> QueueLoad(const Recipe& recipe, LoadMode mode);
    std::shared_ptr<SceneOperation> QueueUnload(ObjectRef root);
    bool IsLoading() const { return !requests.empty(); }
    ObjectRef KeptRoot() const { return kept.get(); }

    void Enlist(Component& component);
    void QueueDestroy(Object& object) { doomedObjects.emplace_back(&object); }
    void QueueRemove(Component& component) { doomedComponents.emplace_back(&component); }

    // The phases of a step.
    /// `workersWereIdle` tells whether the workers had built all that was asked of them when the step began.
    void RunNextRequest(bool workersWereIdle);
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void DestroyDoomed();

    void NotifyPause(bool paused);
    void DestroyAll();

    std::vector<Recipe> recipes;
    std::vector<Scene> loaded;
    bool loadsWaitForWorkers = false;

private:
    struct Request {
        std::optional<Recipe> load;
        LoadMode mode = LoadMode::Additive;
        ObjectRef root;  ///< The scene to unload, or the one being loaded once it is built.
        std::int64_t askedInFrame = Time::FrameCount();
        std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
    };

    bool AdvanceLoad(Request& request, const Recipe& recipe, bool workersWereIdle);
    void RunStarts();
    void RunPhase(bool Component::Lifecycle::*wanted, void (Component::*callback)(), const char* name);
    void Destroy(const std::vector<ObjectRef>& objects);
    void Free(Object& object);
    static void SayFarewell(Component& component);

    std::vector<std::unique_ptr<Object>> roots;
    std::unique_ptr<Object> kept;
    std::deque<Request> requests;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Component>> updating;
    std::vector<ObjectRef> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

}  // namespace Engine
