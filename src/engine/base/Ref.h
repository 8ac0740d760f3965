#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace Engine {

class Component;
class Object;
class Tracked;

/// Thrown on going through a Ref that is empty or whose target is gone.
class DeadRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace Detail {

struct Handle {
    std::uint32_t index = 0;  ///< Slot 0 is never handed out.
    std::uint32_t generation = 0;
};

struct Slot {
    Tracked* target = nullptr;
    std::uint32_t generation = 0;
};
/// Where each handle's target is found; the storage moves as it grows.
extern Slot* slots;

/// Inline, as references are gone through all the time.
inline Tracked* Resolve(Handle handle) noexcept {
    const Slot& slot = slots[handle.index];
    return slot.generation == handle.generation ? slot.target : nullptr;
}
Object* OwnerOf(const Component* component) noexcept;
[[noreturn]] void ThrowDeadRef(const std::type_info& type);

}  // namespace Detail

/// Anything that a Ref can point at, and so anything that can own a listener or a tween. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

private:
    template <class> friend class Ref;
    Detail::Handle trackedHandle;
};

/// A weak reference that turns false when its target is destroyed; going through a false one throws.
/// A component (or a Ref to one) converts to a Ref to the object that carries it.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, const T*> Ref(U* target) {
        if (target) handle = static_cast<const Tracked*>(target)->trackedHandle;
    }

    template <class U>
    requires(std::is_same_v<T, Object>&& std::is_convertible_v<U*, const Component*>) Ref(U* component)
        : Ref(Detail::OwnerOf(component)) {}

    template <class U>
    requires(!std::is_same_v<U, T> &&
             (std::is_convertible_v<U*, T*> || (std::is_same_v<T, Object> && std::is_convertible_v<U*, Component*>)))
        Ref(const Ref<U>& other)
        : Ref(other.Peek()) {}

    explicit operator bool() const { return Detail::Resolve(handle) != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Peek();
        if (!target) Detail::ThrowDeadRef(typeid(T));
        return *target;
    }

    /// The target or null, for use at once: never keep it.
    T* Peek() const { return static_cast<T*>(Detail::Resolve(handle)); }
    /// Empty unless the target is a `U`.
    template <class U> Ref<U> As() const { return dynamic_cast<U*>(Peek()); }

    /// All dead and empty references are equal.
    friend bool operator==(const Ref& a, const Ref& b) {
        return Detail::Resolve(a.handle) == Detail::Resolve(b.handle);
    }

private:
    Detail::Handle handle;
};

using ObjectRef = Ref<Object>;

/// Names the owner of a listener, callback or tween, which ends when the owner does.
using Lifetime = Ref<Tracked>;

}  // namespace Engine
