/*
 * Builds the round fight hall and two of the sets that stand in its middle, from meshes shaped in
 * code. BuildArena makes the hall with its light, stands, floor, crowd, searchlights and outer
 * bounds; BuildSlapStage and BuildBoxingRing each put a platform mesh on a new set through AddSet,
 * then give it colliders. Bays, seats and lamps share one measure of heading, with 0 on the -z
 * side. The meshes of the stands, far crowd, beams and platforms are held in function-local
 * statics, built on the first call and shared by later ones.
 */
#include "content/scenes/arena/Arena.h"

#include "content/art/people/Crowd.h"
#include "content/art/props/Ground.h"
#include "content/art/props/Props.h"
#include "content/art/theme/Theme.h"
#include "content/scenes/hub/Dressing.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"

using namespace Engine;
using namespace Props::Paint;
using Art::Shapes;

namespace Content {
namespace {

// Has to divide ArenaBays: with 5, the last sector would start at bay 20 and run to bay 24, which
// turns by 360 degrees onto bay 0.
constexpr int BaysASector = 3;
constexpr int Tiers = 6;
constexpr int LivelyTiers = 1;  ///< Those behind them are too far off to need limbs.
constexpr float TierDepth = 1.15f;
constexpr float TierRise = 0.8f;
// 10.5 + 1 + 6 * 1.15 = 18.4, just behind the back edge of the top tier at about 17.9.
constexpr float WallRadius = ArenaRadius + 1 + Tiers * TierDepth;
constexpr float CrowdArc = 105;  ///< To either side of the view; nobody sits behind the camera.
constexpr float CrowdSector = 30;
constexpr Color Night = Rgb(0x241c5c);
constexpr std::array Team{Red, Yellow, Blue, Pink, Teal, Orange};

// Tier 0 sits at radius 11.4 and height -0.25, each further tier 1.15 back and 0.8 up. The steps
// of the stands and both crowds take their places from here, so they move together.
Vec3 SeatAt(int tier, float degrees) {
    return OnArenaCircle(degrees, ArenaRadius + 0.9f + TierDepth * float(tier),
                         ArenaFloor + 0.45f + TierRise * float(tier));
}

// Models the bay at heading 0, facing +z; the caller turns it to its place.
void BuildBay(Shapes& s, int bay) {
    const Color color = Team[bay % Team.size()];
    // A flat panel touching the circle must be slightly wider than its 1/24 of the circumference
    // to meet its neighbours; the extra 2% covers that, so no gap opens between bays.
    auto width = [](float radius) { return 2 * Pi * radius / ArenaBays * 1.02f; };
    s.Box(Navy, {0, ArenaFloor + 0.55f, -ArenaRadius}, {width(ArenaRadius), 1.1f, 0.2f});
    // The barrier's front face is at 0.1 - ArenaRadius. The pane and the stars stand 0.01 and 0.03
    // before it, so that the surfaces do not flicker through each other.
    s.Pane(Lerp(color, Night, 0.3f), {0, ArenaFloor + 0.58f, 0.11f - ArenaRadius}, {width(ArenaRadius) - 0.3f, 0.76f});
    for (float x : {-0.7f, 0.0f, 0.7f})
        s.Decal(Lerp(color, Snow, 0.3f), {x, ArenaFloor + 0.58f, 0.13f - ArenaRadius},
                Art::StarOutline(x == 0 ? 0.3f : 0.18f, x == 0 ? 0.14f : 0.08f));
    for (int tier = 0; tier < Tiers; ++tier) {
        const Vec3 seat = SeatAt(tier, 0);
        // Lowered by half its height, so that the top of the step is at the seat's height. Being
        // 0.3 deeper than the tier spacing, and 1 high against a rise of 0.8, the steps overlap
        // without slits. The width is taken 0.6 farther out, near the back edge, where a bay is
        // wider.
        s.Box(tier % 2 ? Rgb(0x4a3fa8) : Rgb(0x3d3492), seat - AxisY * 0.5f,
              {width(0.6f - seat.z), 1, TierDepth + 0.3f});
    }
    s.Pane(bay % 2 ? Night : Rgb(0x2e2474), {0, 12, -WallRadius}, {width(WallRadius), 18});
    s.Pane(Rgb(0x6ff0ff), {0, 5.6f, 0.05f - WallRadius}, {width(WallRadius), 0.14f});
    s.Decal(color, {0, 8.2f, 0.3f - WallRadius}, {{-0.9f, 1.9f}, {-0.9f, -1.2f}, {0, -2}, {0.9f, -1.2f}, {0.9f, 1.9f}});
    s.Decal(Snow, {0, 8, 0.34f - WallRadius}, Art::StarOutline(0.6f, 0.27f));
}

/// Those whose seats lie between the two headings, of a crowd that is the same however it is cut.
void BuildFarCrowd(Shapes& s, float from, float to) {
    constexpr std::array Skins{Rgb(0xfcc09a), Rgb(0xe59b62), Rgb(0x9c5f38), Rgb(0xf6b183)};
    constexpr std::array Hairs{Rgb(0x2f2a3d), Rgb(0x7a4520), Rgb(0xf7c94b), Rgb(0xe0661f)};
    // The fixed seed makes each call walk through the same people, whichever slice of them it
    // keeps.
    Rng rng(7);
    auto any = [&](const auto& colors) { return colors[rng.Range(0, int(colors.size()))]; };
    s.sides = 5;
    for (int tier = LivelyTiers; tier < Tiers; ++tier) {
        // A spacing of 0.95 along the arc, in degrees: about 4.3 at tier 1, whose radius is 12.55.
        const float pitch = 0.95f * Rad2Deg / -SeatAt(tier, 0).z;
        // From 0.25 in tier 1 to 0.65 in tier 5. The mesh is shown unlit, so the darkening toward
        // the back has to be in its colours.
        const float dusk = 0.15f + 0.1f * float(tier);
        for (float angle = -CrowdArc; angle < CrowdArc; angle += pitch * rng.Range(0.85f, 1.25f)) {
            const Color shirt = Lerp(any(Team), Night, dusk), skin = Lerp(any(Skins), Night, dusk);
            const Color hair = Lerp(any(Hairs), Night, dusk);
            const bool cheers = rng.Value() < 0.4f;
            const float rise = rng.Range(-0.15f, 0.05f);
            // Must stay below the random draws: skipping earlier would shift the sequence and
            // change the crowd from sector to sector. The half-open range puts a person on a
            // border into one sector only.
            if (angle < from || angle >= to) continue;
            s.Group(SeatAt(tier, angle) + AxisY * rise, [&] {
                 // The flat layers are ordered by their z: shirt, hair, raised arms, face, eyes.
                 s.Decal(shirt, {},
                         {{-0.24f, 0}, {0.24f, 0}, {0.3f, 1.05f}, {0.18f, 1.2f}, {-0.18f, 1.2f}, {-0.3f, 1.05f}});
                 s.Decal(hair, {0, 1.46f, 0.01f}, Art::StarOutline(0.22f, 0.22f, 4));
                 s.Decal(skin, {0, 1.37f, 0.03f}, Art::StarOutline(0.2f, 0.2f, 4));
                 s.Mirrored([&] {
                     s.Pane(Night, {0.07f, 1.41f, 0.05f}, {0.04f, 0.06f});
                     if (cheers)
                         s.Decal(skin, {0, 0, 0.02f}, {{0.2f, 1.12f}, {0.3f, 1.05f}, {0.52f, 1.72f}, {0.38f, 1.77f}});
                 });
             }).Turn({0, angle, 0});
        }
    }
}

void AddCrowd(ObjectRef hall) {
    constexpr float Pitch = 4.6f, Arc = 80;
    std::vector<People::Seat> seats;
    // From -80 in steps of 4.6 degrees this gives 35 seats a tier, the last at 76.4.
    for (int tier = 0; tier < LivelyTiers; ++tier)
        for (float angle = -Arc; angle <= Arc; angle += Pitch) seats.push_back({SeatAt(tier, angle), angle});
    People::AddCrowd(hall, std::move(seats))->ForEachChild([](Object& fans) {
        fans.Get<MeshRenderer>()->material.receivesShadows = false;
    });
    static const std::vector<MeshRef> far = [] {
        std::vector<MeshRef> sectors;
        // 210 degrees in steps of 30 give seven meshes.
        for (float from = -CrowdArc; from < CrowdArc; from += CrowdSector)
            sectors.push_back(Shapes::MakeExact([from](Shapes& s) { BuildFarCrowd(s, from, from + CrowdSector); }));
        return sectors;
    }();
    for (const MeshRef& sector : far)
        Props::Show(hall, "FarCrowd", sector, {.castsShadow = false})->Get<MeshRenderer>()->material.lit = false;
}

void AddSearchlights(ObjectRef hall) {
    static const MeshRef beam = Shapes::MakeExact([](Shapes& s) {
        s.sides = 8;
        // Additive blending adds nothing for black, so the beam dissolves toward its far end. It
        // leans, so that spinning the lamp about y sweeps it round.
        s.Cone(White, {}, {2.2f, 11, 0}, 0.1f, 1.1f).FadeTo(Black);
    });
    for (int i = 0; float angle : {-52.0f, -24.0f, 24.0f, 52.0f}) {
        ObjectRef lamp = hall->AddChild("Searchlight", OnArenaCircle(angle, ArenaRadius - 0.9f, ArenaFloor));
        lamp->SetYaw(angle * 4);
        // The index is raised first, so the lamps take Team[1] to Team[4]; its new value also
        // alternates the direction of the spin below.
        lamp->Add<MeshRenderer>(beam, Material{.color = Lerp(Team[++i], White, 0.4f).WithAlpha(0.3f),
                                               .blend = BlendMode::Additive,
                                               .lit = false,
                                               .hazy = false,
                                               .castsShadow = false});
        Theme::Spin(lamp, AxisY * (i % 2 ? 50.0f : -38.0f));
    }
}

}  // namespace

Vec3 OnArenaCircle(float degrees, float radius, float height) {
    return Euler(0, degrees, 0) * Vec3(0, height, -radius);
}

// The set itself is returned, not the shown mesh, so that colliders and further parts hang beside
// the platform. The builders below add the colliders.
ObjectRef AddSet(ObjectRef arena, std::string name, MeshRef mesh) {
    ObjectRef set = arena->AddChild(std::move(name));
    Props::Show(set, "Platform", std::move(mesh));
    return set;
}

void BuildArena(ObjectRef parent) {
    ObjectRef hall = parent->AddChild("Hall");
    hall->Add<Environment>(Lighting{.zenith = Rgb(0x120e38),
                                    .horizon = Night,
                                    .hazeStart = 8,
                                    .hazeEnd = 30,
                                    .toSun = Vec3(0.2f, 0.85f, 0.55f),
                                    .shade = {0.68f, 0.62f, 0.86f},
                                    .rimLight = Rgb(0xbfe9ff),
                                    .shadowRange = 12});
    // In sectors, so that those behind the camera are not drawn and the crowd before the others hides them.
    static const std::vector<MeshRef> stands = [] {
        std::vector<MeshRef> sectors;
        for (int first = 0; first < ArenaBays; first += BaysASector)
            sectors.push_back(Shapes::MakeExact([first](Shapes& s) {
                // Bay 5, for instance, is turned by 360 * 5 / 24 = 75 degrees.
                for (int bay = first; bay < first + BaysASector; ++bay)
                    s.Group(Vec3(0), [&] { BuildBay(s, bay); }).Turn({0, 360.0f * float(bay) / ArenaBays, 0});
            }));
        return sectors;
    }();
    for (const MeshRef& sector : stands)
        Props::Show(hall, "Stands", sector, {.castsShadow = false, .receivesShadows = false});
    Props::Ground(hall, "Floor", Props::Surface::Rubber, [](Shapes& s) {
        s.sides = ArenaBays;
        // Runs 1 past the barrier and so under the first tier, whose front edge is at about 10.7;
        // no gap shows at the foot of the stands.
        s.Disc(Rgb(0x5146b8), AxisY * ArenaFloor, ArenaRadius + 1);
    });
    AddCrowd(hall);
    AddSearchlights(hall);

    // Eight corners on the barrier's circle. The straight walls between them cut inside it, to
    // 10.5 * cos(22.5 degrees) = 9.7 at the middle of each.
    std::vector<Vec2> barrier;
    for (float angle = 0; angle < 360; angle += 45) {
        const Vec3 corner = OnArenaCircle(angle, ArenaRadius, 0);
        barrier.emplace_back(corner.x, corner.z);
    }
    Props::Enclosure(hall->AddChild("Bounds", AxisY * ArenaFloor), barrier);
}

ObjectRef BuildSlapStage(ObjectRef arena, std::string name) {
    constexpr float Radius = 4.4f;
    static const MeshRef stage = Shapes::MakeExact([](Shapes& s) {
        s.sides = 40;
        // The markings from the top down, so that each layer hides what lies under it before that is shaded.
        s.Patch(Rgb(0x7be3da), AxisY * 0.014f, Art::StarOutline(1.95f, 0.95f, 8));
        s.Disc(Navy, AxisY * 0.008f, 2.3f, 2.1f);
        s.Disc(Teal, AxisY * 0.008f, 2.1f);
        s.Disc(Cream, AxisY * 0.002f, Radius - 0.3f).Pattern(Props::Wedges(Cream, Yellow, 20));
        s.Cylinder(Orange, AxisY * -0.35f, AxisY * -0.01f, Radius, 0.05f).Shade();
        s.Cylinder(Red, AxisY * ArenaFloor, AxisY * -0.35f, Radius + 0.7f, 0.05f).Shade();
        s.sides = 6;
        s.Around(24, [&](int) { s.Dome(Snow, {0, -0.01f, Radius - 0.16f}, Vec3(0.09f)); });
    });
    ObjectRef set = AddSet(arena, std::move(name), stage);
    // ArenaFloor is negative, so the height is 0.7 and the centre -0.35, which puts the top at y =
    // 0. The wider red base is not covered.
    Collider::AddCylinder(set, Radius, -ArenaFloor, AxisY * ArenaFloor / 2.0f);
    ObjectRef scenery = AddScenery(set);
    // On the hall floor, about 8.1 from the middle: between the base's edge at 5.1 and the barrier
    // at 10.5.
    for (float side : {-1.0f, 1.0f}) Props::BalloonBunch.Place(scenery, {side * 6.4f, ArenaFloor, -5}, side * 40);
    return set;
}

ObjectRef BuildBoxingRing(ObjectRef arena, std::string name) {
    constexpr float Half = BoxingRingHalf;
    static const MeshRef ring = Shapes::MakeExact([](Shapes& s) {
        constexpr float Side = 2 * Half + 1;
        // The markings from the top down, so that each layer hides what lies under it before that is shaded.
        s.Patch(Yellow, AxisY * 0.014f, Art::StarOutline(1.9f, 0.85f));
        s.sides = 32;
        s.Disc(Snow, AxisY * 0.008f, 2.4f, 2.22f);
        s.Disc(Blue, AxisY * 0.008f, 2.22f);
        s.Tile(Rgb(0x58b4ff), AxisY * 0.002f, Vec2(2 * Half));
        // The top lies at -0.01, which keeps it clear of the canvas at 0.002.
        s.Box(Navy, AxisY * (ArenaFloor / 2 - 0.01f), {Side, -ArenaFloor, Side}, 0.06f).Shade();
        s.sides = 8;
        // Each pass makes a corner and the side next to it. The corner comes before the early
        // return, so all four posts stand although one side has no ropes.
        s.Around(4, [&](int side) {
            s.Rod(Steel, {Half + 0.2f, 0, Half + 0.2f}, {Half + 0.2f, 1.9f, Half + 0.2f}, 0.08f);
            s.Capsule(side % 2 ? Blue : Red, {Half, 0.45f, Half}, {Half, 1.7f, Half}, 0.21f).Shade();
            // The near side is left open, since the shots look in through it.
            if (side == 0) return;
            for (float height = 0.55f; Color rope : {Blue, Snow, Red}) {
                s.Rod(rope, {-Half, height, Half}, {Half, height, Half}, 0.045f);
                height += 0.52f;
            }
            // Centred on the middle rope and 1.1 high, from 0.52 to 1.62, so that each spacer
            // joins the ropes at 0.55, 1.07 and 1.59.
            for (float x : {-Half / 3, Half / 3}) s.Box(Snow, {x, 1.07f, Half}, {0.07f, 1.1f, 0.11f});
        });
    });
    ObjectRef set = AddSet(arena, std::move(name), ring);
    Collider::AddBox(set, {2 * Half + 1, -ArenaFloor, 2 * Half + 1}, AxisY * ArenaFloor / 2.0f);
    // The roped sides and the padded posts hold one who is knocked down within the ring, whichever way he falls.
    ObjectRef ropes = set->AddChild("Ropes");
    for (int side = 0; side < 4; ++side) {
        const Quat turn = Euler(0, 90.0f * float(side), 0);
        Collider::AddCapsule(ropes, 0.21f, turn * Vec3(Half, 0, Half), turn * Vec3(Half, 1.9f, Half));
        // Turning the size can make its parts negative, hence the abs; this works only for quarter
        // turns, as when {7.8, 3, 0.2} becomes {0.2, 3, 7.8} for side 1. Side 0 gets no wall, as
        // it has no ropes.
        if (side > 0) Collider::AddBox(ropes, glm::abs(turn * Vec3(2 * Half, 3, 0.2f)), turn * Vec3(0, 1.5f, Half));
    }
    return set;
}

}  // namespace Content
