/*
 * Places props, rings and signposts for a hub and lays out its gym. The functions that make rings
 * return plain places (centres, radii, stands, camera points) instead of objects, so that triggers
 * and people can be put on them afterwards. AddGymEquipment fills in the machines and lifters of a
 * HubPlaces and leaves its spawn and routes to the caller.
 */
#include "content/scenes/hub/Dressing.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

using namespace Engine;
using namespace Props;

namespace Content {
namespace {

constexpr float PlotRadius = 1.8f;

Machine AddMachine(ObjectRef scenery, const Prop& prop, Color color, float x, float yaw = 0, float deck = 0) {
    constexpr float Radius = 2.1f;
    Vec3 center{x, 0, GymCenter.z + 1.6f};
    ZoneRing(scenery, color, center, Radius);
    ObjectRef machine = prop.Place(scenery, center, yaw);
    // Only a machine at floor level gets the solid box behind it; a raised deck, as under the
    // treadmill, goes without.
    bool hasRack = deck == 0;
    if (hasRack) Collider::AddBox(machine, {3.7f, 3, 1.1f}, {0, 1.5f, -2.3f});
    return {.zone = {center, Radius - 0.3f},
            .spot = {center + AxisY * deck, yaw},
            .exit = {center + AxisZ * (Radius + 1.7f)},
            .eye = center + Vec3(0, 2.5f, 7),
            .focus = center + AxisY * (1.5f + deck)};
}

}  // namespace

ObjectRef AddScenery(ObjectRef parent) { return parent->AddChild<StaticBatch>("Scenery"); }

void Put(ObjectRef scenery, const Prop& prop, std::initializer_list<Pitch> pitches) {
    for (const Pitch& at : pitches) prop.Place(scenery, {at.x, 0, at.z}, at.yaw, at.scale);
}

void PutPairs(ObjectRef scenery, const Prop& prop, std::initializer_list<Pitch> pitches) {
    for (const Pitch& at : pitches) Put(scenery, prop, {at, {-at.x, at.z, -at.yaw, at.scale}});
}

// Pieces are placed by their middles, so the last may end up to half a length short of toX or
// beyond it. Were FenceLength 2, a run from 0 to 5.5 would have middles at 1, 3 and 5 and end at
// 6.
void PutRun(ObjectRef scenery, const Prop& prop, float fromX, float toX, float z) {
    for (float x = fromX + FenceLength / 2; x < toX; x += FenceLength) prop.Place(scenery, {x, 0, z});
}

// Walks backward so that the reflection carries on where the half ended: (0, 2), (3, 0), (0, -2)
// goes on with (0, -2), (-3, 0), (0, 2). Points on x = 0 therefore occur twice. The index stays
// valid while the vector grows, as an iterator would not.
std::vector<Vec2> Symmetric(std::vector<Vec2> half) {
    for (std::size_t i = half.size(); i-- > 0;) half.emplace_back(-half[i].x, float(half[i].y));
    return half;
}

Plot AddPlot(ObjectRef scenery, const char* emoji, const std::string& title, Color color, float x, float z,
             Vec2 signShift, float signScale) {
    ZoneRing(scenery, color, {x, 0, z}, PlotRadius);
    const Vec3 sign{x + signShift.x, 0, z - PlotRadius - 0.2f + signShift.y};
    Signpost(scenery, emoji, title, color, sign)->SetLocalScale(signScale);
    return {{x, 0, z}, PlotRadius};
}

void AddGymEquipment(ObjectRef scenery, HubPlaces& places) {
    constexpr float Spacing = 7;
    places.dumbbell = AddMachine(scenery, DumbbellStation, Paint::Yellow, 0);
    places.barbell = AddMachine(scenery, BarbellStation, Paint::Violet, Spacing);
    // Seen from the side, so that the console does not hide the runner.
    places.treadmill = AddMachine(scenery, Treadmill, Paint::Green, -Spacing, -62, TreadmillHeight);

    float back = GymCenter.z - 3;
    // The order matters: AddLifters gives barbells to the mats at even places and dumbbells to the
    // others.
    places.lifters = {{{3.6f, 0, back}, 10}, {{-3.8f, 0, back}, -10}, {{-9.4f, 0, back + 0.2f}, 20}};
    for (const Stand& lifter : places.lifters) Mat.Place(scenery, lifter.position);
    Put(scenery, WeightBench, {{10.2f, back + 0.2f, -25}});
    Put(scenery, PunchingBag, {{-6.5f, back}});
    Put(scenery, WaterCooler, {{5.7f, back - 0.9f}});
    Put(scenery, PlateStack, {{10.2f, back + 3}});
    Put(scenery, GymBall, {{-10.5f, back + 2.8f}});
    Put(scenery, Kettlebell, {{4.4f, back + 3, 20, 0.8f}, {3.9f, back + 3.3f, -20, 0.6f}, {-4, back + 3, 10, 0.7f}});
}

}  // namespace Content
