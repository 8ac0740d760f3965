/*
 * Models nine small animals as skinned meshes that share one skeleton and one animator controller.
 * PetModel looks a name up in a table of meshes, each built by a function that fills a Puppet
 * through Trunk or Bird for the body and Face for the head. The clips turn bones by the PetBone
 * indices, so the enum, the skeleton's bone order and the bone given to each part have to agree. A
 * pet without a part on some bone, such as wings, just shows nothing when that bone moves.
 */
#include "content/art/clips/Motion.h"
#include "content/art/companions/Companions.h"
#include "content/art/companions/Puppet.h"
#include "content/art/props/Prop.h"
#include "meta/pets/Pet.h"

#include <cmath>

using namespace Art;
using namespace Engine;
using namespace Props::Paint;
using Clips::Wave;

namespace Companions {
namespace {

// These are indices into the skeleton's bone list. Each limb takes two, the +x side first, so the
// forelegs are 3 and 4, the hind legs 5 and 6 and the wings 7 and 8.
enum PetBone { Body, Head, Tail, Forelegs, Hindlegs = Forelegs + 2, Wings = Hindlegs + 2 };

// Skull and Rump are in the model's space, and heads and tails are modelled round them.
const Vec3 Skull{0, 0.56f, 0.2f};
const Vec3 Rump{0, 0.33f, -0.24f};
constexpr Color Coal = Rgb(0x2f2a3d);

SkeletonRef PetSkeleton() {
    auto skeleton = std::make_shared<Skeleton>();
    const Vec3 middle{0, 0.3f, 0};
    // Joints are given relative to their parent, hence the subtraction for the tail. The head
    // turns about (0, 0.42, 0.16), below the middle of the skull.
    skeleton->bones = {
        {"Body", -1, {middle}}, {"Head", Body, {Vec3(0, 0.12f, 0.16f)}}, {"Tail", Body, {Rump - middle}}};
    // The order here fixes the limb indices: forelegs, hind legs, wings, with +x before -x in
    // each. A bone added ahead of these would shift them away from PetBone.
    for (Vec3 joint : {Vec3(0.11f, -0.08f, 0.13f), {0.11f, -0.08f, -0.14f}, {0.17f, 0.1f, 0}})
        for (float side : {1, -1}) skeleton->bones.push_back({"Limb", Body, {joint * Vec3(side, 1, 1)}});
    return skeleton;
}

// Sets the rotations rather than adding to them. The second wing takes the opposite angle because
// its mesh is a reflection, so both wings beat up and down together.
void Flutter(Pose& pose, float tail, float wings) {
    pose[Tail].rotation = Euler(0, tail, 0);
    pose[Wings].rotation = Euler(0, 0, wings);
    pose[Wings + 1].rotation = Euler(0, 0, -wings);
}

// Whole numbers of waves to the clip let its end run into its start without a jerk.
void Idle(Pose& pose, float time) {
    pose[Body].position.y += 0.008f * Wave(time, 2);
    pose[Head].rotation = Euler(3 * Wave(time, 2), 0, 9 * Wave(time));
    Flutter(pose, 25 * Wave(time, 5), 10 * Wave(time, 2));
}

void Bound(Pose& pose, float time) {
    // Adding 1 to the wave keeps the body from dropping below its rest height, which would push
    // the paws into the ground.
    pose[Body].position.y += 0.06f * (1 + Wave(time));
    pose[Body].rotation = Euler(-10 * Wave(time + 0.25f), 0, 0);
    // Fore and hind legs swing opposite ways, which gathers and stretches the body. The second
    // side runs 0.1 of a cycle ahead of the first, so the paws of a pair don't move as one.
    for (int side : {0, 1}) {
        pose[Forelegs + side].rotation = Euler(-48 * Wave(time + 0.1f * float(side)), 0, 0);
        pose[Hindlegs + side].rotation = Euler(48 * Wave(time + 0.1f * float(side)), 0, 0);
    }
    Flutter(pose, 15 * Wave(time), 35 * Wave(time));
}

void Backflip(Pose& pose, float time) {
    // The flight fills time 0.2 to 0.85 and follows a parabola, highest at time 0.525, where the
    // body is up 2.4 * 0.5 * 0.5 = 0.6. Before it comes a crouch, 0.06 deep at time 0.1. The turn
    // is a full 360 degrees, so the pet lands upright and can go back to Idle.
    const float flight = InverseLerp(0.2f, 0.85f, time);
    pose[Body].position.y += 2.4f * flight * (1 - flight) - 0.06f * std::sin(Pi * InverseLerp(0, 0.2f, time));
    pose[Body].rotation = Euler(-360 * Evaluate(Ease::InOutSine, flight), 0, 0);
    Flutter(pose, 0, 40 * Wave(time, 4));
}

// Run has no way straight to Action: a running pet has to pass through Idle first. Action plays
// once and returns to Idle by itself. The parameter names here must match those set by whoever
// drives the animator.
ControllerRef PetController() {
    auto controller = std::make_shared<AnimatorController>();
    AnimLayer& base = controller->layers[0];
    base.Add("Idle", {Puppet::Movement("Idle", 2.4f, true, Idle)})
        .To("Run", {When("Run")})
        .To("Action", {When(Pet::Action)});
    base.Add("Run", {Puppet::Movement("Run", 0.38f, true, Bound)}).To("Idle", {Unless("Run")});
    base.Add("Action", {Puppet::Movement("Action", 0.9f, false, Backflip)}).Then("Idle");
    return controller;
}

/// A large head with shining eyes; `features` is modelled round the middle of the skull.
void Face(Puppet& p, Color fur, const std::function<void(Shapes&)>& features) {
    p.Part(Head, [&](Shapes& s) {
        s.Group(Skull, [&] {
            s.sides = 14;
            s.Ellipsoid(fur, {}, {0.23f, 0.2f, 0.2f});
            // The features inherit this count of 8 sides, and a builder that wants another sets it
            // for itself.
            s.sides = 8;
            s.Mirrored([&] {
                s.Ellipsoid(Coal, {0.095f, 0.03f, 0.175f}, {0.036f, 0.048f, 0.025f});
                s.Box(Snow, {0.087f, 0.05f, 0.195f}, Vec3(0.02f), 0.006f);
            });
            features(s);
        });
    });
}

// The tail is modelled with its root at the origin, which Group moves to Rump. The Tail bone's
// joint is there too, so the tail wags from its root.
void Trunk(Puppet& p, Color fur, Color paws, const std::function<void(Shapes&)>& tail) {
    p.Part(Body, [&](Shapes& s) {
        s.sides = 12;
        s.Ellipsoid(fur, {0, 0.29f, -0.01f}, {0.19f, 0.17f, 0.26f}).Shade(0.88f);
    });
    // Each leg starts at y 0.22, the height of its bone's joint (0.3 - 0.08), and so swings from
    // its top.
    for (auto [bone, z] : {std::pair{Forelegs, 0.13f}, {Hindlegs, -0.14f}})
        p.Pair(bone, [&, z = z](Shapes& s) { s.Capsule(paws, {0.11f, 0.22f, z}, {0.11f, 0.06f, z + 0.01f}, 0.062f); });
    p.Part(Tail, [&](Shapes& s) { s.Group(Rump, [&] { tail(s); }); });
}

// Uses no Tail or Hindlegs bone: the stub of a tail is stiff with the body, and the feet hang on
// the forelegs' bones so that Bound moves them.
void Bird(Puppet& p, Color coat, Color breast) {
    p.Part(Body, [&](Shapes& s) {
        s.sides = 12;
        s.Ellipsoid(coat, {0, 0.28f, 0.1f}, {0.24f, 0.25f, 0.24f});
        s.Ellipsoid(breast, {0, 0.26f, 0.17f}, {0.19f, 0.2f, 0.2f});
        s.Cone(coat, {0, 0.22f, -0.05f}, {0, 0.34f, -0.28f}, 0.12f);
    });
    p.Pair(Forelegs, [](Shapes& s) { s.Ellipsoid(Orange, {0.11f, 0.03f, 0.2f}, {0.07f, 0.03f, 0.11f}); });
    p.Pair(Wings, [&](Shapes& s) { s.Ellipsoid(coat, {0.26f, 0.3f, 0.08f}, {0.04f, 0.15f, 0.1f}).Turn({0, 0, 25}); });
}

// The nose is placed from the length, just inside the muzzle's tip, so it stays on the end however
// long the muzzle is.
void Muzzle(Shapes& s, Color fur, Color nose, float length) {
    s.Ellipsoid(fur, {0, -0.06f, 0.17f}, {0.095f, 0.068f, length});
    s.Ellipsoid(nose, {0, -0.03f, 0.165f + length}, {0.032f, 0.024f, 0.022f});
}

// The inner cone stands a little forward of the outer one and its tip is 0.03 lower, which leaves
// a rim of fur round it at any length.
void PointedEars(Shapes& s, Color fur, Color inside, float length) {
    s.Mirrored([&] {
        s.Cone(fur, {0.12f, 0.12f, 0}, {0.2f, 0.14f + length, 0}, 0.085f).Scale({1, 1, 0.6f});
        s.Cone(inside, {0.125f, 0.13f, 0.03f}, {0.19f, 0.11f + length, 0.012f}, 0.055f).Scale({1, 1, 0.6f});
    });
}

void Beak(Shapes& s) { s.Cone(Orange, {0, -0.03f, 0.17f}, {0, -0.05f, 0.31f}, 0.06f).Scale({1.2f, 0.8f, 1}); }

// The callbacks may capture locals by reference, here and in the other builders, because Puppet
// runs them before Part or Pair returns.
void Puppy(Puppet& p) {
    const Color fur = Rgb(0xe8ac62);
    Trunk(p, fur, Cream, [&](Shapes& s) { s.Capsule(Bark, {}, {0, 0.16f, -0.1f}, 0.04f, 0.025f); });
    Face(p, fur, [](Shapes& s) {
        Muzzle(s, Cream, Coal, 0.09f);
        s.Ellipsoid(Pink, {0, -0.125f, 0.22f}, {0.032f, 0.04f, 0.015f});
        s.Mirrored([&] { s.Ellipsoid(Bark, {0.23f, 0.01f, 0}, {0.045f, 0.15f, 0.085f}).Turn({0, 0, 18}); });
        s.Torus(Red, {0, -0.16f, -0.04f}, 0.14f, 0.03f).Turn({20, 0, 0});
    });
}

void Kitten(Puppet& p) {
    const Color fur = Rgb(0xaab4d4);
    Trunk(p, fur, Snow, [&](Shapes& s) {
        s.Tube(fur, Smooth({{0, 0, 0.03f}, {0, 0, -0.2f}, {0, 0.25f, -0.1f}, {0, 0.36f, -0.2f}}), 0.035f).FadeTo(Snow);
    });
    Face(p, fur, [&](Shapes& s) {
        Muzzle(s, Snow, Pink, 0.05f);
        PointedEars(s, fur, Pink, 0.17f);
        // Three sides are enough for whiskers this thin. The setting holds for whatever follows
        // it, so they come last.
        s.sides = 3;
        s.Mirrored([&] {
            for (float y : {-0.02f, -0.09f}) s.Rod(Snow, {0.08f, -0.06f, 0.19f}, {0.28f, y, 0.17f}, 0.007f);
        });
    });
}

void Piglet(Puppet& p) {
    const Color skin = Rgb(0xffb3c4);
    Trunk(p, skin, skin, [](Shapes& s) { s.Torus(Pink, {0, 0.03f, -0.05f}, 0.04f, 0.016f).Turn({0, 0, 90}); });
    Face(p, skin, [&](Shapes& s) {
        PointedEars(s, skin, Pink, 0.12f);
        s.Cylinder(Pink, {0, -0.055f, 0.15f}, {0, -0.055f, 0.26f}, 0.07f, 0.015f).Scale({1.2f, 0.85f, 1});
        // The nostrils are centred on the snout's front face at z 0.26, so that half of each
        // shows.
        s.Mirrored([&] { s.Ellipsoid(Bark, {0.03f, -0.055f, 0.26f}, {0.014f, 0.024f, 0.006f}); });
    });
}

void Chick(Puppet& p) {
    Bird(p, Yellow, Rgb(0xffeb8f));
    Face(p, Yellow, [](Shapes& s) {
        Beak(s);
        s.Dome(Snow, {0, 0.11f, -0.01f}, {0.2f, 0.17f, 0.18f});
        s.Around(8, [&](int) { s.Cone(Snow, {0, 0.13f, 0.155f}, {0, 0.06f, 0.2f}, 0.05f); });
    });
}

void Fox(Puppet& p) {
    Trunk(p, Orange, Coal, [](Shapes& s) {
        s.Capsule(Orange, {}, {0, 0.14f, -0.2f}, 0.05f, 0.11f);
        s.Cone(Snow, {0, 0.17f, -0.24f}, {0, 0.33f, -0.4f}, 0.1f);
    });
    Face(p, Orange, [](Shapes& s) {
        Muzzle(s, Snow, Coal, 0.12f);
        PointedEars(s, Orange, Coal, 0.23f);
        s.Mirrored([&] { s.Cone(Snow, {0.08f, -0.08f, 0.08f}, {0.32f, -0.08f, 0.04f}, 0.095f); });
    });
}

void Panda(Puppet& p) {
    Trunk(p, Snow, Coal, [](Shapes& s) { s.Ball(Coal, {0, 0, -0.03f}, 0.055f); });
    // A second part on the same bone adds to the trunk. Its radii are 0.005 larger across and up
    // than the white body's, just enough to show as a dark band round the chest.
    p.Part(Body, [](Shapes& s) { s.Ellipsoid(Coal, {0, 0.3f, 0.1f}, {0.195f, 0.175f, 0.13f}); });
    Face(p, Snow, [](Shapes& s) {
        Muzzle(s, Snow, Coal, 0.06f);
        s.Rod(Shoot, {-0.16f, -0.14f, 0.21f}, {0.26f, -0.07f, 0.21f}, 0.016f);
        s.Ellipsoid(Leaf, {0.29f, -0.03f, 0.21f}, {0.07f, 0.028f, 0.01f}).Turn({0, 0, 45});
        s.Mirrored([&] {
            s.Ellipsoid(Coal, {0.17f, 0.17f, 0}, {0.075f, 0.075f, 0.04f});
            // The patches reach less far forward than the eyes that Face has already made, which
            // therefore still show in front of them.
            s.Ellipsoid(Iron, {0.1f, 0.02f, 0.158f}, {0.06f, 0.075f, 0.03f}).Turn({0, 20, 22});
        });
    });
}

void Penguin(Puppet& p) {
    Bird(p, Navy, Snow);
    Face(p, Navy, [](Shapes& s) {
        Beak(s);
        s.Mirrored([&] { s.Ellipsoid(Snow, {0.065f, -0.01f, 0.08f}, {0.125f, 0.135f, 0.11f}); });
        s.Torus(Red, {0, -0.15f, -0.04f}, 0.19f, 0.045f);
        s.Dome(Teal, {0, 0.12f, -0.01f}, {0.19f, 0.14f, 0.17f});
        s.Ball(Snow, {0, 0.29f, -0.01f}, 0.05f);
    });
}

void Dragon(Puppet& p) {
    Trunk(p, Green, Green, [](Shapes& s) {
        s.Tube(Green, Smooth({{0, 0, 0.08f}, {0, -0.1f, -0.2f}, {0, 0.1f, -0.36f}}), 0.1f, 0.025f);
        s.Cone(Red, {0, 0.08f, -0.35f}, {0, 0.24f, -0.44f}, 0.07f);
    });
    p.Pair(Wings, [](Shapes& s) {
        s.Extrude(Red, {0.1f, 0.4f, -0.06f},
                  {{0, 0}, {0.16f, 0.08f}, {0.3f, 0.04f}, {0.34f, 0.16f}, {0.46f, 0.2f}, {0.24f, 0.38f}}, 0.025f)
            .FadeTo(Orange);
    });
    Face(p, Green, [](Shapes& s) {
        s.Ellipsoid(Shoot, {0, -0.075f, 0.17f}, {0.13f, 0.08f, 0.12f});
        s.Cone(Red, {0, 0.17f, 0.02f}, {0, 0.3f, -0.02f}, 0.05f);
        s.Mirrored([&] {
            s.Cone(Gold, {0.11f, 0.13f, -0.02f}, {0.19f, 0.35f, -0.1f}, 0.05f);
            s.Ball(Leaf, {0.045f, -0.03f, 0.26f}, 0.018f);
            s.Cone(Snow, {0.07f, -0.12f, 0.23f}, {0.07f, -0.18f, 0.235f}, 0.02f);
        });
    });
}

void Unicorn(Puppet& p) {
    // Being static, the array can be indexed in the lambdas below without a capture.
    static constexpr Color Rainbow[] = {Pink, Yellow, Teal, Violet};
    Trunk(p, Snow, Rgb(0xe6d6ff), [](Shapes& s) {
        for (int i = 0; i < 4; ++i)
            s.Capsule(Rainbow[i], {}, {0.05f * i - 0.075f, 0.1f - 0.05f * i, -0.2f}, 0.025f, 0.055f);
    });
    p.Pair(Wings, [](Shapes& s) {
        for (float turn : {20, 45, 70})
            s.Capsule(Gold, {0.14f, 0.4f, -0.06f}, {0.38f, 0.4f, -0.1f}, 0.02f, 0.045f).Turn({0, 0, turn});
    });
    Face(p, Snow, [](Shapes& s) {
        s.Ellipsoid(Rgb(0xffd6e6), {0, -0.075f, 0.17f}, {0.115f, 0.08f, 0.11f});
        s.Cone(Gold, {0, 0.15f, 0.09f}, {0, 0.45f, 0.2f}, 0.05f).FadeTo(Cream);
        PointedEars(s, Snow, Pink, 0.13f);
        // Sets the mane's balls on the skull's 0.2 radius, from 5 degrees behind the crown to 101,
        // which is just below the middle of the back of the head.
        for (int i = 0; i < 4; ++i) s.Ball(Rainbow[i], Euler(-5.0f - 32 * i, 0, 0) * Vec3(0, 0.2f, 0), 0.075f);
    });
}

}  // namespace

// The skeleton, the controller and the meshes' table are made on the first call and shared by
// every pet after that. The table's keys are views of string literals, which last as long as the
// program, while the name passed in is copied into the template.
Template PetModel(std::string_view name) {
    static const SkeletonRef skeleton = PetSkeleton();
    static const ControllerRef controller = PetController();
    static const std::map<std::string_view, MeshRef> meshes{
        {"Puppy", Puppet::Make(Puppy)},     {"Kitten", Puppet::Make(Kitten)}, {"Piglet", Puppet::Make(Piglet)},
        {"Chick", Puppet::Make(Chick)},     {"Fox", Puppet::Make(Fox)},       {"Panda", Puppet::Make(Panda)},
        {"Penguin", Puppet::Make(Penguin)}, {"Dragon", Puppet::Make(Dragon)}, {"Unicorn", Puppet::Make(Unicorn)}};
    if (!meshes.contains(name)) return {};
    return {std::string(name), [mesh = meshes.at(name)](ObjectRef root) {
                root->tag = "Pet";
                Puppet::Show(root, mesh, skeleton, controller);
                root->Add<Pet>()->maxDistanceFromOwner = 3;
            }};
}

}  // namespace Companions
