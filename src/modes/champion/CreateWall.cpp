/*
 * Runs a short row of brick walls along a longer row of slots, so that a few walls serve the whole
 * flight. Create places the walls and ties each slot to one; then Update, while isUpdate is set,
 * finds the flyer's slot, bursts its wall and rebuilds the one five slots ahead. Before that,
 * currentTarget must be set, and the walls' brick lists and rest poses filled, because the
 * rebuilding reads them.
 */
#include "modes/champion/CreateWall.h"

#include "characters/Surroundings.h"
#include "core/base/VarnelExtensions.h"
#include "engine/base/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "modes/champion/UiPowerPunch.h"

using namespace Engine;

namespace {

constexpr float BrokenSeconds = 1.5f;
constexpr int WallsAhead = 5;
constexpr int MetresPerSlot = 100;

}  // namespace

void CheckWallCollider::Start() {
    if (ObjectRef parent = Owner().Parent()) CreateWall = parent->GetInParents<::CreateWall>();
}

void CheckWallCollider::Ragdoll() {
    // The bricks come loose even after CreateWall::Stop, but the wall is then not marked as
    // broken.
    for (auto brick : rigidbodies) brick->isKinematic = false;
    if (CreateWall && CreateWall->isStop) return;
    timer = BrokenSeconds;
    isBroken = true;
}

void CheckWallCollider::ResetPostion() {
    isBroken = false;
    for (std::size_t i = 0; i < rigidbodies.size(); ++i) {
        RigidBody& brick = *rigidbodies[i];
        // Freezes the brick before it is placed, and clears the speed left from the burst. Poses
        // are matched to bricks by index, so SetPostion must follow each FindRigid.
        brick.isKinematic = true;
        brick.velocity = brick.angularVelocity = Vec3(0);
        brick.Owner().SetActive(true);
        brick.Owner().SetLocalPosition(postions.at(i));
        brick.Owner().SetLocalRotation(quaternions.at(i));
    }
}

void CheckWallCollider::FindRigid() {
    rigidbodies.clear();
    for (ObjectRef child : Owner().Children())
        if (auto brick = child->Get<RigidBody>()) rigidbodies.push_back(brick);
}

void CheckWallCollider::SetPostion() {
    postions.clear();
    quaternions.clear();
    for (auto brick : rigidbodies) {
        postions.push_back(brick->Owner().LocalPosition());
        quaternions.push_back(brick->Owner().LocalRotation());
    }
}

void CreateWall::Start() {
    indexWall = 0;
    distance = glm::distance(start->Position(), end->Position());
    Create();
    gym = BrawnexManager::Current();
}

void CreateWall::Create() {
    const float gap = distance / float(count);
    for (int made = 0; made < wallNumber; ++made) {
        auto wall = objWall.Instantiate(this);
        wall->Owner().SetPosition(start->Position() + AxisZ * (gap * float(indexWall++)));
        wall->Owner().SetRotation(NoRotation);
        wall->idWall = made;
        ChangeSkin(*wall);
        objWalls.push_back(wall);
    }
    // Slots share the walls in turn: with 6 walls, slot 7 uses wall 7 % 6 = 1 and is labelled 800.
    // wallNumber must not be 0 when there are slots.
    for (int slot = 0; slot < count; ++slot) {
        const int label = (slot + 1) * MetresPerSlot;
        wallSpawns.push_back({slot, label, start->Position() + AxisZ * (distance * float(slot) / float(count)),
                              objWalls.at(std::size_t(slot % wallNumber))});
    }
}

void CreateWall::ChangeSkin(CheckWallCollider& wall) const {
    if (skinWalls.empty()) return;
    const auto renderers = wall.Owner().GetAllInChildren<MeshRenderer>();
    if (renderers.empty()) return Log::Error("Render null");
    const TextureRef& skin = VarnelExtensions::GetRandom(skinWalls);
    for (auto renderer : renderers) renderer->material.SetTexture("_BaseMap", skin);
}

void CreateWall::Stop() {
    isStop = true;
    for (auto wall : objWalls) wall->Stop();
}

void CreateWall::Update() {
    if (!isUpdate) return;
    CheckDistance();
    gym->UiPowerPunchCharacter->SetDistanceScore(float(wallSpawns.at(std::size_t(currentIndex)).distance));
}

void CreateWall::CheckDistance() {
    // The start's z is added because slots are compared by world z: a body 30 away from a start at
    // z 10 counts as 40.
    distanceCurrent = glm::distance(start->Position(), currentTarget->Position()) + start->Position().z;
    const int last = int(wallSpawns.size()) - 1;
    int slot = currentIndex;
    for (; slot < last; ++slot)
        if (wallSpawns[slot].position.z <= distanceCurrent && distanceCurrent <= wallSpawns[slot + 1].position.z) break;
    // No slot from currentIndex on holds the flyer, as happens while he is still in the slot just
    // broken.
    if (slot >= last) return;
    wallSpawns[slot].wall->Ragdoll();
    if (!SoundManager::Instance()->IsPlayingOther()) PlaySound(OtherSound::Wall_break);
    // With 6 walls, slot 7 prepares slot 12 with wall 0, last used by slot 6. With 5 walls it
    // would take the very wall that has just burst.
    if (slot + WallsAhead <= last) {
        WallSpawn& ahead = wallSpawns[slot + WallsAhead];
        ahead.wall->ResetPostion();
        ahead.wall->Owner().SetPosition(ahead.position);
    }
    currentIndex = std::min(currentIndex + 1, last);
}
