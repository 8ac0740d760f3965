/*
 * Builds a figure whose hands and feet follow effectors, and the table of poses that refers to it.
 * PoseTable hands out BuildRig, which embodies the saved player and puts IKController, LinkIK and
 * LimbSolver on one object, where the solver looks up the other two. In each late update
 * LimbSolver turns the places of moved effectors into changes to a single kept pose, strikes it on
 * the bones and picks a face by how many handles are done.
 */
#include "content/scenes/side/PoseRig.h"

#include "content/art/clips/Controllers.h"
#include "content/art/clips/Stances.h"
#include "content/art/people/Hats.h"
#include "content/scenes/side/SideScenes.h"
#include "content/screens/side/SideScreens.h"
#include "core/save/PlayerDataManager.h"
#include "engine/animation/Animator.h"
#include "modes/photo/CircleGuideUI.h"
#include "modes/photo/IKController.h"

#include <algorithm>

using namespace Engine;
using People::BoneOf, People::Side;
namespace Bones = People::Bones;

namespace Content {
namespace {

// Indexed by Side, as Feet is, so the order has to match that enum.
constexpr LinkIK::Part Hands[] = {LinkIK::LeftHand, LinkIK::RightHand};
constexpr LinkIK::Part Feet[] = {LinkIK::LeftFoot, LinkIK::RightFoot};

Clips::Pose AtEase() {
    return Clips::Pose().Crouch(0.05f).Fist(Clips::Both).Arm(Clips::Both, {0.3f, -1, 0}, {0.15f, -1, 0.1f});
}

/// The archer: one arm flexed, the other aimed at the sky, in a wide stance.
Clips::Pose Archer() {
    return AtEase()
        .Foot(Clips::Both, {0.34f, 0, 0})
        .Arm(Clips::Right, {1, 0.12f, 0.1f}, {-0.15f, 1, 0.05f})
        .Arm(Clips::Left, {1, 0.6f, 0.05f}, {1, 0.85f, 0.05f});
}

void Strike(People::Figure& figure, const Clips::Pose& pose) {
    // Solving starts from the rest pose, so nothing of the previous pose lingers in the bones.
    Pose bones = figure.body->RestPose();
    Clips::Solve(*figure.body, pose, pose, 0, bones);
    for (int i = 0; i < std::ssize(bones); ++i) figure.Bone(i)->SetLocalPose(bones[i].position, bones[i].rotation);
}

/// Bends the arms and legs so that the wrists and ankles reach for their effectors.
class LimbSolver final : public Component {
public:
    Ref<People::Figure> figure;

private:
    void LateUpdate() override {
        // An enabled animator drives the bones itself, so the solver stays out until it is
        // switched off.
        if (figure->animator->IsEnabled()) return;
        for (Side side : People::Sides) {
            if (const auto ankle = PullOn(Feet[side])) PlaceFoot(side, *ankle);
            if (const auto wrist = PullOn(Hands[side])) PlaceHand(side, *wrist);
        }
        Strike(*figure, pose);

        const auto& handles = Get<IKController>()->circleGuideUIs;
        const auto done = std::ranges::count_if(handles, &CircleGuideUI::isDone);
        using enum People::Face;
        // With none done he smiles, even if there are no handles; of four, one to three make him
        // determined and the fourth makes him grin.
        figure->face->material.texture = People::TextureOf(done == 0                    ? Smile
                                                           : done < std::ssize(handles) ? Determined
                                                                                        : Grin);
    }

    /// Where the effector has been taken to, in the model's space; nothing while it only rests on its bone.
    std::optional<Vec3> PullOn(LinkIK::Part part) const {
        constexpr float Slack = 0.002f;
        const LinkIK::Joint& joint = Get<LinkIK>()->joints[part];
        if (glm::distance(joint.effector->Position(), joint.bone->Position()) < Slack) return {};
        return figure->Owner().ToLocal(joint.effector->Position());
    }

    void PlaceFoot(Side side, Vec3 ankle) {
        // Counted in leg lengths from the foot's rest place. The side's sign makes outward
        // positive for both feet, and a pull forward or back is dropped.
        const Vec3 offset = (ankle - figure->body->RestPlace(BoneOf(side, Bones::Foot))) / figure->body->legLength;
        const float outward = std::clamp(offset.x * People::Sign(side), -0.1f, 0.7f);
        // The last argument widens with the stance: 8 at the rest place, 28.4 at 0.34 outward and
        // 50 at the limit of 0.7.
        pose = pose.Foot(LimbsOf(side), {outward, std::clamp(offset.y, 0.0f, 0.6f), 0}, 0, 8 + 60 * outward);
    }

    void PlaceHand(Side side, Vec3 wrist) {
        // A pose places the palm, which lies a little beyond the wrist.
        const Object& model = figure->Owner();
        // Read from the bones as last struck, so it reflects the hand's turn before this update.
        const Vec3 palm = model.ToLocal(figure->hands[side]->Position()) -
                          model.ToLocal(figure->Bone(BoneOf(side, Bones::Hand))->Position());
        // A wrist at 0.9 of shoulder height gives 0.5, and so wrist values of 35 and 7.5.
        const float raised = InverseLerp(0.7f, 1.1f, wrist.y / figure->body->shoulderHeight);
        pose = pose.Wrist(LimbsOf(side), 70 * raised, 15 * raised)
                   .Reach(LimbsOf(side), Clips::From::Scene, (wrist + palm) * Vec3(People::Sign(side), 1, 1),
                          {1, -0.6f * raised, -0.15f});
    }

    static Clips::Limbs LimbsOf(Side side) { return side == People::Left ? Clips::Left : Clips::Right; }

    // Kept between frames, so a limb without a pull holds its last placing. It starts as the pose
    // BuildRig strikes last, which avoids a jump at the first solve.
    Clips::Pose pose = AtEase();
};

void BuildRig(ObjectRef rig) {
    People::Person person = People::Stage(SavedStage());
    // An id outside the list, a negative one included, leaves the person's own hat on.
    if (const int hat = PlayerDataManager::Instance()->GetIdEquipSkin(TypeEquipment::Hat);
        hat >= 0 && hat < std::ssize(People::Hats()))
        person.hat = hat;
    auto figure = People::Embody(rig->AddChild("Model"), person);
    // Brings a player of any build to the same PosedHeight.
    figure->Owner().SetLocalScale(PosedHeight / person.build.height);
    figure->animator->SetController(Clips::ControllerOf(Clips::Loop("AtEase", 1, AtEase())));

    rig->Add<IKController>()->objCirle = PoseHandle();
    auto link = rig->Add<LinkIK>();
    for (LinkIK::Joint& joint : link->joints) joint = {.effector = rig->AddChild("Effector"), .isLocked = true};
    // Frees just the four joints that LimbSolver reads; the others stay locked.
    for (Side side : People::Sides) link->joints[Hands[side]].isLocked = link->joints[Feet[side]].isLocked = false;
    // Link has to run while the figure stands as the archer, and only then is it put at ease; in
    // another order it would be linked in the wrong pose.
    Strike(*figure, Archer());
    link->Link();
    Strike(*figure, AtEase());
    rig->Add<LimbSolver>()->figure = figure;
}

}  // namespace

std::shared_ptr<DataIKPose> PoseTable() {
    constexpr int ThinPoses = 7;
    const PoseIK archer{0, {"IKController", BuildRig}};
    auto poses = std::make_shared<DataIKPose>();
    // All seven thin entries are copies of the archer, so any index from 0 to 6 gives the same
    // rig.
    poses->poseIkThins.assign(ThinPoses, archer);
    poses->poseIkFits = poses->poseIkBigs = poses->poseIkGiants = {archer};
    return poses;
}

}  // namespace Content
