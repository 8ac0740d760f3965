#pragma once

#include "engine/base/Event.h"

#include <memory>

/// State that lasts for one run of the game (the life of one World). Tests restart the game inside one
/// process, so whatever would be a mutable static belongs here. A static Ref needs no such care.
namespace Engine {

namespace Detail {

void AtRunEnd(void (*cleanUp)());
void EndRun();
void DeliverPosted();

template <class Interface> struct ServiceSlot { std::shared_ptr<Interface> service; };

}  // namespace Detail

/// The run's one `T`, made on first use.
template <class T> T& PerRun() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        Detail::AtRunEnd([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}

/// Owns listeners and callbacks that belong to no object and last for the whole run.
Lifetime WholeRun();

/// Runs `callback` in the service phase of the next step, never inside this call.
void Post(Callback<> callback);

/// Installs the implementation of an interface for this run.
template <class Interface> void Provide(std::shared_ptr<Interface> service) {
    PerRun<Detail::ServiceSlot<Interface>>().service = std::move(service);
}

/// The installed implementation, or null.
template <class Interface> Interface* FindService() { return PerRun<Detail::ServiceSlot<Interface>>().service.get(); }

/// The installed implementation; throws when there is none.
template <class Interface> Interface& Service() {
    Interface* service = FindService<Interface>();
    if (!service) Detail::ThrowDeadRef(typeid(Interface));
    return *service;
}

/// The enabled components of one type, oldest first. They join in OnEnable and leave in OnDisable.
template <class T> class Roster {
public:
    static void Join(T* member) { PerRun<Roster>().members.emplace_back(member); }
    static void Leave(T* member) { std::erase(PerRun<Roster>().members, Ref<T>(member)); }
    /// Copy the list before calling anything that may enable or disable a member.
    static const std::vector<Ref<T>>& All() { return PerRun<Roster>().members; }
    static Ref<T> Newest() { return All().empty() ? Ref<T>() : All().back(); }

private:
    std::vector<Ref<T>> members;
};

}  // namespace Engine
