/*
 * Runs the race itself: it lines the balloons up, starts them, tells when all have finished, and
 * carries out the player's buffs. The buffs against opponents go through two shared paths, Afflict
 * for a passing effect on all of them and Strike for bursting one.
 */
#include <algorithm>

#include "characters/HumanState.h"
#include "characters/Surroundings.h"
#include "core/base/VarnelExtensions.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/ParticleSystem.h"
#include "openmap/BalloonRacingController.h"
#include "openmap/balloon/Balloon.h"
#include "openmap/balloon/CharacterRacing.h"

using namespace Engine;

namespace {

constexpr float BuffSeconds = 1;

}  // namespace

void BalloonRacingController::Racing() {
    isPump = false;
    cameraFollow->SetActive(false);
    cameraRacing->SetActive(true);
    Staging::LineUp(*balloonCharacter, balloonAi, Manager().nameAi, posRacing);
    balloonCharacter->human->Owner().SetLocalScale(1);
    for (auto balloon : balloonAi) balloon->human->Owner().SetLocalScale(1);
}

void BalloonRacingController::StartRacing() {
    isBattle = true;
    balloonCharacter->StartRacing();
    for (auto balloon : balloonAi) balloon->StartRacing();
}

bool BalloonRacingController::IsDone() const {
    // Opponents whose figure is inactive never fly, so they must not hold up the end.
    return balloonCharacter->characterRacing->isRacingDone && std::ranges::all_of(balloonAi, [](auto balloon) {
               return !balloon->characterRacing->IsActive() || balloon->characterRacing->isRacingDone;
           });
}

void BalloonRacingController::BuffSlow() { RestartRoutine(slowing, Afflict(&Balloon::Slow)); }

void BalloonRacingController::BuffIceBound() { StartRoutine(Afflict(&Balloon::IceBound)); }

Routine BalloonRacingController::Afflict(void (Balloon::*affliction)(bool)) {
    for (auto balloon : balloonAi) (*balloon.*affliction)(true);
    co_await Wait(BuffSeconds);
    for (auto balloon : balloonAi) (*balloon.*affliction)(false);
}

void BalloonRacingController::BuffSpeed() { balloonCharacter->SpeedVIP(); }

void BalloonRacingController::BuffLightning() { Strike(&Balloon::fxSet); }

void BalloonRacingController::BuffMeteorite() { Strike(&Balloon::fxMeteorite); }

void BalloonRacingController::Strike(Ref<ParticleSystem> Balloon::*effect) {
    const Ref<Balloon> victim = FindBalloon();
    // Once every opponent has burst, the buff does nothing.
    if (!victim) return;
    (*victim.*effect)->Play();
    victim->Explosion();
}

Ref<Balloon> BalloonRacingController::FindBalloon() const {
    // A copy, so that removing and shuffling leave balloonAi in its order.
    auto whole = balloonAi;
    std::erase_if(whole, [](auto balloon) { return balloon->isBurst; });
    if (whole.empty()) return {};

    // After the shuffle, the first match is a random one. With the player at 300 and opponents at
    // 200, 300 and 450, one of the last two is hit; if all are behind him, any unburst one is.
    VarnelExtensions::Shuffle(whole);
    for (auto balloon : whole)
        if (balloon->characterRacing->distance >= balloonCharacter->characterRacing->distance) return balloon;
    return VarnelExtensions::GetRandom(whole);
}
