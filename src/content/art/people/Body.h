#pragma once

#include "content/art/people/Person.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/Mesh.h"

namespace People {

/// Props, effects and the offsets in clips are made for a man of this height, and scaled from there.
inline constexpr float StandardHeight = 1.8f;

enum Side { Left, Right };
inline constexpr std::array<Side, 2> Sides{Left, Right};
/// Turns "outward" into x.
constexpr float Sign(Side side) { return side == Left ? -1 : 1; }

/// Bone numbers. A limb's bones exist once for each side: see BoneOf.
namespace Bones {
enum Trunk { Hips, Spine, Chest, Head, Bar, TrunkCount };
/// Deltoid, Elbow and Knee turn half as far as their joints, which keeps the flesh round them from collapsing.
enum Limb {
    Collar,
    Arm,
    Deltoid,
    Elbow,
    Forearm,
    Hand,
    Fingers,
    Tips,
    Thumb,
    Thigh,
    Knee,
    Shin,
    Foot,
    Shoe,
    LimbCount
};
}  // namespace Bones

constexpr int BoneOf(Side side, Bones::Limb bone) { return Bones::TrunkCount + int(side) * Bones::LimbCount + bone; }

/// Heights on every body, as shares of its shoulder height. They never vary, so one painted outfit fits all.
namespace Level {
inline constexpr float Ankle = 0.07f;
inline constexpr float Knee = 0.315f;
inline constexpr float Hip = 0.57f;
inline constexpr float Waist = 0.665f;
inline constexpr float Ribs = 0.8f;
}  // namespace Level

/// Places on a right hand, in hand sizes from the wrist: the fingers point along +x and the palm faces down.
namespace HandPoint {
inline const Engine::Vec3 Knuckles{1, 0, 0};
inline const Engine::Vec3 MidFingers{1.32f, -0.31f, 0};  ///< At rest the hand is half closed.
inline const Engine::Vec3 ThumbRoot{0.35f, -0.1f, 0.36f};
inline const Engine::Vec3 Grip{0.85f, -0.33f, 0};
}  // namespace HandPoint

/// A build's skeleton, measurements (in metres) and meshes. At rest it stands on the origin, looks along +z
/// and holds its arms straight out; no bone is turned.
class Body final : public Engine::Skeleton {
public:
    /// Cheap: the meshes are built when first drawn or prefetched.
    static std::shared_ptr<const Body> Of(const Build& build);
    explicit Body(const Build& build);

    Build build;
    float shoulderHeight;
    float shoulderX;  ///< From the middle to the joint.
    float upperArm;
    float forearm;
    float armRadius;
    float legLength;
    float legRadius;
    float chestDepth;  ///< From the spine to the front of the chest.
    float waistRadius;
    float headRadius;
    float handSize;
    float shoeLength;
    Engine::Vec3 skull;  ///< The middle of the head.
    Engine::MeshRef mesh;
    Engine::MeshRef faceMesh;  ///< In the space of the head anchor.

    /// Where a bone lies at rest, in the model's space.
    Engine::Vec3 RestPlace(int bone) const { return restPlaces[bone]; }
    float ArmLength() const { return upperArm + forearm + HandPoint::Grip.x * handSize; }
    /// From `scrawny` to `absurd` by this body's muscle.
    template <class T> T ByMuscle(T scrawny, T absurd) const { return scrawny + (absurd - scrawny) * build.muscle; }

private:
    void AddBones();

    std::vector<Engine::Vec3> restPlaces;
};

}  // namespace People
