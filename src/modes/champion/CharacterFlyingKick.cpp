/*
 * Plays the kick finish as a chain: a run-up, the kick, and the rival's flight to the landing
 * point. FlyingKick keeps the target and starts the run, whose end starts the ActionFlyingKick
 * routine; that one turns the rival into a ragdoll and hands his body to createWall. The camera's
 * target and the body fly on separate arcs for the same duration, and the win is declared when the
 * camera's target arrives.
 */
#include "modes/champion/CharacterFlyingKick.h"

#include "characters/Surroundings.h"
#include "characters/camera/CinemachineCameraController.h"
#include "characters/model/RagdollScripts.h"
#include "core/effects/CameraEffects.h"
#include "core/flow/LevelManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "modes/champion/CharacterInheritanceState.h"
#include "modes/champion/CreateWall.h"
#include "modes/champion/UiPowerPunch.h"

#include <cmath>

using namespace Engine;

namespace {

constexpr float RunUpSeconds = 3;
constexpr float RunFrom = 0.5f, RunTo = 2.5f;
constexpr float FlightPace = 90;  ///< Units a second.
constexpr float ShortestFlight = 3, LongestFlight = 10;
constexpr float KickArc = 7, FlightArc = 8;
constexpr float TurnsPerSecond = 0.7f;
constexpr float SprawlDegrees = 25;
constexpr int FlyingLayer = 21;

}  // namespace

void CharacterFlyingKick::FlyingKick(Vec3 target) {
    targetMax = target;
    character = Get<CharacterInheritanceState>();
    Animator& animator = *character->animator;
    animator.SetBool("Run", true);
    animator.SetBool("IdleStart", false);
    PlaySound(OtherSound::Charge_Up);
    // Same duration and easing as the move below, so the running animation quickens together with
    // the ground speed.
    Tweens::Float(this, RunFrom, RunTo, RunUpSeconds, [this](float speed) {
        character->animator->SetFloat("SpeedRun", speed);
    }).SetEase(Ease::InCubic);
    Tweens::Move(this, targetRun->Position(), RunUpSeconds).SetEase(Ease::InCubic).OnComplete(this, [this] {
        character->animator->SetBool("Run", false);
        character->animator->SetTrigger("FlyingKick");
        StartRoutine(ActionFlyingKick());
    });
}

Routine CharacterFlyingKick::ActionFlyingKick() {
    co_await NextFrame();
    BrawnexManager& scene = *character->brawnex;
    scene.camDollyTrack->ChangeCamRagdoll(followRagdoll);
    // 450 units take 5 seconds. Anything under 270 units still lasts 3 seconds, and anything over
    // 900 is held to 10.
    const float duration =
        std::clamp(glm::distance(Owner().Position(), targetMax) / FlightPace, ShortestFlight, LongestFlight);
    constexpr float TopShake = 1.5f;
    scene.CameraShake->ShakeCamera(character->levelTrain >= CharacterInheritanceState::TopLevelTrain ? TopShake : 1,
                                   duration);
    Tweens::Jump(followRagdoll, targetMax, KickArc, 1, duration).SetEase(Ease::Linear).OnComplete(this, [this] {
        BrawnexManager& stage = *character->brawnex;
        stage.UiPowerPunchCharacter->Show(false);
        PlaySound(OtherSound::SlapMega);
        LevelManager::Instance()->SetEndGame(LevelResult::Win);
        stage.createWall->Stop();
    });

    HumanState& rival = *scene.aiStates.at(0);
    // The animator goes off before the ragdoll comes on, as both would otherwise drive the same
    // bones.
    rival.animator->SetEnabled(false);
    rival.ragdollScripts->OnRagdoll();
    ObjectRef body = rival.ragdollScripts->rigidbodies.at(0);
    Tweens::Jump(body, targetMax, FlightArc, 1, duration).SetEase(Ease::Linear);
    // Head over heels, slowing as he comes down, to land on his back.
    const float turns = std::round(duration * TurnsPerSecond);
    // Only whole turns are added, so the final pose does not depend on the duration: 3 seconds
    // give round(2.1) = 2 turns and 10 seconds give 7. The extra 90 degrees lay him down and
    // SprawlDegrees tilts him.
    Tweens::Spin(body, body->LocalEuler() - Vec3(360 * turns + 90, 0, SprawlDegrees), duration).SetEase(Ease::OutQuad);
    rival.Owner().Visit([](Object& part) { part.layer = FlyingLayer; });
    // The target is set before the flag, so isUpdate is not raised without a body to go with it.
    scene.createWall->currentTarget = body;
    scene.createWall->isUpdate = true;
    Screens().OnExitKickChampion();
    PlaySound(OtherSound::HitBoxing);
}
