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

void Plain(Shapes& s, Color color, float height) {
    s.sides = 16;
    s.Lathe(color, AxisY * height, {{WorldRadius, 0}, {220, 0}, {120, 0}, {60, 0}, {0, 0}});
}

/// Copies of a prop in a rough circle, each turned side-on to the middle.
void Encircle(Shapes& s, const Prop& prop, int count, Vec2 distance, Vec2 height, Vec2 scale) {
    Rng rng(count);
    s.Around(count, [&](int) {
        Vec3 place{rng.Range(-12.0f, 12.0f), rng.Range(height.x, height.y), rng.Range(distance.x, distance.y)};
        s.Add(prop.Shape(), place).Scale(Vec3(rng.Range(scale.x, scale.y)));
    });
}

void AddClouds(ObjectRef parent) {
    static const MeshRef clouds = Shapes::Make([](Shapes& s) {
        Encircle(s, Cloud, 13, {220, 290}, {26, 52}, {1.3f, 2.2f});
    });
    ObjectRef sky = parent->AddChild("Clouds");
    sky->Add<MeshRenderer>(clouds, Material{.lit = false, .hazy = false, .castsShadow = false});
    Theme::Spin(sky, {0, 0.25f, 0});
}

}  // namespace

ObjectRef BuildCountryside(ObjectRef parent, std::string name) {
    static const MeshRef hills = Shapes::Make([](Shapes& s) {
        Encircle(s, Hill, 16, {108, 128}, {-2, -1}, {0.9f, 1.4f});
        Encircle(s, Hill, 11, {160, 180}, {-2, -1}, {1.5f, 2});
    });
    ObjectRef land = parent->AddChild(std::move(name));
    Ground(land, "Fields", Surface::Grass, [](Shapes& s) { Plain(s, Rgb(0x7fd65a), -0.04f); });
    Show(land, "Hills", hills, {.castsShadow = false});
    AddClouds(land);
    return land;
}

ObjectRef BuildSeascape(ObjectRef parent, std::string name) {
    static const MeshRef isles = Shapes::Make([](Shapes& s) {
        Encircle(s, Hill, 9, {130, 170}, {-3, -2}, {0.45f, 0.9f});
    });
    ObjectRef sea = parent->AddChild(std::move(name));
    Ground(sea, "Sea", Surface::Water, [](Shapes& s) { Plain(s, SeaColor, SeaLevel); });
    Show(sea, "Isles", isles, {.castsShadow = false});
    AddClouds(sea);
    return sea;
}

}  // namespace Content
