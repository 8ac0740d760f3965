/*
 * Flies a coin to the counter by having it chase a point that itself heads there, all in the
 * parent's local space. SetCoinMove must run before each flight, as Awake does for the first. The
 * coin switches itself off on arrival, or when a level loads.
 */
#include "core/effects/CoinMoveUI.h"

#include "core/flow/GameManager.h"
#include "core/ui/UiController.h"
#include "engine/base/Random.h"
#include "meta/hud/UiTop.h"

using namespace Engine;

namespace {

constexpr float Scatter = 200;
constexpr float BurstSpeed = 1200;
constexpr float BurstReach = 20;
constexpr float FlightSpeed = 2000;

}  // namespace

void CoinMoveUI::SetCoinMove() {
    // Found anew for each flight, since the counter moves with the window's shape.
    posDich = Owner().Parent()->ToLocal(GameManager::Instance()->uiController->UiTop->GetPosCoin()->Position());
    posCong = {Random::Looks().Range(-Scatter, Scatter), Random::Looks().Range(-Scatter, Scatter), 0};
    Owner().SetLocalPosition(posCong);
    isCoinCreate = true;
}

void CoinMoveUI::Update() {
    if (GameManager::Instance()->IsLevelLoading) return SetActive(false);

    Vec3 position =
        MoveTowards(Owner().LocalPosition(), posCong, (isCoinCreate ? BurstSpeed : FlightSpeed) * Time::Delta());
    Owner().SetLocalPosition(position);
    if (isCoinCreate) {
        isCoinCreate = glm::distance(position, posCong) > BurstReach;
        return;
    }
    // Moved after the coin, which so trails it by a frame: at 40 units a frame and with the
    // counter 100 away, the point goes 40, 80, 100 and the coin 0, 40, 80, 100.
    posCong = MoveTowards(posCong, posDich, FlightSpeed * Time::Delta());
    // Exact equality needs MoveTowards to end on the target itself.
    if (position == posDich) SetActive(false);
}
