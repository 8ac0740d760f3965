/*
 * Switches a scene's virtual cameras by turning one shot on and its named rivals off, often after
 * setting how the main camera's brain blends between them. Unset shots are skipped, so a mode may
 * leave out those it does not use. The blend style stays on the brain until another call changes
 * it, and methods that set none, such as ChangeCameraBattle, take over the last one.
 * SetCameraBattle works apart from this and carries a pivot object to its target in LateUpdate.
 */
#include "characters/camera/CinemachineCameraController.h"

#include "engine/scene/Scenes.h"

using namespace Engine;

namespace {

using Shot = CinemachineCameraController::Shot;

void Switch(Shot shot, bool isOn) {
    if (shot) shot->SetActive(isOn);
}

// The chosen shot may also stand among the others, as it is skipped there, so a caller can pass a
// whole set. A shot that is not listed stays as it was.
void Choose(Shot chosen, std::initializer_list<Shot> others) {
    for (Shot other : others)
        if (other != chosen) Switch(other, false);
    Switch(chosen, true);
}

// Does nothing without a main camera that has a brain. Leaving out ignoresTimeScale also switches
// it off again after a ragdoll shot.
void Blend(BlendStyle style, bool ignoresTimeScale = false) {
    if (auto brain = CinemachineCameraController::BRAIN_CAMERA()) {
        brain->blendStyle = style;
        brain->ignoresTimeScale = ignoresTimeScale;
    }
}

}  // namespace

Ref<CameraBrain> CinemachineCameraController::BRAIN_CAMERA() {
    auto camera = Camera::Main();
    return camera ? camera->Get<CameraBrain>() : nullptr;
}

// The brain outlives the scene, and the next one must not inherit a cut.
void CinemachineCameraController::OnDestroy() { Blend(BlendStyle::EaseInOut); }

void CinemachineCameraController::ChangeCameraMain() {
    Blend(BlendStyle::EaseInOut);
    Choose(camIn, {camGymHand, camGymBoxing, camGymRun});
}

void CinemachineCameraController::ChangeCameraGymHand() {
    Blend(BlendStyle::EaseInOut);
    Choose(camGymHand, {camIn});
}

void CinemachineCameraController::ChangeCameraGymBoxing() {
    Blend(BlendStyle::EaseInOut);
    Choose(camGymBoxing, {camIn});
}

void CinemachineCameraController::ChangeCameraGymRuning() { Choose(camGymRun, {camIn}); }

void CinemachineCameraController::ChangeCameraBattle(bool isCamLeft, float time, Callback<> action) {
    Choose(isCamLeft ? camPlayerBattle : camAiBattle, {camPlayerBattle, camAiBattle});
    if (action) After(time, action);
}

void CinemachineCameraController::ChangeCameraSumo(int isCharacter) {
    Choose(isCharacter == 1 ? camEndBattle : camEndBattleAi, {camPlayerBattle});
}

// The shots stand on either side of the machine, and a blend between them would sweep across it.
void CinemachineCameraController::ChangeCamPunchingChampion(int index) {
    Blend(BlendStyle::Cut);
    Choose(index == 0   ? camPlayerBattle
           : index == 1 ? camAiBattle
                        : camEndBattle,
           {camPlayerBattle, camAiBattle, camEndBattle});
}

void CinemachineCameraController::ChangeCamFlying() {
    Blend(BlendStyle::Cut);
    Choose(camAiBattle, {camPlayerBattle});
}

void CinemachineCameraController::ChangeCamRagdoll(ObjectRef followRagdoll) {
    // The knockout slows the game's clock, and the blend must not slow down with it.
    Blend(BlendStyle::Linear, true);
    camEndBattle->follow = followRagdoll;
    Choose(camEndBattle, {camAiBattle});
}

void CinemachineCameraController::ChangeCameraFollow() {
    Blend(BlendStyle::Cut);
    Choose(camFollowGym, {camPlayer});
}

void CinemachineCameraController::ChangeCamPump(int typePump) {
    Switch(camMatching, false);
    // The view changes by giving the pivot a new target, not by switching shots.
    camMainBalloon->Target = typePump == 1 ? camPumpLeg : camPumpHand;
}

void CinemachineCameraController::ChangeCamInHouse(TypeCamInHouse type) {
    const std::array shots{camFollowInHouse, camTalkWithGirls, camFollowPiano};
    // The array follows the order of TypeCamInHouse, so the two must change together. A value past
    // the end changes nothing.
    if (std::size_t(type) < shots.size()) Choose(shots[std::size_t(type)], {shots[0], shots[1], shots[2]});
}

void CinemachineCameraController::ChangeCamRunCooldown() { StartRoutine(RaceStart()); }

Routine CinemachineCameraController::RaceStart() {
    constexpr float LineUpSeconds = 2;
    constexpr float SettleSeconds = 1.5f;
    Blend(BlendStyle::Cut);
    co_await Wait(LineUpSeconds);
    Choose(camFollowRun, {camCooldown2});
    co_await Wait(SettleSeconds);
    // The cut has to hold while the shot changes at 2 seconds; easing comes back at 3.5, for later
    // changes.
    Blend(BlendStyle::EaseInOut);
}

void SetCameraBattle::Revive() {
    if (Target) obj->SetPosition(Target->Position());
}

void SetCameraBattle::LateUpdate() {
    // With isUpdate set, the pivot covers at most speedRotate units a second; otherwise it is put
    // on the target each frame.
    if (isUpdate && Target)
        obj->SetPosition(MoveTowards(obj->Position(), Target->Position(), speedRotate * Time::Delta()));
    else
        Revive();
}
