/*
 * Builds the park scene: ground, scenery and horizon first, then the zones, chest and keepers, and
 * last the people. Each step fills fields and lists of park.map and park.mobs, through which the
 * game's rules reach what was built. AddPlayer must run before AddWalkers and the guides at the
 * end, because it creates the avatar that AddGuide needs. The light set in Noon is a shared
 * baseline: the environment starts from it, and the lifting camera scales haze and shadows from it
 * as the player grows, then puts them back.
 */
#include "content/art/balloons/Pumps.h"
#include "content/art/clips/Controllers.h"
#include "content/art/effects/Fx.h"
#include "content/art/props/Ground.h"
#include "content/scenes/openmap/OpenMapScenes.h"
#include "content/scenes/openmap/Outing.h"
#include "content/screens/openmap/OpenMapScreens.h"
#include "content/tables/OpenMapTables.h"
#include "core/base/Calculation.h"
#include "core/effects/CameraEffects.h"
#include "core/effects/MMapGuide.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Environment.h"
#include "openmap/avatar/PlayerController.h"
#include "openmap/lifting/AiPlayer.h"
#include "openmap/lifting/ChestReward.h"
#include "openmap/lifting/Player.h"
#include "openmap/walkers/AiMove.h"
#include "openmap/walkers/MobManager.h"

#include <cmath>

using namespace Art;
using namespace Engine;
using namespace Props;
using namespace Props::Paint;

namespace Content {
namespace {

const Lighting Noon{.toSun = Vec3(-0.45f, 0.75f, 0.5f), .shade = {0.72f, 0.74f, 0.86f}};
constexpr float HalfWidth = 27, Back = -16, Front = 10;
// Shared by the trigger, its ring, the stage, the sign and the lifting camera, so that moving it
// here moves them together.
const Plot GymZone{{8, 0, -5}, 2.3f};
const Vec3 Pond{18.5f, 0, 5};
/// From the feet of a lifter of scale 1. He faces -x, and nothing tall stands along this line.
const Vec3 LiftingView{-5.9f, 1.75f, 2.6f};
// Read twice, for the discs on the ground and for the lifters who stand on them.
const Pitch LifterPitches[] = {{19.5f, -3.5f, -70}, {14, -13, -35}, {-16.5f, -12, 10}};

/// Keeps the lifting camera's mark far enough for the body in use, yet lets him loom larger as he grows.
class KeepsDistance final : public Component {
public:
    Ref<Player> player;
    Outing::Figures bodies;

private:
    // The mark hangs below the player and so already moves away in step with his scale; the small
    // negative power takes a little of that back. At scale 10 the local offset shrinks to about
    // 0.89, so the distance grows 8.9 times while he grows 10. A body 1.5 times the standard
    // height moves the mark about 1.38 times as far. idModel indexes the bodies in the order in
    // which AddLiftingBodies made them.
    void Update() override {
        const float build = bodies[player->idModel]->body->build.height / People::StandardHeight;
        Owner().SetLocalPosition(LiftingView * std::pow(build, 0.8f) *
                                 std::pow(player->Owner().LocalScale().x, -0.05f));
    }
};

/// Aims the lifting camera, and pushes the haze, the shadows and the ends of the view out as it draws back.
class SeesGiant final : public Component {
public:
    Ref<Environment> sky;
    ObjectRef lifter;

private:
    void LateUpdate() override {
        constexpr float Pitch = 5.5f, UsualDistance = 22;
        // Height is left out, so neither the heading nor the distance depends on how high the
        // camera is.
        const Vec3 toLifter = Flat(lifter->Position() - Position());
        Owner().SetRotation(Euler(Pitch, Heading(toLifter), 0));
        // Up to 22 units nothing changes; at 44 the factor is 2.
        Widen(std::max(1.0f, glm::length(toLifter) / UsualDistance));
    }
    // The environment and the main camera are shared with other shots, so the usual values must
    // return when this one is switched off.
    void OnDisable() override { Widen(1); }

    // Scales from the constants rather than from the current values, so that calling it each frame
    // does not add up, and a factor of 1 restores the start.
    void Widen(float factor) {
        static constexpr float Near = 0.3f, Far = 600;
        sky->lighting.hazeStart = Noon.hazeStart * factor;
        sky->lighting.hazeEnd = Noon.hazeEnd * factor;
        sky->lighting.shadowRange = Noon.shadowRange * factor;
        if (auto camera = Camera::Main()) {
            // The near plane grows with the square and the far plane only in proportion, which
            // narrows their ratio and spares depth precision: at factor 2 they are 1.2 and 1200, a
            // ratio of 1000 instead of 2000.
            camera->nearPlane = Near * factor * factor;
            camera->farPlane = Far * factor;
        }
    }
};

/// The master scene's countryside is hidden in the lifting zone; this one, which reaches as far as a giant sees,
/// then takes its place.
class GiantsHorizon final : public Component {
    // The countryside must stay the first child. This component sits on the parent, so it goes on
    // running while the child is off and can switch it on again.
    void LateUpdate() override { Owner().Child(0)->SetActive(!GameManager::Instance()->objMapAll->IsActiveSelf()); }
};

void AddHorizon(ObjectRef park) {
    ObjectRef land = BuildCountryside(park->AddChild<GiantsHorizon>("Horizon"), "Countryside");
    Ground(land, "FarFields", Surface::Grass,
           [](Shapes& s) {
               s.sides = 16;
               // A flat ring, open within 420 and a little lower than the lawn, so that the two
               // surfaces do not flicker against each other.
               s.Lathe(Rgb(0x7fd65a), AxisY * -0.04f, {{9000, 0}, {3000, 0}, {1000, 0}, {420, 0}});
           })
        ->Get<MeshRenderer>()
        ->material.receivesShadows = false;
    // Built once and shared if the scene is built again; the fixed seed gives the same peaks after
    // each start.
    static const MeshRef ranges = Shapes::MakeExact([](Shapes& s) {
        Rng rng(3);
        s.sides = 7;
        s.Around(22, [&](int i) {
            // Height follows distance, so both rows look about equally tall from the middle: odd
            // peaks at 520 rise some 36 to 68, even ones at 900 some 63 to 117.
            const float distance = i % 2 ? 520 : 900, height = distance * rng.Range(0.07f, 0.13f);
            s.Cone(Leaf, {0, 0, distance}, {0, height, distance}, height * 1.7f).FadeTo(Snow);
        });
    });
    Show(land, "Mountains", ranges, {.castsShadow = false});
}

void AddGround(ObjectRef park) {
    Enclosure(park, Symmetric({{HalfWidth, Back}, {HalfWidth, Front}}));
    Ground(park, "Lawn", Surface::Grass, [](Shapes& s) {
        // Eighteen stripes of 3 make 54, the full width between the two sides: the centres run
        // from -25.5 to 25.5. They lie at -0.01 so that the paths at 0 cover them.
        for (int stripe = 0; stripe < 18; ++stripe)
            s.Tile(Rgb(stripe % 2 ? 0x8ee062 : 0x7ad455), {3.0f * stripe - 25.5f, -0.01f, (Back + Front) / 2},
                   {3, Front - Back});
    });
    Ground(park, "Paths", Surface::Paving, [](Shapes& s) {
        const Color gravel = Rgb(0xffe6b8);
        s.sides = 32;
        // Overlapping layers are told apart by small steps in height: gravel at 0, coloured paving
        // at 0.005, the stage at 0.008. At equal heights they would flicker.
        s.Patch(gravel, {-6, 0, 0.5f}, RoundedOutline({40, 4.4f}, 2.1f));
        s.Tile(gravel, {0, 0, 6.35f}, {4, 7.3f});
        s.Disc(Rgb(0xffb08a), {0, 0.005f, 1.5f}, 4.3f, 3.8f);
        s.Disc(Rgb(0xfff6e0), {0, 0.005f, 1.5f}, 3.8f);
        s.Patch(Rgb(0xffc6dd), {-7, 0.005f, -8}, RoundedOutline({12.5f, 9}, 3));
        s.Tile(gravel, {-7, 0, -2.6f}, {3, 1.8f});
        s.Disc(Stone, Pond, 4.1f, 3.6f);
    });
    Ground(park, "Stage", Surface::Rubber, [](Shapes& s) {
        s.sides = 32;
        s.Disc(Rgb(0x5a8ff0), GymZone.center + AxisY * 0.008f, 4.4f);
        s.Disc(Yellow, GymZone.center + AxisY * 0.008f, 4.7f, 4.4f);
        for (const Pitch& at : LifterPitches) s.Disc(Rgb(0xff9a6b), {at.x, 0.008f, at.z}, 2.3f);
    });
    // The water reaches just past the inner edge of the stone rim, 3.65 against 3.6, so no gap
    // shows between them.
    Ground(park, "Pond", Surface::Water, [](Shapes& s) { s.Disc(Water, Pond, 3.65f); });
}

void AddGreenery(ObjectRef scenery) {
    PutRun(scenery, Hedge, -HalfWidth, HalfWidth, Back - 0.5f);
    PutRun(scenery, Fence, -HalfWidth, HalfWidth, Front);
    // One hedge on each side per step, turned by 90 degrees to run along the park's depth.
    for (float z = Back + 1.5f; z < Front; z += FenceLength) PutPairs(scenery, Hedge, {{HalfWidth + 0.5f, z, 90}});
    PutPairs(scenery, BlossomTree, {{3, -18.5f, 20, 1.3f}, {21, -19, 70, 1.4f}, {30.5f, -2, 0, 1.3f}});
    PutPairs(scenery, Tree, {{9, -19.5f, 0, 1.5f}, {29, -18, 50, 1.7f}, {31, -10, 120, 1.4f}, {32, 6, 10, 1.5f}});
    PutPairs(scenery, Poplar, {{15, -20, 0, 1.4f}, {35, -14, 0, 1.7f}, {36, 1, 0, 1.5f}});
    PutPairs(scenery, FlowerBush, {{3.4f, 8.8f}, {25.5f, 8.6f}, {25.6f, -14.8f}, {6, -15}});
    PutPairs(scenery, Flowers, {{6.5f, 5.5f}, {11, 7.5f, 40}, {24, 2.8f, 70}});
    Put(scenery, Flowers, {{1.6f, -3.8f}, {-2.6f, -3}, {-17, 6}, {-21, 7.6f, 30}, {14.6f, 1, 60}});

    using Roof = Building::Roof;
    const std::pair<Pitch, Building> houses[] = {{{0, -27}, {Rgb(0xffd76a), Red, Roof::Gable, 2}},
                                                 {{13, -28}, {Rgb(0x9fd6ff), Orange, Roof::Ridge, 2}},
                                                 {{-14, -28}, {Rgb(0xffb3c8), Blue, Roof::Ridge, 2}},
                                                 {{29, -28, -25}, {Rgb(0xbfa8ff), Red, Roof::Gable, 2}},
                                                 {{-29, -27, 25}, {Rgb(0x8fe3cf), Violet, Roof::Gable, 2}},
                                                 {{40, -18, -60}, {Cream, Teal, Roof::Flat, 3}},
                                                 {{42, -6, -85}, {Rgb(0xffb199), Blue, Roof::Gable, 2}}};
    for (const auto& [at, house] : houses) house.Place(scenery, {at.x, 0, at.z}, at.yaw);

    // Their shadows fall outside the park, and a giant, who sees them all at once, would pay for every one.
    for (auto renderer : scenery->GetAllInChildren<MeshRenderer>()) {
        const Vec3 at = renderer->Position();
        // The sun stands to the left and in front, so shadows fall to the right and back, by 0.6
        // of a thing's height to the right. What stands beyond the left side can therefore still
        // shade the park and keeps its shadow. The loop sees just what is in the scenery by now;
        // things placed later keep theirs.
        if (at.z < Back || at.x > HalfWidth) renderer->material.castsShadow = false;
    }
}

void AddFurniture(ObjectRef scenery) {
    Fountain.Place(scenery, Pond, 0, 0.9f);
    // Keeps people out of the water, whose radius is 3.65.
    Collider::AddCylinder(scenery->AddChild("PondBank", Pond), 3.7f, 2, AxisY);
    Put(scenery, Bench, {{8.5f, 3.9f, 180}, {-13, 3.9f, 180}, {2.6f, -13.6f}});
    Put(scenery, Lamp, {{-0.4f, -14.6f}, {-15, -14.6f}, {9.6f, -14.6f}, {25.8f, -6}});
    Put(scenery, HotAirBalloon, {{-7, -13.5f, 0, 1.2f}});
    Put(scenery, BalloonBunch, {{-13.6f, -5.4f}});
    Put(scenery, CafeTable, {{-22, -11, 20}});
    Put(scenery, PlateStack, {{12.6f, -2.4f}});
    Put(scenery, WeightBench, {{13.6f, -6.6f, -60}});
    Put(scenery, WaterCooler, {{4.8f, -9.6f}});
    Put(scenery, Kettlebell, {{11.4f, -8.4f, 20, 0.9f}, {12, -8, -20, 0.6f}});
}

const Prop ChestBox("Park/ChestBox", {.solid = {1.7f, 1, 1.1f}}, [](Shapes& s) {
    s.Box(Bark, {0, 0.4f, 0}, {1.6f, 0.8f, 1}, 0.05f).Shade();
    s.Dome(Gold, {0, 0.79f, 0}, {0.7f, 0.3f, 0.42f});
    s.Box(Gold, {0, 0.65f, 0.52f}, {0.24f, 0.3f, 0.08f}, 0.03f);
    s.Mirrored([&] { s.Box(Gold, {0.55f, 0.4f, 0}, {0.16f, 0.82f, 1.04f}, 0.02f); });
});

/// Its origin is its hinge.
const Prop ChestLid("Park/ChestLid", {}, [](Shapes& s) {
    s.sides = 14;
    // With a radius of 0.5 and its axis at z = 0.5, the lid's back edge falls on z = 0, the line
    // it turns about.
    s.Cylinder(Wood, {-0.8f, 0.1f, 0.5f}, {0.8f, 0.1f, 0.5f}, 0.5f, 0.04f).Scale({1, 0.7f, 1});
    // The bands span 0.47 to 0.63, the same as those on the box, so they line up when the lid is
    // shut.
    s.Mirrored([&] { s.Cylinder(Gold, {0.47f, 0.1f, 0.5f}, {0.63f, 0.1f, 0.5f}, 0.525f).Scale({1, 0.7f, 1}); });
});

// Must sit on a label somewhere below a ChestReward. It reads the money afresh each frame, so
// nobody has to tell it of a change.
class ShowsSavings final : public Component {
    void LateUpdate() override {
        Get<Label>()->text = Calculation::FormatValue(Owner().GetInParents<ChestReward>()->money);
    }
};

void AddChest(Outing& park, ObjectRef scenery, Vec3 at) {
    auto chest = park.AddZone("Chest", {at, 1.6f})->Add<ChestReward>();
    ZoneRing(scenery, Gold, at, 1.7f);
    ChestBox.Place(scenery, at - AxisZ * 0.7f);
    // The box stands at -0.7 and is 1 deep, so its back edge is at -1.2; that is where the hinge
    // goes, just above the box's top at 0.8.
    chest->obj = chest->Owner().AddChild("obj", {0, 0.82f, -1.2f});
    chest->obj->SetLocalEuler(ChestReward::LidShut);
    // The rules' angles are those of a lid that faces the other way.
    ChestLid.Place(chest->obj, Vec3(0), 180);
    chest->fxClaim = Fx::Coins(chest, "fxClaim", {0, 1.2f, -0.7f});

    ObjectRef board = Theme::WorldCanvas(chest, "Board", {0, 2.6f, -0.7f}, {260, 190});
    // It rises over the name of one who stands before the chest, rather than the two covering each other.
    board->Get<Canvas>()->staysApart = true;
    auto dial = Theme::Dial(board, "imgCooldown", Theme::Green, At::Top(0, 0, 120, 120));
    Theme::Icon(dial.root, "Icon", "💵", At::Size(70));
    chest->imgCooldown = dial;
    Theme::Text(board, "txtSavings", "0", 52, At::Bottom(0, 0, 260), Theme::Gold)->Owner().Add<ShowsSavings>();
}

// Two things work together here: a mark below the player, which says where the camera should be
// for his size, and a shot of its own, which the rules get as cameraMove.
void AddLiftingCamera(Outing& park, Ref<Player> player, const Outing::Figures& bodies, Ref<Environment> sky) {
    auto rig = player->Owner().AddChild<CameraRotate>("CameraRig");
    rig->rotationSensitivity = 3;
    // As a grandchild of the player, the mark takes on his scale, which KeepsDistance counts on.
    auto mark = rig->Owner().AddChild<KeepsDistance>("mainCamera", LiftingView);
    mark->player = player;
    mark->bodies = bodies;
    player->mainCamera = mark;
    player->timer = 0.3f;

    auto shot = park.level.AddShot("cameraMove", GymZone.center + LiftingView, GymZone.center, 40);
    // On the shot itself, so that switching the shot off resets the haze and the planes.
    auto view = shot->Owner().Add<SeesGiant>();
    view->sky = sky;
    view->lifter = player;
    player->cameraMove = shot;
}

// Makes the avatar and gives it both roles: the Player who lifts and the PlayerController who
// walks. The avatar and its bodies come first, since the markers, the camera and the name tag are
// all built from them.
void AddPlayer(Outing& park, Ref<Environment> sky) {
    ObjectRef avatar = park.AddAvatar({0, 0, 2.5f});
    const auto bodies = Outing::AddLiftingBodies(avatar);
    auto player = park.map->player = avatar->Add<Player>();
    Outing::Bind(*player, bodies);
    player->isGymer = true;
    player->petOffset = Outing::PetOffset;
    player->muscleUp = LoadLiftingStages();
    player->UiMuscleUp = FloatingGain("UiMuscleUp", "💪");
    player->fxSmoke = Fx::Smoke(avatar, "fxSmoke", AxisY);
    player->blendShapeValue = 100;
    // The same index to which AddLiftingBodies gave the paunch shape.
    bodies[Human::PaunchModel]->skin->blendShape = 1;

    // The score's markers have a scale of their own, which is ahead of the body's while that grows.
    constexpr float FeetPerMetre = 2.93f / 1.7f;
    // Kept below the root, not the avatar, so the body's scale does not move these markers.
    ObjectRef rule = park.level.root->AddChild("HeightRule");
    for (auto figure : bodies) {
        const float height = figure->body->build.height;
        // One marker of each sort per body, in the order of the bodies. A body 1.7 high gets its
        // mark on the rule at 2.93 and its high-score point at 1.7.
        player->objFts.push_back(rule->AddChild("objFt", AxisY * height * FeetPerMetre));
        player->pointHighScores.push_back(avatar->AddChild("pointHighScore", AxisY * height));
    }
    // The first body is the one in use at the start.
    player->objFt = player->objFts.front();
    AddLiftingCamera(park, player, bodies, sky);

    // One controller serves both the walkers' manager and the balloon race, so both have to be
    // given the same one.
    auto controller = park.mobs->character = park.map->playerController = avatar->Add<PlayerController>();
    // AddAvatar has already put this component on the avatar.
    controller->character = avatar->Get<CharacterController>();
    controller->player = player;
    controller->posGym = park.level.root->AddChild("posGym", GymZone.center);
    // About 4.3 from the centre and so well outside the trigger's radius of 2.3: whoever is set
    // down here does not enter it again at once.
    controller->posOut = park.level.root->AddChild("posOut", GymZone.center + Vec3(-2.4f, 0, 3.6f));
    controller->txtName = Outing::AddName(avatar, bodies, Theme::Gold);
    // The tag's parent, so that hiding it takes along whatever else hangs there.
    controller->objUI = controller->txtName->Owner().Parent();
}

Ref<AiPlayer> AddAiPlayer(Outing& park, std::string name, const Pitch& at) {
    auto human = park.level.root->AddChild<AiPlayer>(std::move(name), {at.x, 0, at.z});
    human->Owner().SetYaw(at.yaw);
    // Solid, unlike the zones' cylinders, so the player cannot walk through him.
    Collider::AddCylinder(human, 0.5f, 2, AxisY);
    return human;
}

void AddLifters(Outing& park) {
    for (int i = 0; const Pitch& at : LifterPitches) {
        auto lifter = AddAiPlayer(park, "Lifter", at);
        auto figure = People::Embody(lifter->Owner().AddChild("Body"), People::Man(6 + 3 * i, 2 + 3 * i));
        // These figures do not come from AddLiftingBodies, which would have set the controller.
        figure->animator->SetController(Clips::LiftingController());
        Outing::Bind(*lifter, {figure});
        figure->MakeExtra();
        lifter->petOffset = Outing::PetOffset;
        // Neighbours share one item: the three lifters get 2 and 3, 3 and 4, 4 and 5.
        lifter->listItems = {2 + i, 3 + i};
        // True for the first lifter alone. The counter moves on here, so whatever uses i must
        // stand above this line.
        lifter->isCreateSkin = i++ == 0;
        park.map->aiPlayers.push_back(lifter);
    }
}

void AddPumpers(Outing& park) {
    for (const Pitch& at : {Pitch{-11.2f, -8, 15}, {-3.2f, -10, -10}}) {
        auto pumper = AddAiPlayer(park, "Pumper", at);
        const auto bodies = Outing::AddLiftingBodies(pumper);
        Outing::Bind(*pumper, bodies);
        for (auto figure : bodies) {
            // Replaces the lifting controller that AddLiftingBodies set on each body.
            figure->animator->SetController(Clips::PumpController());
            figure->MakeExtra();
        }
        AddPump(pumper);
        // A list apart from aiPlayers, which holds the lifters.
        park.map->aiPlayerBattles.push_back(pumper);
    }
}

void AddWalkers(Outing& park) {
    const Pitch haunts[] = {{-4.5f, -1, 40}, {10, 1, -60}, {-12, 0.5f, 70}};
    for (int i = 0; const Pitch& at : haunts) {
        // Each walker starts out in the middle of a haunt.
        park.AddHaunt(at, 2.5f);
        park.AddWalker(TypeMap::MapAll, People::Man(3 * i, 1 + 3 * i), at);
        ++i;
    }
    MobManager& mobs = *park.mobs;
    mobs.posGates = {park.level.root->AddChild("Gate", {0, 0, Front - 1})};
    // The first walker made is the one for the tutorial, so this must follow the loop.
    mobs.aiMoveTut = mobs.aiMoves.front();
    // The goal is read once, from where he stands now. No words are given, so this guide has no
    // caption.
    mobs.objTutBattle = park.AddGuide("objTutBattle", mobs.aiMoveTut->Position());
    // At the right rim of the marker, high enough to keep clear of the rival's name below it.
    mobs.UiObjTutBattle =
        Theme::Hidden(PointingHand(mobs.aiMoveTut->objPk->FindBelow("objPk"), "UiObjTutBattle", {70, 20}));

    // She is not entered in the manager's lists and so takes no part in its walkers' challenges.
    auto girl = park.level.root->AddChild<BotGirlController>("Stroller", {5, 0, 6});
    girl->Owner().Add<NavAgent>()->speed = 1.4f;
    People::Embody(girl->Owner().AddChild("Body"), People::Woman(5))->MakeExtra();
}

}  // namespace

void BuildParkScene(ObjectRef root) {
    // Serves as a builder and ends with this function; what has to last hangs below the root.
    Outing park(root, TypeMap::MapAll);
    ObjectRef place = root->AddChild("Park");
    // Kept for AddPlayer, which passes it on to the lifting camera.
    auto sky = place->Add<Environment>(Noon);
    place->Add<NavSurface>();
    AddHorizon(place);
    AddGround(place);
    ObjectRef scenery = AddScenery(place);
    AddGreenery(scenery);
    AddFurniture(scenery);

    // Drawn 0.2 wider than the trigger, so a player's centre is within the ring before the zone
    // takes effect.
    ZoneRing(scenery, Yellow, GymZone.center, GymZone.radius + 0.2f);
    Signpost(scenery, "🏋", "LIFT", Orange, GymZone.center - AxisZ * 5.2f);
    const Plot pump = AddPlot(scenery, "🎈", "BATTLE", Blue, -7, -6.5f);
    // The order counts for whoever reads the list by index: the gym is 0, the pump 1.
    park.map->objZones = {park.AddZone("Gym", GymZone), park.AddZone("Pump", pump)};
    AddChest(park, scenery, {1, 0, -7.5f});
    park.AddKeeper(scenery, TypeEquipment::Pet, {-17.5f, -4}, true);
    park.AddKeeper(scenery, TypeEquipment::Wing, {-23.5f, -2.6f});

    // These steps raise the auto-click icon, which would keep its first offer from being made.
    park.map->time_check_show_buff = 90;

    // Comes before the walkers and the guides, which need the avatar.
    AddPlayer(park, sky);
    AddLifters(park);
    AddPumpers(park);
    AddWalkers(park);
    park.mobs->objTutLifting = park.AddGuide("objTutLifting", GymZone.center, "FOLLOW THE ARROWS AND LIFT");
    park.mobs->objTutPlay = park.AddGuide("objTutPlay", pump.center, "TIME FOR A BALLOON BATTLE");
}

}  // namespace Content
