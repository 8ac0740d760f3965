/*
 * Builds the photo studio: a game-show backdrop, a podium for the model and a few props around it.
 * Set models the backdrop and podium as one mesh in the scene's own coordinates, with the podium's
 * top at 0 and the floor a little lower. BuildStudio places that mesh, adds the PhotoCapture,
 * drops the other scenery to the floor, and aims the camera by PosedHeight, the height the model
 * has at any stage.
 */
#include "content/art/props/Ground.h"
#include "content/art/props/Props.h"
#include "content/scenes/Level.h"
#include "content/scenes/hub/Dressing.h"
#include "content/scenes/side/PoseRig.h"
#include "content/scenes/side/SideScenes.h"
#include "engine/render/Environment.h"
#include "modes/photo/PhotoCapture.h"

using namespace Art;
using namespace Engine;
using namespace Props;
using namespace Props::Paint;

namespace Content {
namespace {

constexpr float BackWall = -4;
constexpr float FloorLevel = -0.3f;  ///< The model stands on a podium, at 0.

const Prop Softbox("Studio/Softbox", {}, [](Shapes& s) {
    s.Around(3, [&](int) { s.Rod(Rubber, {0, 0, 0.5f}, {0, 0.6f, 0}, 0.03f); });
    s.Rod(Steel, {0, 0.5f, 0}, {0, 2, 0}, 0.035f);
    s.Group({0, 2.1f, 0}, [&] {
         s.sides = 8;
         s.Cone(Rubber, {0, 0, -0.2f}, {0, 0, 0.3f}, 0.12f, 0.5f);
         s.Cylinder(Rgb(0xfffbe0), {0, 0, 0.3f}, {0, 0, 0.33f}, 0.45f);
     }).Turn({12, 0, 0});
});

void Set(Shapes& s) {
    constexpr int Rays = 24;
    constexpr float Radius = 4.3f;
    const Vec3 middle{0, 2.5f, BackWall + 0.2f};
    s.Pane(Navy, {0, 8, BackWall - 0.2f}, {50, 20});
    s.sides = 6;
    // Starting at 0.4 and mirrored, the pipes stand at 0.4, 1.2, 2.0 and so on to both sides, so
    // the gap across the middle is the same 0.8 as the others.
    for (float x = 0.4f; x < 16; x += 0.8f)
        s.Mirrored([&] { s.Rod(Rgb(0x7a3fd8), {x, FloorLevel, BackWall - 0.4f}, {x, 14, BackWall - 0.4f}, 0.5f); });
    for (int ray = 0; ray < Rays; ++ray) {
        // A point on the rim, 15 degrees further for each step. The last ray asks for rim(24),
        // which is the same point as rim(0) and closes the circle. Rays has to stay even, or two
        // rays of one colour would meet there.
        const auto rim = [&](int i) {
            return Radius * Vec2(std::cos(2 * Pi * float(i) / Rays), std::sin(2 * Pi * float(i) / Rays));
        };
        s.Decal(ray % 2 ? Rgb(0x4fc4ff) : Rgb(0x9be4ff), middle, {{0, 0}, rim(ray), rim(ray + 1)});
        s.Rod(Gold, middle + Vec3(rim(ray), 0), middle + Vec3(rim(ray + 1), 0), 0.16f);
        s.Ball(Rgb(0xfffbe0), middle + Vec3(rim(ray), 0.1f), 0.24f);
    }
    // The larger white star shows as an edge round the yellow one. Each lies 0.02 in front of the
    // last, so that they do not fight with the rays or each other.
    s.Decal(Snow, middle + AxisZ * 0.02f, StarOutline(2.9f, 1.5f));
    s.Decal(Yellow, middle + AxisZ * 0.04f, StarOutline(2.6f, 1.32f));
    s.sides = 36;
    // The gold stops at -0.01 and the red disc lies at 0, so the disc covers the top without
    // sharing its plane. Being narrower, 2.02 against 2.2, it leaves a gold rim.
    s.Cylinder(Gold, AxisY * FloorLevel, AxisY * -0.01f, 2.2f, 0.08f).Shade();
    s.Disc(Red, Vec3(0), 2.02f);
}

}  // namespace

void BuildStudio(ObjectRef root) {
    static const MeshRef set = Shapes::MakeExact(Set);
    Level level(root, TypeMode::TakePhoto);
    root->Add<Environment>(
        Lighting{.toSun = Vec3(0.3f, 0.6f, 0.75f), .shade = {0.76f, 0.74f, 0.88f}, .shadowRange = 14});
    root->AddChild<PhotoCapture>("PhotoCapture");
    Show(root, "Set", set, {.castsShadow = false});
    Ground(root, "Floor", Surface::Planks, [](Shapes& s) { s.Tile(Rgb(0xe8b27a), {0, FloorLevel, 4}, {50, 20}); });

    ObjectRef scenery = AddScenery(root);
    // Lets the props below be placed at height 0 and still stand on the floor, 0.3 under the
    // model's feet.
    scenery->SetLocalPosition(AxisY * FloorLevel);
    PutPairs(scenery, Softbox, {{4.7f, -1, -32, 1.8f}});
    Put(scenery, PlateStack, {{6.6f, -2.4f, 0, 1.6f}});
    Put(scenery, Kettlebell, {{-3.1f, -2, 20, 1.8f}, {3.1f, -2.2f, -20, 1.4f}});

    level.AddPlayer({}, 0);
    // With a height of 4 this is 1.8 up, a little under the middle of the body. The camera sits
    // 0.9 higher and 13 in front, looking slightly down.
    const Vec3 focus{0, 0.45f * PosedHeight, 0};
    level.cameras->camPlayer = level.AddShot("camPlayer", focus + Vec3(0, 0.9f, 13), focus, 32, true);
}

}  // namespace Content
