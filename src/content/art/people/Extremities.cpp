/*
 * Models hands, trainers and bare feet for the right side at unit size, then fits them to a body's
 * wrists and ankles. The hands are sculpted once and kept for all bodies, while footwear is made
 * anew at each call. Hand weights first name limb bones without a side; AddHandsAndShoes turns
 * them into real bone numbers as it mirrors and scales the copies.
 */
#include "content/art/people/AnatomyDetail.h"
#include "content/art/shapes/Shapes.h"

using namespace Engine;

namespace People::Anatomy {
namespace {

using Outfit::Swatch;

/// A half-closed right hand, in hand sizes from the wrist.
const std::array<MeshData, DetailCount>& HandLevels() {
    static const auto levels = [] {
        Sculpt clay;
        clay.mirrored = false;
        clay.Ball({0.05f, 0, 0}, 0.3f, 0.1f);
        clay.Lump({0.55f, -0.02f, 0}, {0.56f, 0.27f, 0.48f}, 0.15f);
        clay.Limb({0.92f, 0, -0.32f}, 0.19f, {0.92f, 0, 0.32f}, 0.2f, 0.15f);
        // Each pair is a finger's place across the hand and the length of its outer half, starting
        // on the thumb's side. The inner half slopes down from the knuckle and the outer half
        // hangs straight down, which makes the hand half closed.
        for (auto [z, length] : {std::pair{0.39f, 0.3f}, {0.13f, 0.36f}, {-0.13f, 0.32f}, {-0.38f, 0.24f}}) {
            Vec3 middle = HandPoint::MidFingers + AxisZ * z;
            clay.Limb(HandPoint::Knuckles + AxisZ * z * 0.95f, 0.18f, middle, 0.165f, 0.015f);
            clay.Limb(middle, 0.16f, middle - AxisY * length, 0.145f, 0.015f);
        }
        // The thumb gets a group of its own so that the distances to it and to the rest of the
        // hand can be compared when the weights are set.
        clay.group = 1;
        clay.Limb(HandPoint::ThumbRoot, 0.23f, {0.9f, -0.22f, 0.85f}, 0.15f, 0.08f);
        // This fine surface is made once, and each level is then reduced from it to its own
        // budget.
        MeshData surface = clay.Surface(0.05f);

        std::array<MeshData, DetailCount> made;
        for (int level = 0; level < DetailCount; ++level) {
            MeshData& hand = made[level] = Painted(clay.Finish(surface, Budgets[level].hand, 0.16f), Swatch::Skin);
            for (const Vertex& vertex : hand.vertices) {
                Vec3 at = vertex.position;
                // Measures how far a point is past a plane through the knuckles. The plane's
                // direction slopes down by about 22 degrees, half of the finger's 44, so the joint
                // is cut evenly on both sides. The next line does the same at the middle joint. At
                // 0.04 past the knuckles the ramp from -0.08 to 0.16 is half way up.
                float pastKnuckles = glm::dot(at - HandPoint::Knuckles, Vec3(0.93f, -0.37f, 0));
                float pastMiddle = glm::dot(at - HandPoint::MidFingers, Vec3(0.37f, -0.93f, 0));
                hand.skin.push_back(
                    Pulls()
                        .Chain(1, Bones::Hand,
                               {{Bones::Fingers, Ramp(-0.08f, 0.16f, pastKnuckles)},
                                {Bones::Tips, Ramp(-0.1f, 0.1f, pastMiddle)},
                                {Bones::Thumb, Ramp(0, 0.15f, clay.Distance(at, 0) - clay.Distance(at, 1))}})
                        .Strongest());
            }
        }
        return made;
    }();
    return levels;
}

/// A trainer of length 1 on the ground under the ankle.
MeshData ShoeMesh(int level) {
    // Two sets of shapes, because each is painted with a different swatch at the end.
    Art::Shapes upper, white;
    upper.sides = white.sides = Budgets[level].shoeSides;
    // At the Crowd level there is no sole to stand on, so the upper itself goes down to the
    // ground.
    upper.Dome(White, {0, level == Crowd ? 0 : 0.07f, 0.22f}, {0.22f, 0.27f, 0.47f}).Shade(0.85f);
    // The sole's profile is 0.49 across and is stretched by 2.08 to about 1.02, which gives the
    // shoe its length of 1.
    if (level <= Extra) {
        upper
            .Lathe(White, {0, 0.07f, -0.01f},
                   {{0.21f, 0}, {0.205f, 0.16f}, {0.185f, 0.28f}, {0.15f, 0.32f}, {0, 0.33f}})
            .Scale({1, 1, 1.15f})
            .Shade(0.85f);
        // Fuller at the ends than an oval, so that heel and toes stand on it.
        white.Lathe(White, {0, 0, 0.215f}, {{0, 0}, {0.2f, 0}, {0.245f, 0.03f}, {0.245f, 0.085f}, {0.2f, 0.11f}})
            .Warp([](Vec3 at) { return Vec3(at.x * (1 + 6 * at.z * at.z), at.y, at.z * 2.08f); });
    }
    if (level <= Near) {
        white.Dome(White, {0, 0.08f, 0.5f}, {0.175f, 0.18f, 0.2f});
        // Set after the toe cap, so that just the small laces are made with fewer sides.
        white.sides = 6;
        for (Vec3 lace : {Vec3(0, 0.332f, 0.25f), Vec3(0, 0.32f, 0.34f)})
            white.Dome(White, lace - AxisY * 0.025f, {0.12f, 0.045f, 0.032f});
    }
    MeshData shoe = Painted(upper.Finish(), Swatch::Shoe);
    shoe.Append(Painted(white.Finish(), Swatch::Plain));
    return shoe;
}

/// A right foot of length 1 on the ground under the ankle, its big toe toward -x.
MeshData BareFootMesh(int level) {
    // Radii of the toes. Their domes are 1.6 times as high, 0.12 for the big toe, and start on the
    // ground, since the heights in the table are multiplied by 0.
    constexpr float BigToe = 0.075f, Toe = 0.048f;
    Art::Shapes foot;
    foot.sides = Budgets[level].shoeSides;
    // As wide as a trainer's collar at the ankle, where the shin ends, and standing on the ground, not in it.
    foot.Ellipsoid(White, {0, 0.19f, 0}, {0.2f, 0.17f, 0.2f});
    foot.Ellipsoid(White, {0, 0.11f, 0.22f}, {0.2f, 0.11f, 0.38f}).Shade(0.85f);
    if (level <= Extra) {
        foot.Ellipsoid(White, {0, 0.1f, -0.08f}, {0.16f, 0.1f, 0.15f});
        foot.sides = std::max(4, foot.sides / 2);
        // Big toe first, then smaller toward the outside.
        const std::array<Vec3, 5> toes{{{-0.11f, BigToe, 0.57f},
                                        {-0.03f, Toe, 0.585f},
                                        {0.04f, Toe, 0.57f},
                                        {0.1f, Toe, 0.54f},
                                        {0.15f, Toe, 0.49f}}};
        // Domes, open below, so that nothing of them shows under the sole.
        for (int toe = 0; toe < (level <= Near ? 5 : 1); ++toe)
            foot.Dome(White, toes[toe] * Vec3(1, 0, 1), Vec3(toe == 0 ? BigToe : Toe) * Vec3(1, 1.6f, 1));
    }
    return Painted(foot.Finish(), Swatch::Skin);
}

}  // namespace

void AddHandsAndShoes(const Body& body, int level, MeshData& mesh) {
    MeshData shoe = body.build.barefoot ? BareFootMesh(level) : ShoeMesh(level);
    for (Side side : Sides) {
        // A copy for each side, since the next loop overwrites its bone numbers and the kept
        // original has to stay without a side.
        MeshData hand = HandLevels()[level];
        // Hand is limb 5, so it becomes bone 10 on the left and 24 on the right. The highest
        // number is 32, which fits a byte.
        for (SkinWeights& skin : hand.skin)
            for (auto& bone : skin.bones) bone = std::uint8_t(BoneOf(side, Bones::Limb(bone)));
        Vec3 wrist = body.RestPlace(BoneOf(side, Bones::Hand));
        mesh.Append(hand, Compose(wrist, NoRotation, Vec3(Sign(side), 1, 1) * body.handSize));
        int bone = BoneOf(side, Bones::Shoe);
        // A trainer is the same on both sides and needs no mirroring, but a bare foot has its big
        // toe on the inside.
        Vec3 mirror(body.build.barefoot ? Sign(side) : 1, 1, 1);
        // The model's origin is on the ground, so the ankle's height is dropped from its place.
        mesh.Append(FixedTo(bone, shoe), Compose(Flat(body.RestPlace(bone)), NoRotation, mirror * body.shoeLength));
    }
}

}  // namespace People::Anatomy
