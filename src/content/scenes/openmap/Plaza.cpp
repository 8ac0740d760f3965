/*
 * Builds the lobby square: ground, shops, two gates, a keeper, an avatar and the people who stroll
 * about. BuildPlazaScene drives it all and passes one Outing to the helpers that need it, which
 * fill its map with references as they go. Fixed props hang under a scenery object, while the
 * gates' zones come from the Outing. Order matters: the gates must exist before they are looked up
 * by name, and the scenery before anything is put into it.
 */
#include "content/art/effects/Fx.h"
#include "content/art/people/Crowd.h"
#include "content/art/props/Ground.h"
#include "content/art/theme/Theme.h"
#include "content/scenes/openmap/OpenMapScenes.h"
#include "content/scenes/openmap/Outing.h"
#include "core/effects/MMapGuide.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Environment.h"
#include "openmap/avatar/CharacterMove.h"
#include "openmap/walkers/MobManager.h"

using namespace Art;
using namespace Engine;
using namespace Props;
using namespace Props::Paint;

namespace Content {
namespace {

const Lighting Sunset{.zenith = Rgb(0x7a8cff),
                      .horizon = Rgb(0xffd2b0),
                      .toSun = Vec3(0.5f, 0.55f, 0.66f),
                      .sunlight = {1.06f, 0.98f, 0.92f},
                      .shade = {0.74f, 0.68f, 0.88f}};
// The enclosed area is 34 wide and 21 deep. Hedge, fences and spectators are placed from or just
// outside these edges, so they have to move together.
constexpr float HalfWidth = 17, Back = -12, Front = 9;
const Vec3 Middle{0, 0, 1};
const Vec3 LiftingGate{7.5f, 0, -8.5f};
const Vec3 BattleGate{-7.5f, 0, -8.5f};

void AddGround(ObjectRef plaza) {
    Enclosure(plaza, Symmetric({{HalfWidth, Back}, {HalfWidth, Front}}));
    Ground(plaza, "Paving", Surface::Paving, [](Shapes& s) {
        // The paving spans z -19 to 9. It ends level with Front but runs on past Back, under the
        // row of shops at z = -16.
        s.Tile(Rgb(0xe6dcff), {0, 0, -5}, {62, 28});
        s.sides = 48;
        // Five bands, each 1.3 wide, reach a radius of 6.5. Each starts where the last one ends,
        // so they can share one height without overlapping.
        for (int ring = 0; ring < 5; ++ring)
            s.Disc(Rgb(ring % 2 ? 0xffc9a8 : 0xfff3dc), Middle + AxisY * 0.005f, 1.3f * float(ring + 1),
                   1.3f * float(ring));
        // The small heights keep the flat layers from flickering through one another: paving at 0,
        // discs at 0.005, the gates' carpets at 0.008 and the star at 0.011.
        s.Patch(Rgb(0x9fe0e6), Middle + AxisY * 0.011f, StarOutline(2.5f, 1.2f, 6));
        s.Tile(Rgb(0xffb35c), LiftingGate + Vec3(0, 0.008f, 1.5f), {3.4f, 6});
        s.Tile(Rgb(0x7ab8ff), BattleGate + Vec3(0, 0.008f, 1.5f), {3.4f, 6});
    });
}

/// An arch round a shimmering disc.
void AddGate(Outing& plaza, ObjectRef scenery, const char* tag, Vec3 at, const char* emoji, const char* title,
             Color color) {
    // The arch stands 1.2 behind the gate's spot, which leaves the zone and its ring on open
    // ground in front of the collider.
    const Vec3 wall = at - AxisZ * 1.2f;
    ObjectRef arch = Show(scenery, "Arch", Shapes::MakeExact([color](Shapes& s) {
                              s.sides = 24;
                              s.Torus(Snow, {0, 1.9f, 0}, 2.1f, 0.3f).Pattern(Wedges(color, Snow, 12)).Turn({90, 0, 0});
                              s.Cylinder(color, {0, 1.9f, -0.1f}, {0, 1.9f, 0}, 2).FadeTo(Cream);
                              s.Mirrored([&] { s.Box(Stone, {1.7f, 0.35f, 0}, {1.3f, 0.7f, 1.1f}, 0.12f).Shade(); });
                          }));
    arch->SetLocalPosition(wall);
    Collider::AddBox(arch, {4.8f, 4, 0.5f}, {0, 2, -0.2f});
    ZoneRing(scenery, color, at + AxisZ * 0.4f, 1.4f);

    ObjectRef zone = plaza.AddZone(tag, {at, 1.7f});
    // At 1.1 behind the spot, the glow hangs 0.1 in front of the arch's disc, whose face lies at
    // 1.2. Moving the wall means moving this too.
    ObjectRef glow = Theme::WorldCanvas(zone, "Glow", {0, 1.9f, -1.1f}, {380, 380}, false);
    Theme::Shine(glow, At::Fill(), White);
    Theme::Pulse(Theme::Icon(glow, "Icon", emoji, At::Size(190)));
    // The ring's top edge is at 1.9 + 2.1 + 0.3 = 4.3, so a sign at 4.6 is centred above it.
    Theme::Sign(zone, "Sign", emoji, title, color, {0, 4.6f, -0.7f});
    Fx::Sparkles(zone, "Sparkles", AxisY * 1.5f)->Owner().SetLocalScale(2);
}

void AddSurroundings(ObjectRef plaza, ObjectRef scenery) {
    using Roof = Building::Roof;
    // Position, then building. The yaw has the opposite sign to x, so the outer shops on both
    // flanks turn symmetrically.
    const std::pair<Pitch, Building> shops[] = {
        {{0, -16}, {Rgb(0xffb3c8), Violet, Roof::Gable, 2, 8, "PET SHOP"}},
        {{8.4f, -16}, {Rgb(0xffe08a), Teal, Roof::Ridge, 2, 8}},
        {{-8.4f, -16}, {Rgb(0x9fd6ff), Orange, Roof::Ridge, 2, 8}},
        {{16.8f, -14.4f, -22}, {Rgb(0x8fe3cf), Red, Roof::Gable, 2, 7, "GELATO"}},
        {{-16.8f, -14.4f, 22}, {Rgb(0xbfa8ff), Pink, Roof::Flat, 2, 7, "ARCADE"}},
        {{23, -9, -58}, {Rgb(0xffb199), Blue, Roof::Flat, 2, 7, "TOYS"}},
        {{-23, -9, 58}, {Cream, Green, Roof::Gable, 2, 7, "PIZZA"}},
        {{25.6f, -1, -80}, {Rgb(0xa8d4ff), Violet, Roof::Gable, 1, 7}},
        {{-25.6f, -1, 80}, {Rgb(0xffd76a), Red, Roof::Gable, 1, 7}}};
    for (const auto& [at, shop] : shops) shop.Place(scenery, {at.x, 0, at.z}, at.yaw);

    PutRun(scenery, Hedge, -30, 30, Front + 0.5f);
    for (float z = Back + 1.5f; z < Front; z += FenceLength) PutPairs(scenery, Fence, {{HalfWidth, z, 90}});
    // The first two lamp positions are also the ends of the bunting below, at the same x and z.
    // Move a lamp and its string has to follow.
    PutPairs(scenery, Lamp, {{3.9f, -11.4f}, {11.4f, -11.4f}, {16.2f, -4}});
    PutPairs(scenery, BlossomTree, {{13.8f, -10.4f, 30}, {22, 5, 0, 1.2f}});
    PutPairs(scenery, Planter, {{11.5f, 1, 0, 0.8f}});
    PutPairs(scenery, Bench, {{14.8f, 1, -90}, {8, 7.8f, 180}});
    PutPairs(scenery, BalloonBunch, {{11, -7.6f}});
    PutPairs(scenery, FlowerBush, {{15.6f, 7.6f}, {4.2f, -13}});
    Show(scenery, "Bunting", Shapes::MakeExact([](Shapes& s) {
             s.Mirrored([&] { Bunting(s, {3.9f, 4.3f, -11.4f}, {11.4f, 4.3f, -11.4f}); });
             Bunting(s, {-3.9f, 4.3f, -11.4f}, {3.9f, 4.3f, -11.4f});
         }),
         {.castsShadow = false});

    std::vector<People::Seat> crowd;
    // The rows stand at x = 18 and beyond, outside the enclosure's 17, so the avatar can't walk
    // into the spectators.
    for (float side : {-1, 1})
        for (const auto& seat : People::Row({side * 18, 0, -9}, {side * 18.4f, 0, 2}, 9, Middle)) crowd.push_back(seat);
    People::AddCrowd(plaza, crowd);
}

void AddAvatar(Outing& plaza) {
    ObjectRef avatar = plaza.AddAvatar(Middle + AxisZ);
    auto stroller = plaza.map->characterMove = avatar->Add<CharacterMove>();
    const auto bodies = Outing::AddLiftingBodies(avatar);
    // The three lists run in parallel: one index must mean the same body in each, so a body is
    // added to all of them or to none.
    for (auto figure : bodies) {
        stroller->animRobBigs.push_back(figure->animator);
        stroller->skinnedMeshRobs.push_back(figure->skin);
        stroller->posItemWings.push_back(figure->back);
    }
    stroller->petOffset = Outing::PetOffset;
    // The controller is looked up here rather than added, so the avatar must already have one by
    // this point.
    stroller->controller = avatar->Get<CharacterController>();
    stroller->txtName = Outing::AddName(avatar, bodies, Theme::Gold);
}

}  // namespace

void BuildPlazaScene(ObjectRef root) {
    Outing plaza(root, TypeMap::Lobby);
    ObjectRef place = root->AddChild("Plaza");
    place->Add<Environment>(Sunset);
    place->Add<NavSurface>();
    BuildCountryside(place, "Countryside");
    AddGround(place);
    ObjectRef scenery = AddScenery(place);
    AddSurroundings(place, scenery);
    AddGate(plaza, scenery, "BoxGate", LiftingGate, "🏋", "LIFTING", Orange);
    AddGate(plaza, scenery, "BoxGate2", BattleGate, "🎈", "BATTLE", Blue);
    // The keeper's place is kept in one variable because the first guide below has to lead to the
    // same spot.
    const Pitch keeper{0, -7};
    plaza.AddKeeper(scenery, TypeEquipment::Pet, keeper);

    AddAvatar(plaza);
    plaza.mobs->mMapGuides = {plaza.AddGuide("GuideToKeeper", {keeper.x, 0, keeper.z}),
                              plaza.AddGuide("GuideToGate", LiftingGate)};
    // Find goes by the tags given to AddGate, so a renamed tag must change here as well. Both
    // lists get the same order, lifting first and battle second.
    plaza.mobs->posGates = plaza.map->objZones = {root->Find("BoxGate"), root->Find("BoxGate2")};
    for (float side : {-1, 1}) {
        plaza.AddHaunt({side * 7, 0}, 3);
        plaza.AddWalker(TypeMap::MapAll, People::Man(side < 0 ? 3 : 9, side < 0 ? 3 : 5), {side * 5, -2, side * -40});
    }
    // Four walkers start in a row at x = -10.5, -3.5, 3.5 and 10.5. Odd indices give women, even
    // ones men.
    for (int i = 0; i < 4; ++i)
        plaza.AddWalker(TypeMap::Lobby, i % 2 ? People::Woman(i + 1) : People::Man(3, 10 + i), {7.0f * i - 10.5f, -4});
}

}  // namespace Content
