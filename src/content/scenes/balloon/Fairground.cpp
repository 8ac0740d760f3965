/*
 * Builds the two places where people gather: the fairground around the pumps, and the big top, a
 * room of its own far behind it. The first half describes the models, and the two Build functions
 * at the end set them out. Both use AddStands, which places the grandstands and seats a crowd on
 * them by the same tier measures that shaped the model. What stands still goes beneath a scenery
 * object, while the wheel and the carousel, which turn, hang directly beneath the place itself.
 */
#include "content/art/people/Crowd.h"
#include "content/art/props/Ground.h"
#include "content/art/props/Props.h"
#include "content/art/theme/Theme.h"
#include "content/scenes/balloon/Places.h"
#include "content/scenes/hub/Dressing.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"

using namespace Art;
using namespace Engine;
using namespace Props;
using namespace Props::Paint;

namespace Content {

namespace {

// Indexed by lane without a remainder, so it needs at least as many colours as there are lanes.
// Where more things than colours are counted, the index is taken modulo 6.
constexpr Color Party[] = {Red, Yellow, Teal, Violet, Orange, Blue};

void Tent(Shapes& s, Color color) {
    s.sides = 16;
    // As many wedges as sides, so each face has one colour. The roof names the two colours the
    // other way round, so its stripes alternate with those of the wall.
    s.Lathe(Snow, {}, {{4, 0}, {4, 3}}).Pattern(Wedges(color, Snow, 16));
    s.Lathe(Snow, {}, {{4.5f, 2.6f}, {4.5f, 3.1f}, {2.2f, 4.6f}, {0.8f, 6}, {0, 7.2f}})
        .Pattern(Wedges(Snow, color, 16));
    s.Decal(Navy, {0, 0, 4.05f}, {{-1.1f, 0}, {1.1f, 0}, {0, 2.6f}});
    s.sides = 4;
    s.Rod(Gold, {0, 7, 0}, {0, 8.6f, 0}, 0.06f);
    s.Extrude(Yellow, {0, 8.2f, 0}, {{0, -0.4f}, {1.3f, 0}, {0, 0.4f}}, 0.05f);
}

const Prop RedTent("Fair/RedTent", {}, [](Shapes& s) { Tent(s, Red); });
const Prop BlueTent("Fair/BlueTent", {}, [](Shapes& s) { Tent(s, Blue); });
const Prop VioletTent("Fair/VioletTent", {}, [](Shapes& s) { Tent(s, Violet); });

const Prop Stall("Fair/Stall", {}, [](Shapes& s) {
    s.Box(Teal, {0, 0.55f, 0}, {3.4f, 1.1f, 1.8f}).Shade();
    s.Box(Cream, {0, 1.15f, 0}, {3.7f, 0.1f, 2.1f});
    s.sides = 5;
    s.Mirrored([&] { s.Rod(Snow, {1.6f, 1, 0.8f}, {1.6f, 2.9f, 0.8f}, 0.06f); });
    s.Box(Cream, {0, 2, -0.85f}, {3.4f, 2, 0.1f}).Shade();
    for (int i = 0; i < 7; ++i) {
        const float x = 0.54f * float(i - 3);
        s.Box(i % 2 ? Snow : Pink, {x, 3.05f, 0.1f}, {0.54f, 0.14f, 2.4f}).Turn({14, 0, 0});
        s.Ball(Party[i % 6], {x * 0.85f, 1.42f, 0.5f}, 0.2f);
    }
});

constexpr float WheelRadius = 9;
constexpr int Gondolas = 10;

// Spoke 0 points straight up. A spoke number equal to `spokes` comes round to the same place, and
// the rim relies on this to close: its last rod runs from 19 to 20 of 20.
Vec3 OnWheel(int spoke, int spokes = Gondolas) { return Euler(0, 0, 360.0f * spoke / spokes) * (AxisY * WheelRadius); }

const Prop Wheel("Fair/Wheel", {.castsShadow = false}, [](Shapes& s) {
    s.sides = 5;
    for (int i = 0; i < 2 * Gondolas; ++i)
        for (float share : {1.0f, 0.6f})
            s.Rod(share == 1 ? Red : Yellow, OnWheel(i, 2 * Gondolas) * share, OnWheel(i + 1, 2 * Gondolas) * share,
                  0.2f);
    for (int i = 0; i < Gondolas; ++i) s.Rod(Snow, {}, OnWheel(i), 0.13f);
    s.Extrude(Gold, {}, StarOutline(2, 1), 1.4f, 0.2f);
});

const Prop WheelStand("Fair/WheelStand", {}, [](Shapes& s) {
    s.sides = 6;
    s.Mirrored([&] { s.Rod(Blue, {5, 0, 1}, {0, WheelRadius + 3, 0.8f}, 0.35f); });
});

const Prop Gondola("Fair/Gondola", {.castsShadow = false}, [](Shapes& s) {
    s.sides = 8;
    // The origin is the pivot and everything hangs below it, down to -2.3. The pivot comes as low
    // as 12 - 9 = 3, which leaves 0.7 above the ground. The model is white because AddFerrisWheel
    // gives each its colour through the material.
    s.Cone(White, {0, -0.7f, 0}, {0, 0, 0}, 1.1f);
    s.Rod(White, {0, -1.6f, 0}, {}, 0.08f);
    s.Cone(White, {0, -2.3f, 0}, {0, -1.4f, 0}, 0.7f, 1).Shade();
});

const Prop Carousel("Fair/Carousel", {}, [](Shapes& s) {
    s.sides = 16;
    s.Cylinder(Pink, {}, AxisY * 0.5f, 4.2f);
    s.Lathe(Snow, AxisY * 3.8f, {{0, 0}, {4.5f, 0}, {4.5f, 0.6f}, {1.5f, 1.7f}, {0, 3}})
        .Pattern(Wedges(Teal, Cream, 16));
    s.sides = 6;
    s.Rod(Gold, {}, AxisY * 4.0f, 0.7f);
    s.Around(6, [&](int i) {
        s.Rod(Gold, {0, 0, 3.2f}, {0, 3.8f, 3.2f}, 0.05f);
        // Every other mount rides 0.5 higher, at 1.9 instead of 1.4.
        const Vec3 saddle{0, 1.4f + 0.5f * float(i % 2), 3.2f};
        s.Capsule(Party[i], saddle - AxisX * 0.5f, saddle + AxisX * 0.5f, 0.32f);
        s.Capsule(Party[i], saddle + AxisX * 0.55f, saddle + Vec3(0.85f, 0.65f, 0), 0.2f);
    });
});

// Shared by the model and by AddStands, so a change here moves steps and spectators together.
constexpr float TierRise = 0.65f, TierDepth = 1.3f, StandWidth = 9;
constexpr int Tiers = 2;

const Prop Grandstand("Fair/Grandstand", {}, [](Shapes& s) {
    // Each tier is a box from the ground up, so its centre is at half its height: the second is
    // 1.3 high, centred at 0.65. The stand looks along its own +z, with the higher tier behind.
    for (int tier = 1; tier <= Tiers; ++tier)
        s.Box(tier % 2 ? Yellow : Orange, {0, TierRise * tier / 2, -TierDepth * tier},
              {StandWidth, TierRise * tier, TierDepth})
            .Shade();
    s.Box(Blue, {0, 0.5f, -0.5f}, {StandWidth, 1, 0.2f}).Shade();
    for (int i = -2; i <= 2; ++i) s.Decal(i % 2 ? Snow : Yellow, {1.8f * i, 0.5f, -0.39f}, StarOutline(0.36f, 0.16f));
    s.sides = 5;
    s.Mirrored([&] { s.Rod(Snow, {StandWidth / 2, 0, -3.2f}, {StandWidth / 2, 5, -3.2f}, 0.08f); });
    Bunting(s, {-StandWidth / 2, 4.9f, -3.2f}, {StandWidth / 2, 4.9f, -3.2f});
});

/// Stands with their spectators; positions are below `parent`.
void AddStands(ObjectRef parent, ObjectRef scenery, const std::vector<Pitch>& pitches) {
    std::vector<People::Seat> seats;
    for (const Pitch& pitch : pitches) {
        const Vec3 origin{pitch.x, 0, pitch.z};
        Grandstand.Place(scenery, origin, pitch.yaw);
        // Turns a place on the stand by the same yaw as the model. The stand goes beneath
        // `scenery` and the crowd beneath `parent`, so the two must share an origin and a
        // rotation, or people would sit beside their seats.
        auto at = [&](float x, int tier) {
            return origin + Euler(0, pitch.yaw, 0) * Vec3(x, TierRise * tier, -TierDepth * tier);
        };
        for (int tier = 1; tier <= Tiers; ++tier) {
            // The front row spans 7.4 and the back row 6, with one person fewer, so that those
            // behind do not sit squarely behind those in front.
            const float half = 3 + 0.7f * float(tier % 2);
            for (auto seat : People::Row(at(-half, tier), at(half, tier), 6 - tier, Vec3(0))) seats.push_back(seat);
        }
    }
    People::AddCrowd(parent, seats);
}

class HangsLevel final : public Component {
    // Sets the rotation in the world, not the local one, which cancels the turning of the wheel
    // that the gondola is a child of.
    void LateUpdate() override { Owner().SetRotation(NoRotation); }
};

void AddFerrisWheel(ObjectRef parent, ObjectRef scenery, Vec3 position) {
    WheelStand.Place(scenery, position);
    ObjectRef wheel = Theme::Spin(Wheel.Place(parent, position + AxisY * (WheelRadius + 3)), {0, 0, 7});
    for (int i = 0; i < Gondolas; ++i) {
        // One unit to the side away from the stand, whose legs are at positive z, so the gondolas
        // swing past them.
        ObjectRef gondola = Gondola.Place(wheel, OnWheel(i) - AxisZ);
        gondola->Get<MeshRenderer>()->material.color = Party[i % 6];
        gondola->Add<HangsLevel>();
    }
}

void FairMarkings(Shapes& s) {
    constexpr float Square = 0.55f;
    // Comes to 48, which is 26.4 / 0.55, so the squares span exactly the width of the lanes.
    constexpr int Squares = int(Lanes * LaneWidth / Square);
    s.sides = 24;
    for (int lane = 0; lane < Lanes; ++lane) {
        const Vec3 pump{LaneX(lane), 0, 0};
        // StartLine is negative, so the strip is 5.5 long and runs from z = -0.4 to -5.9. The
        // strip, the white disc and the coloured one lie 0.006 above each other, so that they
        // overlap without flickering.
        s.Tile(Lerp(Party[lane], Snow, 0.6f), pump + Vec3(0, 0.008f, StartLine / 2 - 0.4f), {1.5f, -StartLine});
        s.Disc(Snow, pump + Vec3(0.2f, 0.014f, 0), 1.9f);
        s.Disc(Party[lane], pump + Vec3(0.2f, 0.02f, 0), 1.72f);
    }
    for (int i = 0; i < Squares; ++i)
        for (int row = 0; row < 2; ++row)
            s.Tile((i + row) % 2 ? Navy : Snow,
                   {Square * (float(i - FloorDiv(Squares, 2)) + 0.5f), 0.014f, StartLine - 1 - Square * row},
                   Vec2(Square));
}

void BigTop(Shapes& s) {
    constexpr float Radius = 23;
    s.sides = 48;
    // From the top down, so that it is seen from within.
    s.Lathe(Snow, {}, {{0, 20}, {10, 12.5f}, {Radius, 8}, {Radius, 0}}).Pattern(Wedges(Red, Cream, 48));
    // A narrower band over the seam between roof and wall at height 8. The stars sit another 0.2
    // further in, so they show in front of it.
    s.Lathe(Blue, {}, {{Radius - 0.3f, 8.2f}, {Radius - 0.3f, 7}});
    s.Around(24, [&](int) { s.Decal(Gold, {0, 7.55f, 0.5f - Radius}, StarOutline(0.5f, 0.22f)); });
    s.Lathe(Snow, {}, {{RingRadius + 0.8f, 0}, {RingRadius + 0.8f, 0.5f}, {RingRadius, 0.5f}, {RingRadius, 0}})
        .Pattern(Wedges(Red, Snow, 24));
    s.Disc(Blue, AxisY * 0.01f, 4.4f, 4);
    s.Patch(Yellow, AxisY * 0.01f, StarOutline(3.6f, 1.6f));
    s.sides = 6;
    s.Mirrored([&] {
        // The roof is about 11.6 high where the poles stand, so at 12 they reach it with a little
        // to spare.
        s.Rod(Gold, {11.5f, 0, 5}, {11.5f, 12, 5}, 0.22f);
        Bunting(s, {11.5f, 6.5f, 5}, {0, 7.4f, 18});
    });
}

}  // namespace

ObjectRef BuildBigTop(ObjectRef parent, std::string name) {
    ObjectRef room = parent->AddChild(std::move(name), BigTopCenter);
    room->Add<Environment>(Lighting{.shade = {0.78f, 0.72f, 0.84f}});
    room->Add<NavSurface>();

    std::vector<Vec2> ring;
    // Steps of 22.5 add up without rounding, so this gives exactly 16 points and does not repeat
    // the first.
    for (float angle = 0; angle < 360; angle += 22.5f)
        ring.push_back(Vec2(std::cos(angle * Deg2Rad), std::sin(angle * Deg2Rad)) * RingRadius);
    Enclosure(room, ring);

    static const MeshRef tent = Shapes::MakeExact(BigTop);
    Show(room, "Tent", tent, {.castsShadow = false});
    // Reaches 0.4 beneath the kerb, which is 0.8 wide and so hides the edge. The boards lie lower
    // still and run out past the wall at 23.
    Ground(room, "Sawdust", Surface::Sand, [](Shapes& s) { s.Disc(Rgb(0xffe2a8), {}, RingRadius + 0.4f); });
    Ground(room, "Boards", Surface::Planks, [](Shapes& s) { s.Disc(Rgb(0x9a7be0), AxisY * -0.02f, 24); });

    ObjectRef scenery = AddScenery(room);
    // A yaw of 180 looks toward -z and so at the ring. The outer two are turned a further 42
    // degrees to face its middle.
    AddStands(room, scenery, {{0, 12.5f, 180}, {-10, 10, 138}, {10, 10, 222}});
    PutPairs(scenery, BalloonBunch, {{4.8f, 10, 0, 1.3f}, {10.4f, 2.4f, 40, 1.3f}});
    PutPairs(scenery, Stall, {{15.5f, 1, -90}});
    return room;
}

void BuildFairground(ObjectRef land) {
    ObjectRef fair = land->AddChild("Fairground");
    Ground(fair, "Paving", Surface::Paving, [](Shapes& s) {
        s.Patch(Rgb(0xffe9c4), {0, 0, 1}, RoundedOutline({46, 22}, 5));
    });
    static const MeshRef markings = Shapes::MakeExact(FairMarkings);
    Show(fair, "Markings", markings, {.castsShadow = false});

    ObjectRef scenery = AddScenery(fair);
    // Turned toward the pumps and the course beyond, with the outer two 8 degrees inward.
    AddStands(fair, scenery, {{0, 7.5f, 180}, {-10.4f, 7.5f, 172}, {10.4f, 7.5f, 188}});
    AddFerrisWheel(fair, scenery, {11, 0, 44});
    Theme::Spin(Carousel.Place(fair, {23, 0, 15}), {0, 25, 0});

    Put(scenery, RedTent, {{-5, 25, 180, 1.6f}, {36, 26, 210, 1.3f}, {-27, -12, 90}});
    Put(scenery, BlueTent, {{-21, 17, 150}, {27, -14, -90}, {24, 33, 190, 1.2f}});
    Put(scenery, VioletTent, {{7, 19, 190, 0.9f}, {-31, 29, 150, 1.4f}, {32, 2, -90}});
    PutPairs(scenery, Stall, {{19, 4.5f, -125}, {20.5f, -2, -90}});
    // The last bunch stands level with the chequered line at z = -6.8, and at 14.4 is just outside
    // the lanes, which end at 13.2.
    PutPairs(scenery, BalloonBunch, {{5.2f, 6.6f, 0, 1.2f}, {15.6f, 5, 40, 1.2f}, {14.4f, StartLine - 1.3f, 0, 1.5f}});
    PutPairs(scenery, Lamp, {{17, 9}, {17, -8}});
    PutPairs(scenery, Tree, {{14, 27, 0, 1.5f}, {42, 14, 50, 1.6f}, {46, 38, 0, 2}, {38, -8, 90, 1.4f}});
    Put(scenery, Poplar, {{-17, 38, 0, 2}, {-11, 42, 0, 1.7f}, {-2, 50, 0, 2}, {30, 52, 0, 2}});
    HotAirBalloon.Place(scenery, {-22, 13, 56}, 0, 1.8f);
    PutPairs(scenery, Hill, {{30, 120, 0, 1.4f}, {85, 95, 0, 1.3f}, {120, 45, 0, 1.5f}});
    PutPairs(scenery, FlowerBush, {{16, -11.5f}, {20, -10.6f, 30}});
}

}  // namespace Content
