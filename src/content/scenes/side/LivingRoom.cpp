/*
 * Models the living room and its furniture and assembles them under a root. BuildLivingRoom sets
 * the lighting, lays floor and garden, shows the walls as one mesh, puts out the scenery and
 * returns the door's hinge. Wall, Window and Painting draw things that face +z, and Shell groups
 * them and turns each group into its place. The piano is only defined here; the caller places it,
 * since its scale depends on the player.
 */
#include "content/scenes/side/LivingRoom.h"

#include "content/art/props/Ground.h"
#include "content/art/props/Props.h"
#include "content/scenes/hub/Dressing.h"
#include "engine/base/Random.h"
#include "engine/render/Environment.h"

using namespace Art;
using namespace Engine;
using namespace Props;
using namespace Props::Paint;

namespace Content {

const Prop Piano("Home/Piano", {.gloss = 0.3f}, [](Shapes& s) {
    constexpr Color Lacquer = Rgb(0xb8304a);
    constexpr int WhiteKeys = 21;
    constexpr float KeyWidth = 0.06f;
    s.Box(Lacquer, {0, 0.62f, 0.86f}, {1.46f, 1.24f, 0.42f}, 0.03f).Shade();
    s.Box(Lacquer, {0, 1.26f, 0.85f}, {1.54f, 0.06f, 0.5f}, 0.02f);
    s.Box(Lacquer, {0, 0.68f, 0.53f}, {1.46f, 0.08f, 0.32f}, 0.02f);
    for (int key = 0; key < WhiteKeys; ++key) {
        // Key 10 of the 21 is the middle one and lands on x = 0, so the centres run from -0.6 to
        // 0.6.
        const float x = KeyWidth * float(key - FloorDiv(WhiteKeys, 2));
        s.Box(Snow, {x, 0.735f, 0.51f}, {KeyWidth - 0.006f, 0.03f, 0.27f});
        // A black key sits between this white key and the next. The row starts on C, so E (2) and
        // B (6) have none after them, which leaves 5 in an octave and 15 in all.
        if (key % 7 != 2 && key % 7 != 6) s.Box(Rubber, {x + KeyWidth / 2, 0.76f, 0.57f}, {0.034f, 0.03f, 0.15f});
    }
    s.Box(Snow, {0, 1, 0.62f}, {0.46f, 0.3f, 0.015f}).Turn({10, 0, 0});
    // Draws legs and candles in pairs, at x and -x. The candlestick starts at 1.29, the lid's
    // centre of 1.26 plus half its thickness.
    s.Mirrored([&] {
        s.Cone(Gold, {0.66f, 0, 0.45f}, {0.66f, 0.66f, 0.45f}, 0.03f, 0.05f);
        s.Cone(Gold, {0.5f, 1.29f, 0.85f}, {0.5f, 1.38f, 0.85f}, 0.07f, 0.03f);
        s.Cylinder(Cream, {0.5f, 1.38f, 0.85f}, {0.5f, 1.56f, 0.85f}, 0.025f);
        s.Ellipsoid(Orange, {0.5f, 1.61f, 0.85f}, {0.025f, 0.05f, 0.025f});
    });
    s.Cylinder(Violet, {0, 0.3f, -0.04f}, {0, 0.39f, -0.04f}, 0.23f, 0.04f);
    s.Lathe(Gold, {0, 0, -0.04f}, {{0.18f, 0}, {0.04f, 0.06f}, {0.04f, 0.3f}});
});

namespace {

constexpr float BackWall = -4;
constexpr float WallHeight = 8;
constexpr float DoorWidth = 2.3f;
constexpr float DoorHeight = 3.1f;

const Lighting Afternoon{.shade = {0.82f, 0.76f, 0.84f}, .shadowRange = 12};

const Prop Sofa("Home/Sofa", {}, [](Shapes& s) {
    s.Box(Teal, {0, 0.32f, 0}, {2.9f, 0.4f, 1.05f}, 0.1f).Shade();
    s.Box(Teal, {0, 0.8f, -0.42f}, {2.9f, 0.9f, 0.3f}, 0.14f).Shade();
    s.Mirrored([&] {
        s.Box(Teal, {1.45f, 0.52f, 0}, {0.36f, 0.8f, 1.1f}, 0.16f).Shade();
        // Spans x from 0.02 to 1.24, so the mirrored pair of cushions leaves a slit of 0.04.
        s.Box(Rgb(0x6fe0d4), {0.63f, 0.58f, 0.1f}, {1.22f, 0.2f, 0.9f}, 0.09f);
        s.Box(Yellow, {0.95f, 0.9f, -0.15f}, {0.5f, 0.5f, 0.18f}, 0.09f).Turn({-18, -15, 8});
        s.Cone(Bark, {1.35f, 0, 0.4f}, {1.35f, 0.14f, 0.4f}, 0.04f, 0.07f);
    });
    s.Extrude(Pink, {0, 0.92f, -0.18f}, HeartOutline(0.55f), 0.16f, 0.05f);
});

const Prop FloorLamp("Home/FloorLamp", {}, [](Shapes& s) {
    s.Lathe(Gold, {}, {{0.26f, 0}, {0.24f, 0.05f}, {0.03f, 0.1f}, {0.03f, 1.8f}});
    s.Cone(Rgb(0xfff2b0), {0, 1.75f, 0}, {0, 2.25f, 0}, 0.4f, 0.22f);
});

const Prop Bookcase("Home/Bookcase", {}, [](Shapes& s) {
    // The fixed seed gives the same books every time. Each book draws its height and then its
    // colour, so one more draw would change all the books after it.
    Rng rng(4);
    s.Box(Bark, {0, 1.2f, -0.18f}, {1.4f, 2.4f, 0.05f});
    s.Mirrored([&] { s.Box(Wood, {0.7f, 1.2f, 0}, {0.07f, 2.4f, 0.42f}); });
    for (int shelf = 0; shelf <= 4; ++shelf) {
        const float y = 0.08f + 0.58f * float(shelf);
        s.Box(Wood, {0, y, 0}, {1.5f, 0.07f, 0.44f});
        // The top board stays empty. Odd shelves stop 0.3 sooner, which gives 7 books there and 9
        // on the even ones.
        for (float x = -0.58f; shelf < 4 && x < 0.55f - 0.3f * float(shelf % 2); x += 0.13f) {
            const float height = rng.Range(0.3f, 0.45f);
            s.Box(std::array{Red, Blue, Yellow, Teal, Violet, Cream}[rng.Range(0, 6)], {x, y + height / 2, 0},
                  {0.11f, height, 0.3f});
        }
    }
});

const Prop PotPlant("Home/PotPlant", {}, [](Shapes& s) {
    s.Lathe(Orange, {}, {{0.2f, 0}, {0.3f, 0.48f}, {0.34f, 0.5f}, {0.34f, 0.58f}, {0, 0.56f}}).Shade();
    // Set after the pot, so that only the leaves get six sides.
    s.sides = 6;
    s.Around(7, [&](int leaf) {
        s.Group({0, 0.5f, 0}, [&] {
             // Raised by half its height, so its foot is on the group's origin and the lean pivots
             // in the pot rather than at the leaf's middle.
             s.Ellipsoid(Leaf, {0, 0.6f, 0}, {0.15f, 0.6f, 0.04f}).FadeTo(Shoot);
         }).Turn({leaf % 2 ? 34 : 16, 0, 0});
    });
});

/// A stretch of papered wall that faces +z, from one x to another and upward from a height.
void Wall(Shapes& s, float from, float to, float bottom = 0) {
    constexpr float Stripe = 0.4f, Dado = 1.05f;
    for (int i = 0; from + Stripe * float(i) < to; ++i) {
        // The last stripe is cut to end exactly at the wall's end: the 2.3 above the door takes
        // five stripes of 0.4 and one of 0.3.
        const float left = from + Stripe * float(i), width = std::min(Stripe, to - left);
        s.Pane(i % 2 ? Rgb(0xffd9cf) : Rgb(0xffe8dc), {left + width / 2, (WallHeight + bottom) / 2, 0},
               {width, WallHeight - bottom});
    }
    // A stretch that starts above the floor, as over the door, gets no dado, rail or skirting.
    if (bottom > 0) return;
    const float middle = (from + to) / 2, length = to - from;
    s.Pane(Rgb(0xc7b3f2), {middle, Dado / 2, 0.01f}, {length, Dado});
    s.Box(Snow, {middle, Dado, 0}, {length, 0.09f, 0.1f});
    s.Box(Snow, {middle, 0.09f, 0}, {length, 0.18f, 0.08f});
}

void Painting(Shapes& s, Vec3 at, Color ground, Color figure, const std::vector<Vec2>& outline) {
    s.Box(Gold, at, {0.95f, 1.1f, 0.08f}, 0.02f);
    // The frame's front is at 0.04, so the ground at 0.05 and the figure at 0.06 each show before
    // what is behind them.
    s.Pane(ground, at + AxisZ * 0.05f, {0.78f, 0.93f});
    s.Decal(figure, at + AxisZ * 0.06f, outline);
}

void Window(Shapes& s, Vec3 at) {
    s.Box(Snow, at, {2.3f, 1.9f, 0.1f});
    s.Pane(Rgb(0xd4f2ff), at + AxisZ * 0.06f, {2.1f, 1.7f}).FadeTo(Rgb(0x5fbcff));
    s.Decal(Shoot, at + Vec3(0, -0.85f, 0.07f),
            {{-1.05f, 0}, {1.05f, 0}, {1.05f, 0.3f}, {0.5f, 0.55f}, {-0.1f, 0.3f}, {-0.6f, 0.45f}, {-1.05f, 0.3f}});
    s.Decal(Yellow, at + Vec3(0.5f, 0.45f, 0.07f), StarOutline(0.28f, 0.2f, 10));
    s.Box(Snow, at + AxisZ * 0.08f, {0.07f, 1.8f, 0.04f});
    s.Box(Snow, at + AxisZ * 0.08f, {2.2f, 0.07f, 0.04f});
    s.Group(at, [&] {
        s.Cylinder(Gold, {-1.65f, 1.1f, 0.16f}, {1.65f, 1.1f, 0.16f}, 0.04f);
        s.Mirrored([&] {
            for (float x : {1.1f, 1.27f, 1.44f})
                s.Capsule(Pink, {x + 0.05f, -1, 0.16f}, {x, 1, 0.16f}, 0.1f, 0.11f).Shade();
        });
    });
}

void Shell(Shapes& s) {
    constexpr float Front = 20, Jamb = DoorWidth / 2;
    s.Group({0, 0, BackWall}, [&] {
        Wall(s, -RoomHalfWidth, RoomHalfWidth);
        Window(s, {0.9f, 2.45f, 0});
        Painting(s, {-1.9f, 2.5f, 0}, Cream, Red, HeartOutline(0.55f));
        Painting(s, {-3.3f, 2.9f, 0}, Navy, Yellow, StarOutline(0.32f, 0.15f));
        Bunting(s, {-RoomHalfWidth, 4.9f, 0.15f}, {0, 4.9f, 0.15f});
        Bunting(s, {0, 4.9f, 0.15f}, {RoomHalfWidth, 4.9f, 0.15f});
    });
    s.Group({-RoomHalfWidth, 0, 0}, [&] {
         // The turn by 90 sends local x to -z, so this stretch runs from z = 20 to the back wall
         // at z = -4 and faces +x. The right wall turns the other way, so there local x becomes z.
         Wall(s, -Front, -BackWall);
         Window(s, {0.8f, 2.45f, 0});
     }).Turn({0, 90, 0});
    s.Group({RoomHalfWidth, 0, 0}, [&] {
         Wall(s, BackWall, -Jamb);
         Wall(s, -Jamb, Jamb, DoorHeight);
         Wall(s, Jamb, Front);
         s.Mirrored([&] { s.Box(Snow, {Jamb + 0.08f, DoorHeight / 2, 0}, {0.2f, DoorHeight, 0.3f}); });
         s.Box(Snow, {0, DoorHeight + 0.1f, 0}, {DoorWidth + 0.5f, 0.24f, 0.34f});
         Painting(s, {2.6f, 2.3f, 0}, Water, Snow, StarOutline(0.3f, 0.2f, 8));
     }).Turn({0, -90, 0});

    s.sides = 32;
    // The rug's layers lie 0.005 apart in height, since layers in one plane would flicker through
    // each other.
    s.Disc(Snow, AxisY * 0.01f, 2.3f).Scale({1.3f, 1, 0.8f});
    s.Disc(Pink, AxisY * 0.015f, 2.15f).Scale({1.3f, 1, 0.8f});
    s.Disc(Rgb(0xffc2dd), AxisY * 0.02f, 1.7f).Scale({1.3f, 1, 0.8f});
    s.Patch(Snow, AxisY * 0.025f, HeartOutline(1.7f)).Turn({0, 180, 0});
}

// The post's tilt of -90 about x points the hinge's local z upward, which makes it the axis to
// swing about. The leaf is tilted back by 90 to stand upright, so the two angles must change
// together. The mesh begins at the hinge and reaches one DoorWidth toward +z, filling the gap
// between the jambs.
ObjectRef AddDoor(ObjectRef root) {
    static const MeshRef leaf = Shapes::MakeExact([](Shapes& s) {
        s.Box(Blue, {0, DoorHeight / 2, DoorWidth / 2}, {0.1f, DoorHeight, DoorWidth}).Shade(0.88f);
        for (float y : {0.85f, 2.2f})
            s.Box(Rgb(0x6db4ff), {0, y, DoorWidth / 2}, {0.14f, 1.05f, DoorWidth - 0.7f}, 0.03f);
        // The leaf is thin along x, so mirroring puts a knob on each face.
        s.Mirrored([&] { s.Ball(Gold, {0.12f, 1.4f, DoorWidth - 0.2f}, 0.08f); });
    });
    ObjectRef post = root->AddChild("DoorPost", {RoomHalfWidth, 0, -DoorWidth / 2});
    post->SetLocalEuler({-90, 0, 0});
    ObjectRef hinge = post->AddChild("objDoor");
    Show(hinge, "Leaf", leaf)->SetLocalEuler({90, 0, 0});
    return hinge;
}

}  // namespace

ObjectRef BuildLivingRoom(ObjectRef root) {
    static const MeshRef shell = Shapes::MakeExact(Shell);
    root->Add<Environment>(Afternoon);
    Ground(root, "Floor", Surface::Planks, [](Shapes& s) {
        // Reaches 0.15 beyond each side wall, and from the back wall to z = 10.
        s.Tile(Rgb(0xf0bd84), {0, 0, 3}, {2 * RoomHalfWidth + 0.3f, 14});
    });
    // Begins at x = 5, under the floor's edge at 5.35, and lies 0.02 lower so that the planks win
    // where they overlap.
    Ground(root, "Garden", Surface::Grass, [](Shapes& s) { s.Tile(Rgb(0x7fd65a), {105, -0.02f, 0}, {200, 400}); });
    // These walls surround the room, so any shadow of theirs could fall across it.
    Show(root, "Walls", shell, {.castsShadow = false});

    ObjectRef scenery = AddScenery(root);
    Put(scenery, Sofa, {{0.9f, -3.3f}});
    Put(scenery, FloorLamp, {{-1.2f, -3.5f}});
    Put(scenery, Bookcase, {{3.7f, -3.7f}});
    Put(scenery, PotPlant, {{4.6f, -2.5f}, {-4.6f, 1.4f}, {4.6f, 2}});
    for (float z = -15; z <= 6; z += FenceLength) Put(scenery, Fence, {{12, z, 90}});
    Put(scenery, FlowerBush, {{10.5f, -2}, {9, -4.5f}, {11, -6.5f}});
    Put(scenery, BlossomTree, {{15, -5}, {17, -11}, {20, -3}});
    return AddDoor(root);
}

}  // namespace Content
