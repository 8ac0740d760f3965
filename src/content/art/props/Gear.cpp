/*
 * Draws three tables of gear, dumbbells, barbells and shoes, and hands out the model for a tier.
 * An entry pairs a name and traits with a function that draws into a Shapes. Every bar goes
 * through Loaded, which draws the bar and one load that is mirrored to the other end; every shoe
 * starts from Trainer and adds its own pieces. The helpers change s.sides and do not put it back
 * themselves, so the order of calls matters, and a piece that needs its own roundness sets it
 * first.
 */
#include "content/art/props/Props.h"

#include <algorithm>

using namespace Art;
using namespace Engine;
using namespace Props::Paint;

namespace Props {
namespace {

constexpr Traits Held{.gloss = 0.45f, .outline = 2};
constexpr float Grip = 0.1f;     ///< Half the room for a hand on a dumbbell.
constexpr float Collar = 0.66f;  ///< Where a barbell's load begins.

/// A bar with the same load at each end; `load` builds outward along +x from where the bar's clear part ends.
void Loaded(Shapes& s, Color bar, float clear, float overhang, const std::function<void()>& load) {
    // The bar is one piece through both loads: clear 0.1 and overhang 0.17 take it to 0.27 on each
    // side. With an overhang of 0 it stops where the load starts, so that load has to cover its
    // end.
    s.sides = 8;
    s.Cylinder(bar, {-clear - overhang, 0, 0}, {clear + overhang, 0, 0}, 0.023f);
    s.sides = 18;
    // To the load, x = 0 is the end of the clear part. It draws one side only, and whatever it
    // puts at negative x reaches into the room for the hands.
    s.Mirrored([&] { s.Group({clear, 0, 0}, load); });
}

/// Discs side by side, each smaller than the last.
void Plates(Shapes& s, std::initializer_list<Color> colors, float radius, float thickness) {
    // Where the next disc starts, so that the discs touch and the list runs from the inside out.
    // Three of 0.046 end at 0.138, which leaves 0.032 of a 0.17 overhang showing.
    float x = 0;
    for (Color color : colors) {
        s.Cylinder(color, {x, 0, 0}, {x + thickness, 0, 0}, radius, thickness * 0.3f);
        x += thickness;
        // Shrinks after drawing, so the first disc keeps the full radius: 0.31 is followed by
        // 0.26, 0.219 and 0.184.
        radius *= 0.84f;
    }
}

void Planet(Shapes& s, Vec3 center, float radius, Color body, Color band) {
    s.sides = 20;
    // Over the height of the ball the sum runs from 1.3 to 6.7, so its whole part goes from 1 to 6
    // and gives six bands, odd ones in the body's colour. The + 4 keeps it positive: int() cuts
    // toward zero, and would otherwise join the bands on both sides of the middle into one of
    // double width.
    s.Ball(body, center, radius).Pattern([=](Vec3 p) { return int(p.y / radius * 2.7f + 4) % 2 ? body : band; });
    s.Torus(Yellow, center, radius * 1.3f, radius * 0.16f).Scale({1, 0.3f, 1}).Turn({28, 0, 30});
}

// Drawn round its own middle with the nose toward +z, so that the caller's Group can place it.
// Lamps and wheels are given for one side and mirrored.
void Car(Shapes& s) {
    s.sides = 10;
    s.Box(Red, {0, 0, 0}, {0.62f, 0.3f, 1.15f}, 0.14f).Shade();
    s.Box(Water, {0, 0.19f, -0.06f}, {0.52f, 0.3f, 0.58f}, 0.12f);
    s.Box(Red, {0, 0.34f, -0.06f}, {0.48f, 0.06f, 0.46f}, 0.03f);
    s.Box(Steel, {0, -0.09f, 0.57f}, {0.58f, 0.07f, 0.08f}, 0.03f);
    s.Mirrored([&] {
        s.Ball(Yellow, {0.18f, 0.03f, 0.54f}, 0.065f);
        for (float z : {-0.34f, 0.34f}) {
            s.Cylinder(Rubber, {0.22f, -0.15f, z}, {0.34f, -0.15f, z}, 0.14f);
            s.Cone(Steel, {0.34f, -0.15f, z}, {0.36f, -0.15f, z}, 0.07f);
        }
    });
}

void Whale(Shapes& s) {
    s.Ellipsoid(Snow, {0, 0, 0.1f}, {0.46f, 0.44f, 0.62f}).Pattern([](Vec3 p) { return p.y < -0.1f ? Snow : Blue; });
    s.sides = 8;
    s.Tube(Blue, Smooth({{0, 0, -0.2f}, {0, 0, -0.8f}, {0, 0.45f, -0.9f}}), 0.34f, 0.06f);
    s.Rod(Water, {0, 0.4f, 0.25f}, {0, 0.66f, 0.25f}, 0.035f);
    s.Mirrored([&] {
        s.Ellipsoid(Blue, {0.15f, 0.54f, -0.9f}, {0.22f, 0.1f, 0.05f}).Turn({0, 0, 30});
        s.Ellipsoid(Blue, {0.46f, -0.18f, 0.15f}, {0.2f, 0.04f, 0.12f}).Turn({0, 0, -35});
        s.Ball(Snow, {0.22f, 0.1f, 0.58f}, 0.085f);
        s.Ball(Rubber, {0.23f, 0.1f, 0.64f}, 0.045f);
        s.Ellipsoid(Water, {0.09f, 0.68f, 0.25f}, {0.11f, 0.05f, 0.06f});
    });
}

/// The sole, foot and ankle that every shoe starts from.
void Trainer(Shapes& s, Color upper, Color sole, float shaft) {
    s.sides = 16;
    // Turned flat, the outline becomes a slab from y = 0 to 0.04, so the shoe stands on y = 0. The
    // upper starts at 0.035, slightly inside the sole, so that no gap shows between them.
    s.Extrude(sole, {0, 0.02f, 0.068f}, RoundedOutline({0.16f, 0.33f}, 0.075f), 0.04f, 0.008f).Turn({90, 0, 0});
    s.Dome(upper, {0, 0.035f, 0.1f}, {0.078f, 0.09f, 0.13f});
    // The points are (radius, height), with heights counted from 0.035. A shaft has to be taller
    // than 0.05, or the profile would fold back down; the rim below is put at the same top.
    s.Lathe(upper, {0, 0.035f, -0.01f}, {{0.08f, 0}, {0.074f, 0.05f}, {0.064f, shaft}, {0, shaft}});
    s.Torus(sole, {0, 0.035f + shaft, -0.01f}, 0.06f, 0.015f);
}

// The points hold (height, z), not x and y. The middle of a lace lies 0.008 above its ends, so
// that it bends over the foot. This leaves s.sides at 5, so shoes with rounder details draw them
// before their laces.
void Laces(Shapes& s, Color color) {
    s.sides = 5;
    for (Vec2 at : {Vec2(0.126f, 0.075f), {0.124f, 0.105f}, {0.118f, 0.135f}})
        s.Tube(color, {{-0.036f, at.x - 0.008f, at.y}, {0, at.x, at.y}, {0.036f, at.x - 0.008f, at.y}}, 0.008f);
}

// The position in the table is the tier, so moving an entry changes which model a tier gets. The
// same holds for the two tables below.
const Prop Dumbbells[GearTiers]{
    {"Gear/FoamDumbbell", Held,
     [](Shapes& s) { Loaded(s, Pink, Grip, 0, [&] {
                         s.Ellipsoid(Pink, {0.03f, 0, 0}, {0.05f, 0.062f, 0.062f});
                     }); }},
    {"Gear/HexDumbbell", Held,
     [](Shapes& s) {
         Loaded(s, Steel, Grip, 0, [&] {
             s.sides = 6;
             Plates(s, {Iron}, 0.1f, 0.09f);
             // Starts inside the plate and ends at 0.095, which is 0.005 beyond its face at 0.09,
             // so the cap stays visible.
             s.Cylinder(Orange, {0.08f, 0, 0}, {0.095f, 0, 0}, 0.045f);
         });
     }},
    {"Gear/PlateDumbbell", Held,
     [](Shapes& s) { Loaded(s, Steel, Grip, 0.17f, [&] {
                         Plates(s, {Red, Blue, Yellow}, 0.135f, 0.046f);
                     }); }},
    {"Gear/DoughnutDumbbell", Held,
     [](Shapes& s) {
         Loaded(s, Cream, Grip, 0.14f, [&] {
             // Built lying flat, with the icing raised toward +y. The turn at the end points +y
             // outward along the bar, so the bar runs through the hole and the icing faces away
             // from the hand.
             s.Group({0.055f, 0, 0}, [&] {
                  s.Torus(Wood, {}, 0.1f, 0.06f);
                  s.Torus(Pink, {0, 0.018f, 0}, 0.1f, 0.056f);
                  s.sides = 4;
                  s.Around(9, [&](int i) {
                      // Nine sprinkles are a multiple of the three colours, so no two neighbours
                      // match where the circle closes.
                      s.Tube(std::array{Snow, Yellow, Water}[i % 3],
                             {{-0.012f, 0.07f, 0.085f}, {0.012f, 0.066f, 0.12f}}, 0.009f);
                  });
              }).Turn({0, 0, -90});
         });
     }},
    {"Gear/MelonDumbbell", Held,
     [](Shapes& s) {
         Loaded(s, Wood, Grip, 0.02f, [&] {
             s.Ellipsoid(Leaf, {0.14f, 0, 0}, {0.17f, 0.15f, 0.17f})
                 .Pattern(Wedges(Leaf.Shaded(0.75f), Shoot, 18))
                 .Turn({0, 0, 90});
         });
     }},
    {"Gear/AnvilDumbbell", Held,
     [](Shapes& s) {
         Loaded(s, Steel, Grip, 0.06f, [&] {
             // The turn lays the extruded depth of 0.17 along the bar and points the horn to the
             // front. The anvil then covers x from 0.005 to 0.175, and the bar, 0.06 long here,
             // ends inside it.
             s.Extrude(Iron, {0.09f, 0, 0},
                       {{-0.15f, -0.15f},
                        {0.15f, -0.15f},
                        {0.15f, -0.1f},
                        {0.06f, -0.05f},
                        {0.07f, 0.03f},
                        {0.2f, 0.07f},
                        {0.3f, 0.16f},
                        {-0.2f, 0.16f},
                        {-0.2f, 0.07f},
                        {-0.07f, 0.03f},
                        {-0.06f, -0.05f},
                        {-0.15f, -0.1f}},
                       0.17f, 0.014f)
                 .Turn({0, -90, 0})
                 .FadeTo(Steel.Shaded(0.8f));
         });
     }},
    {"Gear/DiamondDumbbell", Held,
     [](Shapes& s) {
         Loaded(s, Gold, Grip, 0, [&] {
             s.sides = 8;
             s.Cone(Gold, {0, 0, 0}, {0.07f, 0, 0}, 0.05f, 0.11f);
             // A point at the bar, widest (0.23) at height 0.19, then narrowing to a flat top that
             // the turn faces outward. The pattern is set before the turn, so p.y still runs along
             // the stone and lightens what lies above its widest part. Where the gold cone ends,
             // at 0.07, the stone is only 0.085 wide against 0.11, so its tip sits within the
             // setting.
             s.Lathe(Water, {}, {{0, 0}, {0.23f, 0.19f}, {0.15f, 0.28f}, {0, 0.28f}})
                 .Pattern([](Vec3 p) { return Lerp(Wedges(Water, Blue, 8)(p), Snow, p.y > 0.19f ? 0.5f : 0); })
                 .Turn({0, 0, -90});
         });
     }},
    {"Gear/PlanetDumbbell", Held,
     [](Shapes& s) { Loaded(s, Gold, Grip, 0.05f, [&] {
                         Planet(s, {0.24f, 0, 0}, 0.22f, Violet, Pink);
                     }); }},
};

const Prop Barbells[GearTiers]{
    {"Gear/BucketBarbell", Held,
     [](Shapes& s) {
         Loaded(s, Wood, Collar, 0.2f, [&] {
             s.Cone(Steel, {0.1f, -0.32f, 0}, {0.1f, -0.12f, 0}, 0.085f, 0.12f).Shade();
             s.Disc(Water, {0.1f, -0.115f, 0}, 0.105f);
             s.sides = 4;
             s.Tube(Iron, Smooth({{0.1f, -0.12f, -0.12f}, {0.1f, 0.07f, 0}, {0.1f, -0.12f, 0.12f}}), 0.01f);
         });
     }},
    {"Gear/IronBarbell", Held,
     [](Shapes& s) { Loaded(s, Steel, Collar, 0.24f, [&] {
                         Plates(s, {Iron, Iron}, 0.21f, 0.06f);
                     }); }},
    {"Gear/BumperBarbell", Held,
     [](Shapes& s) { Loaded(s, Steel, Collar, 0.42f, [&] {
                         Plates(s, {Red, Blue, Yellow, Green}, 0.31f, 0.085f);
                     }); }},
    {"Gear/TyreBarbell", Held,
     [](Shapes& s) {
         Loaded(s, Steel, Collar, 0.3f, [&] {
             s.sides = 20;
             // Seen from its axis the tyre reaches from 0.13 to 0.39, so the test leaves the sides
             // plain and puts the tread on the outer 0.06. The hub's radius of 0.18 closes the
             // hole of 0.13.
             s.Torus(Rubber, {0.14f, 0, 0}, 0.26f, 0.13f)
                 .Pattern([](Vec3 p) { return glm::length(Flat(p)) > 0.33f ? Wedges(Rubber, Iron, 20)(p) : Rubber; })
                 .Turn({0, 0, 90});
             s.Cylinder(Yellow, {0.05f, 0, 0}, {0.23f, 0, 0}, 0.18f);
         });
     }},
    {"Gear/BurgerBarbell", Held,
     [](Shapes& s) {
         Loaded(s, Snow, Collar, 0.1f, [&] {
             s.Group({0.34f, 0, 0}, [&] {
                 s.Cylinder(Wood, {0, -0.24f, 0}, {0, -0.12f, 0}, 0.33f, 0.05f);
                 s.Cylinder(Bark.Shaded(0.7f), {0, -0.12f, 0}, {0, 0, 0}, 0.36f, 0.04f);
                 // Turned by 45 degrees, the corners reach 0.42 from the middle and stick out over
                 // the patty's 0.36, while the middles of the sides, at 0.3, stay within it.
                 s.Box(Yellow, {0, 0.01f, 0}, {0.6f, 0.03f, 0.6f}).Turn({0, 45, 0});
                 s.Cylinder(Red, {0, 0.02f, 0}, {0, 0.07f, 0}, 0.33f);
                 s.Extrude(Green, {0, 0.085f, 0}, StarOutline(0.41f, 0.33f, 9), 0.035f).Turn({90, 0, 0});
                 s.Dome(Wood, {0, 0.1f, 0}, {0.35f, 0.24f, 0.35f}).FadeTo(Orange);
                 s.sides = 4;
                 s.Around(7, [&](int) { s.Ellipsoid(Cream, {0, 0.3f, 0.18f}, {0.02f, 0.015f, 0.03f}); });
             });
         });
     }},
    {"Gear/SafeBarbell", Held,
     [](Shapes& s) {
         Loaded(s, Steel, Collar, 0.05f, [&] {
             s.Group({0.32f, 0, 0}, [&] {
                 s.Box(Teal.Shaded(0.7f), {}, {0.64f, 0.76f, 0.6f}, 0.06f).Shade();
                 s.Box(Teal, {0, 0, 0.3f}, {0.5f, 0.62f, 0.06f}, 0.025f);
                 s.Torus(Gold, {0, 0, 0.37f}, 0.12f, 0.025f).Turn({90, 0, 0});
                 s.Extrude(Gold, {0, 0, 0.35f}, StarOutline(0.19f, 0.045f, 4), 0.05f);
                 for (float y : {-0.18f, 0.18f}) s.Box(Gold, {0.26f, y, 0.32f}, {0.05f, 0.12f, 0.06f});
             });
         });
     }},
    {"Gear/CarBarbell", Held,
     [](Shapes& s) {
         Loaded(s, Steel, Collar, 0.1f, [&] { s.Group({0.38f, 0, 0}, [&] { Car(s); }).Scale(Vec3(1.15f)); });
     }},
    {"Gear/WhaleBarbell", Held,
     [](Shapes& s) {
         // The scaled body starts about 0.04 beyond the collar, so the bar needs its overhang of
         // 0.15 to cross that gap and end inside the whale.
         Loaded(s, Gold, Collar, 0.15f, [&] { s.Group({0.54f, 0, 0}, [&] { Whale(s); }).Scale(Vec3(1.1f)); });
     }},
};

const Prop Shoes[GearTiers]{
    {"Gear/Plimsoll", Held,
     [](Shapes& s) {
         Trainer(s, Green, Snow, 0.08f);
         Laces(s, Snow);
     }},
    {"Gear/Runner", Held,
     [](Shapes& s) {
         Trainer(s, Blue, Snow, 0.09f);
         s.Mirrored([&] {
             s.Extrude(Yellow, {0.074f, 0.075f, 0}, StarOutline(0.04f, 0.018f), 0.014f).Turn({0, 90, 0});
         });
         Laces(s, Yellow);
     }},
    {"Gear/HighTop", Held,
     [](Shapes& s) {
         Trainer(s, Red, Snow, 0.17f);
         s.Dome(Snow, {0, 0.035f, 0.175f}, {0.066f, 0.078f, 0.06f});
         s.Torus(Navy, {0, 0.15f, -0.01f}, 0.066f, 0.014f);
         Laces(s, Snow);
     }},
    {"Gear/BunnySlipper", Held,
     [](Shapes& s) {
         Trainer(s, Pink, Snow, 0.09f);
         s.Ball(Snow, {0, 0.095f, 0.17f}, 0.088f);
         s.sides = 6;
         s.Ball(Red, {0, 0.095f, 0.256f}, 0.018f);
         s.Ball(Snow, {0, 0.08f, -0.1f}, 0.04f);
         s.Mirrored([&] {
             s.Ellipsoid(Snow, {0.05f, 0.23f, 0.14f}, {0.028f, 0.085f, 0.016f}).Turn({-10, 0, -16}).FadeTo(Pink);
             s.Ball(Rubber, {0.036f, 0.13f, 0.238f}, 0.013f);
         });
     }},
    {"Gear/ClownShoe", Held,
     [](Shapes& s) {
         Trainer(s, Yellow, Blue, 0.13f);
         // Reaches z = 0.43, far past the end of the sole at about 0.23. Its centre is as high as
         // its vertical radius, so it touches the ground without going below it.
         s.Ellipsoid(Red, {0, 0.09f, 0.27f}, {0.115f, 0.09f, 0.16f});
         s.Ball(Green, {0, 0.18f, 0.12f}, 0.045f);
     }},
    {"Gear/SharkShoe", Held,
     [](Shapes& s) {
         Trainer(s, Teal, Snow, 0.12f);
         // The pattern counts from the middle of the ellipsoid, at y = 0.095, so the pale belly
         // ends at a height of 0.067.
         s.Ellipsoid(Teal, {0, 0.095f, 0.18f}, {0.1f, 0.095f, 0.2f}).Pattern([](Vec3 p) {
             return p.y < -0.028f ? Snow : Teal;
         });
         const std::vector<Vec2> fin{{-0.06f, 0}, {0.07f, 0}, {0.02f, 0.09f}, {-0.06f, 0.13f}};
         s.Extrude(Teal, {0, 0.17f, 0.17f}, fin, 0.025f, 0.006f).Turn({0, -90, 0});
         s.Extrude(Teal, {0, 0.07f, -0.08f}, fin, 0.025f, 0.006f).Turn({0, -90, 45});
         s.sides = 6;
         s.Mirrored([&] {
             s.Ball(Snow, {0.05f, 0.135f, 0.3f}, 0.028f);
             s.Ball(Rubber, {0.056f, 0.14f, 0.318f}, 0.015f);
         });
     }},
    {"Gear/WingedBoot", Held,
     [](Shapes& s) {
         Trainer(s, Gold, Orange, 0.2f);
         s.sides = 8;
         s.Ball(Red, {0, 0.12f, 0.13f}, 0.03f);
         s.Mirrored([&] {
             // Feathers grow with their pitch: 5, 32 and 60 give lengths of about 0.127, 0.166 and
             // 0.206. Taking pitch as a float matters, since 60 / 700 in whole numbers would be 0.
             for (float pitch : {5, 32, 60})
                 s.Capsule(Snow, {0.07f, 0.16f, -0.02f}, {0.07f, 0.16f, -0.14f - pitch / 700}, 0.018f, 0.032f)
                     .Scale({0.5f, 1, 1})
                     .Turn({pitch, -24, 0});
         });
     }},
    {"Gear/RocketBoot", Held,
     [](Shapes& s) {
         Trainer(s, Snow, Violet, 0.22f);
         s.Dome(Violet, {0, 0.035f, 0.175f}, {0.068f, 0.08f, 0.066f});
         s.sides = 8;
         s.Mirrored([&] {
             s.Cylinder(Steel, {0.1f, 0.12f, -0.14f}, {0.1f, 0.12f, 0.05f}, 0.05f);
             s.Cone(Red, {0.1f, 0.12f, 0.05f}, {0.1f, 0.12f, 0.15f}, 0.05f);
             s.Cone(Red, {0.1f, 0.12f, -0.12f}, {0.1f, 0.12f, -0.18f}, 0.045f, 0.062f);
             // The flame's round end has a radius of 0.046 and so reaches forward to z = -0.154,
             // inside the nozzle that opens at -0.18, which leaves no gap.
             s.Capsule(Orange, {0.1f, 0.12f, -0.2f}, {0.1f, 0.12f, -0.38f}, 0.046f, 0.006f).FadeTo(Yellow);
         });
     }},
};

// A tier below 0 gets the first entry and one past the end gets the last, so no tier reads outside
// the table. The array is taken by reference with its size, so a table of another length does not
// compile. The result refers into a table that lasts as long as the program.
const Template& OfTier(const Prop (&gear)[GearTiers], int tier) {
    return gear[std::clamp(tier, 0, GearTiers - 1)].model;
}

}  // namespace

const Template& Dumbbell(int tier) { return OfTier(Dumbbells, tier); }
const Template& Barbell(int tier) { return OfTier(Barbells, tier); }
const Template& Shoe(int tier) { return OfTier(Shoes, tier); }

}  // namespace Props
