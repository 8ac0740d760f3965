#include "content/art/props/Ground.h"
#include "content/art/theme/Theme.h"
#include "content/scenes/hub/Dressing.h"
#include "engine/base/Random.h"
#include "engine/render/MeshRenderer.h"

using namespace Art;
using namespace Engine;
using namespace Props;

namespace Content {
namespace {

/// Well beyond where the haze closes.
constexpr float WorldRadius = 420;
constexpr float Overlap = 1;
/// What the ground of each place that the countryside lies round covers, with a metre to spare: the town's paving,
/// the park's lawn and the plaza's paving.
const Rect Clearing{{-26, -15}, {26, 8}};

/// Flat out to where the haze closes, round a clearing in x and z that a place's own ground covers: the rasteriser
/// would still pay for every pixel of it that lay hidden underneath.
void Plain(Shapes& s, Color color, float height, const Rect& clearing = {}) {
    s.sides = 16;
    if (clearing.IsEmpty()) {
        s.Lathe(color, AxisY * height, {{WorldRadius, 0}, {220, 0}, {120, 0}, {60, 0}, {0, 0}});
        return;
    }
    const float reach = glm::length(glm::max(glm::abs(clearing.min), glm::abs(clearing.max)));
    s.Lathe(color, AxisY * height, {{WorldRadius, 0}, {220, 0}, {120, 0}, {reach, 0}});
    // The square that the ring leaves, less the clearing, in pieces that overlap: where edges only met, the sky
    // would show through a pixel here and there.
    const float square = reach + Overlap;
    const auto tile = [&](Vec2 low, Vec2 high) {
        s.Tile(color, {(low.x + high.x) / 2, height, (low.y + high.y) / 2}, high - low);
    };
    tile({-square, -square}, {clearing.min.x, square});
    tile({clearing.max.x, -square}, {square, square});
    tile({clearing.min.x - Overlap, -square}, {clearing.max.x + Overlap, clearing.min.y});
    tile({clearing.min.x - Overlap, clearing.max.y}, {clearing.max.x + Overlap, square});
}

/// A ring is built in this many sectors, so that those behind the camera are not drawn, and those ahead are as
/// coarse as their distance allows: as one mesh round the camera, it would always be near.
constexpr int Sectors = 6;

/// Copies of a prop in a rough circle, each turned side-on to the middle; only those of one sector.
void Encircle(Shapes& s, int sector, const Prop& prop, int count, Vec2 distance, Vec2 height, Vec2 scale) {
    Rng rng(count);
    s.Around(count, [&](int copy) {
        Vec3 place{rng.Range(-12.0f, 12.0f), rng.Range(height.x, height.y), rng.Range(distance.x, distance.y)};
        const float size = rng.Range(scale.x, scale.y);
        if (copy * Sectors / count == sector) s.Add(prop.Shape(), place).Scale(Vec3(size));
    });
}

std::vector<MeshRef> Ring(const std::function<void(Shapes&, int sector)>& build) {
    std::vector<MeshRef> sectors;
    sectors.reserve(Sectors);
    for (int sector = 0; sector < Sectors; ++sector)
        sectors.push_back(Shapes::Make([=](Shapes& s) { build(s, sector); }));
    return sectors;
}

void AddClouds(ObjectRef parent) {
    static const auto clouds = Ring([](Shapes& s, int sector) {
        Encircle(s, sector, Cloud, 13, {220, 290}, {26, 52}, {1.3f, 2.2f});
    });
    ObjectRef sky = parent->AddChild("Clouds");
    for (const MeshRef& sector : clouds)
        sky->AddChild("Clouds")->Add<MeshRenderer>(sector, Material{.lit = false, .hazy = false, .castsShadow = false});
    Theme::Spin(sky, {0, 0.25f, 0});
}

}  // namespace

ObjectRef BuildCountryside(ObjectRef parent, std::string name) {
    static const auto hills = Ring([](Shapes& s, int sector) {
        Encircle(s, sector, Hill, 16, {108, 128}, {-2, -1}, {0.9f, 1.4f});
        Encircle(s, sector, Hill, 11, {160, 180}, {-2, -1}, {1.5f, 2});
    });
    ObjectRef land = parent->AddChild(std::move(name));
    Ground(land, "Fields", Surface::Grass, [](Shapes& s) { Plain(s, Rgb(0x7fd65a), -0.04f, Clearing); });
    for (const MeshRef& sector : hills) Show(land, "Hills", sector, {.castsShadow = false});
    AddClouds(land);
    return land;
}

ObjectRef BuildSeascape(ObjectRef parent, std::string name) {
    static const auto isles = Ring([](Shapes& s, int sector) {
        Encircle(s, sector, Hill, 9, {130, 170}, {-3, -2}, {0.45f, 0.9f});
    });
    ObjectRef sea = parent->AddChild(std::move(name));
    Ground(sea, "Sea", Surface::Water, [](Shapes& s) { Plain(s, SeaColor, SeaLevel); });
    for (const MeshRef& sector : isles) Show(sea, "Isles", sector, {.castsShadow = false});
    AddClouds(sea);
    return sea;
}

}  // namespace Content
