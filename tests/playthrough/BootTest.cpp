/*
 * Launches the game, drives it by taps and waits, and checks what the screen, the stored
 * preferences and the event log show, from loading to the hub, the settings popup and the moves
 * between scenes. Three aliases of one fixture name the suites. A save or settings must be written
 * before the launch that is to read them. A second launch without a new WriteSave goes on from
 * what the run before stored, and several tests depend on that.
 */
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/LoadingStartManager.h"
#include "core/save/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/SystemPopups.h"
#include "support/Playthrough.h"

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using Boot = Playthrough;
using GameFlow = Playthrough;
using SettingsPopup = Playthrough;

TEST_F(Boot, TheLoadingScreenCoversTheHubUntilItsBarIsFull) {
    Launch();
    game->Await("LoadingStartManager");
    auto screen = Scenes::Find<LoadingStartManager>();
    game->Wait(2.5f);
    EXPECT_NEAR(screen->imgLoading->fillAmount, 0.775f, 0.01f);
    EXPECT_EQ(game->GetState().scene, SceneIndex::MainHub);
    // The hub is already the current scene, so it is the screen above it, not a load still to
    // come, that keeps the button out of reach.
    EXPECT_FALSE(game->CanTap("btnSetting"));

    EXPECT_NEAR(game->AwaitGone("LoadingStartManager"), 3.25f, 0.1f);
    EXPECT_TRUE(game->CanTap("btnSetting"));
    EXPECT_TRUE(game->IsShown("Banner"));
    EXPECT_THAT(EventNames("sound"), Contains(testing::StartsWith("music-")));
}

TEST_F(Boot, ArrivesInTheHubOfTheSavedMap) {
    for (auto [map, scene] : {std::pair{1, SceneIndex::Island}, {7, SceneIndex::MainHub}}) {
        Quit();
        // Map 1 leads to the island, and another number, here 7, to the main hub.
        WriteSave({{"IDMapGame", map}});
        LaunchToHub();
        EXPECT_EQ(game->GetState().scene, scene);
    }
}

TEST_F(Boot, GoesOnWhateverServiceFails) {
    for (const char* settings :
         {R"({"network": {"reachable": false}, "consent": {"required": true}})",
          R"({"consent": {"required": true, "formFails": true}})", R"({"analytics": {"available": false}})"}) {
        WriteSettings(settings);
        LaunchToHub();
        EXPECT_TRUE(game->CanTap("btnSetting")) << settings;
    }
    // Each also holds for an empty log: there may be no events, but one whose name does not begin
    // with ad_impression fails the test.
    EXPECT_THAT(EventNames("analytics"), testing::Each(testing::StartsWith("ad_impression")));
}

TEST_F(Boot, WaitsForConsentOnce) {
    WriteSettings(R"({"consent": {"required": true}})");
    Launch();
    game->Wait(5);
    // A pause and a resume must not pass for an answer: after ten seconds in all there is still no
    // ad event, and the popup can still be tapped.
    game->Pause();
    game->Resume();
    game->Wait(5);
    EXPECT_THAT(EventNames("ads"), IsEmpty());
    game->Tap("PopupGDPR/btnNoAgree");
    game->AwaitGone("LoadingStartManager");
    EXPECT_EQ(Prefs::GetInt("agreeGDPR"), 2);
    // The settings still ask for consent, but the test taps no answer this time; the stored 2 has
    // to be enough.
    LaunchToHub();
}

TEST_F(Boot, SurvivesRubbishInTheSave) {
    // Text cut short with a byte that UTF-8 does not allow, a fraction and a negative number. As
    // the three differ in type, each key meets at least two values of a type it is not read as.
    for (const PrefValue& rubbish : {PrefValue("{\"x\xff"), PrefValue(2.5), PrefValue(std::int64_t(-7))}) {
        Quit();
        PrefStore::Values save;
        for (const char* key : {"GOLD",
                                "GEM",
                                "MONEY",
                                "KEY",
                                "CoinBonus",
                                "DataComeback",
                                "DataEquipSkinHat",
                                "IdBadge",
                                "TimeLoginOpenGift",
                                "NameYou",
                                "DataInfo",
                                "DataInfoOpponent",
                                "DataLevel",
                                "DataQuest",
                                "DataRank",
                                "DataSkinGamePet",
                                "DateInitApp",
                                "IDMapGame",
                                "LevelUpgradeGym_Barbell",
                                "IdItemGymGym_Dumbbell",
                                "TimeFirstGame",
                                "TimeNoAds",
                                "MoneyUpgrade",
                                "TutorialId0"})
            save[key] = rubbish;
        WriteSave(save);
        LaunchToHub();
        EXPECT_TRUE(game->CanTap("btnSetting"));
        // Neither -7 nor a cut-down 2.5 may come through as a balance.
        EXPECT_EQ(GameManager::Instance()->Profile.GetGold(), 0);
    }
}

TEST_F(SettingsPopup, PausesTheGameAndKeepsItsSwitches) {
    const std::string switches[] = {"btnMusic", "btnSound", "btnVibration"};
    LaunchToHub();
    game->Tap("btnSetting");
    game->Wait(0.5f);
    EXPECT_EQ(game->GetState().timeScale, 0);
    EXPECT_FALSE(game->IsShown("UISetting/btnHome"));
    for (const auto& name : switches) {
        EXPECT_TRUE(game->IsShown(name + "/On"));
        game->Tap(name);
    }
    game->Tap("btnRateUs");
    EXPECT_THAT(EventNames("link"), ElementsAre("open"));
    game->Tap("UISetting/btnClose");
    EXPECT_EQ(game->GetState().timeScale, 1);

    // No save is written in between, so this run starts from the switches that the first one
    // turned off.
    LaunchToHub();
    EXPECT_FALSE(GameManager::Instance()->isVibration);
    game->Tap("btnSetting");
    for (const auto& name : switches) EXPECT_FALSE(game->IsShown(name + "/On"));
}

TEST_F(SettingsPopup, LeadsHomeFromAnyOtherPlaceWithTheInterstitialThatIsDue) {
    // Starts with the grace already over: 999 is what TimeNoAds holds once it has run out, as the
    // next test shows.
    WriteSave({{"TimeNoAds", 999.0}, {"TimeFirstGame", 121}});
    WriteSettings(R"({"remoteConfig": {"config_capping_time_inter_ads": 10}})");
    LaunchToHub();
    // A place other than the hub, where the popup does offer its Home button.
    Scenes::Register("Nowhere", [](ObjectRef root) { root->Add<LobbyManager>(); });
    GameManager::Instance()->LoadSceneBuilding("Nowhere");
    game->Wait(6);
    Ref<SoundManager> sound = SoundManager::Instance();
    sound->soundData.AudiosLobby = {{"hub music", 30}};

    game->Tap("btnSetting");
    game->Wait(0.5f);
    game->Tap("UISetting/btnHome");
    WatchAd();
    EXPECT_THAT(EventNames("analytics"), Contains("inter_home"));
    EXPECT_EQ(game->GetState().scene, SceneIndex::MainHub);
    EXPECT_EQ(game->GetState().timeScale, 1);
    EXPECT_FALSE(GameManager::Instance()->IsCapping);

    // Home fades the music out just as the hub starts its own.
    game->Wait(2);
    // The volume must be exactly 1: a fade that also caught the new source would leave it playing,
    // but lower.
    EXPECT_TRUE(std::ranges::any_of(sound->Owner().GetAllInChildren<AudioSource>(), [](Ref<AudioSource> source) {
        return source->clip.name == "hub music" && source->IsPlaying() && source->volume == 1;
    }));
}

TEST_F(GameFlow, TheGraceGoesOnAcrossRunsAndThenIsOverForGood) {
    WriteSave({{"TimeNoAds", 100.0}, {"TimeFirstGame", 100}});
    LaunchToHub();
    game->Wait(4.5f);
    game.reset();
    Launch();
    // The first run added about 11.2 seconds to the saved 100, while the whole number and the
    // comeback time stand at the tenth second.
    EXPECT_NEAR(Prefs::GetFloat("TimeNoAds"), 111.2f, 0.3f);
    EXPECT_EQ(Prefs::GetInt("TimeFirstGame"), 110);
    EXPECT_EQ(Prefs::GetString("DataComeback"), "03/01/2026 12:00:10");
    EXPECT_TRUE(PlayerDataManager::GetDataInfo());

    game->Wait(12);
    EXPECT_FALSE(GameManager::Instance()->IsNoAds || GameManager::Instance()->isFirstTimeGame);
    // 999 is a resting value: two more launches neither count it up nor raise the flags again.
    for (int run = 0; run < 2; ++run) LaunchToHub();
    EXPECT_EQ(Prefs::GetFloat("TimeNoAds"), 999);
    EXPECT_FALSE(GameManager::Instance()->IsNoAds || GameManager::Instance()->isFirstTimeGame);
}

TEST_F(GameFlow, ALoadIgnoresASecondAndDropsThePendingResult) {
    LaunchToHub();
    LevelManager::Instance()->SetEndGame(LevelResult::Win);
    GameManager::Instance()->LoadSceneIsland();
    GameManager::Instance()->LoadSceneMain();
    EXPECT_FALSE(game->CanTap("btnSetting"));
    // Longer than the two seconds a result takes to appear, so a win that outlived the load would
    // have shown itself by now.
    game->Wait(3);
    EXPECT_EQ(game->GetState().scene, SceneIndex::Island);
    EXPECT_EQ(Scenes::Loaded().size(), 2u);
    EXPECT_EQ(GameManager::Instance()->GameStateController.CurrentGameState, GameState::LOBBY);
}

TEST_F(GameFlow, OnlyTheFirstResultCounts) {
    LaunchToHub();
    LevelManager::Instance()->SetEndGame(LevelResult::Win);
    LevelManager::Instance()->SetEndGame(LevelResult::Lose);
    EXPECT_NEAR(game->Await("UiGymWin"), 2, 0.05f);
    EXPECT_THAT(EventNames("analytics"), Contains("level_win_custom").Times(1));
    EXPECT_EQ(PlayerDataManager::GetDataLevel().DisplayLevel, 2);
}

TEST_F(GameFlow, ThrownCoinsReachTheCounterOrEndWithALoad) {
    LaunchToHub();
    GameManager& manager = *GameManager::Instance();
    manager.CreateCoinMove();
    manager.SetCoinMove();
    EXPECT_GT(game->AwaitGone("imgCoinMove", 1), 0.1f);

    manager.SetCoinMove();
    game->Step();
    manager.LoadSceneIsland();
    // The first throw was on its way for more than 0.1 seconds, so coins that are gone within 0.05
    // were removed by the load and did not arrive.
    game->AwaitGone("imgCoinMove", 0.05f);
}

TEST_F(GameFlow, OnlyFiveStarsLeadToTheReview) {
    LaunchToHub();
    // The buttons count from 0, so listBtnStar4 is the fifth star. The fourth goes first, as
    // nothing here clears the log between rounds: after the fifth it would already hold two
    // events.
    for (auto [star, steps] : {std::pair{"listBtnStar3", 0u}, {"listBtnStar4", 2u}}) {
        PopupRateGame::Instance()->Show();
        game->Wait(0.5f);
        game->Tap(star);
        game->Tap("btnConfirm");
        game->AwaitGone("PopupRateGame", 1);
        EXPECT_EQ(EventNames("review").size(), steps);
        EXPECT_TRUE(game->CanTap("btnSetting"));
    }

    bool timedOut = false;
    // The callback writes to a local of this test, so the test has to outlast it; the AwaitGone
    // below sees to that.
    WaitingCanvas::Instance()->Show("Waiting", {WaitingCanvas::Instance(), [&] { timedOut = true; }}, 2);
    EXPECT_NEAR(game->AwaitGone("WaitingCanvas"), 2, 0.05f);
    EXPECT_TRUE(timedOut);
}
