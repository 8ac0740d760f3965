/*
 * Spawns the icons of a reward around a point and sends each to its counter. UiClaim picks the
 * template and destination and scatters the icons; each ClaimSpawn then runs its own delay, pause
 * and flight, and destroys itself on arrival.
 */
#include "meta/hud/UiClaim.h"

#include "engine/base/Random.h"

using namespace Engine;

namespace {

constexpr float Scatter = 100;
constexpr float StaggerSeconds = 0.05f;
constexpr float HangSeconds = 0.5f;
constexpr float FlightSpeed = 2500;
constexpr float ArrivalDistance = 0.5f;

}  // namespace

void UiClaim::OnClaim(int num, Vec3 posSpawn, int id, bool isQuest) {
    // Any id other than Coin or Exp is treated as gems, here and in the next line.
    const auto& icon = id == Coin ? objCoin : id == Exp ? objExp : objGem;
    ObjectRef counter = id == Coin ? coinTarget : id == Exp ? expTarget : gemTarget;
    const Vec3 base = isQuest ? Position() : posSpawn;
    Rng& dice = Random::Looks();
    for (int i = 1; i <= num; ++i) {
        Ref<ClaimSpawn> item = icon.Instantiate(this);
        item->SetPosition(base + Vec3{dice.Range(-Scatter, Scatter), dice.Range(-Scatter, Scatter), 0});
        item->OnClaim(counter->Position(), i);
    }
}

void ClaimSpawn::OnClaim(Vec3 destination, int index) {
    target = destination;
    timer = HangSeconds;
    // Counting from 1, the first icon appears after 0.05 seconds and the tenth after 0.5, so a
    // burst comes out as a stream.
    timeDelay = float(index) * StaggerSeconds;
    isUpdate = true;
    objIcon->SetActive(false);
}

void ClaimSpawn::Update() {
    if (!isUpdate || !Time::CountDownTo0(timeDelay)) return;
    objIcon->SetActive(true);
    if (!Time::CountDownTo0(timer)) return;
    SetPosition(MoveTowards(Position(), target, FlightSpeed * Time::Delta()));
    if (glm::distance(Position(), target) >= ArrivalDistance) return;
    isUpdate = false;
    Owner().Destroy();
}
