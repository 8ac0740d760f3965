#pragma once

#include "engine/scene/Scenes.h"

/// Declare one as `static constexpr SingletonAttribute Attribute` in a singleton class.
struct SingletonAttribute {
    std::string_view Name;       ///< The resource to make it from when no scene holds one.
    bool IsDontDestroy = false;  ///< Once found in a scene, it survives loads.
};

/// A component of which there is only one.
// NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility): a popup's own base stands between some of them and this
template <class T> class Singleton : public Engine::Component {
public:
    static constexpr SingletonAttribute Attribute{};

    /// Found or made on first use; empty when neither can be done.
    static Engine::Ref<T> Instance() {
        if (!instance) instance = Resolve();
        return instance;
    }
    static void SetInstance(Engine::Ref<T> value) { instance = value; }
    static bool Instantiated() { return bool(instance); }

protected:
    void Awake() override {
        isDestroy = Engine::Scenes::FindAll<T>().size() > 1 || (instance && instance.Peek() != this);
        if (isDestroy) Owner().Destroy();
        OnAwake();
    }
    virtual void OnAwake() {}

    bool isDestroy = false;  ///< This one is a duplicate, and about to go.

private:
    static Engine::Ref<T> Resolve() {
        auto found = Engine::Scenes::FindAll<T>();
        if (found.empty()) return Make();
        for (std::size_t extra = 1; extra < found.size(); ++extra) found[extra]->Owner().Destroy();
        if (T::Attribute.IsDontDestroy) Engine::Scenes::KeepAcrossLoads(found.front());
        return found.front();
    }

    static Engine::Ref<T> Make() {
        Engine::Template recipe = Engine::Resources::Load(T::Attribute.Name);
        return recipe ? recipe.Instantiate()->template Get<T>() : Engine::Ref<T>();
    }

    static inline Engine::Ref<T> instance;
};
