#pragma once

#include "engine/scene/Scenes.h"

/// Declare one as `static constexpr SingletonAttribute Attribute` in a singleton class.
struct SingletonAttribute {
    /// What to make it from when it is wanted and none is awake; without one, nothing is looked for.
    std::string_view Name;
    bool IsDontDestroy = false;  ///< Once awake, it survives loads.
};

/// A component of which there is only one, reached through `T::Instance()`: the first to wake is kept, and a second
/// destroys itself as it wakes.
// NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility): a popup's own base stands between some of them and this
template <class T> class Singleton : public Engine::Component {
public:
    static constexpr SingletonAttribute Attribute{};

    /// The one that woke. Else, for one that names its resource, one found in a scene or made from that; else empty.
    static Engine::Ref<T> Instance() {
        if (!instance && !T::Attribute.Name.empty()) instance = Resolve();
        return instance;
    }
    static bool Instantiated() { return bool(instance); }

protected:
    void Awake() override {
        if (instance && instance.Peek() != this) return Owner().Destroy();
        instance = Claim(static_cast<T*>(this));
        OnAwake();
    }
    /// Only the one that stays wakes here.
    virtual void OnAwake() {}

private:
    static Engine::Ref<T> Claim(Engine::Ref<T> one) {
        if (T::Attribute.IsDontDestroy) Engine::Scenes::KeepAcrossLoads(one);
        return one;
    }

    static Engine::Ref<T> Resolve() {
        auto found = Engine::Scenes::FindAll<T>();
        if (found.empty()) return Make();
        for (std::size_t extra = 1; extra < found.size(); ++extra) found[extra]->Owner().Destroy();
        return Claim(found.front());
    }

    static Engine::Ref<T> Make() {
        Engine::Template recipe = Engine::Resources::Load(T::Attribute.Name);
        return recipe ? recipe.Instantiate()->template Get<T>() : Engine::Ref<T>();
    }

    static inline Engine::Ref<T> instance;
};
