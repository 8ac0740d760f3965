#include "content/scenes/arena/Fights.h"

#include "content/art/clips/Controllers.h"
#include "content/art/props/Props.h"
#include "content/scenes/Level.h"
#include "content/scenes/arena/Arena.h"
#include "content/scenes/arena/Duel.h"
#include "content/screens/match/MatchScreens.h"
#include "content/tables/FightTables.h"
#include "engine/animation/Animator.h"
#include "modes/match/UiPvp.h"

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

/// `swing` is how far each fighter's shot stands round toward his back.
Ref<Duel> AddDuel(Level& level, float guard, float swing) {
    auto duel = level.root->AddChild<Duel>("Duel");
    duel->guard = guard;
    duel->fighters = {level.AddPlayer(AxisX, -90), level.AddOpponent(-AxisX, 90)};
    for (int i = 0; i < 2; ++i) {
        duel->fighters[i]->Owner().Add<Striker>();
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

}  // namespace

void AddFights(const Master& master) {
    AddFightTables(master);
    BuildArena(master.arena);
    master.game->objSlap = Theme::Hidden(BuildSlapStage(master.arena, "objSlap"));
    master.game->objBoxing = Theme::Hidden(BuildBoxingRing(master.arena, "objBoxing"));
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
    AddDuel(level, 0.8f, 12)->knockBack = {-60, 70, -10};
}

}  // namespace Content
