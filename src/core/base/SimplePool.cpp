/*
 * Keeps one pool of waiting objects for each template, in storage that belongs to the run. Spawn
 * takes the last waiting object or builds a new one tagged with its pool, and Despawn follows that
 * tag to put the object back.
 */
#include "core/base/SimplePool.h"

#include "core/utility/PrefabStorage.h"
#include "engine/base/Run.h"

#include <map>

using namespace Engine;

namespace SimplePool {

namespace {

struct Pool {
    Template recipe;  ///< Held so that no other template can take over its identity.
    std::vector<ObjectRef> inactive;
};

using Pools = std::map<const void*, std::shared_ptr<Pool>>;

// Shares ownership of the pool, so an object that outlives ClearPool can still be despawned into
// its old pool.
struct PoolMember : Component {
    explicit PoolMember(std::shared_ptr<Pool> pool) : myPool(std::move(pool)) {}
    std::shared_ptr<Pool> myPool;
};

}  // namespace

std::vector<ObjectRef> Preload(const Template& recipe, int qty) {
    std::vector<ObjectRef> objects;
    while (std::ssize(objects) < qty) objects.push_back(Spawn(recipe));
    // Returned only once all are spawned. Otherwise each Spawn would take back the object just
    // returned, and a quantity of 3 would give the same one three times.
    for (ObjectRef object : objects) Despawn(object);
    return objects;
}

ObjectRef Spawn(const Template& recipe, Vec3 position, Quat rotation, bool isActive) {
    auto& pool = PerRun<Pools>()[recipe.Identity()];
    if (!pool) pool = std::make_shared<Pool>(Pool{recipe});

    ObjectRef object;
    while (!object && !pool->inactive.empty()) {
        object = pool->inactive.back();
        pool->inactive.pop_back();
        // References to objects that are gone or going are dropped, and the search goes on to the
        // next.
        if (object && object->IsBeingDestroyed()) object = nullptr;
    }
    if (!object) {
        object = recipe.Instantiate(position, rotation, PrefabStorage::Instance());
        object->Add<PoolMember>(pool);
    }
    object->SetPosition(position);
    object->SetRotation(rotation);
    object->SetActive(isActive);
    return object;
}

void Despawn(ObjectRef object) {
    if (!object) return;
    Ref<PoolMember> member = object->Get<PoolMember>();
    if (!member) return object->Destroy();
    // An inactive object is taken to be waiting already, so a second Despawn does not list it
    // twice.
    if (object->IsActiveSelf()) {
        object->SetActive(false);
        member->myPool->inactive.push_back(object);
    }
    object->SetParent(PrefabStorage::Instance());
}

// Objects destroyed while waiting may still be counted, since only Spawn drops them.
int GetStackCount(const Template& recipe) {
    auto found = PerRun<Pools>().find(recipe.Identity());
    return found == PerRun<Pools>().end() ? 0 : int(found->second->inactive.size());
}

void ClearPool() { PerRun<Pools>().clear(); }

}  // namespace SimplePool
