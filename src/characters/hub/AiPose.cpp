/*
 * Keeps hub figures moving with routines that never end. Start picks one by role, sumo before
 * punching before kicking; with no role it sets an idle number and starts nothing. The routines
 * drive animators, and Wrestle also slides its pair along the ring. ActionIdle answers events that
 * the clips send back.
 */
#include "characters/hub/AiPose.h"

#include "characters/AnimParams.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "modes/champion/PunchingBag.h"

using namespace Engine;

namespace {

constexpr float SlideSpeed = 0.3f;
constexpr float FirstBoutSeconds = 5;  ///< From the middle; every later bout crosses the whole ring.
constexpr float BoutSeconds = 10;
constexpr float FallenSeconds = 5;
constexpr float RecoverySeconds = 3;
constexpr float WinningPace = 0.75f;
constexpr float LosingPace = 0.5f;

}  // namespace

void AiPose::Start() {
    if (IsSumo)
        StartRoutine(Wrestle());
    else if (IsNpcPunching)
        StartRoutine(Shadowbox());
    else if (IsNpcKick)
        StartRoutine(KickBag());
    else
        Owner().GetInChildren<Animator>()->SetInt(AnimParams::IDLE_TYPE, id);
}

Routine AiPose::Shadowbox() {
    auto animator = Owner().GetInChildren<Animator>();
    animator->SetLayerWeight(1, 0);
    animator->SetLayerWeight(2, 1);
    for (;;) {
        co_await Wait(Random::Range(3.0f, 7.0f));
        animator->SetTrigger("PunchCombo");
    }
}

Routine AiPose::KickBag() {
    auto animator = Owner().GetInChildren<Animator>();
    for (;;) {
        co_await Wait(Random::Range(0.5f, 2.0f));
        animator->SetInt("TrainType", 0);
        animator->SetTrigger("Train");
    }
}

Routine AiPose::Wrestle() {
    auto winner = ai1->GetInChildren<Animator>();
    auto loser = ai2->GetInChildren<Animator>();
    float direction = 1;
    // At 0.3 units a second the first bout carries the pair 1.5 units along +x from the middle.
    // The next lasts twice as long the other way and ends at about -1.5, so they swing between the
    // same two ends.
    for (float seconds = FirstBoutSeconds;; seconds = BoutSeconds) {
        winner->SetBool(AnimParams::PUSH_STATE, true);
        loser->SetBool(AnimParams::PUSH_STATE, true);
        winner->speed = WinningPace;
        loser->speed = LosingPace;
        for (; seconds >= 0; seconds -= Time::Delta()) {
            const Vec3 slide = AxisX * direction * SlideSpeed * Time::Delta();
            ai1->SetPosition(ai1->Position() + slide);
            ai2->SetPosition(ai2->Position() + slide);
            co_await NextFrame();
        }

        winner->SetBool(AnimParams::PUSH_STATE, false);
        loser->SetBool(AnimParams::PUSH_STATE, false);
        // The bout paces are undone here, or the win and fall clips would run slow as well.
        winner->speed = loser->speed = 1;
        winner->SetBool(AnimParams::WIN_STATE, true);
        loser->SetTrigger("Fail");
        co_await Wait(FallenSeconds);
        winner->SetBool(AnimParams::WIN_STATE, false);
        loser->SetTrigger(AnimParams::STAND_UP);
        co_await Wait(RecoverySeconds);
        // Roles and direction turn together: the one just beaten becomes the pusher, and from his
        // side pushing means going back the other way.
        std::swap(winner, loser);
        direction = -direction;
    }
}

void ActionIdle::Awake() {
    animator->onEvent.Add(this, [this](const ClipEvent& event) {
        if (event.name == "GymHandClick" && PunchingBag) PunchingBag->SetPunch(0);
        if (event.name == "PunchCombo") animator->SetTrigger("Punch");
    });
}
