/*
 * Plays the walkers of the park and the plaza by finger: letters of challenge, a battle request
 * that lapses, and the ways that end in the matching scene. Each test writes a save, launches on
 * it, then walks, taps and waits. A walker is reached both as the object Walker0 and as the first
 * entry of the mob manager's list, and the tests need the two to be the same one.
 */
#include "openmap/avatar/PlayerController.h"
#include "openmap/walkers/AiMove.h"
#include "openmap/walkers/MobManager.h"
#include "support/ParkTest.h"

using namespace Engine;

namespace {

class WalkersTest : public ParkTest {
protected:
    static AiMove& Rival() { return *MobManager::Instance()->aiMoves.front(); }
    void OpenCard() {
        TapWhenShown("Walker0/objPk");
        game->Await("btnSendLetter");
    }
};

}  // namespace

TEST_F(WalkersTest, TheFirstChallengeIsGuidedAndAlwaysAccepted) {
    WriteLifter({{"IdTutLifting13", 1}, {"IdTutLifting14", 0}});
    LaunchToPark();
    game->Await("objTutBattle");
    game->Walk("Gym");
    // The button's absence means something only once he has stood there for a while.
    game->Wait(2);
    EXPECT_FALSE(game->IsShown("btnWeightLifting"));

    game->Walk("Walker0");
    OpenCard();
    EXPECT_EQ(game->TextOf("PopupInfoPk/txtCp"), "CP: " + Rival().cp);
    TapWhenShown("btnSendLetter");
    EXPECT_EQ(game->TextOf("NotifyStatusPk"), "Sent a challenge letter to " + Rival().name);
    game->AwaitScene(SceneIndex::Matching);
    EXPECT_TRUE(IsDone(LiftingStep::Challenged));
    EXPECT_FALSE(game->IsShown("objOpenMap"));
}

TEST_F(WalkersTest, LaterLettersAreDeclinedUntilOneIsAccepted) {
    WriteLifter();
    LaunchToHub();
    GoTo("btnPlaza", SceneIndex::Plaza);
    int declined = 0;
    // Each pass uses up one of the 40 tries, even one that finds the walker still moving and sends
    // nothing. An accepted letter changes the scene, which ends the loop.
    for (int letter = 0; letter < 40 && game->GetState().scene == SceneIndex::Plaza; ++letter) {
        game->Wait(2.5f);
        game->Walk("Walker0");
        if (!Rival().navMeshAgent->isStopped) continue;
        OpenCard();
        TapWhenShown("btnSendLetter");
        game->Wait(1.4f);
        declined += game->IsShown("NotifyStatusPk") &&
                    game->TextOf("NotifyStatusPk").ends_with("has declined your challenge letter.");
    }
    EXPECT_GT(declined, 0);
    game->AwaitScene(SceneIndex::Matching);
}

TEST_F(WalkersTest, ARequestLapsesAndAWalkerWhoLeavesComesBack) {
    WriteLifter({{"ChestReward", "500"}});
    LaunchToPark();
    PlayerController::PK("Sam", "12", &Rival());
    game->Wait(3);
    EXPECT_EQ(game->TextOf("txtNotify"), "Sam (CP:12) has sent you a battle request.\n(7s)");
    // After three seconds the text still gives 7, so 7.1 is the time left and a tenth of slack.
    game->AwaitGone("UiNotifyPk", 7.1f);

    // With the chest as the only gate, the leaving walker heads straight for it, which puts the
    // 500 saved in it to the test below.
    MobManager::Instance()->posGates = {game->Find("Chest")};
    Rival().MoveToGate();
    game->AwaitGone("Walker0");
    EXPECT_NEAR(game->Await("Walker0"), 10, 5.1f);
    EXPECT_EQ(Money(), "0") << "a walker does not empty the chest";
}

TEST_F(WalkersTest, BeforeTheFreeDrawLeavingTheZoneLeadsOnToTheBattle) {
    WriteLifter({{"IdTutLifting5", 0}});
    LaunchToPark();
    StartLifting();
    StopLifting();
    EXPECT_TRUE(game->IsShown("objTutPlay"));
    game->Walk("Gym");
    game->Wait(2);
    EXPECT_FALSE(game->IsShown("btnWeightLifting"));
    game->Walk("Pump");
    game->AwaitScene(SceneIndex::Matching);
}

TEST_F(WalkersTest, EveryWayToABattleLeadsToTheBalloons) {
    const std::function<void()> ways[] = {[this] { game->Walk("Pump"); },
                                          [this] {
                                              StartLifting();
                                              Lift(2);
                                              game->Tap("btnBattle");
                                              EXPECT_GT(PlayerDataManager::GetHighScore(), 5.53f);
                                          },
                                          [this] {
                                              GoTo("btnHome", SceneIndex::MainHub);
                                              GoTo("btnPlaza", SceneIndex::Plaza);
                                              game->Walk("BoxGate2");
                                          }};
    WriteLifter();
    for (const auto& way : ways) {
        LaunchToPark();
        // Set by hand, so that finding it false in the matching scene proves that the way there
        // cleared it.
        Manager().isRunning = true;
        way();
        game->AwaitScene(SceneIndex::Matching);
        EXPECT_FALSE(Manager().isRunning);
    }
}
