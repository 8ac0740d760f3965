/*
 * Lays out what surrounds the plots of a city map: light, floor, land, roads, park, parked cars
 * and scenery. BuildStreets picks one Palette for the style and hands it to Roads and
 * AddSurroundings, so a style differs mainly in its entry in PaletteOf. The street plan follows
 * from CityBlock, LotSide and CityLots, which the plots in City.cpp use too. Many loose numbers
 * here are measured against that plan and need another look when it changes.
 */
#include "content/art/props/Ground.h"
#include "content/art/props/Props.h"
#include "content/scenes/city/City.h"
#include "content/scenes/city/Landmarks.h"
#include "content/scenes/hub/Dressing.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "modes/city/CityBuilderNPC.h"

using namespace Art;
using namespace Engine;
using namespace Props;
using namespace Props::Paint;

namespace Content {
namespace {

// Four blocks less one lot, 68 - 12 = 56. Streets are 17 - 12 = 5 wide, and the outer ones end at
// 25.5 + 2.5 = 28, half of this.
constexpr float TownSide = 4 * CityBlock - LotSide;

struct Palette {
    Surface surface;
    Color land, road, lot;
    const Prop *tree, *otherTree, *clutter;
};

Palette PaletteOf(CityStyle style) {
    switch (style) {
    case CityStyle::Village:
        return {Surface::Grass, Rgb(0x7fd65a), Rgb(0xf2d9a8), Rgb(0x93e06a), &Tree, &BlossomTree, &FlowerBush};
    case CityStyle::Harbor:
        return {Surface::Sand, Rgb(0xffe6a8), Rgb(0xe8a878), Rgb(0xfff0c4), &Palm, &Parasol, &Sandcastle};
    // Stands for Downtown, and for any value without a case of its own.
    default: return {Surface::Paving, Rgb(0xd9d6ee), Rgb(0x6a7094), Rgb(0xb5e39a), &Poplar, &Tree, &CafeTable};
    }
}

void Roads(Shapes& s, const Palette& palette) {
    // The patches are stacked by height: white edge, road, kerb, lot. Equal heights would flicker
    // where they overlap. The lots end up at 0.1, which LotLevel in City.cpp must match.
    s.Patch(Snow, AxisY * 0.02f, RoundedOutline(Vec2(TownSide + 1), 4.5f));
    s.Patch(palette.road, AxisY * 0.04f, RoundedOutline(Vec2(TownSide), 4));
    for (int x = -1; x <= 1; ++x)
        for (int z = -1; z <= 1; ++z) {
            const Vec3 middle = Vec3(x, 0, z) * CityBlock;
            s.Patch(Snow, middle + AxisY * 0.07f, RoundedOutline(Vec2(LotSide + 0.9f), 1.8f));
            s.Patch(palette.lot, middle + AxisY * 0.1f, RoundedOutline(Vec2(LotSide), 1.4f));
        }
    s.Around(4, [&](int) {
        // The dashes lie on the middle lines of the streets, at 8.5 and 25.5. Around each block's
        // middle they end at 4.9, which leaves the crossings, from 6 on, free.
        for (float street : {0.5f, 1.5f})
            for (int block = -1; block <= 1; ++block)
                for (float dash : {-4.0f, 0.0f, 4.0f})
                    s.Tile(Snow, {float(block) * CityBlock + dash, 0.07f, street * CityBlock}, {1.8f, 0.22f});
    });
}

void Car(Shapes& s) {
    // White, so that the colour AddCars gives the material shows as the paint.
    s.Box(White, {0, 0.75f, 0}, {3.6f, 0.8f, 1.7f}, 0.25f).Shade();
    s.Box(Rgb(0x7f93b8), {-0.2f, 1.3f, 0}, {1.9f, 0.6f, 1.5f}, 0.15f);
    s.Box(White, {-0.2f, 1.62f, 0}, {1.7f, 0.1f, 1.4f});
    s.sides = 8;
    s.Mirrored([&] { s.Cylinder(Rubber, {1.1f, 0.38f, -0.9f}, {1.1f, 0.38f, 0.9f}, 0.38f); });
}

/// Each visit finds other cars at the kerb.
void AddCars(ObjectRef root) {
    static const MeshRef car = Shapes::MakeExact(Car);
    for (Vec2 at : {Vec2(14, 26.9f), {-5, 26.9f}, {-19, 9.6f}, {19, -7.4f}, {-3, -26.9f}}) {
        ObjectRef bay = root->AddChild("Parking", {at.x, 0, at.y});
        // All four stand on the same spot and share one collider of the body's size; choosing
        // among them is left to RandomizeModel.
        for (Color color : {Red, Yellow, Blue, Pink})
            Show(bay, "Car", car)->Get<MeshRenderer>()->material.color = color;
        Collider::AddBox(bay, {3.6f, 1.6f, 1.7f}, AxisY * 0.8f);
        bay->Add<RandomizeModel>();
    }
}

void AddSurroundings(ObjectRef scenery, const Palette& palette, CityStyle style) {
    // Seeded by the style, so a map looks the same on each visit. One more draw anywhere shifts
    // everything placed after it.
    Rng rng(int(style) + 1);
    // The harbour's island ends 37 from the middle and Downtown's skyline starts at 42, so a
    // second ring, at 40, has room only in the village.
    const int rings = style == CityStyle::Village ? 3 : 1;
    for (int side = 0; side < 4; ++side)
        for (int ring = 0; ring < rings; ++ring) {
            const float reach = TownSide / 2 + 4 + 8 * float(ring);
            // Stops 3 short of the corner, because the next side begins there.
            for (float along = -reach; along < reach - 3; along += rng.Range(6.0f, 9.0f) + 3 * float(ring)) {
                const Vec3 at = Euler(0, 90.0f * float(side), 0) * Vec3(along, 0, reach + rng.Range(-1.0f, 1.5f));
                // Nothing tall may stand between the camera and the nearest plots.
                const Prop& prop = side == 0 && ring == 0 ? *palette.clutter
                                   : rng.Value() < 0.7f   ? *palette.tree
                                                          : *palette.otherTree;
                prop.Place(scenery, at, rng.Range(0.0f, 360.0f), rng.Range(1.1f, 1.5f));
            }
        }
    if (style == CityStyle::Harbor) PutPairs(scenery, Boat, {{43, 8, 30, 2}, {45, -18, 110, 2}, {16, -44, 70, 2}});
    if (style != CityStyle::Downtown) return;
    for (float x = 3; x < 36; x += 6) PutPairs(scenery, Tree, {{x, 40 + Repeat(x, 4), 30 * x}});
    const MeshRef flats = LandmarkNamed("Flats").mesh;
    // The side rows are shifted by one step, since the back row already fills the corners.
    for (float along = -42; along <= 42; along += 14)
        for (Vec3 at : {Vec3(along, 0, -42), {-43, 0, along + 14}, {43, 0, along + 14}}) {
            ObjectRef block = Show(scenery, "Skyline", flats);
            block->SetLocalPose(at, Euler(0, 90.0f * float(rng.Range(0, 4)), 0));
            block->Get<MeshRenderer>()->material.color = Rgb(0xd8d0ff);
        }
}

}  // namespace

Color LotColor(CityStyle style) { return PaletteOf(style).lot; }

void BuildStreets(ObjectRef root, CityStyle style) {
    const Palette palette = PaletteOf(style);
    root->Add<Environment>(Lighting{.hazeStart = 100,
                                    .hazeEnd = 320,
                                    .toSun = Vec3(0.45f, 0.75f, 0.5f),
                                    .shade = {0.72f, 0.72f, 0.86f},
                                    .shadowRange = 75});
    root->Add<NavSurface>();
    ObjectRef floor = root->AddChild("Floor");
    floor->tag = "Floor";
    // Lowered by half its thickness, so that the top of the floor is at y = 0.
    Collider::AddBox(floor, {TownSide, 1, TownSide}, AxisY * -0.5f);

    const bool isIsland = style == CityStyle::Harbor;
    Ground(root, "Land", palette.surface,
           [=](Shapes& s) { s.Patch(palette.land, {}, RoundedOutline(Vec2(isIsland ? TownSide + 18 : 300), 14)); });
    if (isIsland) Ground(root, "Sea", Surface::Water, [](Shapes& s) { s.Tile(SeaColor, AxisY * -0.2f, Vec2(300)); });
    Show(root, "Roads", Shapes::MakeExact([palette](Shapes& s) { Roads(s, palette); }), {.castsShadow = false});

    ObjectRef scenery = AddScenery(root);
    Put(scenery, Fountain, {{0, 0, 0, 1.5f}});
    PutPairs(scenery, *palette.otherTree, {{4.4f, -4.2f}});
    PutPairs(scenery, FlowerBush, {{4.4f, 4.4f}});
    PutPairs(scenery, Bench, {{4.8f, 0.4f, -90, 1.3f}});
    // One lamp at a corner of each lot, for lot {1, 1} at (22.9, 22.9). That is inside the lot's
    // edge at 6 but outside the building site's fence, which ends at 5.5.
    for (Vec2 lot : CityLots) Put(scenery, Lamp, {{lot.x * CityBlock + 5.9f, lot.y * CityBlock + 5.9f}});
    AddSurroundings(scenery, palette, style);
    AddCars(root);
}

}  // namespace Content
