#pragma once

#include "content/art/people/Body.h"

namespace Clips {

using Engine::Vec3;

/// Which limbs an instruction is for. A limb's x always points outward, so one set of numbers serves both.
enum Limbs { Left = 1, Right = 2, Both = 3 };

/// What a hand's target is measured from. Offsets are metres on a man of 1.8 m, and grow with the body,
/// except where noted.
enum class From {
    Shoulder,  ///< In arm lengths, along the model's axes.
    Chest,     ///< The front of the breastbone; turns with it.
    Collar,    ///< The front of the chest, ahead of the arm's own shoulder.
    Hip,       ///< The side of the waist.
    Head,      ///< The middle of the skull, in head radii; turns with it.
    Knee,      ///< The front of the knee.
    Ground,    ///< The model's origin.
    Scene,     ///< The model's origin, in true metres: for a table or a handle that does not grow.
};

/// One moment of a body, in terms that hold for any build. A default one stands at ease; each method returns
/// a changed copy. Angles are degrees: pitch bows forward, yaw turns to the right, roll leans to the left.
///
///     const Pose guard = Pose().Crouch(0.1f).Lean(8).Arm(Both, {0.3f, -1, 0.5f}, {-0.2f, 1, 0.6f}).Fist(Both);
struct Pose {
    struct ArmPose {
        Vec3 upper{0.1f, -1, -0.05f};
        Vec3 lower{0.02f, -1, 0.25f};
        bool reaches = false;
        From from = From::Shoulder;
        Vec3 target{0};
        Vec3 elbow{0};
        float roll = 0;
        float flex = 0;
        float grip = 0.35f;
        float shrug = 0;
        float onBar = 0;
    };
    struct LegPose {
        Vec3 offset{0};
        float pitch = 0;
        float yaw = 8;
    };

    Vec3 hipsOffset{0};
    Vec3 hipsTurn{0};
    Vec3 chestTurn{0};
    Vec3 headTurn{0};
    Vec3 flight{0};
    Vec3 spin{0};
    std::array<ArmPose, 2> arms;
    std::array<LegPose, 2> legs;

    /// Moves the hips, in leg lengths, while the feet stay. They sink further if a foot could not reach.
    [[nodiscard]] Pose Shift(Vec3 offset) const;
    [[nodiscard]] Pose Crouch(float depth) const { return Shift({hipsOffset.x, -depth, hipsOffset.z}); }
    [[nodiscard]] Pose Hips(float pitch, float yaw = 0, float roll = 0) const;
    /// Bends the back, from the hips.
    [[nodiscard]] Pose Lean(float pitch, float yaw = 0, float roll = 0) const;
    /// Turns the head, from the chest.
    [[nodiscard]] Pose Head(float pitch, float yaw = 0, float roll = 0) const;
    /// Carries the finished pose along, feet and all, in leg lengths, and turns it about the hips: for jumps and falls.
    [[nodiscard]] Pose Fly(Vec3 offset, Vec3 turn = Vec3(0)) const;

    /// Points the upper arm and the forearm, as seen from the chest. Bulky arms keep clear of the body by
    /// themselves. Between two such keys the arm swings in an arc.
    [[nodiscard]] Pose Arm(Limbs limbs, Vec3 upper, Vec3 lower) const;
    /// Puts the palm on a point, with the elbow toward `elbow`. To and from such a key the hand goes straight.
    [[nodiscard]] Pose Reach(Limbs limbs, From from, Vec3 target, Vec3 elbow = {0.6f, -0.6f, -0.5f}) const;
    /// Closes both fists on one level bar, which the bar anchor follows.
    [[nodiscard]] Pose OnBar(bool underhand = false) const;
    /// With the forearm held forward, a `roll` of 0 has the thumb up, 90 the palm up and -90 the palm down.
    /// `flex` bends the hand toward the palm.
    [[nodiscard]] Pose Wrist(Limbs limbs, float roll, float flex = 0) const;
    /// From a flat hand at 0 to a fist at 1.
    [[nodiscard]] Pose Grip(Limbs limbs, float grip) const;
    [[nodiscard]] Pose Fist(Limbs limbs) const { return Grip(limbs, 1); }
    [[nodiscard]] Pose Open(Limbs limbs) const { return Grip(limbs, 0); }
    [[nodiscard]] Pose Shrug(Limbs limbs, float degrees) const;

    /// Moves a foot from where it stands at ease, in leg lengths. A positive `pitch` rises onto the toes and a
    /// negative one rocks onto the heel; `yaw` turns the toes and the knee outward.
    [[nodiscard]] Pose Foot(Limbs limbs, Vec3 offset, float pitch = 0, float yaw = 8) const;

    /// Left for right.
    [[nodiscard]] Pose Mirrored() const;
};

/// Sets a body's bones to the moment `t` of the way from one pose to another; `t` may overshoot.
void Solve(const People::Body& body, const Pose& from, const Pose& to, float t, Engine::Pose& bones);

}  // namespace Clips
