/*
 * Plays boxing, slap and sumo matches on a bare stage and checks how they are decided. Begin
 * registers and loads the stage, then waits for the rival; after that a test lands blows by direct
 * calls or lets game time pass. Outcomes are read from hit points, Time::Scale and LevelManager's
 * Result.
 */
#include "characters/BuffController.h"
#include "content/art/people/Models.h"
#include "content/scenes/Level.h"
#include "core/flow/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "modes/slap/PowerATK.h"
#include "modes/sumo/CheckPushSumo.h"
#include "support/HubTest.h"

using namespace Engine;

namespace {

/// Two humans on a bare stage; the test lands their blows itself.
class MatchRulesTest : public HubTest {
protected:
    // The stage is built by the registered function when it loads, which is what fills `you` and
    // `rival`. The opponent's data is set before that load is asked for.
    void Begin(TypeMode mode, int rivalHp, std::array<int, 3> rivalLevels = {}) {
        WriteVeteran(1);
        LaunchToHub();
        Scenes::Register("Stage", [this, mode](ObjectRef root) {
            Content::Level level(root, mode);
            you = level.AddPlayer({1, 0, 0}, -90);
            rival = level.AddOpponent({-1, 0, 0}, 90);
            BrawnexManager& scene = *level.brawnex;
            // Start and end are one object for each side, at the same places as the fighters: you
            // at x = 1, the rival at x = -1. The push test counts on these numbers.
            scene.posStartSumoCharacter = scene.posEndSumoCharacter = root->AddChild("Yours", AxisX);
            scene.posStartSumoAi = scene.posEndSumoAi = root->AddChild("His", -AxisX);
            scene.posCenter = root->AddChild("Middle");
            scene.CheckPushSumo = root->AddChild("RingOut", AxisX * 4.0f);
            scene.CheckPushSumo->Add<CheckPushSumo>();
            Collider::AddBox(scene.CheckPushSumo, Vec3(2))->isTrigger = true;
            // Off until a test wants it, so the other matches cannot be decided by the ring's
            // edge.
            scene.CheckPushSumo->SetActive(false);
        });
        GameManager::Instance()->opponent = {rivalHp, 20, rivalLevels, "Rex", {}, People::Model(People::Man(3, 1))};
        GameManager::Instance()->LoadSceneBuilding("Stage");
        game->AwaitThat([&] { return rival && rival->humanOpponent; });
    }
    static LevelResult Result() { return LevelManager::Instance()->Result; }
    /// Something that moves, and that the ring's edge may feel.
    static ObjectRef AddMover(ObjectRef parent, std::string tag) {
        // Starts far from the ring's edge and is kinematic, so it gets there only when a test
        // moves it.
        ObjectRef mover = parent->AddChild("Mover", AxisZ * 20.0f);
        mover->tag = std::move(tag);
        Collider::AddSphere(mover, 0.2f)->isTrigger = true;
        mover->Add<RigidBody>()->isKinematic = true;
        return mover;
    }

    Ref<CharacterState> you;
    Ref<AiState> rival;
};

TEST_F(MatchRulesTest, BuffsScalePunchesAndOnlyGoingBelowZeroIsAKnockOut) {
    // One term for each of the first three blows: a plain punch takes 8, a doubled one 16 and a
    // shielded one 4. The 28 points therefore go to 20, 4 and exactly 0.
    Begin(TypeMode::Boxing, 8 + 16 + 4);
    you->AttackBoxing(0);
    EXPECT_EQ(rival->_hp, 20);
    you->BuffController->IsX2Dame = true;
    you->AttackBoxing(0);
    EXPECT_EQ(rival->_hp, 4);
    you->BuffController->IsX2Dame = false;
    rival->BuffController->IsShieldSlap = true;
    you->AttackBoxing(0);
    EXPECT_EQ(rival->_hp, 0);
    // Zero still stands; the unshielded blow below is the one that goes under it.
    EXPECT_FALSE(rival->isDie);
    EXPECT_EQ(Time::Scale(), 1);

    you->AttackBoxing(0);
    // The knock-out slows time to a fifth, and the win follows about two seconds later with normal
    // speed restored.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    EXPECT_FALSE(rival->animator->IsEnabled());
    EXPECT_NEAR(game->AwaitThat([] { return Result() == LevelResult::Win; }), 2, 0.1f);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MatchRulesTest, AComboDecidesTheBoutOnlyWhenLessThanOneHitIsLeft) {
    // That is 62 points: the first combo leaves the bout running at normal speed, and the second
    // wins it.
    Begin(TypeMode::Boxing, 3 * 21 - 1);
    you->ActionCombo(true);
    EXPECT_EQ(Time::Scale(), 1);
    you->ActionCombo(true);
    game->AwaitThat([] { return Result() == LevelResult::Win; }, 3);
}

TEST_F(MatchRulesTest, AnIdleSlapperLosesHisTurnAndInTheEndTheMatch) {
    Begin(TypeMode::Slap, 100);
    // Half of the player's 224 hit points, so the first slap leaves exactly the 112 awaited below.
    rival->_atk = 112;
    you->brawnex->IsInGame = true;
    EXPECT_NEAR(game->AwaitThat([&] { return you->isSlap; }), 10, 0.2f);
    game->AwaitThat([&] { return you->_hp == 112; });
    game->AwaitThat([&] { return !you->isSlap; }, 6);
    game->AwaitThat([] { return Result() == LevelResult::Lose; });
    // The player never acted, so the rival must not have lost a point.
    EXPECT_EQ(rival->_hp, 100);
}

TEST_F(MatchRulesTest, ATriedSkinsHitPointsAreNotSaved) {
    Begin(TypeMode::Boxing, 100);
    you->SetX2HP();
    // Twice the usual 224. Launching again below reads the hero afresh and must find 224, which
    // shows that the doubling stayed in the match.
    EXPECT_EQ(you->_hp, 448);
    LaunchToHub();
    EXPECT_EQ(Hero()._hpMax, 224);
}

TEST_F(MatchRulesTest, ASumoTieGoesToTheOpponentAndAPushMovesBoth) {
    Begin(TypeMode::Sumo, 100);
    game->Wait(1);
    EXPECT_TRUE(rival->isForce && !you->isForce);
    you->PowerPush();
    EXPECT_EQ(rival->force, 0.5f);
    you->OnClick();
    you->UpdateSumo();
    // One update moves both by a single Time::Step toward negative x, the player forward and the
    // rival back, so the gap of 2 between them stays the same.
    EXPECT_FLOAT_EQ(you->Position().x, 1 - Time::Step);
    EXPECT_FLOAT_EQ(rival->Position().x, -1 - Time::Step);
    rival->PushRagdoll();
    EXPECT_EQ(Result(), LevelResult::Win);
}

TEST_F(MatchRulesTest, OnlyTheFirstWrestlerOutOfTheRingCounts) {
    Begin(TypeMode::Sumo, 100);
    game->Wait(1);
    BrawnexManager& scene = *you->brawnex;
    scene.CheckPushSumo->SetActive(true);
    scene.IsInGame = true;
    auto enterRing = [&](ObjectRef mover) {
        mover->SetPosition(scene.CheckPushSumo->Position());
        // Gives the physics time to notice the overlap before the result is read.
        game->Wait(0.1f);
    };

    // The first mover sits under the rival but has the wrong tag; the second has the right tag but
    // hangs beside the wrestlers, not under one. Both conditions are needed to count.
    enterRing(AddMover(rival, "Untagged"));
    enterRing(AddMover(rival->Owner().Parent(), "Human"));
    EXPECT_EQ(Result(), LevelResult::NotDecided) << "a limb, and a sensor of nobody";
    EXPECT_TRUE(scene.IsInGame);

    // Tag and parent now both fit, so the rival is out: he loses his animator, the player
    // celebrates, and the ring switches itself off.
    enterRing(AddMover(rival, "Human"));
    EXPECT_EQ(Result(), LevelResult::Win);
    EXPECT_FALSE(scene.IsInGame || scene.CheckPushSumo->IsActive());
    EXPECT_FALSE(rival->animator->IsEnabled());
    EXPECT_TRUE(you->animator->GetBool("Win"));

    // The edge is inactive by now, so the winner crossing it must not be treated as a second
    // loser.
    enterRing(AddMover(you, "Human"));
    EXPECT_TRUE(you->animator->IsEnabled()) << "the ring is decided";
}

}  // namespace
