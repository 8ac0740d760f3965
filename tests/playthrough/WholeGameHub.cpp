/*
 * Plays the gym, the hub's screens, the side scenes, the village and the choice of map by taps,
 * swipes and waits, and checks what is shown and what the save holds. The visits sit out an ad
 * break first, so that it does not take their first tap, and leave the way clear for the next
 * visit. Some lean on earlier ones: the leaderboard expects the name typed in the settings, and
 * the village is finished with the cost worked out on the first trip to the city.
 */
#include "playthrough/WholeGame.h"

#include "core/flow/SceneIndex.h"

#include <set>

using namespace Engine;

// The gym.

void WholeGame::LearnTheGym() {
    EXPECT_TRUE(game->IsShown("objTutMove"));
    game->Drag({300, 500}, {300, 440}, 0.2f);
    TakeTheFirstLesson();
    EXPECT_TRUE(game->IsShown("mBattle"));
    game->Walk("NpcSlap");
    EXPECT_EQ(game->TextOf("UiBadge/txtCaption"), "BRONZE LEAGUE");
    game->Tap("btnGetBadge");
    game->Wait(0.6f);
}

// Trains at one machine until an upgrade is bought or the level is reached, then leaves it and
// moves to the next of the three. nextMachine is a member, so a later call goes on with the
// rotation instead of starting at the dumbbell again. With the level already reached, nobody
// trains and only the clock is read.
void WholeGame::TrainTo(int level) {
    static const char* const machines[] = {"GymDumbbell", "GymBarbell", "GymTreadmill"};
    const double begun = Played();
    // Puts the start back by the training already done, so that Played() - trainingFrom is the
    // running total. With 100 s trained and a call begun at 400 s it is 300, and at 450 s the
    // difference is 150.
    trainingFrom = begun - trained;
    while (Level() < level) {
        SitOutAdBreak();
        StartTraining(machines[nextMachine]);
        nextMachine = (nextMachine + 1) % std::size(machines);
        bool bought = false;
        while (Level() < level && !bought) {
            // The condition never turns false, so the limit of 5 ends each round. Between rounds
            // the level is noted, interruptions are closed and the upgrade is looked for.
            TapAtFiveASecond(
                "btnGym", [] { return true; }, 5);
            NoteLevel();
            SitOutInterruptions();
            if (game->CanTap("btnUpgrade")) {
                levelsBoughtAt.push_back(Played());
                game->Tap("btnUpgrade");
                bought = true;
            }
        }
        LeaveTraining();
    }
    trained += Played() - begun;
}

void WholeGame::LeaveTraining() {
    // The last repetition may level him up while he sits out a break, or just as he taps to leave, and then the
    // notice takes the tap.
    while (Hero().isOpenZone) {
        SitOutInterruptions();
        NoteLevel();
        game->Tap("btnBack");
        // Either outcome ends the wait. With the zone closed the loop is over; with a notice up it
        // goes round, closes the notice and taps again.
        game->AwaitThat([this] { return !Hero().isOpenZone || game->IsShown("UiPopupNotifyUnlock"); });
    }
}

void WholeGame::SitOutInterruptions() {
    if (game->IsShown("InterIngame/panel") || game->IsShown("AdPlaceholder")) SitOutAdBreak();
    if (game->IsShown("UiPopupNotifyUnlock")) {
        game->Wait(0.6f);
        // The text has to be read before the notice is closed, and the time is kept with it for
        // the printed pace.
        unlockNotices.emplace_back(game->TextOf("UiPopupNotifyUnlock/txtNotify"), Played());
        Settle("UiPopupNotifyUnlock/btnClose");
    }
}

// The hub's own screens.

void WholeGame::VisitSettings() {
    SitOutAdBreak();
    Settle("btnSetting");
    EXPECT_EQ(game->GetState().timeScale, 0);
    Settle("btnMusic");
    Settle("btnMusic");
    Settle("inputName");
    game->Type("Brawny");
    Settle("UISetting/btnClose");
    // Looked up only after the panel has closed. VisitLeaderboard and the check after the last
    // restart expect the same name.
    EXPECT_EQ(game->Get("NameYou"), PrefValue("Brawny"));
}

void WholeGame::VisitLeaderboard() {
    SitOutAdBreak();
    Settle("btnRanking");
    EXPECT_EQ(game->TextOf("imgYou/textName"), "Brawny");
    game->Await("bxhGlobal/btnNext");
    Settle("bxhGlobal/btnNext");
    EXPECT_FALSE(game->IsShown("bxhGlobal"));
}

void WholeGame::VisitProgress() { Glance("btnProgress", "UIProgressCharacter"); }

void WholeGame::VisitShop() {
    SitOutAdBreak();
    Settle("btnShop");
    Watch("ContentHat/Item_2/btnVideo");
    EXPECT_TRUE(game->IsShown("ContentHat/Item_2/btnRemove"));
    Settle("ShopCharacter/btnBack");
}

// Spins until the prize screen has come once, three times at most, the first for free and the
// others for a video. A spin without that screen must have raised the coins. prizeScreens is a
// member and has to be 0 on entry, or no spin is made.
void WholeGame::VisitWheel() {
    SitOutAdBreak();
    Settle("btnLuckySpin");
    for (int spin = 0; spin < 3 && !prizeScreens; ++spin) {
        const auto coins = Coins();
        spin == 0 ? Settle("btnFreeSpin") : Watch("btnVideoSpin");
        // A video's spin starts as the video ends, and the wheel turns for 3 s.
        game->Wait(3.2f);
        if (!game->IsShown("PopupRewardEndGame")) {
            EXPECT_GT(Coins(), coins);
            continue;
        }
        ++prizeScreens;
        TapSoon("PopupRewardEndGame/btnClaim");
    }
    EXPECT_EQ(prizeScreens, 1);
    Settle("LuckyWheel/btnClose");
}

void WholeGame::OpenGift() {
    SitOutAdBreak();
    const auto coins = Coins();
    Watch("btnGift");
    EXPECT_GT(Coins(), coins);
}

void WholeGame::VisitRoulette() {
    SitOutAdBreak();
    Settle("btnGacha");
    Watch("btnAdsSpin");
    game->Await("objShowReward");
    game->Wait(0.6f);
    Settle("UiLuckyGacha/btnClaim");
    Settle("UiLuckyGacha/btnBack");
}

void WholeGame::VisitQuests() {
    SitOutAdBreak();
    game->Walk("NpcQuest");
    game->Await("UiQuest", 2);
    game->Wait(0.6f);
    // Keeps a kind to one claim a visit: if its button can still be tapped after a scroll, it is
    // neither tapped nor counted again.
    std::set<int> claimed;
    for (int scroll = 0; scroll < 3; ++scroll) {
        if (scroll > 0) {
            Swipe("UiQuest/parentItems", {0, -0.3f});
            game->Wait(1);
        }
        for (int kind = 0; kind < 7; ++kind) {
            const std::string claim = fmt::format("Quest{}/btnClaim", kind);
            if (!claimed.contains(kind) && game->CanTap(claim)) Settle(claim), claimed.insert(kind);
        }
    }
    questsClaimed += int(claimed.size());
    Settle("UiQuest/btnClose");
}

// The side scenes.

void WholeGame::VisitStudio() {
    SitOutAdBreak();
    game->Tap("btnStudio");
    game->AwaitScene(SceneIndex::PhotoStudio);
    game->Await("btnTakePhoto");
    game->Wait(0.1f);
    game->Tap("btnTakePhoto");
    game->Await("btnShowSprite");
    game->Wait(0.5f);
    EXPECT_TRUE(game->IsShown("objSaved"));
    game->Tap("btnDone");
    KeepThePhoto();
    GoHome();
}

void WholeGame::KeepThePhoto() {
    game->Tap("btnStoreImage");
    game->Await("objBook", 1);
    EXPECT_TRUE(game->IsShown("imgSpriteBooks0"));
    EXPECT_FALSE(game->IsShown("imgSpriteBooks1"));
    Settle("objBook/btnClose");
    EXPECT_FALSE(game->IsShown("objBook"));
}

void WholeGame::VisitStoryline() {
    SitOutAdBreak();
    GoTo("btnStory", SceneIndex::Storyline);
    game->Await("btnContinue", 120);
    game->Wait(1);
    game->Tap("btnContinue");
    AwaitHub();
}

void WholeGame::VisitCity() {
    SitOutAdBreak();
    game->Tap("btnBuilding");
    game->Await("CityBuilderTutorial");
    game->Wait(0.5f);
    game->Press(game->PointOf("buildingPlots0"), 2);
    EXPECT_EQ(game->TextOf("buildingProgressDisplay"), "1 / 8");
    BuildUntilTheGemsRunOut();
    Settle("openBtn");
    EXPECT_EQ(game->TextOf("selectMsg"), "ENTER");
    Settle("returnBtn");
    game->Tap("backButton");
    AwaitHub();
}

// The plots of the table's first map. Plot 0 is the free one that VisitCity builds, so the loops
// over costs and presses start at 1.
std::vector<Content::Table> WholeGame::VillagePlots() {
    return Content::Table::Load("tables/city.json")["maps"].Rows()[0]["plots"].Rows();
}

void WholeGame::HoldPlot(int plot) { game->Press(game->PointOf(fmt::format("buildingPlots{}", plot)), 3); }

// Works out the gems still missing for the whole village, then builds in order until he cannot
// pay. The gems must run out before the plots do, or the wait for objNotEnoughRuby fails.
void WholeGame::BuildUntilTheGemsRunOut() {
    Count();
    // What the village costs beyond its free first plot, less what he pays now.
    villageCost = -Gems();
    // With 50 gems in hand and paid plots of 30 and 40, villageCost goes from -50 to 20, which is
    // what FinishTheVillage has to gather.
    for (int plot = 1; plot < int(VillagePlots().size()); ++plot) villageCost += VillagePlots()[plot]["cost"].Int();
    for (int plot = 1; plot < int(VillagePlots().size()) && !game->IsShown("objNotEnoughRuby"); ++plot) HoldPlot(plot);
    game->Await("objNotEnoughRuby", 1);
    // villageCost took all his gems as spent here, so a remainder would mean that the sum no
    // longer fits.
    EXPECT_EQ(Gems(), 0);
    EXPECT_THAT(game->TextOf("objNotEnoughRuby/Words"), testing::StartsWith("Earn more in matches"));
    Settle("objNotEnoughRuby/btnClose");
    EXPECT_FALSE(game->IsShown("objNotEnoughRuby"));
}

void WholeGame::FinishTheVillage() {
    SitOutAdBreak();
    StartTraining("GymDumbbell");
    // Comes before the videos, because lastGems is afterwards set past the gems they bring.
    Count();
    while (Gems() < villageCost) Watch("btnAddGem");
    // Bought, not earned: the pace leaves them out.
    lastGems = Gems();
    LeaveMachine();
    SitOutAdBreak();
    game->Tap("btnBuilding");
    game->Await("BuildingUIControl");
    game->Wait(1.5f);
    // Which plots were finished on the first visit is not remembered, so the paid ones are held
    // again from the first.
    for (int plot = 1; plot < int(VillagePlots().size()); ++plot) HoldPlot(plot);
    game->Await("MapUnlockAnnouncement", 2);
    game->Wait(0.6f);
    EXPECT_EQ(game->TextOf("MapUnlockAnnouncement/mapName"), "Palm Harbor");
    Settle("enterBtn");
    EXPECT_EQ(game->GetState().address, "City/Palm Harbor");
    EXPECT_EQ(game->TextOf("buildingProgressDisplay"), "0 / 8");
    game->Tap("backButton");
    AwaitHub();
}

void WholeGame::VisitHouse() {
    SitOutAdBreak();
    EnterHouse();
    // Both numbers are read before the video changes them. A promise of 20 on top of 35 gems must
    // give 55.
    const int promised = std::stoi(game->TextOf("txtHug")), before = Gems();
    Watch("btnKiss");
    EXPECT_EQ(Gems(), before + promised);
    AwaitHub();
}

void WholeGame::GoHome() {
    Settle("btnSetting");
    game->Tap("UISetting/btnHome");
    if (game->IsShown("AdPlaceholder")) WatchAd();
    AwaitHub();
}

// Waits for the MainHub scene, so it does not serve for the island. The break is sat out here so
// that the caller can tap at once.
void WholeGame::AwaitHub() {
    game->AwaitScene(SceneIndex::MainHub);
    game->Wait(1);
    SitOutAdBreak();
    EXPECT_TRUE(game->CanTap("btnSetting"));
}

// The maps.

void WholeGame::OpenMaps() {
    SitOutAdBreak();
    // One tap may not be enough, so up to five are made, each when the button is clear, and the
    // loop ends once MapLobby shows.
    for (int tap = 0; tap < 5 && !game->IsShown("MapLobby"); ++tap) {
        game->AwaitThat([&] { return game->CanTap("btnSelectMap"); }, 10, "the maps button to be clear");
        Settle("btnSelectMap");
    }
    ASSERT_TRUE(game->IsShown("MapLobby"));
}

void WholeGame::GoToIsland() {
    OpenMaps();
    Swipe("UiSelectMap/Pages", {-0.45f, 0});
    game->Wait(1);
    Settle("MapIsland/btnEnter");
    game->AwaitScene(SceneIndex::Island);
    game->Wait(1);
}

// Swipes the opposite way to GoToIsland, 0.45 against -0.45. The town is the hub's own scene, so
// AwaitHub can finish the trip.
void WholeGame::GoToTown() {
    OpenMaps();
    Swipe("UiSelectMap/Pages", {0.45f, 0});
    game->Wait(1);
    Settle("MapLobby/btnEnter");
    AwaitHub();
}
