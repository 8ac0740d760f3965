#include "content/art/props/Ground.h"
#include "content/art/theme/Theme.h"
#include "content/scenes/hub/Dressing.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Environment.h"

using namespace Art;
using namespace Engine;
using namespace Props;
using namespace Props::Paint;

// The square is a crescent, like a stage: all that is tall stands along its back, where it never comes between the
// camera and the player.
namespace Content {
namespace {

using Roof = Building::Roof;

const Lighting SunnyMorning{.shade = {0.72f, 0.72f, 0.86f}};
constexpr float HallFront = -14.5f;
constexpr float SquareFront = 11;
constexpr Color Lawn = Rgb(0x7fd65a);
const Vec3 Emblem{0, 0, 2.5f};
const Vec3 Garden{13, 0, 3};  ///< Has a twin across the square.
const Vec2 GardenSize{10, 6.4f};

/// Paving between two curves that follow the houses, each given by how far back it crosses the middle of the square.
void Band(Shapes& s, Color color, float near, float far) {
    constexpr float HalfWidth = 45, Bend = 0.000135f;
    std::vector<Vec2> outline;
    for (auto [setBack, way] : {std::pair{near, -1.0f}, {far, 1.0f}})
        for (float x = -HalfWidth; x <= HalfWidth; x += 3)
            outline.emplace_back(way * x, std::min(Bend * std::abs(x * x * x) - setBack, SquareFront));
    s.Patch(color, {}, outline);
}

void AddGround(ObjectRef root) {
    Enclosure(root, Symmetric({{24, HallFront}, {33, -10}, {39, -2}, {40, SquareFront}}));
    Ground(root, "Paving", Surface::Paving, [](Shapes& s) {
        Band(s, Rgb(0xffe9c4), -SquareFront, 2.2f);
        Band(s, Rgb(0xffb08a), 2.2f, 2.9f);
        Band(s, Rgb(0xf4f2ff), 2.9f, 22);
        s.sides = 40;
        s.Disc(Rgb(0xffb08a), Emblem + AxisY * 0.006f, 3.7f, 3.1f);
        s.Disc(Rgb(0x9fe0e6), Emblem + AxisY * 0.006f, 3.1f);
        s.Patch(Rgb(0xfffaf0), Emblem + AxisY * 0.012f, StarOutline(2.8f, 1.3f, 8));
    });
    Ground(root, "GymFloor", Surface::Rubber,
           [](Shapes& s) { s.Patch(Rgb(0x5a8ff0), GymCenter + AxisY * 0.01f, RoundedOutline(GymSize, 1.6f)); });
    Ground(root, "Lawns", Surface::Grass, [](Shapes& s) {
        s.Mirrored([&] { s.Patch(Lawn, Garden + AxisY * 0.012f, RoundedOutline(GardenSize, 3)); });
    });
}

/// A low border round a rounded floor.
void Kerb(Shapes& s, Color color, Vec3 center, Vec2 size, float cornerRadius) {
    std::vector<Vec3> path;
    for (Vec2 p : RoundedOutline(size, cornerRadius)) path.emplace_back(p.x, 0, p.y);
    path.insert(path.end(), {path[0], path[1]});
    s.sides = 4;
    s.Group(center, [&] { s.Tube(color, path, 0.2f); }).Scale({1, 0.45f, 1});
}

void AddMarkings(ObjectRef scenery, const TownPlaces& places) {
    Show(scenery, "Markings",
         Shapes::MakeExact([race = places.race.center, slapper = places.slappers[0].position,
                            other = places.slappers[1].position](Shapes& s) {
             Kerb(s, Yellow, GymCenter, GymSize, 1.6f);
             s.Mirrored([&] { Kerb(s, Snow, Garden, GardenSize, 3); });

             s.Tile(Rgb(0xe8674f), race + Vec3(0, 0.007f, -5), {3.9f, 9});
             for (float x : {-1.8f, -0.6f, 0.6f, 1.8f}) s.Tile(Snow, race + Vec3(x, 0.014f, -5), {0.09f, 9});
             Vec3 table = (slapper + other) / 2.0f;
             s.Patch(Gold, table + AxisY * 0.007f, RoundedOutline({4.4f, 3.2f}, 0.6f));
             s.Patch(Violet, table + AxisY * 0.014f, RoundedOutline({4.1f, 2.9f}, 0.5f));
         }),
         {.castsShadow = false});
}

void GymHall(Shapes& s) {
    constexpr float Width = 18, Height = 4.8f;
    s.Box(Rgb(0xffe9c4), {0, Height / 2, -4}, {Width, Height, 8}).Shade(0.88f);
    s.Box(Red, {0, Height, -4}, {Width + 0.8f, 0.7f, 8.8f}, 0.2f).Shade();
    s.Box(Navy, {0, 0.3f, -4}, {Width + 0.2f, 0.6f, 8.2f});
    for (int bay = -2; bay <= 2; bay++) {
        float x = 3.5f * float(bay);
        s.Decal(Snow, {x, 2.5f, 0.03f}, RoundedOutline({2.7f, 3}, 0.7f));
        s.Decal(Rgb(0x4aa4ea), {x, 2.5f, 0.05f}, RoundedOutline({2.4f, 2.7f}, 0.58f)).FadeTo(Rgb(0xc4ecff));

        s.Pane(Snow, {x, 2.9f, 0.07f}, {2.4f, 0.08f});
    }
    s.Mirrored([&] {
        for (float x : {1.75f, 5.25f, 8.75f})
            s.Box(Rgb(0xffc98a), {x, Height / 2, 0.1f}, {0.45f, Height, 0.3f}).Shade();
    });

    // The name board is the grip of a giant dumbbell.
    s.Group({0, 6.4f, -0.6f}, [&] {
        s.Extrude(Snow, {}, RoundedOutline({6.4f, 2.4f}, 0.7f), 0.7f, 0.1f);
        s.Decal(Blue, {0, 0, 0.36f}, RoundedOutline({6, 2}, 0.5f)).FadeTo(Water);
        s.sides = 16;
        s.Mirrored([&] {
            s.Cylinder(Steel, {3, 0, 0}, {6.4f, 0, 0}, 0.3f);
            for (int i = 0; i < 3; i++)
                s.Cylinder(std::array{Navy, Blue, Yellow}[i], {3.8f + 0.7f * i, 0, 0}, {4.5f + 0.7f * i, 0, 0},
                           1.5f - 0.27f * i, 0.16f);
        });
    });
}

void AddBuildings(ObjectRef scenery) {
    static const MeshRef hall = Shapes::MakeExact(GymHall);
    Show(scenery, "GymHall", hall)->SetLocalPosition({0, 0, HallFront});
    ObjectRef name = Theme::WorldCanvas(scenery, "GymName", {0, 6.45f, HallFront - 0.2f}, {600, 240}, false);
    Theme::Text(name, "Title", "GYM", 160, At::Fill(), Theme::Gold);
    name->Add<ShowsWhole>();

    struct Lot {
        Pitch pitch;
        Building left, right;
    };
    const Lot lots[]{
        // Narrow and close to the hall, so that the name on the left shows clear of the hub's buttons even from the
        // camera of the smallest player, which comes closest.
        {{13.8f, -15.5f},
         {Rgb(0x8fe3cf), Pink, Roof::Gable, 1, 6, "SHAKES"},
         {Rgb(0xffd76a), Teal, Roof::Gable, 1, 6, "BAKERY"}},
        {{23.2f, -15.8f, -8}, {Rgb(0xffb199), Blue, Roof::Ridge, 2}, {Rgb(0xbfa8ff), Red, Roof::Gable, 2, 7, "SPORTS"}},
        {{31.4f, -12.6f, -32},
         {Rgb(0xffe08a), Red, Roof::Gable, 2, 7, "NOODLES"},
         {Rgb(0x9fd6ff), Orange, Roof::Flat, 2, 7, "SHOES"}},
        {{37.4f, -6.8f, -52},
         {Rgb(0xa8d4ff), Violet, Roof::Flat, 2, 7, "BARBER"},
         {Rgb(0xffb3c8), Blue, Roof::Ridge, 1}},
        {{41, 0.8f, -74},
         {Rgb(0xffc6dd), Green, Roof::Gable, 1, 7, "FLOWERS"},
         {Cream, Red, Roof::Gable, 2, 7, "CAFE"}},
        {{44.6f, 7.8f, -70}, {Cream, Blue, Roof::Gable, 1, 6}, {Rgb(0xb9e88f), Orange, Roof::Gable, 1, 6}},
    };
    for (const auto& [at, left, right] : lots) {
        left.Place(scenery, {at.x, 0, at.z}, at.yaw);
        right.Place(scenery, {-at.x, 0, at.z}, -at.yaw);
    }
}

void AddAttractions(ObjectRef scenery, TownPlaces& places) {
    // From where he starts, a wide screen shows the sign between the stats along the top, the column of buttons and
    // the name of the shop behind, from the camera of the smallest player, which comes closest, to that of the
    // biggest; a narrower one shows it only as he walks there. Set back and a little smaller, it fits all of these.
    places.slap = AddPlot(scenery, "🖐", "SLAP", Orange, 13.6f, -6.4f, {1.5f, -2}, 0.92f);
    const Vec3 table{19.4f, 0, -8.6f};
    SlapTable.Place(scenery, table);
    places.slappers = {{{table + AxisX * 0.62f, -90}, {table - AxisX * 0.62f, 90}}};

    places.sumo = AddPlot(scenery, "🤼", "SUMO", Violet, 24.6f, -4.4f);
    // Set back from the sign far enough for the clay round the ring, where whoever is pushed out sits down.
    const Vec3 dohyo{26, 0.4f, -10.2f};
    Put(scenery, SumoCircle, {{dohyo.x, dohyo.z, -12}});
    // Far enough apart that the heads of two who crouch at their lines between bouts only touch.
    places.wrestlers = {{{dohyo - AxisX * 0.72f, 90}, {dohyo + AxisX * 0.72f, -90}}};
    places.quests = AddPlot(scenery, "📜", "QUESTS", Teal, 30.4f, -1.4f);
    Put(scenery, NoticeBoard, {{30.8f, -4.4f, -10}});
    places.date = AddPlot(scenery, "💖", "DATE", Pink, 35.8f, 2.8f);
    Put(scenery, HeartArch, {{35.8f, 0.2f, 0, 0.9f}});

    places.boxing = AddPlot(scenery, "🥊", "BOXING", Red, -14.4f, -5.6f);
    const Vec3 ring{-20, 0, -10.4f};
    SmallRing.Place(scenery, ring);
    Vec3 canvas = ring + AxisY * RingFloorHeight;
    places.boxers = {{{canvas + AxisX * 0.65f, -90}, {canvas - AxisX * 0.65f, 90}}};

    places.race = AddPlot(scenery, "🏃", "RACE", Green, -26, -4);
    Put(scenery, StartGate, {{-26, -8, 0, 0.9f}});
    Put(scenery, Hurdle, {{-24.8f, -10}, {-26, -11}, {-27.2f, -10}});
    Put(scenery, TrafficCone, {{-23.5f, -4.6f}, {-28.5f, -4.6f}});
    places.balloon = AddPlot(scenery, "🎈", "BALLOON", Blue, -32, 0);
    Put(scenery, HotAirBalloon, {{-32.4f, -5.4f, 0, 1.15f}});
    Put(scenery, BalloonBunch, {{-35.2f, -1.2f}, {-29.2f, -2.6f, 40}});
    Put(scenery, CafeTable, {{-37.4f, 2.6f, 20}});
}

void AddStreetFurniture(ObjectRef scenery) {
    // The hub's camera rides over the gardens as the player walks the row of attractions, so what stands in them
    // is low.
    PutPairs(scenery, Planter, {{Garden.x, Garden.z}});
    PutPairs(scenery, FlowerBush,
             {{Garden.x - 3.6f, Garden.z - 0.6f, 10, 0.8f},
              {Garden.x + 3.6f, Garden.z + 0.4f, -10, 0.8f},
              {10.6f, -14},
              {37.6f, -2.6f, -40}});
    PutPairs(
        scenery, Flowers,
        {{Garden.x - 3.4f, Garden.z + 1.4f}, {Garden.x + 3.2f, Garden.z - 1.5f}, {Garden.x - 2, Garden.z + 2.4f, 20}});
    PutPairs(scenery, Bench, {{6.9f, Garden.z, -90}, {19.1f, Garden.z, 90}, {27, 9.6f, 180}, {8, 9.6f, 180}});
    PutPairs(scenery, Planter, {{27, 4.6f, 0, 0.8f}});
    PutPairs(scenery, Bin, {{9.8f, 9.7f}, {18.2f, -14.2f}});
    Put(scenery, Hydrant, {{21.6f, -3}, {-18, -3.6f}});
    PutPairs(scenery, Lamp, {{10.1f, -13.4f}, {19.2f, -13.9f}, {35.6f, -5.4f}, {39.2f, 5.4f}});
    Show(scenery, "Bunting", Shapes::MakeExact([](Shapes& s) {
             s.Mirrored([&] { Bunting(s, {0, 4.6f, HallFront + 0.5f}, {9, 4.6f, HallFront + 0.5f}); });
         }),
         {.castsShadow = false});
}

void AddGreenery(ObjectRef scenery) {
    PutRun(scenery, Fence, -6, 6, SquareFront);
    for (float from : {-42.0f, 6.0f}) PutRun(scenery, Hedge, from, from + 36, SquareFront);
    for (float x = 1.5f; x < 46; x += 4.2f) PutPairs(scenery, Flowers, {{x, SquareFront + 1.6f + Repeat(x, 1.3f), x}});
    PutPairs(scenery, FlowerBush, {{41, 9.4f}, {41.2f, 6.4f, -30}, {43.4f, 13.2f}, {46.6f, 13.4f, -20, 1.2f}});
    PutPairs(scenery, BlossomTree, {{10.1f, -19.5f, 20, 1.15f}, {37.6f, -12.6f, 60, 1.2f}});
    PutPairs(scenery, Tree,
             {{13, -26, 0, 1.6f},
              {28.4f, -16.6f, 100, 1.2f},
              {42.6f, -4.6f, 200, 1.2f},
              {53, 12, 0, 1.3f},
              {33, -25, 50, 1.7f},
              {48, -14, 0, 1.7f}});
    PutPairs(scenery, Poplar, {{19.4f, -25, 0, 1.7f}, {8, -27, 0, 1.5f}, {42, -20, 0, 1.8f}, {52, -4, 0, 1.6f}});
}

}  // namespace

TownPlaces BuildTown(ObjectRef sceneRoot) {
    ObjectRef town = sceneRoot->AddChild("Town");
    town->Add<Environment>(SunnyMorning);
    town->Add<NavSurface>();
    AddGround(town);

    TownPlaces places;
    places.spawn = {Emblem, 180};
    places.routes = {
        {{5, 0, -1.6f}, {20.8f, 0, -1.2f}, {21.4f, 0, 7.6f}, {5, 0, 7.6f}},
        {{-21.4f, 0, 7.6f}, {-21, 0, -1.2f}, {-5, 0, -1.6f}, {-5, 0, 7.6f}},
        {{31, 0, 7.6f}, {-32, 0, 7.6f}, {-30, 0, 3.2f}, {-22, 0, -1}, {22.6f, 0, -1}, {30, 0, 2.4f}},
    };
    ObjectRef scenery = AddScenery(town);
    AddGymEquipment(scenery, places);
    AddAttractions(scenery, places);
    AddMarkings(scenery, places);
    AddBuildings(scenery);
    AddStreetFurniture(scenery);
    AddGreenery(scenery);
    return places;
}

}  // namespace Content
