/*
 * Turns two poses and a fraction between them into bone transforms relative to each parent. The
 * solver first places the bones in the model's space, in an order that matters: the hips must have
 * settled before the legs, the chest and shins must be known before the arms, and both hands
 * before the bar. Only then does it convert to local transforms and apply the flight and spin to
 * the hips, which take the rest of the body with them. Limbs either point in given directions or
 * are solved back from a target.
 */
#include "content/art/clips/Pose.h"
#include "engine/animation/ChainIk.h"

#include <cmath>

using Engine::AngleAxis, Engine::AxisX, Engine::AxisY, Engine::AxisZ, Engine::BonePose, Engine::Euler,
    Engine::FromToRotation, Engine::NoRotation, Engine::Normalized, Engine::Quat, Engine::Slerp;
using People::BoneOf, People::Side, People::Sign;

namespace Clips {
namespace {

namespace Bones = People::Bones;
namespace HandPoint = People::HandPoint;

/// Limbs stop just short of straight, where the direction of a joint is still defined.
constexpr float FullStretch = 0.997f;

/// The directions of a limb's two bones and the axis of the joint between them.
struct Aim {
    Vec3 upper;
    Vec3 lower;
    Vec3 hinge;
};

// `joint` is the way the knee or elbow should bend. A tip out of reach is drawn in along its own
// line: two bones of 0.3 reach 0.5982, so a target 0.7 away is met in direction but not in
// distance.
Aim AimAt(Vec3 root, Vec3 tip, float upper, float lower, Vec3 joint) {
    Vec3 line = Normalized(tip - root);
    tip = root + line * std::min(glm::distance(root, tip), (upper + lower) * FullStretch);
    Vec3 middle = Engine::SolveElbow(root, tip, upper, lower, joint);
    return {Normalized(middle - root), Normalized(tip - middle), Normalized(glm::cross(joint, line))};
}

/// Takes a bone from its direction and hinge at rest to new ones.
Quat Turn(Vec3 restDirection, Vec3 restHinge, Vec3 direction, Vec3 hinge) {
    // Read from the right: undo the frame at rest, then apply the new one. A direction and hinge
    // equal to those at rest give no turn.
    return Engine::LookRotation(direction, hinge) * glm::inverse(Engine::LookRotation(restDirection, restHinge));
}

/// Works out one moment of a body in the model's space, from the hips outward.
class Solver {
public:
    // Keeps references to the body and both poses, so they must outlive the solver.
    Solver(const People::Body& body, const Pose& from, const Pose& to, float t)
        : body(body), from(from), to(to), t(t), placed(body.bones.size()) {}

    void WriteTo(Engine::Pose& bones) {
        PlaceTrunk();
        for (Side side : People::Sides) PlaceLeg(side);
        for (Side side : People::Sides) PlaceArm(side);
        PlaceBar();
        // `bones` must already have its size, matching the body's, since entries are overwritten
        // and none are added.
        for (std::size_t bone = 1; bone < bones.size(); ++bone) {
            const BonePose& parent = placed[body.bones[bone].parent];
            Quat undo = glm::inverse(parent.rotation);
            bones[bone] = {undo * (placed[bone].position - parent.position), undo * placed[bone].rotation};
        }
        // The children were made relative to the hips before the flight. Storing the flown hips in
        // `placed` ahead of the loop would cancel the movement in the children instead of carrying
        // them along.
        bones[Bones::Hips] = Flown();
    }

private:
    using ArmPose = Pose::ArmPose;

    // Not clamped, so easing may overshoot: from 0 to 10 at a `t` of 1.1 gives 11.
    template <class T> T Mix(const T& a, const T& b) const { return a + (b - a) * t; }
    Vec3 Mixed(Vec3 Pose::*member) const { return Mix(from.*member, to.*member); }
    float Mixed(Side side, float ArmPose::*member) const { return Mix(from.arms[side].*member, to.arms[side].*member); }
    static Vec3 Outward(Side side, Vec3 vector) { return {vector.x * Sign(side), vector.y, vector.z}; }

    /// Where a point of the body at rest has gone with a bone.
    Vec3 Carried(int bone, Vec3 restPoint) const {
        // Valid only once the bone itself has been placed.
        return placed[bone].position + placed[bone].rotation * (restPoint - body.RestPlace(bone));
    }
    // `rotation` is in the model's space, whereas Bend takes one relative to the parent. The
    // position comes from the parent, so the parent goes first, and bones turn without stretching.
    void Place(int bone, Quat rotation) {
        placed[bone] = {Carried(body.bones[bone].parent, body.RestPlace(bone)), rotation};
    }
    void Bend(int bone, Quat relative) { Place(bone, placed[body.bones[bone].parent].rotation * relative); }

    /// The ankle, with the foot rocked about its toes or its heel so that neither goes into the ground.
    BonePose Ankle(Side side) const {
        const Pose::LegPose &a = from.legs[side], &b = to.legs[side];
        float pitch = Mix(a.pitch, b.pitch), yaw = Mix(a.yaw, b.yaw) * Sign(side);
        Vec3 rest = body.RestPlace(BoneOf(side, Bones::Foot));
        // The pivot lies on the ground below the foot: with a shoe of 0.3 m, 0.198 ahead of the
        // ankle for a rise onto the toes, or 0.078 behind it for the heel. The ankle moves so that
        // this point stays put. At a pitch of 0 the two pivot terms cancel, so changing pivots
        // there causes no jump.
        Vec3 pivot{0, -rest.y, body.shoeLength * (pitch > 0 ? 0.66f : -0.26f)};
        Quat rotation = Euler(pitch, yaw, 0);
        return {rest + Outward(side, Mix(a.offset, b.offset)) * body.legLength + Euler(0, yaw, 0) * pivot -
                    rotation * pivot,
                rotation};
    }

    /// The hips once the whole pose is carried and turned, raised again if that has pushed a foot into the floor.
    BonePose Flown() const {
        const BonePose& hips = placed[Bones::Hips];
        Quat spin = Euler(Mixed(&Pose::spin));
        Vec3 position = hips.position + Mixed(&Pose::flight) * body.legLength;
        for (Side side : People::Sides) {
            int foot = BoneOf(side, Bones::Foot);
            Vec3 sole = spin * (Carried(foot, Engine::Flat(body.RestPlace(foot))) - hips.position);
            // Raises the hips and never lowers them: with a sole 0.9 below hips that are at 0.8,
            // they go up to 0.9. A man on his back has his soles near hip height, so his hips can
            // come close to the floor.
            position.y = std::max(position.y, -sole.y);
        }
        return {position, spin * hips.rotation};
    }

    void PlaceTrunk() {
        placed[Bones::Hips] = {body.RestPlace(Bones::Hips) + Mixed(&Pose::hipsOffset) * body.legLength,
                               Euler(Mixed(&Pose::hipsTurn))};
        for (Side side : People::Sides) {
            Vec3 leg = Carried(Bones::Hips, body.RestPlace(BoneOf(side, Bones::Thigh))) - Ankle(side).position;
            float length = body.legLength * FullStretch;
            // By Pythagoras, how high the hip can be above the ankle. A leg of 0.8 set 0.48 to the
            // side allows 0.64, so a hip at 0.7 sinks by 0.06. The second leg starts from the
            // height already lowered, so the stricter one decides.
            float highest = std::sqrt(std::max(length * length - leg.x * leg.x - leg.z * leg.z, 0.0f));
            placed[Bones::Hips].position.y -= std::max(leg.y - highest, 0.0f);
        }
        // Half the turn goes to each bone to curve the back. The chest inherits the spine's half,
        // so it still ends up with about the whole angle.
        for (int bone : {Bones::Spine, Bones::Chest}) Bend(bone, Euler(Mixed(&Pose::chestTurn) / 2.0f));
        Bend(Bones::Head, Euler(Mixed(&Pose::headTurn)));
    }

    void PlaceLeg(Side side) {
        int thigh = BoneOf(side, Bones::Thigh), shin = BoneOf(side, Bones::Shin), foot = BoneOf(side, Bones::Foot);
        Vec3 restThigh = body.bones[shin].rest.position, restHinge = glm::cross(AxisZ, restThigh);
        BonePose ankle = Ankle(side);
        Vec3 hip = Carried(Bones::Hips, body.RestPlace(thigh));
        // The knee is square to the leg and to the foot's width, so it also points well in a high kick.
        Vec3 knee = glm::cross(ankle.position - hip, ankle.rotation * AxisX);
        Aim aim = AimAt(hip, ankle.position, glm::length(restThigh), glm::length(body.bones[foot].rest.position),
                        Normalized(knee));
        Place(thigh, Turn(restThigh, restHinge, aim.upper, aim.hinge));
        Place(shin, Turn(restThigh, restHinge, aim.lower, aim.hinge));
        Place(BoneOf(side, Bones::Knee), Slerp(placed[thigh].rotation, placed[shin].rotation, 0.5f));
        // The foot takes its rotation from Ankle and not from the shin, so it stays flat however
        // the knee bends.
        Place(foot, ankle.rotation);
        Bend(BoneOf(side, Bones::Shoe), NoRotation);
    }

    Vec3 Shoulder(Side side) const {
        // Moves whenever the collar is bent, so an arm solved before that is out of date.
        return Carried(BoneOf(side, Bones::Collar), body.RestPlace(BoneOf(side, Bones::Arm)));
    }
    Vec3 Wrist(Side side, const Aim& aim) const {
        return Shoulder(side) + aim.upper * body.upperArm + aim.lower * body.forearm;
    }
    Vec3 GripOffset(Side side) const { return Outward(side, HandPoint::Grip) * body.handSize; }
    static Quat ArmTurn(Side side, Vec3 direction, Vec3 hinge) {
        // At rest the arms point straight out to the sides.
        return Turn(AxisX * Sign(side), AxisY * -Sign(side), direction, hinge);
    }

    Quat HandTurn(Side side, const Aim& aim) const {
        float roll = Mixed(side, &ArmPose::roll);
        // Mirroring left for right leaves a turn about X as it is but reverses one about Z, so
        // only the flex takes the side's sign.
        Quat free = ArmTurn(side, aim.lower, aim.hinge) * AngleAxis(-roll, AxisX) *
                    AngleAxis(-Mixed(side, &ArmPose::flex) * Sign(side), AxisZ);
        // On a bar only the sign of the roll counts: above 0 the thumbs point outward, otherwise
        // inward.
        Vec3 thumb = AxisX * Sign(side) * (roll > 0 ? 1.0f : -1.0f);
        Quat level = Engine::LookRotation(thumb, glm::cross(thumb, aim.lower * Sign(side)));
        return Slerp(free, level, Mixed(side, &ArmPose::onBar));
    }

    Vec3 Target(Side side, const ArmPose& arm) const {
        Vec3 offset = Outward(side, arm.target), grown = offset * (body.build.height / People::StandardHeight);
        float unit = body.shoulderHeight;
        switch (arm.from) {
        case From::Shoulder: return Shoulder(side) + offset * body.ArmLength();
        case From::Chest: return Carried(Bones::Chest, Vec3(0, unit * 0.92f, body.chestDepth) + grown);
        case From::Collar: return Carried(Bones::Chest, Outward(side, {body.shoulderX, unit, body.chestDepth}) + grown);
        case From::Hip:
            return Carried(Bones::Hips, Outward(side, {body.waistRadius, unit * People::Level::Waist, 0}) + grown);
        case From::Head: return Carried(Bones::Head, body.skull + offset * body.headRadius);
        // Reads the placed shin, which is why the legs are solved before the arms. The offset
        // keeps to the model's axes and does not turn with the leg.
        case From::Knee: return placed[BoneOf(side, Bones::Shin)].position + AxisZ * body.legRadius * 0.7f + grown;
        case From::Ground: return grown;
        case From::Scene: break;
        }
        return offset;
    }

    Aim Pointed(Side side, Vec3 upper, Vec3 lower) const {
        // A straight arm has no hinge of its own, so it leans on the one that it would swing down with.
        Quat chest = placed[Bones::Chest].rotation;
        // The cross product below has the length of the sine of the elbow's bend: 1 at a right
        // angle, where a bias of 0.06 hardly shows, and 0 for a straight arm, where the bias alone
        // sets the hinge.
        Vec3 relaxed = FromToRotation(chest * AxisX * Sign(side), upper) * (chest * AxisY * -Sign(side));
        return {upper, lower, Normalized(glm::cross(upper, lower) + relaxed * 0.06f)};
    }

    Aim AimOf(Side side, const ArmPose& arm) const {
        if (arm.reaches) {
            // The hand's turn depends on the arm's, and the wrist's place on the hand's turn; a few rounds settle it.
            Vec3 target = Target(side, arm), wrist = target;
            Aim aim{};
            for (int round = 0; round < 8; ++round) {
                aim = AimAt(Shoulder(side), wrist, body.upperArm, body.forearm, Outward(side, arm.elbow));
                // Aims the wrist where this hand turn would bring the grip point onto the target.
                // Each round goes 0.6 of the way, so if the turn held steady, eight rounds would
                // leave under a thousandth of the error.
                wrist = glm::mix(wrist, target - HandTurn(side, aim) * GripOffset(side), 0.6f);
            }
            return aim;
        }
        Vec3 upper = Normalized(arm.upper), lower = Normalized(arm.lower);
        float clearance = body.ByMuscle(0.04f, 0.42f) + body.build.belly * 0.3f;
        // Pushes a hanging arm outward, while x is still outward for both sides. Straight down
        // gets the full clearance, a direction of {0.6, -0.8, 0} gets 0.44 of it, and a raised arm
        // none.
        upper = Normalized(upper + AxisX * clearance * std::max(-upper.y - std::max(upper.x, 0.0f) * 0.6f, 0.0f));
        lower = Engine::RotateTowards(upper, lower, body.ByMuscle(150.0f, 122.0f));
        Quat chest = placed[Bones::Chest].rotation;
        return Pointed(side, chest * Outward(side, upper), chest * Outward(side, lower));
    }

    Vec3 Swung(Vec3 a, Vec3 b) const {
        Vec3 axis = Normalized(glm::cross(a, b));
        if (axis == Vec3(0)) return a;
        // Rounding can take the dot product of two unit vectors just past 1, where acos has no
        // answer, hence the clamp.
        return AngleAxis(std::acos(glm::clamp(glm::dot(a, b), -1.0f, 1.0f)) * Engine::Rad2Deg * t, axis) * a;
    }

    Aim MixedAim(Side side) const {
        Aim a = AimOf(side, from.arms[side]), b = AimOf(side, to.arms[side]);
        // Two pointed arms swing by angle. If either one reaches, the code further down moves the
        // wrist in a straight line and solves the elbow again.
        if (!from.arms[side].reaches && !to.arms[side].reaches) {
            // The forearm swings as the upper arm sees it, so an elbow never bends backward on the way.
            Quat first = ArmTurn(side, a.upper, a.hinge), last = ArmTurn(side, b.upper, b.hinge);
            Vec3 upper = Swung(a.upper, b.upper);
            Quat arm = Slerp(first, last, t);
            // The Slerp supplies the twist, but its direction may stray from the swung one, so it
            // is brought back into line.
            arm = FromToRotation(arm * AxisX * Sign(side), upper) * arm;
            return {upper, arm * Swung(glm::inverse(first) * a.lower, glm::inverse(last) * b.lower),
                    arm * AxisY * -Sign(side)};
        }
        auto elbow = [&](const Aim& aim) {
            // Undoes the hinge of AimAt: crossing the line with the hinge gives back the part of
            // the bend direction that is square to the line.
            return Normalized(glm::cross(Wrist(side, aim) - Shoulder(side), aim.hinge));
        };
        return AimAt(Shoulder(side), Mix(Wrist(side, a), Wrist(side, b)), body.upperArm, body.forearm,
                     Mix(elbow(a), elbow(b)));
    }

    void PlaceArm(Side side) {
        auto bone = [&](Bones::Limb limb) { return BoneOf(side, limb); };
        float sign = Sign(side);
        // The shoulder follows the arm part of the way, which takes a first try at the arm to know.
        Bend(bone(Bones::Collar), NoRotation);
        Vec3 heading = glm::inverse(placed[Bones::Chest].rotation) * MixedAim(side).upper;
        // Straight up lifts the collar 20 degrees and straight down lowers it 9, before any shrug.
        float lift = heading.y * (heading.y > 0 ? 20 : 9) + Mixed(side, &ArmPose::shrug);
        Bend(bone(Bones::Collar), Euler(0, -heading.z * 14 * sign, lift * sign));

        // Solved again because the bent collar has moved the shoulder; the first aim would make a
        // reaching hand miss.
        Aim aim = MixedAim(side);
        Quat collar = placed[bone(Bones::Collar)].rotation;
        Quat upper = ArmTurn(side, aim.upper, aim.hinge), lower = ArmTurn(side, aim.lower, aim.hinge);
        Quat untwisted = FromToRotation(collar * AxisX * sign, aim.upper) * collar;
        Place(bone(Bones::Arm), upper);
        // Takes half of the arm's twist, then goes a fifth of the way back to the collar, which
        // spreads the twist over the shoulder.
        Place(bone(Bones::Deltoid), Slerp(Slerp(untwisted, upper, 0.5f), collar, 0.2f));
        Place(bone(Bones::Elbow), Slerp(upper, lower, 0.5f));
        Place(bone(Bones::Forearm), lower);
        Place(bone(Bones::Hand), HandTurn(side, aim));

        float grip = Mixed(side, &ArmPose::grip);
        // The fingers are at rest at a grip of 0.5: a fist bends this joint 43 degrees one way and
        // a flat hand 43 the other. The thumb is at rest at 0.
        Bend(bone(Bones::Fingers), AngleAxis(-86 * (grip - 0.5f) * sign, AxisZ));
        Bend(bone(Bones::Tips), AngleAxis(-92 * (grip - 0.5f) * sign, AxisZ));
        Quat tucked = FromToRotation(Normalized(Outward(side, {0.55f, -0.12f, 0.49f})),
                                     Normalized(Outward(side, {0.5f, -0.6f, 0.02f})));
        Bend(bone(Bones::Thumb), Slerp(NoRotation, tucked, grip));
    }

    void PlaceBar() {
        auto grip = [&](Side side) {
            const BonePose& hand = placed[BoneOf(side, Bones::Hand)];
            return hand.position + hand.rotation * GripOffset(side);
        };
        // The bar sits midway between the two grip points with its X axis from left to right,
        // whether or not the pose uses a bar.
        Vec3 left = grip(People::Left), right = grip(People::Right);
        placed[Bones::Bar] = {(left + right) / 2.0f, FromToRotation(AxisX, Normalized(right - left))};
    }

    const People::Body& body;
    const Pose& from;
    const Pose& to;
    float t;
    Engine::Pose placed;
};

}  // namespace

void Solve(const People::Body& body, const Pose& from, const Pose& to, float t, Engine::Pose& bones) {
    Solver(body, from, to, t).WriteTo(bones);
}

}  // namespace Clips
