#pragma once

#include "engine/base/Fault.h"
#include "engine/base/Ref.h"

#include <functional>
#include <utility>
#include <vector>

namespace Engine {

/// A function that may be kept across frames: calling it does nothing once its owner is gone.
///
///     Callback<> done{this, [this] { Close(); }};
///     Callback<int> picked{this, &Shop::OnPick};
template <class... Args> class Callback {
public:
    Callback() = default;
    Callback(Lifetime owner, std::function<void(Args...)> function) : owner(owner), function(std::move(function)) {}
    template <class Self, class Base, class... Params>
    Callback(Self* self, void (Base::*method)(Params...))
        : owner(self), function([self, method](Args... args) { (self->*method)(args...); }) {}
    template <class Self, class Base, class... Params>
    Callback(Ref<Self> self, void (Base::*method)(Params...)) : Callback(self.Peek(), method) {}

    explicit operator bool() const { return owner && function; }
    bool IsOwnedBy(Lifetime candidate) const { return owner == candidate; }

    void operator()(Args... args) const {
        if (!*this) return;
        // The function may overwrite the very callback that holds it.
        auto running = function;
        Guard("callback", [&] { running(args...); });
    }

private:
    Lifetime owner;
    std::function<void(Args...)> function;
};

/// A list of listeners, called in the order added. One added while the event is raised waits for the next time.
///
///     btnClose->onClick.Add(this, &Popup::Close);
template <class... Args> class Event {
public:
    template <class Owner, class Function> void Add(Owner owner, Function function) {
        Add(Callback<Args...>(owner, std::move(function)));
    }
    void Add(Callback<Args...> listener) {
        std::erase_if(listeners, [](const auto& old) { return !old; });
        listeners.push_back(std::move(listener));
    }
    void Remove(Lifetime owner) {
        std::erase_if(listeners, [&](const auto& listener) { return listener.IsOwnedBy(owner); });
    }
    void Clear() { listeners.clear(); }

    void operator()(Args... args) const {
        for (const auto& listener : std::vector(listeners)) listener(args...);
    }

private:
    std::vector<Callback<Args...>> listeners;
};

}  // namespace Engine
