/*
 * Builds the hats and boxing gloves that people wear, and the pictures of the hats. Each hat is a
 * function that draws into a Shapes with its rim near y 0; a common wrapper then lifts and tips
 * the drawing to fit the skull and turns it into a mesh. The finished hats sit in one list made on
 * first use, and a hat's position in that list is the number by which it is asked for.
 */
#include "content/art/people/Hats.h"

#include "content/art/shapes/Shapes.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

using namespace Engine;
using Art::Shapes;

namespace People {
namespace {

constexpr Color Red = Rgb(0xef3b47), Blue = Rgb(0x2b8df5), Gold = Rgb(0xffc61f), Green = Rgb(0x3fc42a),
                Violet = Rgb(0x7a45e0), Pink = Rgb(0xff6fb1), Coal = Rgb(0x38344f), Leather = Rgb(0xb06a32),
                Steel = Rgb(0xb4c0d4), Cream = Rgb(0xfff6e0), Orange = Rgb(0xff7d1f);

// The dome is slightly wider than the skull of radius 1, so the head does not show through. The
// height is measured from the rim.
void SkullCap(Shapes& s, Color color, float height = 0.85f) {
    s.Dome(color, Vec3(0), {1.02f, height, 1.04f}).Shade(0.85f);
}
// The radius has to clear what the band wraps: the beanie's 1.07 stands outside a dome that
// reaches 1.04 along z.
void Band(Shapes& s, Color color, float radius, float low, float high) {
    s.Cylinder(color, {0, low, 0}, {0, high, 0}, radius, 0.05f);
}
// The brim's top is at 0.09, so ribbons that start at 0.08 sink into it and leave no gap.
void Brim(Shapes& s, Color color, float radius) { Band(s, color, radius, -0.03f, 0.09f); }
void Peak(Shapes& s, Color color) { s.Ellipsoid(color, {0, 0.04f, 0.95f}, {0.78f, 0.07f, 0.75f}); }
void Badge(Shapes& s, Color color, Vec3 place, float size) {
    s.Extrude(color, place, Art::StarOutline(size, size * 0.48f), 0.1f);
}

void BaseballCap(Shapes& s) {
    SkullCap(s, Red);
    Peak(s, White);
    s.Ball(White, {0, 0.85f, 0}, 0.1f);
    Badge(s, White, {0, 0.4f, 0.93f}, 0.24f);
}

void Beanie(Shapes& s) {
    SkullCap(s, Blue, 1.05f);
    Band(s, White, 1.07f, -0.08f, 0.3f);
    s.Ball(Gold, {0, 1.22f, 0}, 0.3f);
}

// The red ring reaches out to 1.1 against 1.08 for the white one, but is much lower, so it shows
// as a stripe along the middle.
void Sweatband(Shapes& s) {
    s.Torus(White, {0, 0.1f, 0}, 0.98f, 0.1f).Scale({1, 1.9f, 1.03f});
    s.Torus(Red, {0, 0.1f, 0}, 1.04f, 0.06f).Scale({1, 1.2f, 1.03f});
}

void Cowboy(Shapes& s) {
    // The fourth power of x curls up the sides alone: the brim rises by 0.05 at x 1 and by about
    // 0.52 at its edge of 1.8, while front and back stay flat.
    s.Lathe(Leather, Vec3(0),
            {{0, -0.03f}, {1, -0.03f}, {1.4f, -0.03f}, {1.8f, 0}, {1.8f, 0.08f}, {1.4f, 0.08f}, {0.95f, 0.09f}})
        .Warp([](Vec3 at) { return at + AxisY * at.x * at.x * at.x * at.x * 0.05f; });
    // The outline falls from 1.05 back to 0.85 at the axis, which dents the top.
    s.Lathe(Leather, Vec3(0), {{0.98f, 0}, {0.88f, 0.75f}, {0.72f, 1.02f}, {0.45f, 1.05f}, {0, 0.85f}}).Shade();
    Band(s, Coal, 1, 0.08f, 0.3f);
    Badge(s, Gold, {0, 0.42f, 0.98f}, 0.26f);
}

void TopHat(Shapes& s) {
    Brim(s, Coal, 1.45f);
    s.Lathe(Coal, Vec3(0), {{0.92f, 0}, {0.9f, 0.8f}, {1.04f, 1.6f}, {0, 1.6f}});
    Band(s, Red, 0.96f, 0.08f, 0.42f);
}

void HardHat(Shapes& s) {
    SkullCap(s, Gold, 0.92f);
    Brim(s, Gold, 1.16f);
    Peak(s, Gold);
    s.Dome(Orange, Vec3(0), {0.24f, 1.02f, 1.1f});
    s.Cylinder(Coal, {0, 0.45f, 0.85f}, {0, 0.45f, 1.15f}, 0.24f, 0.04f);
    s.Ellipsoid(Cream, {0, 0.45f, 1.15f}, {0.19f, 0.19f, 0.08f});
}

void Chef(Shapes& s) {
    Band(s, White, 0.98f, -0.05f, 0.8f);
    s.Ball(White, {0, 1.25f, 0}, 0.7f);
    // Set after the band and the large ball, which keep the finer 20 sides; the six puffs make do
    // with fewer.
    s.sides = 10;
    s.Around(6, [&](int) { s.Ball(White, {0, 1.05f, 0.7f}, 0.56f).Shade(0.85f); });
}

void Horned(Shapes& s) {
    SkullCap(s, Steel, 0.92f);
    Band(s, Leather, 1.07f, -0.06f, 0.22f);
    s.Dome(Gold, Vec3(0), {0.16f, 0.98f, 1.1f});
    s.sides = 9;
    s.Mirrored([&] {
        s.Tube(Cream, Art::Smooth({{0.8f, 0.4f, 0}, {1.6f, 0.55f, 0.05f}, {1.55f, 1.45f, 0.15f}}, 2), 0.28f, 0.03f);
    });
}

void Party(Shapes& s) {
    s.Group({0.2f, 0.5f, 0}, [&] {
         s.Cone(Pink, Vec3(0), {0, 1.5f, 0}, 0.62f);
         // The radius follows the slope of the cone, so each ring hugs it: at y 0.5 it is 0.62 *
         // (1 - 0.5 / 1.5), about 0.41.
         for (float y : {0.08f, 0.5f, 0.92f}) s.Torus(Gold, {0, y, 0}, 0.62f * (1 - y / 1.5f), 0.07f);
         s.Ball(Blue, {0, 1.5f, 0}, 0.2f);
     }).Turn({10, 0, -14});
}

void Wizard(Shapes& s) {
    Brim(s, Violet, 1.7f);
    // The bend grows with the cube of the height, which leaves the base under the ribbon nearly
    // straight and moves the tip at 2.25 sideways by about 0.68. The badge sits at x 0.02 because
    // the cone has moved that far at its height of 0.68.
    s.Lathe(Violet, Vec3(0), {{1, 0}, {0.78f, 0.55f}, {0.52f, 1.1f}, {0.3f, 1.6f}, {0.14f, 2}, {0, 2.25f}})
        .Warp([](Vec3 at) { return at + AxisX * at.y * at.y * at.y * 0.06f; });
    Band(s, Gold, 1.01f, 0.08f, 0.26f);
    Badge(s, Gold, {0.02f, 0.68f, 0.78f}, 0.28f);
}

void Propeller(Shapes& s) {
    s.Dome(White, Vec3(0), {1.02f, 0.85f, 1.04f}).Pattern([](Vec3 at) {
        return at.x > 0 ? (at.z > 0 ? Gold : Blue) : (at.z > 0 ? Red : Green);
    });
    Peak(s, Blue);
    s.sides = 8;
    s.Capsule(Steel, {0, 0.8f, 0}, {0, 1.25f, 0}, 0.07f);
    s.Around(2, [&](int blade) {
        s.Ellipsoid(blade ? Red : Gold, {0.48f, 1.22f, 0}, {0.46f, 0.05f, 0.2f}).Turn({30, 0, 0});
    });
}

void TrafficCone(Shapes& s) {
    s.Box(Orange, {0, 0.12f, 0}, {2.1f, 0.18f, 2.1f}, 0.08f);
    // The outline has points at 0.7 and 1.15, the heights where the pattern changes colour; move
    // them together.
    s.Lathe(White, Vec3(0), {{0.92f, 0.15f}, {0.72f, 0.7f}, {0.56f, 1.15f}, {0.44f, 1.48f}, {0.2f, 2.1f}, {0, 2.1f}})
        .Pattern([](Vec3 at) { return at.y > 0.7f && at.y < 1.15f ? White : Orange; });
}

// The arch is half an ellipse in steps of 18 degrees, from x 1.2 over the top at y 0.82 to x -1.2.
// Both ends lie inside the green cups, which hides the open ends of the tube. The cups hang far
// below the rim because seating lifts everything by 0.44.
void Headphones(Shapes& s) {
    std::vector<Vec3> arch;
    for (int step = 0; step <= 10; ++step)
        arch.push_back(Vec3(0, -0.5f, -0.1f) + Euler(0, 0, 18.0f * float(step)) * AxisX * Vec3(1.2f, 1.32f, 1));
    s.Mirrored([&] {
        s.Cylinder(Coal, {0.9f, -0.62f, -0.08f}, {1.14f, -0.62f, -0.08f}, 0.42f, 0.1f);
        s.Cylinder(Green, {1.1f, -0.62f, -0.08f}, {1.36f, -0.62f, -0.08f}, 0.36f, 0.12f);
    });
    s.sides = 8;
    s.Tube(Green, arch, 0.13f);
}

void Crown(Shapes& s) {
    s.Dome(Red, {0, 0.1f, 0}, {0.92f, 0.8f, 0.92f});
    Band(s, Gold, 1, 0.1f, 0.5f);
    s.Torus(White, {0, 0.06f, 0}, 0.98f, 0.15f);
    s.sides = 6;
    // Eight points of width 0.76 overlap a little at their foot, as the circle gives each about
    // 0.72. The count has to be even for the two jewel colours to alternate all the way round.
    s.Around(8, [&](int point) {
        s.Extrude(Gold, {0, 0.45f, 0.92f}, {{-0.38f, 0}, {0.38f, 0}, {0, 0.65f}}, 0.12f).Turn({12, 0, 0});
        s.Ball(Gold, {0, 1.1f, 1.06f}, 0.11f);
        s.Ball(point % 2 ? Blue : Red, {0, 0.4f, 1}, 0.11f);
    });
}

/// Hats are drawn upright from their rim; this seats one above the brows, tipped back.
Hat Seated(std::string name, bool showsHair, void (*build)(Shapes&)) {
    return {std::move(name), showsHair, Shapes::Make([build](Shapes& s) {
                // This is the starting fineness; a builder may lower it for the small parts it
                // draws last.
                s.sides = 20;
                s.Group({0, 0.44f, -0.04f}, [&] { build(s); }).Turn({-12, 0, 0});
            })};
}

// One glove is modelled with the fingers toward +x and the wrist at the origin. A sign of -1 flips
// the whole group about the wrist to make the other hand.
MeshRef MakeGlove(float sign) {
    return Shapes::Make([sign](Shapes& s) {
        s.sides = 14;
        s.Group(Vec3(0), [&] {
             s.Ellipsoid(White, {0.95f, -0.05f, 0}, {0.92f, 0.72f, 0.76f});
             s.Ellipsoid(White, {1.25f, -0.32f, 0}, {0.55f, 0.55f, 0.66f});
             s.Capsule(White, {0.55f, -0.25f, 0.55f}, {1.05f, -0.5f, 0.62f}, 0.3f);
             s.Cylinder(White.Shaded(0.6f), {-0.35f, 0, 0}, {0.3f, 0, 0}, 0.56f, 0.12f);
         }).Scale({sign, 1, 1});
    });
}

}  // namespace

// The order is part of the interface: hat numbers index this list, so inserting in the middle
// renumbers the hats after it.
std::span<const Hat> Hats() {
    static const std::vector<Hat> hats{
        Seated("Cap", false, BaseballCap),
        Seated("Beanie", false, Beanie),
        Seated("Sweatband", true, Sweatband),
        Seated("Cowboy", false, Cowboy),
        Seated("Top hat", false, TopHat),
        Seated("Hard hat", false, HardHat),
        Seated("Chef", false, Chef),
        Seated("Horns", false, Horned),
        Seated("Party", true, Party),
        Seated("Wizard", false, Wizard),
        Seated("Propeller", false, Propeller),
        Seated("Cone", false, TrafficCone),
        Seated("Headphones", true, Headphones),
        Seated("Crown", false, Crown),
    };
    return hats;
}

Sprite HatIcon(int hat) {
    static std::vector<TextureRef> icons(Hats().size());
    // Each picture is taken when first asked for and then kept. The checked access comes first, so
    // a number out of range, negative ones included, throws before the unchecked lookups below.
    if (!icons.at(hat)) {
        Template model(Hats()[hat].name, [hat](ObjectRef object) {
            object->Add<MeshRenderer>(Hats()[hat].mesh, Material{.gloss = 0.25f, .outline = 2.4f});
        });
        icons[hat] = Texture::OfModel(model, {.yaw = 25, .pitch = 24});
    }
    return {icons[hat], {256, 256}};
}

MeshRef GloveMesh(bool left) {
    static const MeshRef leftGlove = MakeGlove(-1), rightGlove = MakeGlove(1);
    return left ? leftGlove : rightGlove;
}

}  // namespace People
