/*
 * Builds the gym and sport props, each a constant whose builder draws pieces into a Shapes and
 * whose traits decide the collider. The dumbbell and barbell stations are shifted back in a group,
 * which leaves the origin to the person training. RackedWeight and Rope set s.sides themselves and
 * leave it changed, so a builder that draws round pieces after them has to set it again. Flat
 * details lie a small step in front of the surface they decorate, since at equal depth the two
 * would flicker.
 */
#include "content/art/props/Props.h"

using namespace Art;
using namespace Engine;
using namespace Props::Paint;

namespace Props {
namespace {

/// A weight for show, far plainer than those that people hold.
void RackedWeight(Shapes& s, Color color, Vec3 center, Vec3 halfBar, float radius) {
    // halfBar runs from the middle of the bar to the outer face of a weight, and must not be zero
    // because it is normalised. A weight is 0.7 of its radius thick: radius 0.5 on a half bar of
    // 1.8 fills 1.45 to 1.8, and the bar sticks out to 2.07.
    Vec3 load = Normalized(halfBar) * radius * 0.7f;
    s.sides = 5;
    s.Rod(Steel, center - halfBar * 1.15f, center + halfBar * 1.15f, 0.035f);
    s.sides = radius > 0.25f ? 18 : 10;
    for (float end : {-1.0f, 1.0f})
        s.Cylinder(color, center + (halfBar - load) * end, center + halfBar * end, radius, radius > 0.25f ? 0.05f : 0);
}

void Rope(Shapes& s, Color color, Vec3 from, Vec3 to) {
    s.sides = 5;
    s.Rod(color, from, to, 0.04f);
}

}  // namespace

const Prop DumbbellStation("Gym/DumbbellStation", {}, [](Shapes& s) {
    s.Group({0, 0, -2.3f}, [&] {
        s.Box(Violet, {0, 1.65f, -0.4f}, {3.7f, 3.1f, 0.16f}, 0.08f).Shade();
        s.Decal(Rgb(0x9fd8f5), {0, 2.2f, -0.31f}, RoundedOutline({3.3f, 1.6f}, 0.2f)).FadeTo(Rgb(0xdaf3ff));
        // A glint's y is its width and not a height. Its slanted edges shift by 0.6 to the left
        // from foot to top.
        for (Vec2 glint : {Vec2(0.9f, 0.3f), {0.5f, 0.1f}, {-1.1f, 0.14f}})
            s.Decal(Snow, {glint.x, 2.2f, -0.3f},
                    {{0.3f, -0.6f}, {0.3f + glint.y, -0.6f}, {glint.y - 0.3f, 0.6f}, {-0.3f, 0.6f}});
        s.Mirrored([&] {
            s.Extrude(Navy, {1.7f, 0, 0}, {{-0.6f, 0}, {0.35f, 0}, {0.35f, 1.2f}, {0, 1.2f}, {-0.6f, 0.45f}}, 0.12f)
                .Turn({0, 90, 0});
        });

        for (int shelf = 0; shelf < 2; shelf++) {
            Vec3 middle{0, 0.4f + 0.6f * shelf, 0.3f - 0.3f * shelf};
            s.Box(Navy, middle, {3.4f, 0.07f, 0.55f});
            for (int i = 0; i < 5; i++) {
                // Weights shrink along the shelf, from 0.21 to 0.162 on the lower one and from
                // 0.16 to 0.112 on the upper. Adding the radius to the height rests each on its
                // shelf, 0.005 into the board, whatever its size.
                float radius = 0.21f - 0.05f * shelf - 0.012f * i;
                RackedWeight(s, shelf ? Teal : Blue, middle + Vec3(0.64f * (i - 2), radius + 0.03f, 0), {0.23f, 0, 0},
                             radius);
            }
        }
    });
});

const Prop BarbellStation("Gym/BarbellStation", {}, [](Shapes& s) {
    s.Group({0, 0, -2.2f}, [&] {
        s.Mirrored([&] {
            for (float z : {-0.5f, 0.3f}) s.Box(Red, {1.25f, 1.7f, z}, {0.18f, 3.4f, 0.18f}).Shade();
            s.Box(Navy, {1.25f, 0.08f, -0.05f}, {0.3f, 0.16f, 1.4f}, 0.05f);
            s.Box(Navy, {1.25f, 3.4f, -0.1f}, {0.26f, 0.2f, 1.1f}, 0.05f);
            s.Box(Yellow, {1.25f, 0.62f, 0.45f}, {0.14f, 0.1f, 0.3f});
        });
        s.Rod(Steel, {-1.25f, 3.4f, 0.3f}, {1.25f, 3.4f, 0.3f}, 0.05f);
        s.Box(Navy, {0, 2.8f, -0.5f}, {2.4f, 0.8f, 0.08f});
        for (int i : {-1, 0, 1})
            s.Decal(Yellow, {0.7f * i, 2.8f, -0.45f}, StarOutline(i ? 0.22f : 0.32f, i ? 0.1f : 0.15f));

        // The bar's underside at 0.665 meets the yellow rests, whose tops are at 0.67. The plates
        // begin at x 1.45, clear of the uprights, which end at 1.34.
        RackedWeight(s, Green, {0, 0.7f, 0.5f}, {1.8f, 0, 0}, 0.5f);
    });
});

const Prop Treadmill("Gym/Treadmill", {.solid = {1.7f, TreadmillHeight, 3}}, [](Shapes& s) {
    s.Box(Blue, {0, 0.09f, 0}, {1.8f, 0.18f, 3.1f}, 0.08f).Shade();
    // The belt's top is exactly TreadmillHeight, like the collider's, so whoever stands on the
    // collider touches the belt.
    s.Box(Rubber, {0, TreadmillHeight - 0.05f, -0.05f}, {1.4f, 0.1f, 2.9f}, 0.04f);
    for (int i = -3; i <= 3; i++) s.Tile(Iron, {0, TreadmillHeight + 0.005f, 0.38f * i}, {1.28f, 0.06f});
    s.Box(Blue, {0, 0.22f, 1.5f}, {1.8f, 0.36f, 0.55f}, 0.14f).Shade();
    s.sides = 6;
    s.Mirrored([&] {
        s.Tube(Steel, Smooth({{0.82f, 0.3f, 1.55f}, {0.82f, 1.35f, 1.4f}, {0.82f, 1.25f, 0.8f}}), 0.06f);
        s.Tube(Yellow, {{0.82f, 1.27f, 0.95f}, {0.82f, 1.22f, 0.5f}}, 0.08f);
    });
    s.Group({0, 1.38f, 1.42f}, [&] {
         s.Box(Navy, {}, {1.7f, 0.55f, 0.14f}, 0.07f);
         // Half a turn points the screen to -z, at the runner, who faces +z. The star goes on the
         // far side.
         s.Decal(Shoot, {0, 0, -0.08f}, RoundedOutline({0.9f, 0.34f}, 0.06f)).Turn({0, 180, 0});
         s.Decal(Yellow, {0, 0, 0.08f}, StarOutline(0.2f, 0.09f));
     }).Turn({35, 0, 0});
});

const Prop Mat("Gym/Mat", {}, [](Shapes& s) {
    s.Patch(Snow, {0, MarkingHeight - 0.005f, 0}, RoundedOutline({2.4f, 1.8f}, 0.3f));
    s.Patch(Teal, {0, MarkingHeight, 0}, RoundedOutline({2.2f, 1.6f}, 0.22f));
});

const Prop WeightBench("Gym/WeightBench", {.solid = {0.7f, 1, 1.9f}}, [](Shapes& s) {
    s.Box(Red, {0, 0.55f, 0}, {0.6f, 0.16f, 1.9f}, 0.08f);
    s.Box(Navy, {0, 0.25f, 0.7f}, {0.5f, 0.5f, 0.1f});
    s.Mirrored([&] { s.Box(Navy, {0.45f, 0.62f, -0.7f}, {0.1f, 1.24f, 0.1f}); });
    RackedWeight(s, Yellow, {0, 1.27f, -0.7f}, {0.95f, 0, 0}, 0.3f);
});

const Prop PlateStack("Gym/PlateStack", {.solid = {1, 1, 0}}, [](Shapes& s) {
    float y = 0, radius = 0.52f;
    for (Color color : {Red, Blue, Yellow, Green}) {
        s.sides = 12;
        s.Lathe(color, {0, y, 0}, {{radius, 0}, {radius, 0.16f}, {0, 0.16f}}).Shade();
        y += 0.16f, radius -= 0.08f;
    }
    s.sides = 6;
    // The loop leaves y at 0.64, the top of the stack, so the pole starts there and follows if the
    // plates change.
    s.Cylinder(Steel, {0, y, 0}, {0, 1.1f, 0}, 0.05f);
});

const Prop Kettlebell("Gym/Kettlebell", {}, [](Shapes& s) {
    s.sides = 14;
    s.Ball(Orange, {0, 0.24f, 0}, 0.27f).Shade();
    s.sides = 6;
    s.Tube(Navy, Smooth({{-0.15f, 0.4f, 0}, {-0.22f, 0.72f, 0}, {0.22f, 0.72f, 0}, {0.15f, 0.4f, 0}}, 2), 0.045f);
});

const Prop GymBall("Gym/GymBall", {.solid = {1, 1, 0}}, [](Shapes& s) {
    s.sides = 18;
    s.Ball(Snow, {0, 0.5f, 0}, 0.5f).Pattern(Wedges(Orange, Snow, 6)).Turn({50, 0, 25});
});

const Prop PunchingBag("Gym/PunchingBag", {.solid = {1.1f, 2.5f, 0}}, [](Shapes& s) {
    s.sides = 10;
    // The points at 0.6 and 0.9 do not alter the outline. They put rings at the edges of the Snow
    // band, which lies within 0.15 of height 0.75, so that the colour has an edge to change at.
    s.Lathe(Red, {0, 0.8f, 0},
            {{0, 0}, {0.3f, 0.03f}, {0.4f, 0.2f}, {0.4f, 0.6f}, {0.4f, 0.9f}, {0.4f, 1.3f}, {0.3f, 1.47f}, {0, 1.5f}})
        .Pattern([](Vec3 p) { return std::abs(p.y - 0.75f) < 0.15f ? Snow : Red; });
    s.Cone(Navy, {0, 0, -0.7f}, {0, 0.2f, -0.7f}, 0.55f, 0.4f);
    s.sides = 5;
    s.Tube(Navy, Smooth({{0, 0, -0.7f}, {0, 3, -0.7f}, {0, 3, 0.1f}}), 0.07f);
    s.Rod(Steel, {0, 2.3f, 0}, {0, 3, 0}, 0.025f);
});

const Prop WaterCooler("Gym/WaterCooler", {.solid = {0.7f, 1.7f, 0.7f}}, [](Shapes& s) {
    s.Box(Snow, {0, 0.55f, 0}, {0.62f, 1.1f, 0.62f}, 0.08f).Shade();
    s.Decal(Navy, {0, 0.75f, 0.32f}, RoundedOutline({0.36f, 0.36f}, 0.06f));
    s.sides = 14;
    s.Cylinder(Water, {0, 1.1f, 0}, {0, 1.75f, 0}, 0.27f, 0.1f).Shade();
});

// The collider is only the floor slab; posts and ropes stop nothing.
const Prop SmallRing("Sport/SmallRing", {.solid = {6, RingFloorHeight, 6}}, [](Shapes& s) {
    constexpr float Post = 2.7f;
    s.Box(Navy, {0, 0.2f, 0}, {5.9f, 0.4f, 5.9f});
    s.Box(Blue, {0, RingFloorHeight - 0.08f, 0}, {6, 0.16f, 6}, 0.07f);
    s.Patch(Snow, {0, RingFloorHeight + 0.01f, 0}, StarOutline(1.5f, 0.7f)).Turn({0, 180, 0});
    // One quarter draws a corner post and the ropes along one side, and four quarter turns close
    // the ring. s.sides is set anew each time because Rope leaves it at 5.
    s.Around(4, [&](int side) {
        s.sides = 8;
        s.Cylinder(side % 2 ? Red : Yellow, {Post, RingFloorHeight, Post}, {Post, 2, Post}, 0.18f, 0.08f).Shade();
        for (int i = 0; i < 3; i++)
            Rope(s, i == 1 ? Snow : Red, {-Post, 0.95f + 0.4f * i, Post}, {Post, 0.95f + 0.4f * i, Post});
        for (int i = -2; i <= 2; i++) s.Decal(Yellow, {1.1f * i, 0.18f, 2.96f}, StarOutline(0.14f, 0.06f));
    });
});

const Prop SlapTable("Sport/SlapTable", {.solid = {0.5f, 1, 1.2f}}, [](Shapes& s) {
    s.Box(Navy, {0, 0.05f, 0}, {0.46f, 0.1f, 0.9f}, 0.04f);
    s.Box(Yellow, {0, 0.48f, 0}, {0.3f, 0.8f, 0.6f}, 0.06f).Shade();
    s.Box(Red, {0, 0.92f, 0}, {0.5f, 0.14f, 1.3f}, 0.06f);
    s.Tile(Snow, {0, 0.995f, 0}, {0.06f, 1.15f});
    s.Decal(Red, {0, 0.52f, 0.31f}, StarOutline(0.12f, 0.055f));
});

const Prop FryingPan("Sport/FryingPan", {.gloss = 0.5f}, [](Shapes& s) {
    s.Capsule(Red, {-0.08f, 0, 0}, {0.14f, 0, 0}, 0.025f);
    s.sides = 16;
    s.Cylinder(Iron, {0.33f, -0.012f, 0}, {0.33f, 0.012f, 0}, 0.2f);
    s.Torus(Steel, {0.33f, 0, 0}, 0.2f, 0.028f);
    // The egg shows on both sides, since either may face the camera.
    s.Ellipsoid(Snow, {0.33f, 0, 0}, {0.14f, 0.024f, 0.12f});
    // Half thicknesses grow from 0.012 for the pan to 0.024 for the white and 0.042 for the yolk,
    // so each pokes out of the last on both faces.
    s.Ellipsoid(Yellow, {0.34f, 0, 0}, {0.055f, 0.042f, 0.055f});
});

// The straw ring is as wide as a bout's push, so that the loser ends with his feet over it.
const Prop SumoCircle("Sport/SumoCircle", {.solid = {6.4f, 1, 6.4f}}, [](Shapes& s) {
    s.Box(Rgb(0xe3b877), {0, 0.2f, 0}, {6.4f, 0.4f, 6.4f}, 0.15f).Shade();
    s.sides = 20;
    s.Torus(Cream, {0, 0.42f, 0}, 2.1f, 0.09f);
    s.Mirrored([&] { s.Tile(Snow, {0.5f, 0.41f, 0}, {0.12f, 0.9f}); });
    s.sides = 6;
    s.Around(4, [&](int) {
        s.Rod(Red, {2.05f, 0.3f, 2.05f}, {2.05f, 3.3f, 2.05f}, 0.13f).Shade();
        s.Ellipsoid(Cream, {2.45f, 2.85f, 2.45f}, {0.24f, 0.32f, 0.24f}).FadeTo(Orange);
    });
    s.Box(Red, {0, 3.2f, 0}, {4.4f, 0.25f, 4.4f});
    s.sides = 4;
    // Four sides make a square whose corners lie on the radius, and the 45 degree turn sets its
    // edges parallel to the beams. A radius of 3.9 therefore reaches 3.9 * 0.707 = 2.76 along x,
    // enough to cover the tassels, which end at 2.69.
    s.Lathe(Navy, {0, 3.3f, 0}, {{0, 0}, {3.9f, 0}, {3.9f, 0.15f}, {2, 0.6f}, {0.7f, 1.3f}, {0, 2}})
        .Turn({0, 45, 0})
        .FadeTo(Violet);
    s.sides = 8;
    s.Ball(Gold, {0, 5.3f, 0}, 0.25f);
});

const Prop StartGate("Sport/StartGate", {}, [](Shapes& s) {
    s.Mirrored([&] { s.Cylinder(Green, {2.2f, 0, 0}, {2.2f, 3.7f, 0}, 0.22f, 0.1f).Shade(); });
    s.Box(Snow, {0, 3.1f, 0}, {4.2f, 0.8f, 0.1f});
    // Only the dark squares are drawn, and the Snow board shows between them. Even i fall in the
    // row at 3.3, starting from x -1.8, and odd i in the row at 2.9.
    for (int i = 0; i < 10; i++) s.Pane(Rubber, {0.4f * i - 1.8f, i % 2 ? 2.9f : 3.3f, 0.06f}, {0.4f, 0.4f});
});

const Prop Hurdle("Sport/Hurdle", {}, [](Shapes& s) {
    s.Mirrored([&] {
        s.Box(Steel, {0.5f, 0.4f, 0}, {0.06f, 0.8f, 0.06f});
        s.Box(Steel, {0.5f, 0.05f, 0.2f}, {0.06f, 0.06f, 0.5f});
        s.Pane(Red, {0.25f, 0.8f, 0.045f}, {0.2f, 0.18f});
    });
    s.Box(Snow, {0, 0.8f, 0}, {1.1f, 0.18f, 0.08f});
});

const Prop TrafficCone("Sport/TrafficCone", {}, [](Shapes& s) {
    s.Box(Orange, {0, 0.04f, 0}, {0.5f, 0.08f, 0.5f});
    // The band's limits repeat the profile heights 0.28 and 0.46, so that it ends on rings; change
    // them together.
    s.Lathe(Orange, {}, {{0.2f, 0}, {0.14f, 0.28f}, {0.1f, 0.46f}, {0.05f, 0.7f}, {0, 0.7f}}).Pattern([](Vec3 p) {
        return p.y > 0.28f && p.y < 0.46f ? Snow : Orange;
    });
});

const Prop Trophy("Sport/Trophy", {.solid = {1, 2, 1}}, [](Shapes& s) {
    s.Box(Navy, {0, 0.35f, 0}, {1, 0.7f, 1}, 0.08f).Shade();
    s.Decal(Gold, {0, 0.35f, 0.51f}, StarOutline(0.24f, 0.11f));
    s.sides = 12;
    // The last point dips from the rim at 1.35 to 1.1 in the middle, which makes the cup hollow.
    s.Lathe(Gold, {0, 0.7f, 0},
            {{0.36f, 0}, {0.1f, 0.2f}, {0.1f, 0.4f}, {0.38f, 0.6f}, {0.5f, 0.9f}, {0.54f, 1.35f}, {0, 1.1f}})
        .FadeTo(Yellow);
    s.sides = 5;
    s.Mirrored([&] {
        s.Tube(Gold, Smooth({{0.5f, 1.9f, 0}, {0.9f, 1.95f, 0}, {0.8f, 1.45f, 0}, {0.35f, 1.35f, 0}}), 0.06f);
    });
});

// The collider wraps only the basket, 1.8 across and 1.2 high; the envelope starts at 2.5 and
// stops nothing.
const Prop HotAirBalloon("Sport/HotAirBalloon", {.solid = {1.8f, 1.2f, 0}}, [](Shapes& s) {
    s.sides = 16;
    s.Lathe(Red, {0, 2.5f, 0},
            {{0.6f, 0}, {1.4f, 0.9f}, {2.1f, 1.9f}, {2.3f, 2.8f}, {2.05f, 3.7f}, {1.25f, 4.5f}, {0, 4.8f}})
        .Pattern([](Vec3 p) { return p.y < 0.9f ? Blue : Wedges(Red, Yellow, 16)(p); });
    s.sides = 8;
    s.Cone(Wood, {}, {0, 1, 0}, 0.7f, 0.85f).Shade();
    s.Torus(Bark, {0, 1, 0}, 0.85f, 0.09f);
    s.Cone(Orange, {0, 1.9f, 0}, {0, 2.6f, 0}, 0.2f).FadeTo(Yellow);
    s.Around(4, [&](int) { Rope(s, Cream, {0.58f, 1, 0.58f}, {0.45f, 2.6f, 0.45f}); });
});

const Prop BalloonBunch("Sport/BalloonBunch", {}, [](Shapes& s) {
    s.Box(Navy, {0, 0.1f, 0}, {0.25f, 0.2f, 0.25f});
    s.Around(4, [&](int i) {
        // i * 3 % 4 runs 0, 3, 2, 1, so the heights are 2.1, 2.85, 2.6 and 2.35, and no two
        // balloons are level. The colour array below has four entries, so a larger count would
        // read past its end.
        Vec3 center{0, 2.1f + 0.25f * (i * 3 % 4), 0.36f};
        s.sides = 3;
        s.Rod(Snow, {}, center, 0.014f);
        s.sides = 8;
        s.Ellipsoid(std::array{Red, Yellow, Blue, Pink}[i], center, {0.32f, 0.39f, 0.32f});
    });
});

}  // namespace Props
