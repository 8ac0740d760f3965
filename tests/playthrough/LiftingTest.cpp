/*
 * Plays the lifting park: the introduction through the free draw, lifting and selling, growth and
 * shrinking, upgrades, timed offers, the chest, and the controls that each place shows. Apart from
 * the introduction, the tests write a lifter's save first, and then compare labels and balances
 * with the game's own fields. Muscle is the shared quantity: lifts add to it, and a sale or
 * leaving the zone turns it into money. Time matters throughout, since lifts have a cooldown and
 * offers, buffs and the chest run by the clock.
 */
#include "openmap/lifting/ChestReward.h"
#include "support/ParkTest.h"

#include <set>

using namespace Engine;
using LiftingTest = ParkTest;

TEST_F(LiftingTest, ANewPlayerIsLedFromTheFreeDrawToHisFirstUpgrade) {
    WriteVeteran(1, {{"NoAds", 1}});
    LaunchToHub();
    GoTo("btnPlaza", SceneIndex::Plaza);
    // Both gates are tried while the draw is pending; the scene is asserted because the walk to
    // the keeper below needs the Plaza.
    for (const char* gate : {"BoxGate", "BoxGate2"}) {
        game->Walk(gate);
        game->Wait(1);
        ASSERT_EQ(game->GetState().scene, SceneIndex::Plaza) << gate << " opened before the draw";
    }
    game->Walk("PetKeeper");
    EXPECT_EQ(game->TextOf("UiGacha/txtGem"), "FREE");
    game->Await("objHandGacha", 2);
    game->Wait(0.5f);
    ExpectHandClearOfWords("objHandGacha", "UiGacha");
    EXPECT_FALSE(game->IsShown("UiGacha/btnClose"));
    TapWhenShown("btnGem");
    TapWhenShown("UiGachapon/btnClaim");
    EXPECT_EQ(game->TextOf("txtTut"), "Move to LIFTING gate");
    game->Walk("BoxGate");
    game->AwaitScene(SceneIndex::Lifting);
    game->Await("objTutLifting");
    EXPECT_TRUE(Lifter().pet);

    StartLifting();
    EXPECT_TRUE(game->IsShown("tutAction0"));
    for (const char* later : {"btnSellMuscle", "btnBuy", "btnUpgrade", "btnBack"})
        EXPECT_FALSE(game->IsShown(later)) << later;
    ExpectHandClearOfWords("tutAction0/Hand", "objLifting");
    SellAndBuyAsTaught();
    EXPECT_TRUE(OpenMap().isBuff_Double_Hand) << "the first one needs no video";

    for (int lift = 0; lift < 11; ++lift) {
        const float before = Size();
        Lift(1);
        EXPECT_GT(Size(), before);
    }
    EXPECT_GT(Lifter().idModel, 0);
    EXPECT_TRUE(game->IsShown("objTutHandOut"));
    ExpectHandClearOfWords("objTutHandOut/Hand", {"btnBack", "objLifting"});
    StopLifting();
    EXPECT_FLOAT_EQ(Size(), 1);

    StartLifting();
    game->Await("objTutUpgrade");
    ExpectHandClearOfWords("objTutUpgrade/Hand", "objLifting");
    game->Tap("btnUpgrade");
    game->Await("objItemUpgrade");
    ExpectHandClearOfWords("objItemUpgrade", "UiUpgrade");
    TapWhenShown("itemUpgrades0/btnBuyMoney");
    game->Tap("UiUpgrade/btnClose");
    for (const char* button : {"btnBack", "btnBattle", "btnSellX3", "btnBuyVideo"})
        EXPECT_TRUE(game->CanTap(button)) << button;
    ASSERT_TRUE(game->IsShown("tutHandToPlay"));
    ExpectHandClearOfWords("tutHandToPlay", "objOpenMap");

    const std::string money = Money();
    LaunchToPark();
    StartLifting();
    EXPECT_EQ(game->TextOf("txtMoney"), money);
    EXPECT_EQ(game->TextOf("txtNameItemUse"), "MELON");
    EXPECT_LT(Lifter()._timeClick, 1);
}

TEST_F(LiftingTest, HeTowersOverTheParkAndShrinksAtTheSale) {
    WriteLifter({{"IdItemWeight", 6}, {"IdItemWeightUse", 6}, {"Upgradeair", 1}, {"MONEY", "1000"}});
    LaunchToPark();
    StartLifting();
    EXPECT_EQ(game->TextOf("txtHighScoreRecord"), "HIGH\nSCORE\n5.53ft");
    // This first sale empties his muscle, so that the counts below start from zero and the base
    // holds the money from before them.
    game->Tap("btnSellMuscle");
    const std::string base = Money();

    // Three taps 0.1 seconds apart count as one lift worth 780. The nine lifts after the wait
    // bring the total to 10 * 780 = 7800, and the sale for a video pays five times that, 39000.
    game->Tap("btnWeightLifting", 3, 0.1f);
    EXPECT_EQ(Lifter()._muscle, "780") << "taps within the cooldown are ignored";
    game->Wait(1);
    Lift(9);
    EXPECT_GT(Size(), 6);
    EXPECT_EQ(Lifter().idModel, 3);
    Watch("btnSellX3");
    EXPECT_EQ(std::stoi(Money()) - std::stoi(base), 5 * 7800);
    EXPECT_EQ(Gems(), 5);
    EXPECT_EQ(game->TextOf("txtHighScore"), " 5.53ft");
    game->Wait(1);
    EXPECT_NEAR(Size(), 1, 0.01f);
    EXPECT_EQ(Lifter().idModel, 0);

    // A sale clears the muscle at once while the size takes time to shrink. The next lift comes in
    // between and must start from the cleared muscle, not from the size still showing.
    Lift(2);
    game->Wait(0.2f);
    game->Tap("btnSellMuscle");
    EXPECT_EQ(Lifter()._muscle, "0");
    Lift(1);
    EXPECT_LT(Size(), 3.1f) << "a lift during the shrink does not win his size back";
}

TEST_F(LiftingTest, TheGainsRiseClearOfTheButtons) {
    WriteLifter({{"IdItemWeight", 6}, {"IdItemWeightUse", 6}, {"MONEY", "1000"}});
    LaunchToPark();
    StartLifting();
    for (int lift = 0; lift < 10; ++lift) {
        game->Tap("btnWeightLifting");
        game->Wait(0.7f);
        // One snapshot serves both loops, so gains and controls are compared as they stood at the
        // same moment, 0.7 seconds after the tap.
        const auto ui = game->Ui();
        for (const auto& gain : ui.labels) {
            if (!gain.path.ends_with("txtMuscleUp")) continue;
            for (const auto& control : ui.controls) {
                // Controls whose rect.z is half the screen width or more are left out, since a
                // large touch area would overlap almost any gain.
                const bool isButton = control.reachable && control.rect.z < options.size.x / 2;
                EXPECT_FALSE(isButton && Overlap(gain.rect, control.rect)) << gain.text << " over " << control.path;
            }
        }
    }
}

TEST_F(LiftingTest, BeforeThePowerUpgradeTheWeightRowShowsWhatALiftGives) {
    // Muscle starts at 0, so after one lift the total equals the gain of that lift and can be
    // compared with the row's number.
    WriteLifter({{"IdItemWeight", 6}, {"IdItemWeightUse", 6}, {"Muscle", "0"}});
    LaunchToPark();
    StartLifting();
    Lift(1);
    EXPECT_EQ(game->TextOf("txtNumberMuscleUpUse"), Lifter()._muscle);
    EXPECT_EQ(Manager().moneyEndGame, Lifter()._muscle);
}

TEST_F(LiftingTest, SavedMuscleSellsOnceAndAGrownAvatarWalksAgain) {
    WriteLifter({{"Muscle", "5000"}, {"IdItemWeight", 5}, {"IdItemWeightUse", 5}});
    LaunchToPark();
    StartLifting();
    Lift(1);
    StopLifting();
    const int money = std::stoi(Money());
    EXPECT_GE(money, 5300);
    game->Wait(8);
    EXPECT_EQ(Lifter()._muscle, "0") << "he lifts no more outside the zone";

    GoTo("btnHome", SceneIndex::MainHub);
    GoTo("btnLifting", SceneIndex::Lifting);
    EXPECT_GT(Lifter().idModel, 0);
    StartLifting();
    StopLifting();
    // Were the saved 5000 sold a second time after the return, the money would have grown by at
    // least 5000.
    EXPECT_LT(std::stoi(Money()), money + 5000);
}

TEST_F(LiftingTest, UpgradesAndWeightsSellUpToTheirLastRows) {
    WriteLifter({{"MONEY", "300"}, {"IdItemWeight", 10}, {"IdItemWeightUse", 10}, {"Upgradeair", 19}});
    LaunchToPark();
    StartLifting();
    game->Tap("btnBuy");
    EXPECT_EQ(game->TextOf("txtNameItemUse"), "ROCKET");
    EXPECT_FALSE(game->IsShown("iconItemQueue"));
    Watch("btnBuyVideo");
    EXPECT_EQ(game->TextOf("txtNameItemUse"), "MOON");
    for (const char* gone : {"btnBuy", "btnBuyVideo", "iconItemBuy"}) EXPECT_FALSE(game->IsShown(gone)) << gone;

    EXPECT_TRUE(game->IsShown("objIconNotify"));
    game->Tap("btnUpgrade");
    TapWhenShown("itemUpgrades4/btnBuyMoney");
    EXPECT_EQ(Money(), "0");
    EXPECT_EQ(game->TextOf("itemUpgrades4/txtContent"), "Race rewards 0.1%");
    game->Wait(0.6f);
    game->Tap("itemUpgrades3/btnBuyMoney");
    EXPECT_EQ(PlayerDataManager::GetMoneyUpgrade(), "300|330");
    Watch("itemUpgrades1/btnBuyVideo");
    EXPECT_TRUE(game->IsShown("itemUpgrades1/objMaxUpgrade"));
    game->Tap("UiUpgrade/btnClose");
    EXPECT_EQ(game->TextOf("txtNumberMuscleUpUse"), "80.00K");
    EXPECT_FALSE(game->IsShown("btnBuy"));
    EXPECT_FALSE(game->IsShown("objIconNotify"));
}

TEST_F(LiftingTest, TheOffersComeInTurnAndTheirBuffsRunOut) {
    WriteLifter();
    LaunchToPark();
    StartLifting();
    // Await returns the seconds it waited. The first offer is timed from the start of the wait,
    // the later two from the moment the offer before was declined.
    EXPECT_NEAR(game->Await("BuffClick0"), 18, 2.5f) << "the walk to the zone counts too";
    TapWhenShown("btnNoTks");
    EXPECT_THAT(EventNames("analytics"), testing::Contains("inter_popup"));
    EXPECT_TRUE(game->CanTap("btnDoubleHand"));
    EXPECT_NEAR(game->Await("BuffClick1"), 10, 0.3f);
    TapWhenShown("btnNoTks");
    EXPECT_NEAR(game->Await("BuffClick2"), 10, 0.3f);
    TapWhenShown("btnAccept");
    WatchAd();
    EXPECT_EQ(Gems(), 5);

    Watch("btnDoubleHand");
    Watch("btnAutoClick");
    const int before = std::stoi(Lifter()._muscle);
    game->Wait(5.2f);
    // One lift gives 4 * 2 * 2 = 16 with both buffs, so five give 80 and the tolerance allows one
    // lift more or less, 64 to 96.
    EXPECT_NEAR(std::stoi(Lifter()._muscle) - before, 5 * 4 * 2 * 2, 16) << "five lifts, of two hands, doubled";
    game->Wait(26);
    EXPECT_FALSE(OpenMap().isBuff_Double_Hand || OpenMap().isBuff_X2_Click || Lifter().isAutoClick);
    game->Await("btnAccept", 70);
}

TEST_F(LiftingTest, TheChestFillsAndPaysAndGemsAreOfferedToAStroller) {
    WriteLifter({{"IdItemWeight", 1}, {"ChestReward", "500"}, {"MONEY", "7"}});
    LaunchToPark();
    game->Wait(15);
    EXPECT_EQ(game->Find("Chest")->Get<ChestReward>()->money, "600");
    game->Walk("Chest");
    // The 7 saved and the 600 in the chest make 607, the lower bound; the chest goes on filling
    // during the walk, hence the room up to 627.
    EXPECT_NEAR(std::stoi(Money()), 617, 10);
    EXPECT_EQ(game->TextOf("txtMoney"), Money());

    game->Await("BuffClick4", 5);
    TapWhenShown("btnNoTks");
    game->Tap("btnGems");
    TapWhenShown("btnAccept");
    WatchAd();
    // With 5 gems for the video, as in the test above, the offer itself is worth 50 to 99.
    EXPECT_THAT(Gems(), testing::AllOf(testing::Ge(55), testing::Le(104)));
    EXPECT_FALSE(game->IsShown("btnGems"));

    const std::string saved = game->Find("Chest")->Get<ChestReward>()->money;
    LaunchToHub();
    EXPECT_EQ(PlayerDataManager::GetChestReward(), saved);
}

TEST_F(LiftingTest, EachPlaceShowsItsOwnControlsAndNoOthers) {
    // Collects the last part of each control's path in a set, so order and repeated names do not
    // matter. A path without a slash is kept whole, as npos + 1 wraps to 0.
    auto controls = [this] {
        std::set<std::string> names;
        for (const auto& control : game->Ui().controls)
            if (!control.path.ends_with("objPk")) names.insert(control.path.substr(control.path.rfind('/') + 1));
        return names;
    };
    const std::set<std::string> walking{"Joystick", "btnHome", "btnSetting", "btnShopGacha"};
    WriteLifter();
    LaunchToHub();
    const auto hub = controls();
    GoTo("btnLifting", SceneIndex::Lifting);
    EXPECT_EQ(controls(), walking);
    StartLifting();
    // He leaves through the settings while lifting, the case where the lifting controls could stay
    // behind in the hub.
    game->Tap("btnSetting");
    TapWhenShown("UISetting/btnHome");
    game->AwaitScene(SceneIndex::MainHub);
    EXPECT_EQ(controls(), hub);

    GoTo("btnPlaza", SceneIndex::Plaza);
    EXPECT_EQ(controls(), walking);
    EXPECT_FALSE(game->IsShown("UiInfoHuman") || game->IsShown("objParentMoney"));
    game->Walk("BoxGate");
    game->AwaitScene(SceneIndex::Lifting);
    game->Wait(0.2f);
    EXPECT_EQ(controls(), walking);
    GoTo("btnHome", SceneIndex::MainHub);
    EXPECT_EQ(controls(), hub);
    EXPECT_FALSE(game->IsShown("txtMoney"));

    StartTraining("GymDumbbell");
    game->Wait(1);
    for (const char* button : {"btnAutoClick", "BtnChangeDumbbel"}) EXPECT_TRUE(game->CanTap(button)) << button;
    LeaveMachine();
}
