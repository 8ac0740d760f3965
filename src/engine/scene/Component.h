#pragma once

#include "engine/base/Event.h"
#include "engine/base/Time.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace Engine {

/// A piece of behaviour or data on an object. Override the callbacks that you need.
///
/// Awake runs at the object's first activation, OnEnable inside every activation, and Start once before
/// the first update. All Awakes of a scene precede its Starts, in authored order. Methods work on
/// components that were never active.
class Component : public Tracked {
public:
    /// The object that carries this component; not available in a constructor.
    Object& Owner() const { return *ownerObject; }

    bool IsEnabled() const { return lifecycle.enabled; }
    /// A disabled component gets no callbacks, but its routines run on.
    void SetEnabled(bool enabled);
    /// Enabled, on an active object.
    bool IsLive() const { return lifecycle.live; }
    /// Removes this component alone, at the end of the frame.
    void Remove();

    // Short for the same on Owner().
    void SetActive(bool active) const { Owner().SetActive(active); }
    bool IsActive() const { return Owner().IsActive(); }
    Vec3 Position() const { return Owner().Position(); }
    void SetPosition(Vec3 position) const { Owner().SetPosition(position); }
    template <class T> Ref<T> Get() const { return Owner().Get<T>(); }

    /// Runs `routine` at once up to its first wait. It stops when the object is deactivated or destroyed,
    /// and does not start on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops the routine that `handle` names, if any, and starts this one in its place.
    void RestartRoutine(RoutineHandle& handle, Routine routine);
    void StopAllRoutines();
    /// Delayed and repeating calls are routines, and stop as they do.
    RoutineHandle After(float seconds, std::function<void()> action);
    RoutineHandle AfterRealtime(float seconds, std::function<void()> action);
    RoutineHandle Every(float seconds, std::function<void()> action);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that woke. Everything destroyed along with it is still there.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    /// Runs inside Object::Add, also while the object is inactive or being authored.
    virtual void OnAdded() {}
    virtual void OnParentChanged(bool /*keptWorldPose*/) {}
    /// Asks for the meshes and textures that this component will draw to be built in the background.
    virtual void Prefetch() const {}

private:
    friend class Object;
    friend class SceneSystem;

    // The defaults take the component off the list, so that only overriders cost time.
    virtual void FixedUpdate() { lifecycle.wantsFixedUpdate = false; }
    virtual void Update() { lifecycle.wantsUpdate = false; }
    virtual void LateUpdate() { lifecycle.wantsLateUpdate = false; }

    void Notify(void (Component::*callback)(), const char* name);
    void Refresh();

    struct Lifecycle {
        bool enabled = true;
        bool awake = false;
        bool live = false;
        bool started = false;
        bool listed = false;
        bool wantsFixedUpdate = true;
        bool wantsUpdate = true;
        bool wantsLateUpdate = true;
    };

    Object* ownerObject = nullptr;
    Lifecycle lifecycle;
};

}  // namespace Engine
