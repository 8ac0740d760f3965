/*
 * Models six kinds of wings and the flapping that they share. Each builder makes one wing with its
 * hinge near the origin; PairOf hands it to Puppet, which adds the reflected wing on the next
 * bone. WingModel picks the mesh by name and shows it with a two-bone skeleton and a one-state
 * controller. Bone 0 has to stay the +x wing and bone 1 its reflection in all of these.
 */
#include "content/art/clips/Motion.h"
#include "content/art/companions/Companions.h"
#include "content/art/companions/Puppet.h"
#include "content/art/props/Prop.h"

using namespace Art;
using namespace Engine;
using namespace Props::Paint;

// Each is one wing, spread along +x.
namespace Companions {
namespace {

/// Feathers that fan out from a bent arm, the outermost the longest.
void Plumage(Shapes& s, Color color, Color tips, float length, float z) {
    constexpr int Feathers = 7;
    for (int i = 0; i < Feathers; ++i) {
        // Dividing by one less than the count lets t reach 1 at the last feather. With a length of
        // 0.6, half grows from 0.165 to 0.3.
        const float t = float(i) / (Feathers - 1), half = length * (0.55f + 0.45f * t) / 2;
        // A feather hangs down from the group's origin on the arm, so the turn swings it about its
        // root: from 15 degrees off straight down to 115, outward and a little up.
        s.Group({0.1f + 0.42f * t, 0.42f * t, z}, [&] {
             s.Ellipsoid(tips, {0, -half, 0}, {0.07f, half, 0.022f}).FadeTo(color);
         }).Turn({0, 0, 15 + 100 * t});
    }
}

void Dove(Shapes& s) {
    Plumage(s, Snow, Rgb(0xcfe4ff), 0.6f, -0.06f);
    // The arm ends at (0.52, 0.42), where Plumage roots its outermost feather.
    s.Capsule(Snow, {0.04f, 0, -0.06f}, {0.52f, 0.42f, -0.06f}, 0.07f);
}

void Bat(Shapes& s) {
    const Vec3 root{0.04f, 0, -0.06f}, wrist{0.5f, 0.5f, -0.06f};
    s.Extrude(Violet, {0, 0, root.z},
              {{0.04f, 0},
               {0.1f, -0.3f},
               {0.3f, -0.12f},
               {0.5f, -0.3f},
               {0.62f, 0},
               {0.88f, -0.1f},
               {0.88f, 0.18f},
               {1.1f, 0.28f},
               {0.5f, 0.5f}},
              0.02f)
        .FadeTo(Pink);
    s.Capsule(Navy, root, wrist, 0.04f);
    // The fingers spread from the wrist, which is also the outline's last corner. Three of them
    // end just past points of the membrane, and the fourth stands free above it as a claw.
    for (Vec2 tip : {Vec2(0.5f, -0.34f), {0.9f, -0.13f}, {1.14f, 0.27f}, {0.48f, 0.66f}})
        s.Cone(Navy, wrist, {tip, root.z}, 0.035f, 0.012f);
}

void Butterfly(Shapes& s) {
    // Each lobe is moved out by its own radius, so its inner end lies on the hinge. The inner
    // layers are smaller but thicker, 0.04 and 0.055 against 0.015, and so show on both faces with
    // a dark rim left round them.
    auto lobe = [&](Color color, float turn, Vec2 radii) {
        s.Group({0, 0, -0.06f}, [&] {
             s.sides = 14;
             s.Ellipsoid(Navy, {radii.x, 0, 0}, {radii, 0.015f});
             s.Ellipsoid(color, {radii.x * 0.97f, 0, 0}, {radii * 0.88f, 0.04f});
             s.sides = 8;
             s.Ellipsoid(Yellow, {radii.x * 1.3f, 0, 0}, {Vec2(radii.y * 0.42f), 0.055f});
         }).Turn({0, 0, turn});
    };
    lobe(Water, 35, {0.5f, 0.3f});
    lobe(Pink, -38, {0.36f, 0.22f});
}

void Jet(Shapes& s) {
    s.Extrude(Steel, {0, 0, -0.08f}, {{0, -0.2f}, {0.95f, 0.05f}, {1, 0.3f}, {0, 0.2f}}, 0.05f, 0.015f);
    // Thicker than the steel wing, so the red tip covers it on both faces.
    s.Extrude(Red, {0, 0, -0.08f}, {{0.76f, -0.01f}, {0.96f, 0.04f}, {1.06f, 0.5f}, {0.8f, 0.29f}}, 0.07f, 0.015f);
    s.sides = 10;
    s.Lathe(Blue, {0.45f, -0.25f, -0.1f}, {{0.07f, 0}, {0.12f, 0.1f}, {0.12f, 0.45f}, {0, 0.66f}}).FadeTo(Snow);
    s.Cone(Red, {0.45f, -0.25f, -0.1f}, {0.45f, -0.65f, -0.1f}, 0.085f).FadeTo(Yellow);
}

void Phoenix(Shapes& s) {
    Plumage(s, Orange, Red, 0.95f, -0.08f);
    // The short feathers lie 0.03 before and behind the long ones, so they are seen from either
    // side.
    for (float z : {-0.05f, -0.11f}) Plumage(s, Gold, Yellow, 0.48f, z);
    s.Tube(Gold, Smooth({{0.03f, 0, -0.08f}, {0.55f, 0.4f, -0.08f}, {0.42f, 0.75f, -0.08f}}), 0.07f, 0.015f);
}

void Crystal(Shapes& s) {
    s.sides = 4;
    for (int i = 0; i < 6; ++i) {
        // The second shard is the longest at 1.25; the first is 1.11 and the last 0.69.
        const float length = 1.25f - 0.14f * float(std::abs(i - 1));
        s.Lathe(Lerp(Blue, Violet, float(i) / 5), {0.06f, 0, -0.08f}, {{0, 0.08f}, {0.1f, length * 0.72f}, {0, length}})
            .FadeTo(Rgb(0xc8fbff))
            .Scale({1, 1, 0.5f})
            .Turn({
                0,
                0,
                -32.0f - 21 * float(i),
            });
    }
    s.Extrude(Gold, {0.14f, 0.02f, -0.08f}, StarOutline(0.17f, 0.08f), 0.1f, 0.02f);
}

MeshRef PairOf(void (*wing)(Shapes&)) {
    return Puppet::Make([wing](Puppet& puppet) { puppet.Pair(0, wing); });
}

// Reflecting across x reverses turns about y and z. This turn has no x part, so negating all of it
// mirrors the first wing exactly.
ControllerRef Flapping() {
    auto controller = std::make_shared<AnimatorController>();
    controller->layers[0].Add("Flap", {Puppet::Movement("Flap", 1.5f, true, [](Pose& pose, float time) {
                                  const Vec3 turn{0, 20 + 16 * Clips::Wave(time), 6 * Clips::Wave(time + 0.2f)};
                                  pose[0].rotation = Euler(turn);
                                  pose[1].rotation = Euler(-turn);
                              })});
    return controller;
}

// Neither hinge is given a place of its own, so both wings turn about the model's origin.
SkeletonRef Hinges() {
    auto skeleton = std::make_shared<Skeleton>();
    skeleton->bones = {{"RightWing"}, {"LeftWing"}};
    return skeleton;
}

}  // namespace

Template WingModel(std::string_view name) {
    static const SkeletonRef skeleton = Hinges();
    static const ControllerRef controller = Flapping();
    static const std::map<std::string_view, MeshRef> meshes{
        {"Dove", PairOf(Dove)}, {"Bat", PairOf(Bat)},         {"Butterfly", PairOf(Butterfly)},
        {"Jet", PairOf(Jet)},   {"Phoenix", PairOf(Phoenix)}, {"Crystal", PairOf(Crystal)}};
    if (!meshes.contains(name)) return {};
    return {std::string(name),
            [mesh = meshes.at(name)](ObjectRef root) { Puppet::Show(root, mesh, skeleton, controller); }};
}

}  // namespace Companions
