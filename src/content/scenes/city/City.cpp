/*
 * Turns the rows of the city table into scenes for the city builder. RegisterCity reads each row
 * into a MapPlan once, and the builders of the scenes and of the map manager keep copies of these
 * plans. When a scene opens, BuildMap makes the HUD and the camera, then the manager with its
 * plots, and last the streets and the walkers. A plot's position in the table picks its lot in
 * CityLots, while Landmarks supplies the mesh and height of its building.
 */
#include "content/scenes/city/City.h"

#include "content/art/effects/Fx.h"
#include "content/art/people/Figure.h"
#include "content/art/props/Props.h"
#include "content/art/theme/Theme.h"
#include "content/scenes/city/Landmarks.h"
#include "content/screens/side/SideScreens.h"
#include "content/tables/Table.h"
#include "core/effects/TweenAnimation.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "modes/city/BuildingPlot.h"
#include "modes/city/CityBuilderCamera.h"
#include "modes/city/CityBuilderManager.h"
#include "modes/city/CityBuilderMapManager.h"
#include "modes/city/CityBuilderNPC.h"

using namespace Art;
using namespace Engine;
using namespace Props::Paint;

namespace Content {
namespace {

/// Above it, a float no longer counts single gems.
constexpr int HighestCost = 1'000'000;
// The height at which Roads lays the lot patches, so that the plots stand on them.
constexpr float LotLevel = 0.1f;

// The building pointers lead into the static array behind Landmarks(), which lasts until the
// program ends, so plans can be copied freely into the scene builders.
struct MapPlan {
    struct Plot {
        const Landmark* building;
        int cost;
    };

    std::string name;
    CityStyle style;
    std::vector<Plot> plots;
};

MapPlan ReadMap(const Table& row) {
    MapPlan map{row["name"].Text(), row["style"].OneOf<CityStyle>({"village", "harbor", "downtown"})};
    if (map.name.find('.') != std::string::npos) row["name"].Fail("must hold no dot");
    std::vector<std::string> names;
    // Kept in the order of Landmarks(), because the position OneOf finds in names serves as an
    // index there.
    for (const Landmark& landmark : Landmarks()) names.push_back(landmark.name);
    for (const Table& plot : row["plots"].Rows(int(CityLots.size())))
        map.plots.push_back({&Landmarks()[plot["building"].OneOf(names)], plot["cost"].Int(1, HighestCost)});
    // AddPlot indexes CityLots with a plot's position in this list, so a ninth plot would read
    // past the end of the array.
    if (map.plots.size() > CityLots.size()) row["plots"].Fail("holds more than the street plan has room for");
    return map;
}

const Props::Prop Site("City/Site", {}, [](Shapes& s) {
    constexpr float Half = 5.3f;
    s.Patch(Rgb(0xc99462), AxisY * 0.04f, RoundedOutline(Vec2(2 * Half + 0.4f), 0.8f));
    // One side of the fence, repeated four times. The eight rails are Half / 4 = 1.325 wide with
    // centres from -4.64 to 4.64, so they meet edge to edge and run from post to post, -5.3 to
    // 5.3.
    s.Around(4, [&](int) {
        s.Box(Orange, {Half, 0.6f, Half}, {0.4f, 1.2f, 0.4f});
        for (int i = 0; i < 8; ++i)
            s.Box(i % 2 ? Snow : Red, {Half * (float(i) - 3.5f) / 4, 0.8f, Half}, {Half / 4, 0.35f, 0.12f});
    });
    for (int i = 0; i < 3; ++i)
        s.Box(Wood, {-3.6f, 0.2f + 0.3f * float(i), 4}, {2.4f, 0.26f, 0.7f}).Turn({0, 12 * i, 0});
    s.Cone(Cream, {3.9f, 0, 3.9f}, {3.9f, 1, 3.9f}, 1.1f, 0.15f);
});

const Fx::Recipe Dust("Dust", [] {
    return std::vector<ParticleStyle>{{.texture = Fx::Textures::Puff(),
                                       .colors = {Cream, White},
                                       .rate = 24,
                                       .loops = true,
                                       .area = {6, 0.2f, 6},
                                       .spread = 50,
                                       .speed = {2, 4},
                                       .life = {0.4f, 0.7f},
                                       .size = {1.6f, 2.8f},
                                       .endSize = 1.5f}};
});

/// Shows a small model on an untouched plot, dust while it is being built, and confetti when it is done.
class SiteEffects final : public Component {
public:
    Ref<ParticleSystem> dust, confetti;
    ObjectRef model;

private:
    // Polls the plot but touches the particles only when IsBuilding changes, so they are not
    // restarted on each frame. A plot that is already finished when the scene opens gives no
    // confetti, since it was not building before either.
    void LateUpdate() override {
        const BuildingPlot& plot = *Get<BuildingPlot>();
        model->SetActive(plot.paid == 0);
        if (plot.IsBuilding() == wasBuilding) return;
        wasBuilding = plot.IsBuilding();
        wasBuilding ? dust->Play() : dust->Stop();
        if (plot.finished()) confetti->Play();
    }

    bool wasBuilding = false;
};

// plot.plot must exist already, since the tag hangs below it. At z = 6.4 the tag floats just past
// the lot's front edge at LotSide / 2 = 6, on the camera's side.
void AddPriceTag(BuildingPlot& plot) {
    constexpr float Enlargement = 3.1f;
    ObjectRef tag = Theme::WorldCanvas(plot.plot, "PriceTag", {0, 1.7f, 6.4f}, {250, 104}, false);
    tag->SetLocalScale(tag->LocalScale() * Enlargement);
    tag->Add<CityBuilderFaceCam>();
    Theme::Image(tag, "Card", Theme::Sprites::Card(), At::Fill());
    plot.priceDisplay = Theme::Stat(tag, "priceDisplay", Theme::Sprites::Gem(), At::Top(10, 8, 190, 54));
    plot.progressDisplay = Theme::Bar(tag, "progressDisplay", Theme::Green, At::Bottom(0, 16, 210, 26));
    // So that the price on a plot at the back of the map reads as well as the texts of the screen.
    tag->Get<Canvas>()->leastScale = Theme::MinTextSize / plot.priceDisplay->fontSize;
}

// The index picks the lot as well as the name: index 1 is lot {1, 1}, which puts the plot at (17,
// 0.1, 17). The y of a lot becomes the z of the world.
Ref<BuildingPlot> AddPlot(ObjectRef root, int index, const MapPlan::Plot& plan) {
    const Vec2 at = CityLots[index] * CityBlock;
    auto plot = root->AddChild<BuildingPlot>("buildingPlots" + std::to_string(index), {at.x, LotLevel, at.y});
    plot->cost = plan.cost;
    Collider::AddBox(plot, {LotSide, 4, LotSide}, AxisY * 2.0f);

    ObjectRef building = Props::Show(plot, "Building", plan.building->mesh);
    plot->targetRenderer = building->Get<MeshRenderer>();
    // Must come from the same landmark as the mesh, which Make has scaled to exactly this height.
    plot->buildingHeight = plan.building->height;
    plot->finishAnimation = building->Add<TweenAnimation>(Vec3(1.15f, 0.7f, 1.15f), Vec3(1), 0.9f, Ease::OutElastic);

    plot->plot = plot->Owner().AddChild("plot");
    Site.Place(plot->plot, {});
    ObjectRef model = Theme::Spin(plot->plot->AddChild("Model", AxisY * 0.4f), {0, 30, 0});
    model->Add<MeshRenderer>(plan.building->mesh,
                             Material{.color = {0.45f, 0.45f, 0.4f}, .emission = {0.15f, 0.38f, 0.62f}});
    model->SetLocalScale(0.55f);
    AddPriceTag(*plot);

    auto effects = plot->Owner().Add<SiteEffects>();
    effects->model = model;
    effects->dust = Dust(plot, "Dust", AxisY);
    effects->dust->playsOnEnable = false;
    effects->confetti = Fx::Confetti(plot, "Confetti", AxisY * plan.building->height);
    effects->confetti->Owner().SetLocalScale(3);
    return plot;
}

Ref<CityBuilderCamera> AddCamera(ObjectRef root) {
    // These three belong together: looking down at 38 degrees from a height of 44, the middle of
    // the view meets the ground 44 / tan 38 = 56 units ahead. From z = 58 that is z = 2, close to
    // the park in the middle.
    constexpr float Height = 44, Pitch = 38, SetBack = 56;
    auto rig = root->AddChild<CityBuilderCamera>("CityBuilderCamera", {0, Height, SetBack + 2});
    rig->Owner().SetLocalEuler({Pitch, 180, 0});
    // Wide enough that the first view shows every plot clear of the buttons in the corners.
    rig->fieldOfView = 35;
    rig->speedModifier = 0.04f;
    rig->defaultPos = root->AddChild("defaultPos", AxisZ * (SetBack - 6));
    rig->areaSize = Vec2(3 * CityBlock);
    rig->limitOffset = {12, 6};
    return rig;
}

/// Seen from so high up, a walker needs little detail.
class Distant final : public Component {
    // Looks again on each frame until a figure turns up among the children, simplifies it once and
    // then switches itself off.
    void LateUpdate() override {
        const auto figure = Owner().GetInChildren<People::Figure>();
        if (!figure) return;
        figure->MakeExtra();
        SetEnabled(false);
    }
};

void AddWalkers(ObjectRef root, CityBuilderManager& manager) {
    // The sixteen street crossings, column by column, so that a crossing's index is 4 * column +
    // row.
    for (float x : {-1.5f, -0.5f, 0.5f, 1.5f})
        for (float z : {-1.5f, -0.5f, 0.5f, 1.5f}) manager.waypoints.push_back(Vec3(x, 0, z) * CityBlock);
    // Indices into the crossings above: 6 is column 1, row 2, at (-8.5, 0, 8.5). Reordering those
    // loops would move the walkers.
    for (int start : {3, 5, 6, 7, 10, 11, 14}) {
        auto walker = root->AddChild<CityBuilderNPC>("CityBuilderNPC", manager.waypoints[start]);
        walker->Owner().Add<NavAgent>();
        walker->Owner().Add<Distant>();
        walker->objCreate = walker->Owner().AddChild("objCreate");
        walker->objCreate->SetLocalScale(1.25f);
    }
}

void BuildMap(ObjectRef root, const MapPlan& map) {
    // The HUD and the camera come first: the manager needs them started.
    const CityHud hud = AddCityHud(root);
    const auto camera = AddCamera(root);
    auto manager = root->AddChild<CityBuilderManager>("CityBuilderManager");
    manager->Owner().Add<AudioSource>();
    manager->UIControl = hud.control;
    manager->cityBuilderCamera = camera;
    manager->constructionClip = AudioClip::Load("construction");
    manager->finishClip = AudioClip::Load("reward");
    for (int i = 0; i < std::ssize(map.plots); ++i)
        manager->buildingPlots.emplace_back(AddPlot(root, i, map.plots[i]))->objNotEnoughRuby = hud.notEnoughGems;
    BuildStreets(root, map.style);
    AddWalkers(root, *manager);
}

/// Its three grandest buildings on a patch of its ground.
Sprite IconOf(const MapPlan& map) {
    const Template model("MapIcon", [map](ObjectRef root) {
        Props::Show(root, "Ground", Shapes::MakeExact([color = LotColor(map.style)](Shapes& s) {
                        s.sides = 32;
                        s.Cylinder(color, AxisY * -1.5f, {}, 15, 0.5f).Shade(0.6f).Scale({1, 1, 0.7f});
                    }));
        // Walks the plots from the end of the table and puts the last one in front in the middle.
        // The iterator is not checked against the end, so a map needs at least three plots.
        for (auto plot = map.plots.rbegin(); Vec3 at : {Vec3(0, 0, 3), {9, 0, -2}, {-9, 0, -2}})
            Props::Show(root, "Building", (plot++)->building->mesh)->SetLocalPosition(at);
    });
    return {Texture::OfModel(model, {.target = {0, 5.5f, 0}, .height = 26, .yaw = 12, .pitch = 20}, {560, 420}),
            {560, 420}};
}

}  // namespace

void RegisterCity() {
    const auto maps = Table::Load("tables/city.json")["maps"].List(ReadMap);
    const auto addressOf = [](const MapPlan& map) { return "City/" + map.name; };
    // The scene builder holds its own copy of the map, because it can run after RegisterCity has
    // returned and maps is gone.
    for (const MapPlan& map : maps) Scenes::Register(addressOf(map), [map](ObjectRef root) { BuildMap(root, map); });
    Resources::Register(CityBuilderMapManager::Address,
                        {"CityBuilderMapManager", [=](ObjectRef root) {
                             // The icons are made when the manager is built, not at registration.
                             // addressOf serves both lists, so a map's entry and its registered
                             // scene cannot drift apart.
                             auto manager = root->Add<CityBuilderMapManager>();
                             for (const MapPlan& map : maps)
                                 manager->maps.push_back({IconOf(map), map.name, addressOf(map)});
                         }});
}

}  // namespace Content
