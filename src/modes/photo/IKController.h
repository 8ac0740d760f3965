#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <array>

namespace Engine {
class Animator;
}
class CircleGuideUI;

/// The root of a pose rig: it gives each linked bone a handle on the screen.
class IKController final : public Engine::Component {
public:
    // Parallel lists, which LinkIK::Link fills.
    std::vector<Engine::ObjectRef> ikTransforms;  ///< The bones.
    std::vector<Engine::ObjectRef> effectorTransforms;
    std::vector<Engine::Vec3> ikTargets;  ///< Where the bones are in the pose: the handles' goals.

    Engine::TemplateOf<CircleGuideUI> objCirle;
    std::vector<Engine::Ref<CircleGuideUI>> circleGuideUIs;
    float lockAngle = 0;

    void StartT() { CreateIK(); }
    /// Takes the model from its animator and hands it to the player.
    Engine::Routine IEChangeAngle();
    Engine::Routine ShowCamera();
    void CreateIK();

    void AddIKTransforms(Engine::ObjectRef bone) { ikTransforms.push_back(bone); }
    void AddEffector(Engine::ObjectRef effector) { effectorTransforms.push_back(effector); }
    void AddIkTarget(Engine::Vec3 position) { ikTargets.push_back(position); }
    void Clear();

private:
    void Start() override;
    void OnDisable() override;
};

/// Beside an IKController, pairs the model's bones with their effectors.
class LinkIK final : public Engine::Component {
public:
    enum Part {
        Hips,
        Spine,
        LeftHand,
        LeftUpperArm,
        LeftLowerArm,
        RightHand,
        RightLowerArm,
        RightUpperArm,
        LeftLowerLeg,
        LeftUpperLeg,
        LeftFoot,
        RightLowerLeg,
        RightUpperLeg,
        RightFoot,
        PartCount
    };

    struct Joint {
        Engine::ObjectRef bone;
        Engine::ObjectRef effector;
        bool isLocked = false;  ///< It gets no link and no handle.
    };

    std::array<Joint, PartCount> joints;
    std::vector<Engine::Vec3> pos;  ///< Remembered effector positions.
    float lockAngle = 0;

    /// Moves every effector onto its bone.
    void AddEffector();

    // For making rigs.
    /// Finds the bones and fills the controller, taking the model's present pose as the goal.
    void Link();
    /// Moves the effectors onto their bones and appends those places to `pos`.
    void PosLink();
    /// Moves the effectors to the first places in `pos`.
    void GetPos();
};
