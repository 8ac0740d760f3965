/*
 * Builds the street and beach props as constants; constructing one hands its name, traits and
 * builder to Prop, which makes the mesh and enters it in the catalogue. A builder draws pieces
 * into a Shapes in order, and s.sides keeps its value until it is set again, so it governs the
 * round pieces drawn after it. Basin and Sunshade are shared by several props. The collider comes
 * from the solid trait and not from the mesh, so a change of size has to be made in both.
 */
#include "content/art/props/Props.h"

using namespace Art;
using namespace Engine;
using namespace Props::Paint;

namespace Props {
namespace {

/// A stone rim round water or turf.
void Basin(Shapes& s, Vec3 base, float radius, float height, Color filling) {
    // The profile climbs the outer wall, crosses the rim and drops inside to height - 0.12. The
    // filling lies just above that end and 0.01 wider than the opening, so no gap shows. Radius
    // 1.5 and height 0.45 give turf at 0.35. The caller sets s.sides first.
    float inner = radius - 0.28f;
    s.Lathe(Stone, base,
            {{radius, 0}, {radius, height - 0.08f}, {radius - 0.08f, height}, {inner, height}, {inner, height - 0.12f}})
        .Shade();
    s.Disc(filling, base + AxisY * (height - 0.1f), inner + 0.01f);
}

void Sunshade(Shapes& s, Color color) {
    s.sides = 5;
    s.Rod(Snow, {}, {0, 3, 0}, 0.045f);
    s.sides = 12;
    // Twelve sides for twelve wedges give each side one colour. The canopy's peak, 2.4 + 0.72 =
    // 3.12, covers the pole's end at 3.
    s.Lathe(color, {0, 2.4f, 0}, {{0, 0.3f}, {1.6f, 0}, {1.6f, 0.16f}, {0.9f, 0.55f}, {0, 0.72f}})
        .Pattern(Wedges(color, Snow, 12));
}

}  // namespace

const Prop Fence("Street/Fence", {.solid = {FenceLength, 1.1f, 0.2f}}, [](Shapes& s) {
    for (float y : {0.3f, 0.7f}) s.Box(Cream, {0, y, -0.05f}, {FenceLength, 0.1f, 0.05f});
    // Pickets stand from -1.25 to 1.25 in steps of 0.5. That leaves half a step at either end, so
    // the spacing carries on across fences set FenceLength apart.
    for (int i = 0; i < 6; i++)
        s.Extrude(Snow, {0.5f * i - 1.25f, 0, 0}, {{-0.13f, 0}, {0.13f, 0}, {0.13f, 0.9f}, {0, 1.08f}, {-0.13f, 0.9f}},
                  0.06f);
});

const Prop RopeFence("Street/RopeFence", {.solid = {FenceLength, 1.1f, 0.2f}}, [](Shapes& s) {
    s.sides = 6;
    // Only the -x end has a post: the next fence in a row supplies the other, and its rope starts
    // at 0.88, where this one stops.
    s.Cylinder(Wood, {-1.5f, -0.3f, 0}, {-1.5f, 1.05f, 0}, 0.14f).Shade();
    s.sides = 4;
    s.Tube(Cream, Smooth({{-1.5f, 0.88f, 0}, {0, 0.35f, 0}, {1.5f, 0.88f, 0}}), 0.045f);
});

const Prop Hedge("Street/Hedge", {.solid = {FenceLength, 1.1f, 1}}, [](Shapes& s) {
    s.Box(Leaf, {0, 0.42f, 0}, {FenceLength, 1.1f, 1}, 0.3f).FadeTo(Lerp(Leaf, Shoot, 0.6f));
});

const Prop Lamp("Street/Lamp", {.solid = {0.4f, 4, 0}}, [](Shapes& s) {
    s.sides = 6;
    s.Lathe(Navy, {}, {{0.26f, 0}, {0.2f, 0.5f}, {0.08f, 0.75f}, {0.06f, 3.5f}, {0.22f, 3.65f}});
    s.Lathe(Yellow, {0, 3.65f, 0}, {{0.2f, 0}, {0.32f, 0.5f}}).FadeTo(Cream);
    s.Cone(Navy, {0, 4.15f, 0}, {0, 4.5f, 0}, 0.42f);
});

const Prop Bench("Street/Bench", {.solid = {2.2f, 1, 0.8f}}, [](Shapes& s) {
    for (float z : {-0.1f, 0.2f}) s.Box(Wood, {0, 0.5f, z}, {2.2f, 0.08f, 0.26f});
    // The backrest leans: z falls by 0.18 per metre of height, close to the tangent of the 10
    // degrees by which the slats are turned, so they lie in one plane.
    for (float y : {0.75f, 1.02f}) s.Box(Wood, {0, y, -0.14f - 0.18f * y}, {2.2f, 0.22f, 0.07f}).Turn({-10, 0, 0});
    s.Mirrored([&] {
        // The outline is drawn side-on, and the quarter turn swings its x onto -z, so the tall
        // part ends up behind the seat. Its ledge at 0.46 meets the undersides of the seat slats.
        s.Extrude(Navy, {0.9f, 0, 0},
                  {{-0.32f, 0},
                   {-0.2f, 0},
                   {-0.15f, 0.33f},
                   {0.22f, 0.33f},
                   {0.28f, 0},
                   {0.4f, 0},
                   {0.44f, 1.1f},
                   {0.35f, 1.1f},
                   {0.27f, 0.46f},
                   {-0.3f, 0.46f}},
                  0.1f)
            .Turn({0, 90, 0});
    });
});

const Prop Bin("Street/Bin", {.solid = {0.7f, 1, 0}}, [](Shapes& s) {
    s.Lathe(Teal, {}, {{0.28f, 0}, {0.35f, 0.8f}}).Shade();
    s.Dome(Navy, {0, 0.8f, 0}, {0.38f, 0.22f, 0.38f});
});

const Prop Hydrant("Street/Hydrant", {.solid = {0.5f, 0.9f, 0}}, [](Shapes& s) {
    s.Lathe(Red, {}, {{0.25f, 0}, {0.17f, 0.12f}, {0.17f, 0.62f}, {0.24f, 0.66f}, {0.14f, 0.84f}, {0, 0.9f}}).Shade();
    s.Cylinder(Snow, {-0.27f, 0.45f, 0}, {0.27f, 0.45f, 0}, 0.08f);
});

const Prop Planter("Street/Planter", {.solid = {3, 1, 0}}, [](Shapes& s) {
    s.sides = 16;
    Basin(s, {}, 1.5f, 0.45f, Rgb(0x6cc24e));
    // This reads another prop's mesh, so Flowers must be constructed before the builder runs; C++
    // fixes no order between constants of different source files. The clumps start at 0.33, just
    // under the turf at 0.35.
    for (Vec3 at : {Vec3(0.65f, 0.33f, 0.3f), {-0.55f, 0.33f, 0.45f}, {0, 0.33f, -0.75f}}) s.Add(Flowers.Shape(), at);
});

const Prop Fountain("Street/Fountain", {.solid = {5.2f, 1.2f, 0}}, [](Shapes& s) {
    s.sides = 22;
    Basin(s, {}, 2.6f, 0.6f, Water);
    // Lies 0.01 above the water at 0.5. Its radii, 1.5 and 1.62, bracket 1.56, where the jets
    // below come down.
    s.Disc(Snow, {0, 0.51f, 0}, 1.62f, 1.5f);
    s.sides = 12;
    s.Lathe(Stone, {0, 0.4f, 0}, {{0.55f, 0}, {0.3f, 0.5f}, {1, 0.85f}, {1, 1}, {0, 1}}).Shade();
    s.Disc(Water, {0, 1.41f, 0}, 0.88f);
    s.Ball(Gold, {0, 1.85f, 0}, 0.5f).FadeTo(Yellow);
    s.sides = 6;
    s.Tube(Gold, Smooth({{-0.28f, 2.15f, 0}, {-0.42f, 2.75f, 0}, {0.42f, 2.75f, 0}, {0.28f, 2.15f, 0}}), 0.09f);
    s.sides = 4;
    s.Around(6, [&](int) {
        s.Tube(Snow, Smooth({{0, 1.38f, 0.9f}, {0, 1.6f, 1.4f}, {0, 0.5f, 1.56f}}), 0.05f, 0.09f).FadeTo(Water);
    });
});

const Prop CafeTable("Street/CafeTable", {.solid = {1.6f, 1, 0}}, [](Shapes& s) {
    // Leaves s.sides at 12, which the table top then uses.
    Sunshade(s, Red);
    s.Cylinder(Snow, {0, 0.8f, 0}, {0, 0.88f, 0}, 0.65f);
    s.sides = 8;
    s.Mirrored([&] {
        s.Lathe(Teal, {1.1f, 0, 0}, {{0.25f, 0}, {0.1f, 0.38f}, {0.32f, 0.42f}, {0.32f, 0.52f}, {0, 0.54f}}).Shade();
    });
});

const Prop NoticeBoard("Street/NoticeBoard", {.solid = {2.8f, 2.5f, 0.4f}}, [](Shapes& s) {
    s.Mirrored([&] { s.Box(Bark, {1.3f, 1.3f, 0}, {0.18f, 2.6f, 0.18f}); });
    s.Box(Wood, {0, 1.65f, 0}, {2.6f, 1.6f, 0.1f});
    s.Extrude(Violet, {0, 2.55f, 0}, {{-0.5f, 0}, {0.5f, 0}, {0, 0.4f}}, 3.1f).Turn({0, 90, 0});
    // The notes hang at x -0.78, 0 and 0.78, the middle one 0.1 higher, tilted by 7, 1 and -5
    // degrees. The board's face is at z 0.05, so 0.06 keeps them just in front of it.
    for (int i = 0; i < 3; i++)
        s.Group({0.78f * (i - 1), 1.65f + 0.1f * (i % 2), 0.06f}, [&] {
             s.Pane(i == 1 ? Yellow : Snow, {}, {0.62f, 0.9f});
             s.Decal(Red, {0, 0.2f, 0.01f}, StarOutline(0.17f, 0.08f));
             for (float y : {-0.1f, -0.26f}) s.Pane(Iron, {0, y, 0.01f}, {0.42f, 0.05f});
         }).Turn({0, 0, 7.0f - 6 * i});
});

const Prop HeartArch("Street/HeartArch", {}, [](Shapes& s) {
    s.sides = 6;
    s.Mirrored([&] {
        s.Tube(Pink, Smooth({{0.9f, 0, 0}, {2.3f, 1.9f, 0}, {1.8f, 3.4f, 0}, {0.5f, 3.4f, 0}, {0, 2.7f, 0}}, 2), 0.17f)
            .FadeTo(Red);
        s.Extrude(Snow, {1.9f, 2.9f, 0.2f}, HeartOutline(0.7f), 0.12f).Turn({0, 0, -20});
    });
});

const Prop Parasol("Beach/Parasol", {.solid = {0.3f, 3, 0}}, [](Shapes& s) {
    s.Group({}, [&] { Sunshade(s, Orange); }).Turn({-8, 0, 6});
});

const Prop DeckChair("Beach/DeckChair", {.solid = {0.9f, 0.8f, 2}}, [](Shapes& s) {
    const std::vector<Vec2> side{{-1, 0.3f}, {0.3f, 0.3f}, {1, 0.9f}, {0.94f, 0.98f}, {0.26f, 0.4f}, {-1, 0.4f}};
    for (int i : {-1, 0, 1}) s.Extrude(i ? Blue : Snow, {0.28f * i, 0, 0}, side, 0.28f).Turn({0, 90, 0});
    for (float z : {-0.35f, 0.8f}) s.Box(Wood, {0, 0.15f, z}, {0.8f, 0.3f, 0.08f});
});

const Prop Surfboard("Beach/Surfboard", {}, [](Shapes& s) {
    s.sides = 12;
    // Before the turn it spans y from -0.3 to 2.5, so its tail is stuck in the ground. The pattern
    // counts height from the piece's own centre: 0.5 is Snow, -0.5 Teal and 1 Pink.
    s.Ellipsoid(Pink, {0, 1.1f, 0}, {0.42f, 1.4f, 0.07f})
        .Pattern([](Vec3 p) { return std::abs(p.y) < 0.7f ? p.y > 0 ? Snow : Teal : Pink; })
        .Turn({-8, 0, 5});
});

const Prop Torch("Beach/Torch", {.solid = {0.3f, 2, 0}}, [](Shapes& s) {
    s.sides = 6;
    s.Lathe(Bark, {}, {{0.08f, 0}, {0.07f, 1.8f}, {0.24f, 2.25f}, {0, 2.25f}}).FadeTo(Wood);
    s.Lathe(Red, {0, 2.2f, 0}, {{0.1f, 0}, {0.23f, 0.2f}, {0.12f, 0.5f}, {0, 0.8f}}).FadeTo(Yellow.Shaded(1.4f));
});

const Prop Totem("Beach/Totem", {.solid = {1.4f, 3, 1.2f}}, [](Shapes& s) {
    s.Box(Wood, {0, 1.3f, 0}, {1.3f, 2.7f, 1.1f}, 0.25f).Shade();
    s.Box(Bark, {0, 2.2f, 0.5f}, {1.25f, 0.2f, 0.3f});
    s.Extrude(Bark, {0, 1.4f, 0.6f}, {{-0.22f, 0}, {0.22f, 0}, {0, 0.7f}}, 0.25f);
    s.Decal(Red, {0, 0.85f, 0.56f}, RoundedOutline({0.95f, 0.6f}, 0.25f));
    s.Decal(Snow, {0, 0.85f, 0.57f}, RoundedOutline({0.72f, 0.32f}, 0.12f));
    s.Mirrored([&] {
        s.Decal(Snow, {0.3f, 1.88f, 0.56f}, RoundedOutline({0.36f, 0.34f}, 0.16f));
        s.Decal(Navy, {0.28f, 1.88f, 0.57f}, RoundedOutline({0.16f, 0.18f}, 0.08f));
    });
    s.sides = 6;
    // A negative odd i leaves -1, which still counts as true, so the colours match on both sides.
    // The fan runs from -48 to 48 degrees.
    for (int i = -2; i <= 2; i++)
        s.Capsule(i % 2 ? Teal : Orange, {0, 2.3f, 0}, {0, 3.3f, 0}, 0.08f, 0.22f)
            .Scale({1, 1, 0.4f})
            .Turn({0, 0, 24.0f * i});
});

const Prop Hut("Beach/Hut", {.solid = {5, 4, 0}}, [](Shapes& s) {
    constexpr Color Straw = Rgb(0xf2c863);
    s.sides = 20;
    s.Lathe(Wood, {}, {{2.4f, 0}, {2.4f, 3}}).Pattern(Wedges(Wood, Wood.Shaded(0.86f), 20)).Shade();
    s.Extrude(Teal, {0, 1.05f, 2.3f}, RoundedOutline({1.5f, 2.5f}, 0.5f), 0.3f);
    s.Decal(Navy, {0, 1, 2.46f}, RoundedOutline({1.1f, 2.2f}, 0.4f));
    for (int tier = 0; tier < 3; tier++) {
        // Tiers overlap: radius 3.5 from 2.6 to 4.6, then 2.45 from 3.45 to 5.2, then 1.4 from 4.3
        // to 5.8. The lowest starts under the wall's top at 3 and so hides the open end.
        float radius = 3.5f - 1.05f * tier;
        s.Cone(Straw, {0, 2.6f + 0.85f * tier, 0}, {0, 4.6f + 0.6f * tier, 0}, radius)
            .Pattern(Wedges(Straw, Straw.Shaded(0.92f), 20))
            .Shade(0.85f);
    }
});

const Prop Boat("Beach/Boat", {}, [](Shapes& s) {
    s.sides = 10;
    // The hull reaches 0.3 below the origin. The pattern is given before the stretch along x, in
    // terms of the round hull: beyond 0.8 from the axis is the Snow rim, within it the Wood floor.
    s.Lathe(Red, {0, -0.3f, 0}, {{0.5f, 0}, {1, 0.6f}, {1.08f, 1}, {0.9f, 1}, {0, 0.8f}})
        .Pattern([](Vec3 p) { return p.y < 0.6f                    ? Red
                                     : glm::length(Flat(p)) > 0.8f ? Snow
                                                                   : Wood; })
        .Scale({2.6f, 1, 1});
    s.sides = 5;
    s.Rod(Bark, {}, {0, 5.4f, 0}, 0.08f);
    s.Extrude(Snow, {0, 1.2f, 0}, {{0.15f, 0}, {2.4f, 0}, {0.15f, 4.1f}}, 0.05f);
    s.Extrude(Yellow, {0, 1.2f, 0}, {{-0.15f, 0}, {-1.9f, 0}, {-0.15f, 3.4f}}, 0.05f);
});

const Prop Lighthouse("Beach/Lighthouse", {.solid = {4, 10, 0}}, [](Shapes& s) {
    s.sides = 12;
    // The stripes change at the rings of the profile, which are 2 apart: height 3 gives 1 and Red,
    // height 5 gives 2 and Snow. Another ring spacing needs another divisor.
    s.Lathe(Red, {}, {{2, 0}, {1.8f, 2}, {1.6f, 4}, {1.4f, 6}, {1.2f, 8}}).Pattern([](Vec3 p) {
        return int(p.y / 2) % 2 ? Red : Snow;
    });
    s.Cylinder(Navy, {0, 8, 0}, {0, 8.4f, 0}, 1.7f);
    s.Rod(Yellow, {0, 8.4f, 0}, {0, 9.7f, 0}, 0.9f).FadeTo(Cream);
    s.Cone(Red, {0, 9.7f, 0}, {0, 11, 0}, 1.4f);
    s.Extrude(Navy, {0, 0.9f, 1.85f}, RoundedOutline({0.9f, 1.8f}, 0.4f), 0.3f);
});

const Prop Starfish("Beach/Starfish", {}, [](Shapes& s) {
    s.Extrude(Rgb(0xff7460), {0, 0.03f, 0}, StarOutline(0.42f, 0.18f), 0.08f, 0.03f).Turn({90, 0, 0});
});

const Prop Towel("Beach/Towel", {.castsShadow = false}, [](Shapes& s) {
    for (int i = -3; i <= 3; i++) s.Tile(i % 2 ? Snow : Pink, {0, 0.03f, 0.32f * i}, {1.2f, 0.32f});
});

const Prop Crab("Beach/Crab", {}, [](Shapes& s) {
    s.sides = 8;
    s.Ellipsoid(Red, {0, 0.2f, 0}, {0.32f, 0.17f, 0.24f}).FadeTo(Orange);
    s.Mirrored([&] {
        s.sides = 5;
        s.Ball(Snow, {0.1f, 0.4f, 0.14f}, 0.08f);
        s.Ball(Navy, {0.1f, 0.42f, 0.2f}, 0.04f);
        s.Capsule(Red, {0.28f, 0.22f, 0.1f}, {0.46f, 0.44f, 0.2f}, 0.03f, 0.12f);
        s.sides = 3;
        for (float z : {-0.14f, 0.04f}) s.Tube(Red, {{0.25f, 0.16f, z}, {0.45f, 0.17f, z}, {0.54f, 0, z}}, 0.035f);
    });
});

const Prop Sandcastle("Beach/Sandcastle", {.solid = {1.5f, 1, 1.5f}}, [](Shapes& s) {
    constexpr Color Sand = Rgb(0xeec27c);
    s.sides = 6;
    s.Box(Sand, {0, 0.2f, 0}, {1.1f, 0.4f, 1.1f}).Shade();
    s.Around(4, [&](int) { s.Cone(Sand, {0.55f, 0, 0.55f}, {0.55f, 0.65f, 0.55f}, 0.26f, 0.17f).Shade(); });
    // One profile draws keep, spire and flagpole. Its last two points are a pole of radius 0.02
    // from 1.2 to 1.6, and the flag hangs on it from 1.35 to 1.59.
    s.Lathe(Sand, {0, 0.4f, 0}, {{0.34f, 0}, {0.26f, 0.5f}, {0.02f, 0.8f}, {0.02f, 1.2f}});
    s.Extrude(Red, {0, 1.35f, 0}, {{0, 0}, {0.36f, 0.12f}, {0, 0.24f}}, 0.02f);
});

}  // namespace Props
