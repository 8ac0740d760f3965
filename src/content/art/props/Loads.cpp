/*
 * Draws the loads that are lifted, finds them by name and makes a template of one that balances on
 * a fist. The drawing functions fill the Loads table, and FindLoad returns a pointer into it.
 * Carried takes such a load, places it under a new root and adds Balanced, which then sets its
 * scale, rotation and position in every LateUpdate. The models are built up from about y = 0, so
 * the load's origin is where it rests on the knuckles.
 */
#include "content/art/props/Loads.h"

#include "engine/animation/Animator.h"

using namespace Art;
using namespace Engine;
using namespace Props::Paint;

namespace Props {
namespace {

constexpr Traits Held{.gloss = 0.3f, .outline = 2};

/// Stays upright on top of a fist of any size, and far enough out to clear the head. Until he has grown into it, it
/// is drawn smaller, or it would fill the view.
class Balanced final : public Component {
public:
    explicit Balanced(float size) : size(size) {}

private:
    void LateUpdate() override {
        constexpr float Knuckles = 0.05f, Overhang = 0.3f, MostForHisScale = 1.25f;
        // The load's parent is the root that Carried fills, and the parent of that is the anchor
        // on the fist. Both have to exist, as does an Animator further up, since none of them is
        // checked.
        const Object& fist = *Owner().Parent()->Parent();
        const Object& body = fist.GetInParents<Animator>()->Owner();
        // Tells which hand it is from where the fist is, so the load moves out to that side; a
        // fist exactly in the middle counts as right.
        const float side = glm::dot(fist.Position() - body.Position(), body.Right()) < 0 ? -1 : 1;
        // A size of 2 is held to 1.25 while the body's scale is 1, and is reached in full at 1.6.
        // This comes before the next line, which reads the world scale that results.
        Owner().SetLocalScale(std::min(size, MostForHisScale * body.WorldScale().x));
        // As a load is about 1 m across, its scale stands for its width. A load of 1.25 on a body
        // of 1 is 0.55 too wide and moves out by 0.3 of that, 0.165; one up to 0.7 does not move.
        const float tooWide = std::max(0.0f, Owner().WorldScale().x - 0.7f * body.WorldScale().x);
        Owner().SetRotation(body.Rotation());
        SetPosition(fist.Position() + AxisY * Knuckles * fist.WorldScale().x +
                    body.Right() * side * tooWide * Overhang);
    }

    float size;
};

// Each cylinder runs through the full width, so one makes both the left and the right wheel, and
// Mirrored adds the other axle. The radius is also the height of the centre, which puts the wheels
// on y = 0.
void Wheels(Shapes& s, float x, float halfWidth, float radius) {
    s.sides = 12;
    s.Mirrored([&] {
        s.Cylinder(Rubber, {x, radius, -halfWidth}, {x, radius, halfWidth}, radius, 0.02f);
        s.Cylinder(Steel, {x, radius, -halfWidth - 0.01f}, {x, radius, halfWidth + 0.01f}, radius / 2);
    });
}

void Bottle(Shapes& s) {
    s.Lathe(Water, {}, {{0, 0}, {0.2f, 0}, {0.23f, 0.06f}, {0.23f, 0.6f}, {0.09f, 0.85f}}).FadeTo(Snow);
    s.Cylinder(Red, {0, 0.24f, 0}, {0, 0.5f, 0}, 0.24f);
    // The profile of the bottle stops at a radius of 0.09 and leaves the neck open; the cap starts
    // just below that and is wider, so it hides the hole.
    s.Cylinder(Blue, {0, 0.84f, 0}, {0, 0.98f, 0}, 0.11f, 0.02f);
}

void Melon(Shapes& s) {
    s.sides = 20;
    // Raised by its own radius before it is laid on its side, so that it rests on the ground
    // instead of sinking in.
    s.Group({0, 0.38f, 0}, [&] {
         s.Ellipsoid(Leaf, {}, {0.38f, 0.5f, 0.38f}).Pattern(Wedges(Leaf, Shoot, 20));
         s.Rod(Bark, {0, 0.48f, 0}, {0.05f, 0.6f, 0}, 0.025f);
     }).Turn({0, 0, 80});
}

void Tyre(Shapes& s) {
    s.sides = 18;
    s.Group({0, 0.5f, 0}, [&] {
         s.Torus(Rubber, {}, 0.35f, 0.15f).Pattern(Wedges(Rubber, Iron, 18));
         s.Cylinder(Yellow, {0, -0.09f, 0}, {0, 0.09f, 0}, 0.25f, 0.03f);
         s.Cylinder(Steel, {0, -0.13f, 0}, {0, 0.13f, 0}, 0.08f);
     }).Turn({90, 0, 0});
}

void Anvil(Shapes& s) {
    s.Extrude(Iron, {},
              {{-0.32f, 0},
               {0.32f, 0},
               {0.3f, 0.1f},
               {0.13f, 0.2f},
               {0.16f, 0.36f},
               {0.44f, 0.46f},
               {0.44f, 0.6f},
               {-0.28f, 0.6f},
               {-0.26f, 0.4f},
               {-0.13f, 0.2f},
               {-0.3f, 0.1f}},
              0.3f, 0.02f)
        .FadeTo(Steel);
    s.Cone(Steel, {-0.25f, 0.48f, 0}, {-0.62f, 0.57f, 0}, 0.115f, 0.015f).Shade();
}

void Barrel(Shapes& s) {
    s.sides = 16;
    s.Lathe(Wood, {}, {{0, 0}, {0.3f, 0}, {0.39f, 0.25f}, {0.41f, 0.45f}, {0.39f, 0.65f}, {0.3f, 0.9f}, {0, 0.9f}})
        .Pattern(Wedges(Wood, Wood.Shaded(0.86f), 16));
    // Between these heights the barrel is at most about 0.386 wide from its axis, so hoops of
    // 0.395 stand out along their whole width.
    for (float y : {0.2f, 0.7f}) s.Cylinder(Iron, {0, y - 0.04f, 0}, {0, y + 0.04f, 0}, 0.395f);
}

void Safe(Shapes& s) {
    s.Box(Teal, {0, 0.42f, 0}, {0.78f, 0.84f, 0.66f}, 0.07f).Shade();
    s.Box(Navy, {0, 0.42f, 0.32f}, {0.6f, 0.66f, 0.06f}, 0.02f);
    s.Group({0, 0.42f, 0.38f}, [&] {
         s.Torus(Gold, {}, 0.16f, 0.03f);
         // Each bar crosses the whole wheel, so three of them give six handles, which end 0.06
         // outside the ring's centre line.
         s.Around(3, [&](int) { s.Capsule(Gold, {0, 0, -0.22f}, {0, 0, 0.22f}, 0.022f); });
     }).Turn({90, 0, 0});
}

void Piano(Shapes& s) {
    s.Box(Violet, {0, 0.4f, -0.05f}, {1, 0.8f, 0.3f}, 0.03f).Shade();
    s.Box(Violet, {0, 0.34f, 0.18f}, {1, 0.08f, 0.24f}, 0.02f);
    s.Box(Snow, {0, 0.39f, 0.2f}, {0.9f, 0.06f, 0.22f});
    for (int key = 0; key < 9; ++key) s.Box(Rubber, {0.1f * key - 0.4f, 0.43f, 0.19f}, {0.04f, 0.05f, 0.17f});
    s.Box(Cream, {0, 0.62f, 0.11f}, {0.3f, 0.2f, 0.02f});
    s.Mirrored([&] { s.Cylinder(Gold, {0.44f, 0, 0.24f}, {0.44f, 0.32f, 0.24f}, 0.035f); });
}

void Taxi(Shapes& s) {
    s.Box(Yellow, {0, 0.21f, 0}, {1, 0.24f, 0.48f}, 0.1f).Shade();
    s.Box(Water, {-0.04f, 0.37f, 0}, {0.52f, 0.22f, 0.42f}, 0.08f);
    s.Box(Yellow, {-0.04f, 0.48f, 0}, {0.46f, 0.05f, 0.4f}, 0.02f);
    s.Box(Yellow, {-0.04f, 0.38f, 0}, {0.04f, 0.2f, 0.43f});
    s.Box(Red, {-0.04f, 0.53f, 0}, {0.14f, 0.06f, 0.1f}, 0.02f);
    Wheels(s, 0.3f, 0.26f, 0.11f);
}

void Bus(Shapes& s) {
    s.Box(Red, {0, 0.34f, 0}, {1, 0.56f, 0.36f}, 0.06f).Shade();
    for (float y : {0.29f, 0.5f})
        for (int seat = 0; seat < 5; ++seat) s.Box(Water, {0.18f * seat - 0.36f, y, 0}, {0.14f, 0.11f, 0.37f});
    s.Box(Cream, {0, 0.395f, 0}, {1.01f, 0.03f, 0.37f});
    Wheels(s, 0.3f, 0.195f, 0.085f);
}

void Cottage(Shapes& s) {
    s.Box(Leaf, {0, 0.04f, 0}, {0.95f, 0.08f, 0.8f}, 0.035f);
    s.Box(Cream, {0, 0.3f, 0}, {0.76f, 0.46f, 0.6f}).Shade(0.88f);
    s.Extrude(Red, {0, 0.52f, 0}, {{-0.48f, 0}, {0.48f, 0}, {0, 0.36f}}, 0.72f, 0.015f);
    s.Box(Stone, {0.24f, 0.76f, 0}, {0.1f, 0.24f, 0.1f});
    s.Box(Blue, {0, 0.22f, 0.3f}, {0.16f, 0.3f, 0.03f});
    s.Mirrored([&] { s.Box(Water, {0.24f, 0.33f, 0}, {0.15f, 0.15f, 0.62f}); });
}

void Rocket(Shapes& s) {
    s.sides = 14;
    s.Lathe(Snow, {}, {{0, 0}, {0.12f, 0}, {0.2f, 0.25f}, {0.21f, 0.5f}, {0.16f, 0.74f}}).Shade(0.85f);
    // Starts at the radius and height where the hull ends, so the two join without a step.
    s.Lathe(Red, {0, 0.74f, 0}, {{0.16f, 0}, {0.1f, 0.14f}, {0, 0.27f}});
    s.Cylinder(Blue, {0, 0.52f, -0.22f}, {0, 0.52f, 0.22f}, 0.085f, 0.015f);
    s.Around(4, [&](int) {
        s.Extrude(Red, {}, {{0.14f, 0.1f}, {0.36f, -0.04f}, {0.33f, 0.2f}, {0.19f, 0.38f}}, 0.035f);
    });
}

void Moon(Shapes& s) {
    s.Group({0, 0.48f, 0}, [&] {
        s.sides = 22;
        s.Ball(Rgb(0xfff0b0), {}, 0.48f).Shade(0.82f);
        s.sides = 10;
        for (int i = 0; i < 11; ++i)
            s.Group({}, [&] {
                 // The turn is about the moon's centre: craters step from 35 to 145 degrees away
                 // from the top and by 137 degrees round it, which spreads them without lining
                 // them up. Their radii repeat as 0.05, 0.075 and 0.1.
                 s.Torus(Rgb(0xd9bd7a), {0, 0.465f, 0}, 0.05f + 0.025f * float(i % 3), 0.022f);
             }).Turn({35 + 11.0f * i, 137.0f * i, 0});
    });
}

// The full names are the keys that FindLoad compares, so renaming one breaks callers that look it
// up.
const Prop Loads[] = {{"Loads/Bottle", Held, Bottle},   {"Loads/Melon", Held, Melon},   {"Loads/Tyre", Held, Tyre},
                      {"Loads/Anvil", Held, Anvil},     {"Loads/Barrel", Held, Barrel}, {"Loads/Safe", Held, Safe},
                      {"Loads/Piano", Held, Piano},     {"Loads/Taxi", Held, Taxi},     {"Loads/Bus", Held, Bus},
                      {"Loads/Cottage", Held, Cottage}, {"Loads/Rocket", Held, Rocket}, {"Loads/Moon", Held, Moon}};

}  // namespace

// Compares the whole name, so "Loads/Melon" is found and "Melon" is not. The pointer stays good
// for the rest of the run.
const Prop* FindLoad(std::string_view name) {
    for (const Prop& load : Loads)
        if (load.model.Name() == name) return &load;
    return nullptr;
}

Template Carried(const Prop& load, float size) {
    // Keeps a reference to the load, not a copy, so the load has to outlive the template; those
    // from FindLoad do.
    return {"Weight", [&load, size](ObjectRef root) { load.Place(root, Vec3(0), 0, size)->Add<Balanced>(size); }};
}

}  // namespace Props
