/*
 * Builds the island hub's ground and scenery, and the rocks, boats, buoys and gulls that lie off
 * it. BuildIsland lays the ground first, then dresses it, while AddGymEquipment and AddChampions
 * record in the returned IslandPlaces where rings and stands ended up. Props that stay still go
 * under one merged scenery object; whatever bobs or wheels is kept out of it. Meshes made here for
 * a single use are static, so that building the island again reuses them.
 */
#include "content/art/props/Ground.h"
#include "content/art/theme/Theme.h"
#include "content/scenes/hub/Dressing.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Environment.h"

using namespace Art;
using namespace Engine;
using namespace Props;
using namespace Props::Paint;

namespace Content {
namespace {

const Lighting TropicalNoon{.zenith = Rgb(0x18b4f0),
                            .horizon = Rgb(0xd8fbf4),
                            .sunlight = {1.06f, 1.01f, 0.92f},
                            .shade = {0.72f, 0.68f, 0.82f}};
// Beach, shallows and the boundary all come from this one shore, so they keep in step when it
// changes.
const Shore IslandShore{{0, -5}, {29, 16}};
constexpr float JungleEdge = -13.8f;
const Vec3 Lagoon{10.5f, 0, 3};  ///< Ankle deep.
const Vec3 Court{-9.4f, 0, 3};

void AddGround(ObjectRef island) {
    constexpr Color Sand = Rgb(0xffe7a8);
    std::vector<Vec2> bounds = IslandShore.Line(24);
    // The y of a corner is z in the world. A corner at (5, -20) moves to (5, -13.8), which closes
    // the island off along a straight line in front of the jungle.
    for (Vec2& corner : bounds) corner.y = std::max(corner.y, JungleEdge);
    Enclosure(island, bounds);
    Ground(island, "Beach", Surface::Sand, [=](Shapes& s) {
        IslandShore.Beach(s, Sand, SeaLevel);
        // The layers of the ground lie a little above one another, here wet sand at 0.015 and the
        // lagoon's water at 0.03. At equal heights they would flicker.
        s.Disc(Rgb(0xeccb8c), Lagoon + AxisY * 0.015f, 3.4f).Scale({1.3f, 1, 0.78f});
    });
    Ground(island, "Shallows", Surface::Water, [](Shapes& s) {
        IslandShore.Shallows(s, SeaColor, SeaLevel);
        s.sides = 24;
        s.Disc(Rgb(0x8af5f0), Lagoon + AxisY * 0.03f, 3).Scale({1.3f, 1, 0.75f});
    });
    Ground(island, "Deck", Surface::Planks, [](Shapes& s) {
        s.Patch(Rgb(0xe0a262), GymCenter + AxisY * 0.012f, RoundedOutline(GymSize, 1.2f));
        // The path runs from z = -3.7 to 17.7. Its far end slips under the edge of the gym's deck,
        // which lies 0.006 higher, so no sand shows between them.
        s.Tile(Rgb(0xebb578), {0, 0.006f, 7}, {3.2f, 21.4f});
    });
    Ground(island, "Jungle", Surface::Grass, [](Shapes& s) {
        s.sides = 20;
        // Each vector packs a mound's x, its z and its radius, in that order. The dome's height is
        // fixed at 0.12, so even the widest stays nearly flat.
        for (Vec3 mound : {Vec3(0, -17.6f, 13), {-14, -15, 6}, {14, -15, 6}})
            s.Dome(Rgb(0x54cf62), {mound.x, -0.02f, mound.y}, {mound.z, 0.12f, 0.3f * mound.z});
    });
}

void Volcano(Shapes& s) {
    s.sides = 18;
    s.Lathe(Leaf, {}, {{27, 0}, {21, 2.4f}, {14, 6}}).FadeTo(Shoot);
    // The rock begins at radius 14.2 and height 5.8, a little wider and lower than where the green
    // slope ends at 14 and 6, so that the two overlap. The last point, lower than the rim, hollows
    // out the crater.
    s.Lathe(Rgb(0x9a6f70), {}, {{14.2f, 5.8f}, {8.5f, 11}, {4.6f, 17}, {3.4f, 17.2f}, {0, 15}})
        .Pattern(Wedges(Rgb(0x9a6f70), Rgb(0x8a626c), 18));
    s.Torus(Orange, {0, 17, 0}, 4, 0.7f);
    s.sides = 6;
    // Seven streams of lava, which run 0.3, 0.5 or 0.7 of the way down by turns.
    s.Around(7, [&](int i) {
        s.Capsule(Red, {0, 16.8f, 4.4f}, Lerp(Vec3(0, 17, 4.4f), Vec3(0, 11, 8.3f), 0.3f + 0.2f * (i % 3)), 0.8f, 0.55f)
            .FadeTo(Orange);
    });
}

void BrickWall(Shapes& s) {
    // Rows of four and three bricks alternate. The odd rows are shifted by half a brick: x is
    // -1.2, -0.4, 0.4 and 1.2 in row 0, and -0.8, 0 and 0.8 in row 1.
    for (int row = 0; row < 6; row++)
        for (int i = 0; i < 4 - row % 2; i++) {
            // Five bricks in all: one from row 3, two from row 4 and two from row 5, which leaves
            // a ragged gap at the top.
            bool kickedOut = (row == 3 && i == 1) || (row == 4 && i > 0 && i < 3) || (row == 5 && i > 0);
            Vec3 place{0.8f * (float(i) - 1.5f) + 0.4f * float(row % 2), 0.2f + 0.4f * float(row), 0};
            Color brick = Lerp(Rgb(0xd8573f), Orange, 0.2f * float((row + i) % 3));
            // A loose brick lies on the ground in front of the wall, farther out the higher it
            // came from: z is 0.7 for row 3, 1 for row 4 and 1.3 for row 5.
            if (kickedOut)
                s.Box(brick, {1.6f * place.x, 0.19f, 0.3f * float(row) - 0.2f}, {0.76f, 0.37f, 0.45f})
                    .Turn({0, 50.0f * float(row + i), 0});
            else
                s.Box(brick, place, {0.76f, 0.37f, 0.45f});
        }
}

void VolleyballCourt(Shapes& s) {
    s.sides = 6;
    // Draws one half, with a side line, an end line and a post, and repeats it half a turn round.
    s.Around(2, [&](int) {
        s.Tile(Blue, {0, 0.02f, 2.1f}, {8, 0.12f});
        s.Tile(Blue, {4, 0.02f, 0}, {0.12f, 4.3f});
        s.Cylinder(Red, {0, 0, 2.2f}, {0, 2, 2.2f}, 0.07f);
    });
    s.sides = 3;
    for (float y : {1.1f, 1.35f, 1.6f, 1.85f}) s.Rod(Snow, {0, y, -2.2f}, {0, y, 2.2f}, 0.025f);
    // Thirteen cords from -1.8 to 1.8. The limit of 2 lies well between the last and the next at
    // 2.1, so rounding cannot add or lose one.
    for (float z = -1.8f; z < 2; z += 0.3f) s.Rod(Snow, {0, 1.1f, z}, {0, 1.85f, z}, 0.018f);
}

void AddChampions(ObjectRef scenery, IslandPlaces& places) {
    static const MeshRef wall = Shapes::Make(BrickWall);
    places.punchingChampion = AddPlot(scenery, "👊", "PUNCH", Red, 16, -5);
    Put(scenery, PunchingBag, {{16.6f, -8.4f}});
    places.kickChampion = AddPlot(scenery, "🦵", "KICK", Violet, -16, -5);
    // The solid box covers the wall as it stood whole, 3.2 wide and 2.4 high; the loose bricks in
    // front do not block anyone.
    Show(scenery, "BrickWall", wall, {.solid = {3.2f, 2.4f, 0.5f}})->SetLocalPosition({-16.2f, 0, -9});
    // The mirrored trophy also has its yaw negated, 15 for -15, so that both turn toward the
    // middle.
    PutPairs(scenery, Trophy, {{19.4f, -6.6f, -15}});
}

void AddJungle(ObjectRef scenery) {
    static const MeshRef volcano = Shapes::Make(Volcano);
    // Set at sea level, not at y = 0, because it rises from the water far behind the island.
    Show(scenery, "Volcano", volcano, {.castsShadow = false})->SetLocalPosition({-26, SeaLevel, -84});
    Signpost(scenery, "🌴", "BEACH GYM", Teal, {0, 0, -13.6f})->SetLocalScale(1.25f);
    Put(scenery, Hut, {{9, -17, -12}, {-17.5f, -14.4f, 22, 0.9f}});
    Put(scenery, Palm,
        {{4.6f, -16, 10, 1.1f},
         {-4.8f, -15.6f, 170},
         {-8.6f, -17.6f, 60, 1.3f},
         {-12.4f, -13, 200},
         {13.2f, -12.6f, -20},
         {17.6f, -14.6f, 120, 1.2f},
         {22, -11.4f, 0},
         {25.6f, -7, -40, 0.9f},
         {-22.4f, -11, 150, 1.1f},
         {-26, -6.4f, 200, 0.9f}});
    PutPairs(scenery, Totem, {{12.4f, -9.6f, -15}});
    PutPairs(scenery, Torch, {{11.6f, -3.4f}, {2.2f, -3}, {6.4f, -13.4f}});
    PutPairs(scenery, Fern,
             {{3, -14.4f}, {8.2f, -13.9f, 30, 1.3f}, {14.6f, -12.6f, 0, 1.2f}, {21, -11.6f, 50}, {24.8f, -7.4f}});
    PutPairs(scenery, FlowerBush, {{1.2f, -15.6f, 0, 1.3f}, {5.8f, -15, 10, 1.1f}, {13.4f, -14.6f, -10, 1.3f}});
    Put(scenery, Bush, {{-9.6f, -15, 0, 1.6f}, {18.4f, -13, 0, 1.4f}, {-2, -18, 0, 2.2f}});
}

void AddBeach(ObjectRef scenery) {
    Put(scenery, Parasol, {{23.6f, -2.4f}, {-23.2f, -2.6f, 60}});
    PutPairs(scenery, DeckChair, {{22.2f, -1.6f, -10}, {24.9f, -2, 15}});
    Put(scenery, Surfboard, {{-20.6f, -9.4f, 20}, {-21.5f, -8.8f, 35, 0.85f}, {21.8f, -8.6f, -20}});
    Put(scenery, Sandcastle, {{5.6f, 4.8f, 20, 0.8f}, {-17, 4.4f, -15, 0.8f}});
    Put(scenery, Crab, {{7, 1.2f, 15}, {-3, 5.4f, -20}, {20.4f, 2.6f, -10}, {-22, 2.4f, 20}});
    Put(scenery, Fern,
        {{14.6f, 2, 0, 0.9f},
         {12.6f, 5.6f, 30, 0.7f},
         {2.4f, 8.4f, 0, 0.7f},
         {-2.4f, 8.8f, 40, 0.7f},
         {23.4f, 3, 0, 0.9f},
         {-19, 6.4f}});
    Put(scenery, Rock, {{13.6f, 1.3f, 30, 0.5f}, {8.2f, 5, 100, 0.35f}});
    static const MeshRef court = Shapes::Make(VolleyballCourt);
    // Only the net is solid, thin along x and 4.6 long; the court's lines can be walked over.
    ObjectRef net = Show(scenery, "Court", court, {.solid = {0.2f, 2, 4.6f}});
    net->SetLocalPosition(Court);
    Put(scenery, GymBall, {{-7, 4, 0, 0.55f}});
    Put(scenery, Towel, {{20, 0.4f, 20}, {-20.2f, 0.6f, -25}, {-24.6f, 1.2f, 10}});
    Put(scenery, Starfish,
        {{4.4f, 0.4f}, {-4, 8.6f, 40}, {11, 8, 10, 1.2f}, {-12, 0.2f, 20}, {18.6f, 5, 50}, {-20, 5.4f}});
    PutPairs(scenery, Rock, {{28.6f, -4, 0, 1.2f}, {16, 8.6f, 60, 0.7f}, {25, -13.4f, 140, 1.5f}});
    // Rope along both edges of the path, which is 3.2 wide, hence x = 1.6 and -1.6. The yaw of -90
    // turns the fences to run along z.
    for (float z : {11.6f, 14.6f}) Put(scenery, RopeFence, {{1.6f, z, -90}, {-1.6f, z, -90}});
}

// The body starts 0.3 below the origin, so that a buoy placed at sea level sits in the water.
const Prop Buoy("Beach/Buoy", {}, [](Shapes& s) {
    s.sides = 8;
    s.Lathe(Red, {0, -0.3f, 0}, {{0.45f, 0}, {0.5f, 0.35f}, {0.3f, 0.75f}, {0.08f, 0.95f}}).Pattern([](Vec3 p) {
        return p.y > 0.1f && p.y < 0.3f ? Snow : Red;
    });
    s.sides = 4;
    s.Rod(Steel, {0, 0.6f, 0}, {0, 1.3f, 0}, 0.04f);
    s.Ball(Yellow, {0, 1.35f, 0}, 0.12f);
});

/// Seen from below and afar: a body and two bent wings.
const Prop Gull("Beach/Gull", {.castsShadow = false}, [](Shapes& s) {
    s.sides = 5;
    s.Ellipsoid(Snow, {}, {0.12f, 0.1f, 0.32f});
    s.Mirrored([&] {
        s.Box(Snow, {0.3f, 0.08f, 0}, {0.46f, 0.03f, 0.2f}).Turn({0, 0, 18});
        s.Box(Stone, {0.72f, 0.08f, -0.03f}, {0.42f, 0.03f, 0.14f}).Turn({0, 0, -14});
    });
});

/// Gulls that wheel round a point, each on its own circle and height.
void AddGulls(ObjectRef parent, Vec3 over, float radius, int count) {
    for (int i = 0; i < count; ++i) {
        // An empty pivot at the centre does the turning, and the gull hangs from it at its own
        // radius. Each next gull flies 1.6 higher and 2.5 farther out, so their circles never
        // meet.
        ObjectRef wheel = parent->AddChild("Gulls", over + AxisY * (1.6f * float(i)));
        wheel->SetLocalEuler({0, 360.0f * float(i) / float(count), 0});
        // Odd gulls circle the other way and more slowly. They are also turned by 180 degrees
        // below, or they would fly backward.
        Theme::Spin(wheel, {0, i % 2 ? -22.0f : 28.0f, 0});
        // Banked into the turn.
        Gull.Place(wheel, {radius + 2.5f * float(i), 0, 0}, 0, 1.6f)->SetLocalEuler({0, i % 2 ? 180.0f : 0.0f, -12});
    }
}

}  // namespace

ObjectRef BuildIslandRocks(ObjectRef parent, std::string name) {
    ObjectRef rocks = parent->AddChild(std::move(name));
    ObjectRef scenery = AddScenery(rocks);
    // The lighthouse stands on this rock, which is scaled by 4; its height of 2.6 has to change
    // along with the rock's size or depth.
    Rock.Place(scenery, {42, SeaLevel - 1.5f, -44}, 0, 4);
    Lighthouse.Place(scenery, {42, 2.6f, -44});
    Rock.Place(scenery, {-36, SeaLevel - 0.6f, -34}, 70, 2.2f);
    Rock.Place(scenery, {-33.5f, SeaLevel - 0.4f, -31.5f}, 160, 1.3f);
    return rocks;
}

ObjectRef BuildIslandSeaLife(ObjectRef parent, std::string name) {
    ObjectRef sea = parent->AddChild(std::move(name));
    ObjectRef scenery = AddScenery(sea);
    Boat.Place(scenery, {27, SeaLevel, -30}, 20, 1.2f);
    Boat.Place(scenery, {-40, SeaLevel, -16}, -30);
    // Buoys hang from the sea object and not from the merged scenery, since each must bob by
    // itself. Three times x serves as a yaw that differs from buoy to buoy.
    for (Vec3 at : {Vec3(33, SeaLevel, -8), Vec3(-34, SeaLevel, 0), Vec3(36, SeaLevel, -22), Vec3(-30, SeaLevel, -24)})
        Theme::Bob(Buoy.Place(sea, at, at.x * 3), 0.12f);
    // Three gulls round the lighthouse, at radii 5, 7.5 and 10.
    AddGulls(sea, {42, 15, -44}, 5, 3);
    AddGulls(sea, {-20, 11, -30}, 7, 2);
    return sea;
}

IslandPlaces BuildIsland(ObjectRef sceneRoot) {
    ObjectRef island = sceneRoot->AddChild("Island");
    island->Add<Environment>(TropicalNoon);
    island->Add<NavSurface>();
    AddGround(island);

    IslandPlaces places;
    // Half a turn from the camera, so the player starts with his back to it and looks toward the
    // gym.
    places.spawn = {{0, 0, 2.5f}, 180};
    // The first loop goes round the lagoon on the right, the second round the volleyball court on
    // the left. AddWalkers takes them by index and needs both.
    places.routes = {
        {{4, 0, -1}, {18, 0, -0.6f}, {16, 0, 6}, {4, 0, 7}},
        {{-4, 0, 7}, {-14, 0, 6.4f}, {-14.6f, 0, 2}, {-19, 0, -0.8f}, {-4, 0, -1}},
    };
    ObjectRef scenery = AddScenery(island);
    AddGymEquipment(scenery, places);
    AddChampions(scenery, places);
    AddJungle(scenery);
    AddBeach(scenery);
    return places;
}

}  // namespace Content
