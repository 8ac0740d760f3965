/*
 * Prepares a posed model for dragging and builds one handle for each unlocked bone. When a rig is
 * made, LinkIK::Link finds the bones and fills the controller's parallel lists, with the present
 * pose as the goal. At play, IEChangeAngle stops the animator, moves the effectors onto the bones
 * and calls CreateIK, which reads those lists.
 */
#include "modes/photo/IKController.h"

#include "characters/Surroundings.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "modes/photo/CircleGuideUI.h"
#include "modes/photo/UiPose.h"

using namespace Engine;

void IKController::Start() {
    StartRoutine(IEChangeAngle());
    StartRoutine(ShowCamera());
}

Routine IKController::IEChangeAngle() {
    constexpr float FirstPoseSeconds = 0.01f;
    const auto animator = Owner().GetInChildren<Animator>();
    // Gives the animator a moment to pose the model before it is switched off; that pose is where
    // the player starts.
    co_await Wait(FirstPoseSeconds);
    animator->SetEnabled(false);
    // The model has to be turned before AddEffector, which copies the bones' world positions.
    animator->Owner().SetYaw(lockAngle);
    Get<LinkIK>()->AddEffector();
    CreateIK();
}

Routine IKController::ShowCamera() {
    constexpr float Delay = 1;
    co_await Wait(Delay);
    Screens().UiTakePhoto->objCamera->SetActive(true);
}

void IKController::CreateIK() {
    for (std::size_t i = 0; i < ikTransforms.size(); ++i) {
        auto handle = circleGuideUIs.emplace_back(objCirle.Instantiate(Screens().UiCircleHold));
        handle->Owner().name += ikTransforms[i]->name;
        // The names cross over here: the handle moves the effector, and its effectorTransform is
        // the bone. All three lists need the same length and order.
        handle->ikTransform = effectorTransforms[i];
        handle->effectorTransform = ikTransforms[i];
        // The goal is a child of the rig, so it goes along when the rig moves.
        handle->followTransform = Owner().AddChild("Goal" + ikTransforms[i]->name);
        handle->followTransform->SetPosition(ikTargets[i]);
    }
}

void IKController::Clear() {
    ikTransforms.clear();
    effectorTransforms.clear();
    ikTargets.clear();
}

void IKController::OnDisable() {
    // The handles hang under the UiCircleHold screen, not under the rig, so they have to be
    // destroyed here. The list is emptied first, and handles that are already gone are skipped.
    for (Ref<CircleGuideUI> handle : std::exchange(circleGuideUIs, {})) {
        if (!handle) continue;
        handle->SetActive(false);
        handle->Owner().Destroy();
    }
}

void LinkIK::AddEffector() {
    for (const Joint& joint : joints) joint.effector->SetPosition(joint.bone->Position());
}

void LinkIK::Link() {
    // The names must stand in the order of Part, because the index is used for both.
    constexpr const char* BoneNames[PartCount] = {"Hips",      "Spine",        "LeftHand",   "LeftArm",  "LeftForearm",
                                                  "RightHand", "RightForearm", "RightArm",   "LeftShin", "LeftThigh",
                                                  "LeftFoot",  "RightShin",    "RightThigh", "RightFoot"};
    const auto animator = Owner().GetInChildren<Animator>();
    IKController& controller = *Get<IKController>();
    // Without this, linking a rig again would add every bone a second time.
    controller.Clear();
    for (int part = 0; part < PartCount; ++part) {
        Joint& joint = joints[part];
        joint.bone = animator->GetBone(BoneNames[part]);
        // A locked joint still gets its bone, which AddEffector and PosLink read for every joint.
        if (joint.isLocked) continue;
        controller.AddIKTransforms(joint.bone);
        controller.AddEffector(joint.effector);
        controller.AddIkTarget(joint.bone->Position());
    }
    lockAngle = controller.lockAngle = animator->Owner().Yaw();
    Log::Info("Link Done");
}

void LinkIK::PosLink() {
    AddEffector();
    for (const Joint& joint : joints) pos.push_back(joint.bone->Position());
}

void LinkIK::GetPos() {
    // Reads the first 14 places, so a second PosLink, which appends 14 more, doesn't change the
    // result. With fewer than 14, at() throws.
    for (int part = 0; part < PartCount; ++part) joints[part].effector->SetPosition(pos.at(part));
}
