/*
 * Scene loads and unloads wait in a queue, and RunNextRequest works on the front one, so they
 * finish in the order asked. A load builds its root first and joins `loaded` only when it wakes,
 * which may be some steps later. Components come in through Enlist, get their Start once, and then
 * receive the phase callbacks they want. Destruction asked for during a step collects in the
 * doomed lists until DestroyDoomed drains them. Objects from there, from unloads and from replaced
 * scenes all go through Destroy.
 */
#include "engine/scene/SceneSystem.h"

#include "engine/base/Log.h"

namespace Engine {

SceneSystem::SceneSystem() : kept(new Object("Kept")) { kept->RefreshActive(); }

std::shared_ptr<SceneOperation> SceneSystem::QueueLoad(const Recipe& recipe, LoadMode mode) {
    return requests.emplace_back(Request{.load = recipe, .mode = mode}).operation;
}

std::shared_ptr<SceneOperation> SceneSystem::QueueUnload(ObjectRef root) {
    return requests.emplace_back(Request{.root = root}).operation;
}

void SceneSystem::RunNextRequest(bool workersWereIdle) {
    // A request asked for in this frame waits for a later one, which leaves the caller time to
    // attach to `completed` before it fires.
    if (requests.empty() || requests.front().askedInFrame == Time::FrameCount()) return;
    Request& request = requests.front();
    if (!request.load)
        Destroy({request.root});
    else if (!AdvanceLoad(request, *request.load, workersWereIdle))
        return;

    // `request` dangles after pop_front, so the operation is copied out first. Popping before the
    // event means a handler sees the queue without this request and may queue another.
    const auto operation = request.operation;
    requests.pop_front();
    operation->isDone = true;
    operation->completed();
}

bool SceneSystem::AdvanceLoad(Request& request, const Recipe& recipe, bool workersWereIdle) {
    // The root is empty only on the first call, so a load that waits for the workers is built once
    // and merely checked again in later steps.
    if (!request.root) {
        request.root = roots.emplace_back(new Object(recipe.address)).get();
        request.root->underConstruction = true;
        Guard("scene " + recipe.address, [&] { recipe.build(request.root); });
        request.root->Prefetch();
        // Even with nothing left to build, as when an earlier run built it, so that it wakes in the same step.
        if (loadsWaitForWorkers) return false;
    }
    if (loadsWaitForWorkers && !workersWereIdle) return false;

    // Freeing a scene erases its entry from `loaded`, so the roots are copied before Destroy runs.
    // The new scene is not listed yet and so is not among those replaced.
    if (request.mode == LoadMode::Single) {
        std::vector<ObjectRef> replaced;
        replaced.reserve(loaded.size());
        for (const Scene& scene : loaded) replaced.push_back(scene.root);
        Destroy(replaced);
    }
    // The scene is listed before its objects wake, so that code run by the waking already finds it
    // among the loaded scenes.
    loaded.push_back({recipe.index, recipe.address, request.root});
    request.root->underConstruction = false;
    request.root->RefreshActive();
    return true;
}

void SceneSystem::Enlist(Component& component) {
    // A component can land here twice before it starts; RunStarts skips the second entry because
    // `started` is set by then.
    if (!component.lifecycle.started) unstarted.emplace_back(&component);
    // `listed` keeps a component from being updated twice per phase. One that is disabled and
    // enabled again before LateUpdate prunes the list keeps its old place.
    if (!std::exchange(component.lifecycle.listed, true)) updating.emplace_back(&component);
}

void SceneSystem::RunStarts() {
    // A Start may enable more components, which then start in the same pass.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Peek();
        // `started` is exchanged last, so a component that is not live stays unstarted, and a
        // later Enlist queues it again.
        if (!component || !component->IsLive() || std::exchange(component->lifecycle.started, true)) continue;
        component->Notify(&Component::Start, "Start");
    }
    unstarted.clear();
}

void SceneSystem::RunPhase(bool Component::Lifecycle::*wanted, void (Component::*callback)(), const char* name) {
    RunStarts();
    // Callbacks may enlist components, which can move the vector's storage, hence indices. The
    // count is fixed beforehand: with three entries, a fourth enlisted during Update gets its
    // first callback in LateUpdate, after its Start.
    for (std::size_t i = 0, count = updating.size(); i < count; ++i) {
        Component* component = updating[i].Peek();
        if (component && component->lifecycle.*wanted && component->IsLive() && component->lifecycle.started)
            component->Notify(callback, name);
    }
}

void SceneSystem::FixedUpdate() {
    // With no time passing, the Starts are skipped here too and run at the beginning of Update.
    if (Time::Delta() > 0) RunPhase(&Component::Lifecycle::wantsFixedUpdate, &Component::FixedUpdate, "FixedUpdate");
}

void SceneSystem::Update() { RunPhase(&Component::Lifecycle::wantsUpdate, &Component::Update, "Update"); }

void SceneSystem::LateUpdate() {
    RunPhase(&Component::Lifecycle::wantsLateUpdate, &Component::LateUpdate, "LateUpdate");
    // Pruning waits until the last phase is over, as RunPhase walks the list by index. Clearing
    // `listed` lets Enlist add the component again.
    std::erase_if(updating, [](Ref<Component> component) {
        if (!component) return true;
        auto& state = component->lifecycle;
        state.listed = state.live && (state.wantsFixedUpdate || state.wantsUpdate || state.wantsLateUpdate);
        return !state.listed;
    });
}

void SceneSystem::DestroyDoomed() {
    // Callbacks may doom more while this runs. Each list is swapped for an empty one before it is
    // walked, so additions go to the new list and are handled by another pass.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (Ref<Component> component : std::exchange(doomedComponents, {})) {
            if (!component) continue;
            component->SetEnabled(false);
            SayFarewell(*component);
            Object& owner = component->Owner();
            std::erase_if(owner.components, [gone = component.Peek()](auto& c) { return c.get() == gone; });
            owner.peeked.clear();
        }
        Destroy(std::exchange(doomedObjects, {}));
    }
}

// The passes must stay separate: everything in the batch is switched off before the first
// OnDestroy, and nothing is freed until the last has run. Each pass tests the references anew,
// since an object may be gone by the time its turn comes.
void SceneSystem::Destroy(const std::vector<ObjectRef>& objects) {
    for (ObjectRef object : objects) {
        if (!object) continue;
        object->doomed = object->dying = true;
        object->RefreshActive();
    }
    for (ObjectRef object : objects)
        if (object)
            for (Ref<Component> component : object->GetAllInChildren<Component>()) SayFarewell(*component);
    for (ObjectRef object : objects)
        if (object) Free(*object);
}

void SceneSystem::SayFarewell(Component& component) {
    // Clearing `awake` first keeps OnDestroy from running twice, and a component that never woke
    // gets none.
    if (std::exchange(component.lifecycle.awake, false)) component.Notify(&Component::OnDestroy, "OnDestroy");
}

void SceneSystem::Free(Object& object) {
    if (object.parent) {
        object.Detach();
        return;
    }
    // The scene entry goes first, while `object` still exists; the second erase frees it, so
    // nothing may touch it afterwards.
    std::erase_if(loaded, [&](const Scene& scene) { return scene.root.Peek() == &object; });
    std::erase_if(roots, [&](const auto& root) { return root.get() == &object; });
}

void SceneSystem::NotifyPause(bool paused) {
    for (Ref<Component> component : Scenes::FindAll<Component>()) {
        if (!component->IsLive()) continue;
        const Component& listener = *component;
        // typeid on a reference to a polymorphic type gives the class of the actual object, so the
        // guard is labelled with the concrete component.
        Guard(TypeName(typeid(listener)) + "::OnApplicationPause", [&] { component->OnApplicationPause(paused); });
    }
}

void SceneSystem::DestroyAll() {
    // Newest first, so that a level goes while the managers that it leans on are still there.
    while (!roots.empty()) Destroy({roots.back().get()});
    // The kept root itself stays, as KeptRoot must go on returning an object; only its children
    // are destroyed.
    Destroy(kept->Children());
    requests.clear();
}

}  // namespace Engine
