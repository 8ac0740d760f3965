#include "content/scenes/arena/Fights.h"

#include "content/art/clips/Controllers.h"
#include "content/art/props/Props.h"
#include "content/scenes/Level.h"
#include "content/scenes/arena/Arena.h"
#include "content/scenes/arena/Duel.h"
#include "content/screens/match/MatchScreens.h"
#include "content/tables/FightTables.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "modes/match/UiPvp.h"
#include "modes/sumo/CheckPushSumo.h"

using namespace Engine;

namespace Content {
namespace {

constexpr float FieldOfView = 38;

ObjectRef AddNameTag(Ref<HumanState> fighter, bool isPlayer) {
    auto label = Theme::NameTag(fighter, "txtName", "", Vec3(0), isPlayer ? Theme::Gold : White);
    label->richText = false;
    auto tag = label->Owner().Parent()->Add<UiLookAtCameraBattle>();
    tag->txtName = label;
    tag->human = fighter;
    tag->isPlayer = isPlayer;
    return tag;
}

/// `swing` is how far each fighter's shot stands round toward his back. Those who strike reach for each other.
Ref<Duel> AddDuel(Level& level, float guard, float swing, bool strikes = true) {
    auto duel = level.root->AddChild<Duel>("Duel");
    duel->guard = guard;
    duel->fighters = {level.AddPlayer(AxisX, -90), level.AddOpponent(-AxisX, 90)};
    for (int i = 0; i < 2; ++i) {
        if (strikes) duel->fighters[i]->Owner().Add<Striker>();
        duel->nameTags[i] = AddNameTag(duel->fighters[i], i == 0);
    }
    CinemachineCameraController& cameras = *level.cameras;
    cameras.camPlayerBattle = level.AddShot("camPlayerBattle", {0, 2, 5}, AxisY, FieldOfView, true);
    cameras.camAiBattle = level.AddShot("camAiBattle", {0, 2, 5}, AxisY, FieldOfView);
    duel->shots = {{cameras.camPlayerBattle, swing}, {cameras.camAiBattle, -swing}};
    return duel;
}

void AddSpectators(Level& level) {
    using People::Man, People::Woman;
    const std::pair<People::Person, Vec3> spectators[] = {{Woman(1), {3.3f, ArenaFloor, -5}},
                                                          {Man(4, 11), {5.6f, ArenaFloor, -2.6f}},
                                                          {Woman(2), {-3.3f, ArenaFloor, -5}},
                                                          {Man(6, 5), {-5.6f, ArenaFloor, -2.6f}}};
    for (const auto& [person, place] : spectators) {
        auto spectator = level.AddExtra("Spectator", person, place, Heading(-place));
        spectator->animator->SetController(Clips::CheerController());
        level.brawnex->aiCheers.push_back(spectator);
    }
}

/// What the ring's edge feels for: the middle of his feet, wherever his body is drawn.
void AddSensor(HumanState& wrestler) {
    constexpr float Radius = 0.15f;
    ObjectRef sensor = wrestler.posCreateModel->AddChild("Sensor", AxisY * Radius);
    sensor->tag = "Human";
    Collider::AddSphere(sensor, Radius)->isTrigger = true;
    sensor->Add<RigidBody>()->isKinematic = true;
}

void AddRingOut(Level& level) {
    constexpr float Depth = 4, Height = 3, Width = 16;
    ObjectRef ringOut = level.brawnex->CheckPushSumo = level.root->AddChild("CheckPushSumo");
    ringOut->Add<CheckPushSumo>();
    for (float side : {-1.0f, 1.0f})
        Collider::AddBox(ringOut, {Depth, Height, Width}, {side * (SumoRingRadius + Depth / 2), 0, 0})->isTrigger =
            true;
    ringOut->SetActive(false);
}

}  // namespace

void AddFights(const Master& master) {
    AddFightTables(master);
    BuildArena(master.arena);
    master.game->objSlap = Theme::Hidden(BuildSlapStage(master.arena, "objSlap"));
    master.game->objBoxing = Theme::Hidden(BuildBoxingRing(master.arena, "objBoxing"));
    master.game->objSumo = Theme::Hidden(BuildSumoRing(master.arena, "objSumo"));
    AddMatchHud(master);
    AddResultScreens(master);
    AddMatchEntry(master);
    AddSlapLeague(master);
}

void BuildSlapScene(ObjectRef root) {
    Level level(root, TypeMode::Slap);
    AddDuel(level, 0.68f, 20)->table = Props::Show(root, "Table", Props::SlapTable.mesh);
    AddSpectators(level);
}

void BuildBoxingScene(ObjectRef root) {
    Level level(root, TypeMode::Boxing);
    auto duel = AddDuel(level, 0.8f, 12);
    duel->knockBack = {-25, 50, -15};
    // Short of the ropes, so that nothing of him rests on them.
    duel->room = BoxingRingHalf - 0.3f;
}

void BuildSumoScene(ObjectRef root) {
    // The rules slide both men along x from these marks; their bodies meet in the middle whatever their sizes, with
    // room enough between the chests for two heads.
    constexpr float RestGap = 1, Guard = 0.7f, WinnerShot = 34;
    // A giant hunches into the clinch with his head low between his shoulders: the shots of the bout look down on the
    // pair, so that his head shows over them, yet not so far that a giant's rise into the roof's drapes. They stand a
    // little before the player rather than behind him, so that his face shows in profile over his own shoulder, and
    // the rival's past the player's arm.
    constexpr float Pitch = 17, Swing = -4;
    Level level(root, TypeMode::Sumo);
    auto duel = AddDuel(level, Guard, Swing, false);
    duel->restGap = RestGap;
    duel->isRoofed = true;
    for (Duel::Shot& shot : duel->shots) shot.pitch = Pitch;
    BrawnexManager& scene = *level.brawnex;
    auto mark = [&](const char* name, float x) { return root->AddChild(name, AxisX * x); };
    scene.posStartSumoCharacter = mark("posStartSumoCharacter", RestGap / 2);
    scene.posStartSumoAi = mark("posStartSumoAi", -RestGap / 2);
    scene.posEndSumoCharacter = mark("posEndSumoCharacter", SumoRingRadius);
    scene.posEndSumoAi = mark("posEndSumoAi", -SumoRingRadius);
    // He faces his opponent, so this stays midway between them.
    scene.posCenter = duel->fighters[0]->Owner().AddChild("posCenter", AxisZ * RestGap / 2.0f);
    for (auto wrestler : duel->fighters) AddSensor(*wrestler);
    AddRingOut(level);

    CinemachineCameraController& cameras = *level.cameras;
    cameras.camEndBattle = level.AddShot("camEndBattle", {0, 2, 5}, AxisY, FieldOfView);
    cameras.camEndBattleAi = level.AddShot("camEndBattleAi", {0, 2, 5}, AxisY, FieldOfView);
    duel->shots.push_back({cameras.camEndBattle, -WinnerShot});
    duel->shots.push_back({cameras.camEndBattleAi, WinnerShot});
}

}  // namespace Content
