/*
 * Defines the plants, rocks, hills and clouds as props, each with a function that draws it into a
 * Shapes. Trees and bushes share Trunk and Crown, palms and ferns share Frond, and the flowering
 * props share Bloom. These helpers draw at the origin or at a given point, and the props repeat
 * them with Around or a loop.
 */
#include "content/art/props/Props.h"

using namespace Art;
using namespace Engine;
using namespace Props::Paint;

namespace Props {
namespace {

// A puff holds its centre in x, y, z and its radius in w; larger ones get more sides. The fade is
// put on the group rather than on each puff, so the crown shades as one.
void Crown(Shapes& s, Color dark, Color light, std::initializer_list<Vec4> puffs) {
    s.Group({}, [&] {
         for (Vec4 puff : puffs) {
             s.sides = puff.w > 1.3f ? 12 : 9;
             s.Ellipsoid(dark, Vec3(puff), Vec3(1, 0.88f, 1) * puff.w);
         }
     }).FadeTo(light);
}

void Trunk(Shapes& s, float height) {
    s.sides = 6;
    s.Lathe(Bark, {}, {{0.42f, 0}, {0.26f, 0.4f}, {0.2f, height}}).Shade(0.85f);
}

void Broadleaf(Shapes& s, Color dark, Color light) {
    // The trunk has no top face. It ends at 2.8, inside the main puff, which reaches down to about
    // 2.5.
    Trunk(s, 2.8f);
    Crown(s, dark, light,
          {{0, 3.9f, 0, 1.6f}, {1.15f, 3.1f, 0.4f, 1.1f}, {-1.1f, 3.2f, 0.5f, 1.15f}, {0, 3.1f, -1.1f, 1.1f}});
}

/// A leaf that rises along +z and droops at its tip.
void Frond(Shapes& s, float length, float rise) {
    s.sides = 4;
    // Drawn 1 long, then scaled, laid along +z and only then bent, because the warp needs z in
    // final lengths. The tip ends at length * (rise - 0.85): 2.9 with a rise of 0.5 hangs about 1
    // below its root, while 2.4 with 0.85 climbs to 0.51 halfway and comes back level.
    s.Lathe(Leaf, {}, {{0.03f, 0}, {0.14f, 0.25f}, {0.17f, 0.5f}, {0.12f, 0.78f}, {0, 1}})
        .FadeTo(Shoot)
        .Scale(Vec3(1, 1, 0.25f) * length)
        .Turn({90, 0, 0})
        .Warp([=](Vec3 p) { return p + AxisY * (p.z * rise - p.z * p.z / length * 0.85f); });
}

void Bloom(Shapes& s, Color color, Vec3 at, float radius) {
    s.Group(at, [&] {
         s.Patch(color, {}, StarOutline(radius, 0.68f * radius));
         s.sides = 5;
         // A yellow flower gets an orange heart, which would otherwise vanish, and the small lift
         // keeps it clear of the petals.
         s.Disc(color == Yellow ? Orange : Yellow, {0, 0.015f, 0}, 0.36f * radius);
     }).Turn({30, 0, 0});
}

}  // namespace

const Prop Tree("Nature/Tree", {.solid = {0.7f, 3, 0}}, [](Shapes& s) { Broadleaf(s, Leaf, Shoot); });
const Prop BlossomTree("Nature/BlossomTree", {.solid = {0.7f, 3, 0}},
                       [](Shapes& s) { Broadleaf(s, Rgb(0xf06aa8), Rgb(0xffd3e6)); });

const Prop Poplar("Nature/Poplar", {.solid = {0.7f, 3, 0}}, [](Shapes& s) {
    Trunk(s, 1.6f);
    s.sides = 8;
    s.Lathe(Rgb(0x1f8f58), {0, 1.2f, 0}, {{0, 0}, {0.9f, 0.35f}, {1.3f, 1.3f}, {1.15f, 2.7f}, {0.55f, 4.3f}, {0, 4.9f}})
        .FadeTo(Rgb(0x6fd35a));
});

const Prop Palm("Nature/Palm", {.solid = {0.7f, 3, 0}}, [](Shapes& s) {
    // Shared by the trunk's end, the nuts and the leaves. These are set round the origin first and
    // moved here after, so that they circle the leaning trunk's top.
    const Vec3 top{1.1f, 5.6f, 0};
    s.sides = 6;
    s.Tube(Wood, Smooth({{0, 0, 0}, {-0.1f, 3, 0}, top}, 2), 0.32f, 0.18f).Shade(0.7f);
    s.Around(3, [&](int) { s.Ball(Bark, {0, -0.25f, 0.28f}, 0.22f); }).Move(top);
    s.Around(7, [&](int i) { Frond(s, i % 2 ? 2.9f : 2.4f, i % 2 ? 0.5f : 0.85f); }).Move(top);
});

const Prop Bush("Nature/Bush", {}, [](Shapes& s) {
    Crown(s, Leaf, Shoot, {{0, 0.5f, 0, 0.8f}, {0.7f, 0.3f, 0.15f, 0.55f}, {-0.68f, 0.3f, 0.2f, 0.5f}});
});

const Prop FlowerBush("Nature/FlowerBush", {}, [](Shapes& s) {
    // The flowers below sit at fixed points on the bush's surface, so they have to follow if the
    // shape of Bush changes.
    s.Add(Bush.Shape());
    for (Vec3 at : {Vec3(0.1f, 1.12f, 0.35f),
                    {-0.35f, 0.85f, 0.65f},
                    {0.75f, 0.76f, 0.4f},
                    {0.3f, 0.7f, 0.78f},
                    {-0.78f, 0.7f, 0.42f}})
        Bloom(s, at.x > 0.2f ? Snow : Pink, at, 0.17f);
});

const Prop Fern("Nature/Fern", {}, [](Shapes& s) { s.Around(5, [&](int i) { Frond(s, 1.2f, i % 2 ? 1.2f : 1.5f); }); });

const Prop Flowers("Nature/Flowers", {}, [](Shapes& s) {
    s.sides = 3;
    for (auto [color, at] :
         {std::pair{Red, Vec3(0, 0.42f, 0)}, {Yellow, {0.36f, 0.3f, 0.15f}}, {Snow, {-0.28f, 0.28f, 0.28f}}}) {
        // The root lies at 0.6 of the head's distance from the middle, so the outer stems lean
        // outward: a head at x = 0.36 is rooted at 0.216.
        s.Rod(Leaf, Flat(at) * 0.6f, at, 0.025f);
        Bloom(s, color, at, 0.18f);
    }
});

const Prop Rock("Nature/Rock", {.solid = {2, 1.2f, 0}}, [](Shapes& s) {
    s.sides = 6;
    // The centre is far lower than the vertical radius, so much of the stone lies below y = 0 and
    // it looks bedded in.
    s.Ellipsoid(Rgb(0x8d90ab), {0, 0.35f, 0}, {1.1f, 0.9f, 0.9f}).Turn({12, 20, 10}).FadeTo(Stone);
    s.Ellipsoid(Rgb(0x8d90ab), {0.95f, 0.12f, 0.55f}, {0.5f, 0.42f, 0.45f}).Turn({0, 40, -15}).FadeTo(Stone);
});

const Prop Hill("Nature/Hill", {.castsShadow = false}, [](Shapes& s) {
    s.sides = 14;
    s.Lathe(Rgb(0x4fb457), {}, {{30, 0}, {23, 5}, {16, 11}, {8, 15}, {0, 16}}).FadeTo(Rgb(0x9fdd66));
});

const Prop Cloud("Nature/Cloud", {.castsShadow = false}, [](Shapes& s) {
    s.sides = 10;
    s.Group({}, [&] {
         // A puff here is (x, z, radius), not a position. All the domes start at y = 0, and the
         // last one is turned over to give the cloud a gently curved underside.
         for (Vec3 puff : {Vec3(0, 0, 5), {5.5f, 1, 3.6f}, {-5.2f, 0.5f, 3.2f}, {9, 0, 2}, {-8.4f, 0, 1.8f}})
             s.Dome(Rgb(0xd8ebff), {puff.x, 0, puff.y}, Vec3(puff.z));
         s.Dome(Rgb(0xd8ebff), {0.3f, 0.02f, 0}, {10.6f, 1, 4.6f}).Turn({180, 0, 0});
     }).FadeTo(White.Shaded(1.1f));
});

}  // namespace Props
