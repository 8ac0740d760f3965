#include "content/scenes/arena/Arena.h"

#include "content/art/props/Ground.h"
#include "content/art/props/Props.h"
#include "engine/physics/Collider.h"
#include "engine/render/Environment.h"

using namespace Engine;
using namespace Props::Paint;
using Art::Shapes;

namespace Content {
namespace {

constexpr float MoundHalf = SumoRingRadius + 1.3f;
constexpr float RoofHalf = MoundHalf - 0.2f;
constexpr Color Clay = Rgb(0xd59a58);
constexpr Color Straw = Rgb(0xe9d38c);
constexpr Color DarkWood = Rgb(0x5b3626);
constexpr Color Drape = Rgb(0x6b36a8);
/// The tassels that hang from the roof's back corners.
constexpr std::array TasselColors{Red, Snow};
constexpr std::array Banners{Red, Teal, Orange, Violet, Blue, Pink, Yellow};

void BuildMound(Shapes& s) {
    constexpr float Side = 2 * MoundHalf;
    // The markings from the top down, so that each layer hides what lies under it before that is shaded. First the
    // two lines that the wrestlers crouch at.
    s.Mirrored([&] { s.Tile(Snow, {0.42f, 0.012f, 0}, {0.1f, 0.9f}); });
    s.sides = 48;
    s.Disc(Rgb(0xf7dfae), AxisY * 0.006f, SumoRingRadius).Pattern(Props::Wedges(Rgb(0xf7dfae), Rgb(0xf2d6a0), 24));
    s.Torus(Straw, AxisY * 0.07f, SumoRingRadius + 0.13f, 0.13f).Pattern(Props::Wedges(Straw, Rgb(0xc9ad62), 64));
    s.Tile(Rgb(0xf0cf92), AxisY * 0.002f, Vec2(Side - 0.3f));
    s.Box(Clay, AxisY * (ArenaFloor / 2), {Side, -ArenaFloor, Side}, 0.08f).Shade(0.7f);
    s.Box(Lerp(Clay, Bark, 0.3f), AxisY * (ArenaFloor + 0.15f), {Side + 0.8f, 0.3f, Side + 0.8f}, 0.05f).Shade();
    s.sides = 8;
    s.Around(4, [&](int) {
        s.Capsule(Straw, {0.3f - MoundHalf, 0.1f, MoundHalf - 0.25f}, {MoundHalf - 0.3f, 0.1f, MoundHalf - 0.25f},
                  0.12f)
            .Pattern(Props::Wedges(Straw, Rgb(0xc9ad62), 40));
    });
    // Salt to throw, and water, at the back corners.
    s.Mirrored([&] {
        const Vec3 corner{MoundHalf - 0.6f, 0, 0.6f - MoundHalf};
        s.Box(Wood, corner + AxisY * 0.25f, {0.5f, 0.5f, 0.5f}, 0.04f).Shade();
        s.Dome(Snow, corner + AxisY * 0.5f, {0.22f, 0.14f, 0.22f});
        s.Cylinder(Bark, corner + Vec3(-0.7f, 0, 0), corner + Vec3(-0.7f, 0.45f, 0), 0.2f, 0.03f).Shade();
        s.Disc(Water, corner + Vec3(-0.7f, 0.46f, 0), 0.17f);
    });
}

void BuildRoof(Shapes& s) {
    constexpr float Half = RoofHalf;
    s.Box(DarkWood, AxisY * (RoofHeight + 0.15f), {2 * Half, 0.3f, 2 * Half}, 0.04f);
    // A canopy under it, which a tall screen shows over the crowd: the shade alone would leave dark wood a black band.
    s.Tile(Lerp(Gold, Snow, 0.3f), AxisY * (RoofHeight - 0.01f), Vec2(2 * Half - 0.04f))
        .Turn({180, 0, 0})
        .Pattern(Props::Wedges(Lerp(Gold, Snow, 0.3f), Lerp(Drape, Snow, 0.35f), 16));
    s.sides = 4;
    s.Lathe(Rgb(0x3d4a3a), AxisY * (RoofHeight + 0.3f),
            {{0, 0}, {Half * 1.5f, 0}, {Half * 1.5f, 0.2f}, {Half * 0.8f, 0.9f}, {0.3f, 1.8f}, {0, 1.9f}})
        .Turn({0, 45, 0})
        .FadeTo(DarkWood);
    s.Around(4, [&](int) {
        s.Pane(Drape, {0, RoofHeight - DrapeDepth / 2, Half + 0.01f}, {2 * Half, DrapeDepth});
        s.Pane(Gold, {0, RoofHeight - 0.02f, Half + 0.02f}, {2 * Half, 0.06f});
        for (float x : {-Half / 2, 0.0f, Half / 2})
            s.Decal(Snow, {x, RoofHeight - 0.3f, Half + 0.02f}, Art::StarOutline(0.15f, 0.07f, 5));
    });
    for (int i = 0; const SumoTassel& tassel : SumoTassels()) {
        const Color color = TasselColors[i++];
        s.sides = 6;
        s.Rod(color, {tassel.top.x, RoofHeight, tassel.top.z}, tassel.top, 0.03f);
        s.Ball(color, tassel.top - AxisY * 0.05f, 0.12f);
        s.Cone(color, tassel.top - AxisY * 0.1f, tassel.tip, 0.09f, 0.24f).Shade(0.6f);
    }
}

/// On the floor round the mound, rows of cushions for those who watch from close by.
void BuildFloorSeats(Shapes& s) {
    constexpr std::array Cushions{Red, Rgb(0xa2395f), Orange, Rgb(0x7d3fb0)};
    for (float x = -8.4f; x <= 8.5f; x += 1.2f)
        for (float z = -8.4f; z <= 4.5f; z += 1.2f) {
            const float radius = glm::length(Vec2(x, z));
            if (radius > ArenaRadius - 1.1f || std::max(std::abs(x), std::abs(z)) < MoundHalf + 1.2f) continue;
            s.Box(Cushions[int(std::abs(x + z) / 1.2f) % Cushions.size()], {x, ArenaFloor + 0.06f, z},
                  {0.8f, 0.12f, 0.8f}, 0.05f);
        }
}

void BuildLanterns(Shapes& s) {
    constexpr int Count = 15;
    constexpr float Radius = ArenaRadius - 0.8f, Height = 4.4f;
    std::vector<Vec3> rope;
    for (int i = 0; i <= Count; ++i) {
        const float angle = Lerp(-85.0f, 85.0f, float(i) / Count);
        rope.push_back(OnArenaCircle(angle, Radius, Height + 0.35f - 0.25f * float(i % 2)));
    }
    s.sides = 4;
    s.Tube(Bark, rope, 0.02f);
    s.sides = 10;
    for (int i = 0; i < Count; ++i) {
        const Vec3 at = (rope[i] + rope[i + 1]) / 2.0f - AxisY * 0.5f;
        s.Ellipsoid(i % 3 == 1 ? Snow : Red, at, {0.26f, 0.34f, 0.26f});
        s.Cylinder(Rubber, at + AxisY * 0.3f, at + AxisY * 0.4f, 0.14f);
        s.Cylinder(Rubber, at - AxisY * 0.4f, at - AxisY * 0.3f, 0.14f);
    }
}

void BuildBanners(Shapes& s) {
    s.sides = 5;
    for (int i = 0; float angle : {-75.0f, -55.0f, -35.0f, 35.0f, 55.0f, 75.0f}) {
        const Color color = Banners[i++ % Banners.size()];
        s.Group(OnArenaCircle(angle, ArenaRadius - 0.35f, ArenaFloor), [&] {
             s.Rod(Bark, {}, AxisY * 5.6f, 0.05f);
             s.Rod(Bark, {-0.05f, 5.4f, 0}, {0.75f, 5.4f, 0}, 0.03f);
             s.Pane(color, {0.36f, 3.9f, 0.06f}, {0.7f, 3});
             s.Pane(Snow, {0.36f, 5.2f, 0.07f}, {0.7f, 0.2f});
             for (float y : {4.6f, 4.0f, 3.4f})
                 s.Decal(Lerp(color, Rgb(0x1d1830), 0.7f), {0.36f, y, 0.08f}, Art::StarOutline(0.2f, 0.09f, 4));
         }).Turn({0, angle + 180, 0});
    }
}

}  // namespace

// Only at the back: the shots look in from the front, and a front corner hangs just over the top of the screen when
// they draw back after a knock-out, where its tassel would show as a tip cut off by the edge. The back drapes' hem
// stands near that edge in those shots too, on a wide screen with the corners in view, so the tassels hang well below
// it on cords: where the edge crosses one it crosses the cord, and the knot shows with what hangs from it.
std::array<SumoTassel, 2> SumoTassels() {
    constexpr float Length = 0.7f, Cord = 0.8f;
    std::array<SumoTassel, 2> tassels;
    for (int i = 0; float x : {RoofHalf, -RoofHalf}) {
        const Vec3 top{x, RoofHeight - DrapeDepth - Cord, -RoofHalf};
        tassels[i++] = {top, top - AxisY * Length};
    }
    return tassels;
}

ObjectRef BuildSumoRing(ObjectRef arena, std::string name) {
    static const MeshRef mound = Shapes::MakeExact(BuildMound);
    ObjectRef set = AddSet(arena, std::move(name), mound);
    set->Add<Environment>(Lighting{.zenith = Rgb(0x2c1228),
                                   .horizon = Rgb(0x5c2838),
                                   .hazeStart = 9,
                                   .hazeEnd = 32,
                                   .toSun = Vec3(-0.25f, 0.85f, 0.5f),
                                   .sunlight = {1.12f, 1, 0.84f},
                                   .shade = {0.74f, 0.6f, 0.7f},
                                   .rimLight = Rgb(0xffcf8f),
                                   .shadowRange = 12});
    Collider::AddBox(set, {2 * MoundHalf, -ArenaFloor, 2 * MoundHalf}, AxisY * ArenaFloor / 2.0f);
    Props::Ground(set, "Planks", Props::Surface::Planks, [](Shapes& s) {
        s.sides = ArenaBays;
        s.Disc(Rgb(0xc98a52), AxisY * (ArenaFloor + 0.01f), ArenaRadius + 1);
    });
    static const MeshRef roof = Shapes::MakeExact(BuildRoof);
    static const MeshRef dressing = Shapes::MakeExact([](Shapes& s) {
        BuildFloorSeats(s);
        BuildLanterns(s);
        BuildBanners(s);
    });
    Props::Show(set, "Roof", roof, {.castsShadow = false});
    Props::Show(set, "Dressing", dressing, {.castsShadow = false});
    return set;
}

}  // namespace Content
