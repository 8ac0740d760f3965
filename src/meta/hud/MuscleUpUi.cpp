/*
 * Puts the icon at a random spot within 200 units of the coin anchor on each axis, then lets it
 * climb 10 units at 1 a second and hides it.
 */
#include "meta/hud/MuscleUpUi.h"

#include "core/flow/GameManager.h"
#include "engine/base/Random.h"

using namespace Engine;

namespace {

constexpr float Scatter = 200;
constexpr float Rise = 10;
constexpr float RiseSpeed = 1;

}  // namespace

void MuscleUpUi::SetIconMuscleUp() {
    const Vec3 offset{Random::Looks().Range(-Scatter, Scatter), Random::Looks().Range(-Scatter, Scatter), 0};
    SetPosition(GameManager::Instance()->posCoin->Position() + offset);
    posTaget = Position() + AxisY * Rise;
    isUpdate = true;
}

void MuscleUpUi::Update() {
    if (!isUpdate) return;
    // Tested before the move, so the icon is hidden on the update after it arrives.
    if (posTaget.y <= Position().y) {
        isUpdate = false;
        SetActive(false);
    }
    SetPosition(MoveTowards(Position(), posTaget, RiseSpeed * Time::Delta()));
}
