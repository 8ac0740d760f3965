/*
 * Spawns a pet from the gacha's catalogue and moves it between random points, round its owner if
 * it has one. Update is a small cycle: rest until nextMoveTime, trying a trick now and then, walk
 * to the target, then pick a new target and rest again. An owner who gets too far from the target
 * cuts the rest short. PetOwner swaps a character's pet through the same spawning code, and
 * ReplaceWings does the like for wings.
 */
#include "meta/pets/Pet.h"

#include "characters/Surroundings.h"
#include "core/base/SimplePool.h"
#include "core/base/VarnelExtensions.h"
#include "core/flow/LevelManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "meta/gacha/DataGacha.h"

#include <algorithm>

using namespace Engine;

namespace {

constexpr float ShortestWalk = 2;
constexpr float SlowestSpeed = 2;
// Chasing speed is the squared distance over this, plus SlowestSpeed: 5 units away gives 25 / 5 +
// 2 = 7, and 10 units gives 22, which the default speedFollowMax cuts to 20 at size 1.
constexpr float CatchUpDivisor = 5;
constexpr float ActionRetrySeconds = 0.3f;
constexpr float ActionPauseSeconds = 4;
constexpr float NoseReach = 0.5f;

const std::vector<ItemGacha>& Catalogue() { return Manager().DataGacha->itemGachaPets; }
float Squared(Vec3 vector) { return glm::dot(vector, vector); }

}  // namespace

Ref<Pet> Pet::Spawn(int id) {
    const ItemGacha& item = id == None ? VarnelExtensions::GetRandom(Catalogue()) : Catalogue().at(id);
    return item.obj.Instantiate(LevelManager::Instance() ? LevelManager::Instance()->Owner().SceneRoot() : nullptr)
        ->Get<Pet>();
}

Ref<Pet> Pet::Spawn(ObjectRef owner, Vec3 offset, float factor, int id) {
    Ref<Pet> pet = Spawn(id);
    pet->SetPosition(owner->Position() + offset);
    // The owner has to be registered before FindNewPosition, which reads the owner, offset and
    // size. It also sets the speed of the first step below; Update works out its own from then on.
    pet->RegisterOwner(owner, offset, factor);
    pet->Owner().SetLocalScale(owner->WorldScale());
    pet->FindNewPosition();
    pet->MoveToTarget();
    return pet;
}

void Pet::RegisterOwner(ObjectRef newOwner, Vec3 offset, float factor) {
    owner = newOwner;
    ownerOffset = offset;
    size = factor;
    speedScale = speed * factor;
}

void Pet::Awake() {
    if (!animator) animator = Owner().GetInChildren<Animator>();
    // With the target at its own place it counts as having arrived, so an ownerless pet picks its
    // first point on its first update.
    target = Position();
}

void Pet::Update() {
    if (!CanMove) return;
    speedScale = speedFollow;
    if (owner) {
        if (glm::distance(target, owner->Position()) >= maxDistanceFromOwner * size) {
            FindNewPosition();
            // Cancels the rest that FindNewPosition has just set, so that it goes after its owner
            // in this same update.
            nextMoveTime = Time::Now();
        }
        UpdateScale();
        speedScale =
            std::min(Squared(owner->Position() - Position()) / CatchUpDivisor + SlowestSpeed, speedFollowMax * size);
    }

    if (nextMoveTime > Time::Now()) {
        animator->SetBool(AnimParams::RUN_STATE, false);
        // Height is left out, so a target above or below it can still be reached. Bumping into
        // something counts as arriving.
        DoAction();
    } else if (Squared(Flat(target - Position())) < squaredStoppingDistance || IsBumping()) {
        FindNewPosition();
    } else {
        MoveToTarget();
    }
}

void Pet::FindNewPosition() {
    animator->SetBool(AnimParams::RUN_STATE, false);
    nextMoveTime = Time::Now() + Random::Range(minRestTime, maxRestTime);
    const Vec3 way = VarnelExtensions::GetVectorFromAngle(Random::Range(0.0f, 360.0f));
    const float reach = (owner ? maxDistanceFromOwner : randomRadius) * size;
    // With the defaults, size 1 and no offset, the point lies 2 to 5 units from the owner; without
    // an owner, 2 to 25 units from the pet itself.
    target = (owner ? owner->Position() + ownerOffset : Position()) + way * Random::Range(ShortestWalk, reach);
    targetRotation = Euler(0, Heading(target - Position()), 0);
}

void Pet::MoveToTarget() {
    animator->SetBool(AnimParams::RUN_STATE, true);
    SetPosition(MoveTowards(Position(), target, speedScale * Time::Delta()));
    Owner().SetRotation(RotateTowards(Owner().Rotation(), targetRotation, rotationSpeed * Time::Delta()));
}

bool Pet::IsBumping() const {
    // Nothing holds up one that has been left behind.
    if (owner && glm::distance(owner->Position(), Position()) > maxDistanceFromOwner * size) return false;
    // The ray starts half a unit up and reaches half a unit ahead. Triggers do not stop the pet.
    const Ray ahead{Position() + AxisY * NoseReach, Normalized(Flat(target - Position()))};
    return std::ranges::any_of(Physics::RaycastAll(ahead, NoseReach),
                               [](const RayHit& hit) { return !hit.collider->isTrigger; });
}

void Pet::UpdateScale() {
    if (Time::CountDownPast0(timeUpdateScale)) {
        timeUpdateScale = 1;
        // The size that scales range and speed is refreshed about once a second, and from then on
        // replaces the factor given at spawning. The visible scale is copied on every call.
        size = owner->LocalScale().x;
    }
    Owner().SetLocalScale(owner->LocalScale());
}

void Pet::DoAction() {
    if (actionFinishTime > Time::Now()) return;
    const bool performs = Random::Value() <= actionRatio;
    actionFinishTime = Time::Now() + (performs ? ActionPauseSeconds : ActionRetrySeconds);
    if (!performs) return;
    animator->SetTrigger(Action);
    // Keeps it standing for at least a second after the trick begins, even if its rest was about
    // to end.
    nextMoveTime = std::max(nextMoveTime, Time::Now() + 1);
}

void PetOwner::ReplacePet(Object& self, int id, float factor) {
    // The old pet goes first, even when no new one may follow.
    if (pet) SimplePool::Despawn(std::exchange(pet, nullptr));
    if (!canHavePet) return;
    if (id >= std::ssize(Catalogue())) {
        Log::Error(fmt::format("{} has invalid pet id {}", self.name, id));
        id = Pet::None;
    }
    PetId = id;
    // A negative id must stop here, since Pet::Spawn would take -1 as a wish for a random pet.
    if (id < 0) return;
    pet = Pet::Spawn(&self, petOffset, factor, id);
    OnNewPetSpawned(&self, pet);
}

void ReplaceWings(ObjectRef& worn, ObjectRef anchor, int id) {
    if (worn) worn->Destroy();
    const ItemGacha* wings = Manager().DataGacha->GetItemIndex(TypeEquipment::Wing, id);
    worn = wings ? wings->obj.Instantiate(anchor) : nullptr;
}
