/*
 * Flies a balloon along a wandering path and, separately, lets its air out. SetRacingBalloon
 * starts the shrinking and isMove the flight, so either can run without the other.
 */
#include "openmap/balloon/RaceBalloon.h"

#include "characters/model/RagdollScripts.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"

using namespace Engine;

namespace {

constexpr float EmptySize = 0.5f;
constexpr float Arrival = 0.00001f;

}  // namespace

void RaceBalloon::SetRacingBalloon() {
    startValue = obj->LocalScale().x;
    // Shrinks by 1 to 2 units of scale a second: from 2.0, at a draw of 1.5, it takes (2.0 - 0.5)
    // / 1.5 = 1 second.
    duration = (startValue - EmptySize) / Random::Range(1.0f, 2.0f);
    timer = 0;
    isScale = true;
    animator->SetEnabled(false);
    ragdollScripts->OnRagdoll();
}

void RaceBalloon::Update() {
    if (isScale) SetSizeBalloon(Lerp(startValue, EmptySize, InverseLerp(0, duration, timer += Time::Delta())));
    if (!isMove) return;

    const float step = speed * Time::Delta();
    SetPosition(MoveTowards(Position(), trungdiem, step));
    Owner().SetRotation(RotateTowards(Owner().Rotation(), Euler(Position()), step));
    trungdiem = MoveTowards(trungdiem, target, step);
    if (glm::distance(Position(), target) < Arrival) RandomBay();
}

void RaceBalloon::RandomBay() {
    // x and y are drawn around goc, so they do not drift; z builds on the old target and keeps
    // falling.
    target = {goc.x + Random::Range(-2.0f, 2.0f), goc.y + Random::Range(0.0f, 3.0f),
              target.z - Random::Range(5.0f, 10.0f)};
    trungdiem = (target + Position()) / 2.0f;
    trungdiem.y = Random::Range(-10, 10) > 0 ? 1 : -1;
}
