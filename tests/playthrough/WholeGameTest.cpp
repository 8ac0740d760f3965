// The whole game from a fresh save, by finger only, with restarts on the way. It trains as a player at five taps a
// second would and goes to each place and mode when it opens. Set BRAWNEX_PACE to have it print the game time at which
// each level, each unlock and each result came; BRAWNEX_SEED plays another game, BRAWNEX_TAPS another player, who
// taps so many times a second, BRAWNEX_HOURS trains on to the last growth stage, and BRAWNEX_SIZE=1024x768 plays in a
// window of another shape, which changes nothing that is printed.

#include "content/tables/Table.h"
#include "core/data/GymData.h"
#include "core/flow/SceneIndex.h"
#include "openmap/OpenMap.h"
#include "openmap/lifting/Player.h"
#include "support/BalloonTest.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <set>

using namespace Engine;

namespace {

class WholeGame : public BalloonTest {
protected:
    /// Names the part of the game that is played next in whatever fails.
    void Reach(const std::string& part) {
        station.reset();
        station.emplace(__FILE__, __LINE__, "on the way to " + part);
    }

    /// His level counted from 1, as the hub shows it.
    static int Level() { return Hero()._level + 1; }
    /// Seconds of play since the first launch, over all runs.
    double Played() const { return earlierRuns + game->GetState().time; }

    /// Quits and launches again on the same folder, the clock having gone on as long as the game ran and the player
    /// stayed away, and checks that the progress is as it was.
    void Restart(int awaySeconds = 1, const std::function<void()>& whileLoading = {}) {
        static const char* const kept[] = {"GOLD",
                                           "GEM",
                                           "MONEY",
                                           "DataInfo",
                                           "IdBadge",
                                           "NameYou",
                                           "DataEquipSkinHat",
                                           "DataSkinGamePet",
                                           "IDMapGame",
                                           "LevelUpgradeGym_Dumbbell",
                                           "LevelUpgradeGym_Barbell",
                                           "LevelUpgradeGym_Treadmill"};
        std::map<std::string, std::optional<PrefValue>> progress;
        for (const char* key : kept) progress[key] = game->Get(key);
        earlierRuns = Played();
        Quit();
        away += awaySeconds;
        std::tm start{.tm_min = 0, .tm_hour = 12, .tm_mday = 1, .tm_mon = 2, .tm_year = 126};
        const std::time_t now = timegm(&start) + std::time_t(earlierRuns) + away;
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::gmtime(&now));
        options.now = text;
        LaunchToHub(whileLoading);
        ++restarts;
        for (const auto& [key, value] : progress) EXPECT_EQ(game->Get(key), value) << key << " across a restart";
    }
    /// As on a phone in a country whose law asks for consent to the ads: the privacy form comes once, before the hub,
    /// and he agrees.
    void RestartWhereConsentIsAsked() {
        WriteSettings(R"({"consent": {"required": true}})");
        Restart(1, [&] {
            TapSoon("PopupGDPR/btnAgree");
            EXPECT_FALSE(game->IsShown("PopupGDPR"));
        });
        EXPECT_EQ(game->Get("agreeGDPR"), PrefValue(std::int64_t(1)));
    }
    /// Takes what was put by while he was away.
    void ClaimComeback() {
        ASSERT_TRUE(game->IsShown("UiComeback"));
        const auto coins = Coins();
        Settle("UiComeback/btnClaim");
        game->AwaitGone("UiComeback");
        EXPECT_GT(Coins(), coins);
    }
    /// Taps once the hub's ad break, if any, is over, and lets whatever it opens settle.
    void Settle(const std::string& button) {
        SitOutAdBreak();
        game->Tap(button);
        game->Wait(0.6f);
    }
    void TapSoon(const std::string& button) { TapWhenShown(button, 10); }

    /// Taps it five times a second, or as often as BRAWNEX_TAPS says, whenever it can be tapped, for as long as `goOn`
    /// holds.
    void TapAtFiveASecond(const std::string& button, const std::function<bool()>& goOn, int limit = 1000) {
        for (int tap = 0; tap < limit && goOn(); ++tap) {
            Count();
            const double next = game->GetState().time + tapGap;
            if (game->CanTap(button)) game->Tap(button);
            game->Wait(float(next - game->GetState().time));
        }
    }
    bool IsDecided() const { return game->IsShown("UiGymWin") || game->IsShown("UiGymLose"); }
    /// Returns the fight's result screen when it has settled.
    std::string AwaitEitherResult() {
        game->AwaitThat([&] { return IsDecided(); }, 10, "a result");
        game->Wait(0.7f);
        return game->IsShown("UiGymWin") ? "UiGymWin" : "UiGymLose";
    }

    // What he could buy.

    /// Adds what came into the wallet since the last look, and notes the gems earned by each minute as it passes.
    void Count() {
        const std::int64_t gems = Gems();
        earnedGems += std::max<std::int64_t>(gems - lastGems, 0);
        lastGems = gems;
        while (Played() >= 60.0 * double(gemsByMinute.size())) gemsByMinute.push_back(earnedGems);
    }
    /// The longest he waited between two levels of the machines, which take all his coins.
    double LongestWaitForALevel() const {
        double longest = 0;
        for (std::size_t at = 1; at < levelsBoughtAt.size(); ++at)
            longest = std::max(longest, levelsBoughtAt[at] - levelsBoughtAt[at - 1]);
        return longest / 60;
    }
    /// The longest that he played to earn the price of the cheapest draw of a pet or wings.
    double LongestWaitForADraw() const {
        std::int64_t price = std::numeric_limits<std::int64_t>::max();
        for (const auto& keeper : Content::Table::Load("tables/gacha.json")["keepers"].Rows())
            price = std::min(price, keeper["gems"].Long());
        std::size_t longest = 0;
        for (std::size_t from = 1, to = 1; from < gemsByMinute.size(); ++from) {
            while (to < gemsByMinute.size() && gemsByMinute[to] - gemsByMinute[from] < price) ++to;
            if (to == gemsByMinute.size()) break;
            longest = std::max(longest, to - from);
        }
        return double(longest);
    }
    /// How long a player who spent his gems on the weights, the cheapest first, would wait at worst for the next one,
    /// at what he has earned a minute since the first; gems come in lumps, with the wins, quests and dates.
    double LongestWaitForAWeight() const {
        std::vector<std::int64_t> ladder;
        const Content::Table weights = Content::Table::Load("tables/weights.json");
        for (const char* kind : {"dumbbells", "barbells", "shoes"})
            for (const auto& row : weights[kind].Rows())
                if (row["gems"].Long() > 0) ladder.push_back(row["gems"].Long());
        std::ranges::sort(ladder);
        std::int64_t spent = 0;
        std::size_t next = 0;
        double longest = 0;
        for (std::size_t at = 3; at < gemsByMinute.size() && next < ladder.size(); ++at) {
            while (next < ladder.size() && gemsByMinute[at] - spent >= ladder[next]) spent += ladder[next++];
            if (next == ladder.size()) break;
            const double rate = double(gemsByMinute[at] - gemsByMinute[1]) / double(at - 1);
            const double wait = rate > 0 ? double(ladder[next] - (gemsByMinute[at] - spent)) / rate : Infinity;
            if (at % 5 == 0)
                fmt::print("minute {}: {} weights bought, the next for {} gems in {:.1f} min\n", at, next, ladder[next],
                           wait);
            longest = std::max(longest, wait);
        }
        return longest;
    }

    // The gym.

    /// The gym's lessons, from the first step to the slap host's badge.
    void LearnTheGym() {
        EXPECT_TRUE(game->IsShown("objTutMove"));
        game->Drag({300, 500}, {300, 440}, 0.2f);
        TakeTheFirstLesson();
        EXPECT_TRUE(game->IsShown("mBattle"));
        game->Walk("NpcSlap");
        EXPECT_EQ(game->TextOf("UiBadge/txtCaption"), "BRONZE LEAGUE");
        game->Tap("btnGetBadge");
        game->Wait(0.6f);
    }
    /// Trains round the three machines at five taps a second, buying each machine's next level as soon as it can be
    /// paid for, until he reaches this level.
    void TrainTo(int level) {
        static const char* const machines[] = {"GymDumbbell", "GymBarbell", "GymTreadmill"};
        const double begun = Played();
        trainingFrom = begun - trained;
        while (Level() < level) {
            SitOutAdBreak();
            StartTraining(machines[nextMachine]);
            nextMachine = (nextMachine + 1) % std::size(machines);
            bool bought = false;
            while (Level() < level && !bought) {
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
            SitOutInterruptions();
            LeaveMachine();
        }
        trained += Played() - begun;
    }
    /// What the hub puts in the way of a player at a machine.
    void SitOutInterruptions() {
        if (game->IsShown("InterIngame/panel") || game->IsShown("AdPlaceholder")) SitOutAdBreak();
        if (game->IsShown("UiPopupNotifyUnlock")) {
            game->Wait(0.6f);
            unlockNotices.emplace_back(game->TextOf("UiPopupNotifyUnlock/txtNotify"), Played());
            Settle("UiPopupNotifyUnlock/btnClose");
        }
    }
    /// A result screen has come; a balloon race's result has been tapped away already.
    void NoteResult(const std::string& mode, const std::string& screen) {
        results.push_back(fmt::format("{} ended on {} at {:.0f} s", mode, screen, Played()));
    }
    /// When each level came, in play and in the training that it took since the start.
    void NoteLevel() {
        if (!reachedAt.contains(Level())) reachedAt[Level()] = Played(), trainedAt[Level()] = Played() - trainingFrom;
    }

    // The hub's own screens.

    void VisitSettings() {
        SitOutAdBreak();
        Settle("btnSetting");
        EXPECT_EQ(game->GetState().timeScale, 0);
        Settle("btnMusic");
        Settle("btnMusic");
        Settle("inputName");
        game->Type("Brawny");
        Settle("UISetting/btnClose");
        EXPECT_EQ(game->Get("NameYou"), PrefValue("Brawny"));
    }
    void VisitLeaderboard() {
        SitOutAdBreak();
        Settle("btnRanking");
        EXPECT_EQ(game->TextOf("imgYou/textName"), "Brawny");
        game->Await("bxhGlobal/btnNext");
        Settle("bxhGlobal/btnNext");
        EXPECT_FALSE(game->IsShown("bxhGlobal"));
    }
    void VisitProgress() {
        SitOutAdBreak();
        Settle("btnProgress");
        EXPECT_TRUE(game->IsShown("UIProgressCharacter"));
        Settle("UIProgressCharacter/btnClose");
    }
    /// Buys a hat for a video and wears it.
    void VisitShop() {
        SitOutAdBreak();
        Settle("btnShop");
        Watch("ContentHat/Item_2/btnVideo");
        EXPECT_TRUE(game->IsShown("ContentHat/Item_2/btnRemove"));
        Settle("ShopCharacter/btnBack");
    }
    /// The free spin, then spins for videos until the prize screen opens for a thing to wear, which the wheel stops
    /// on or the third spin's milestone brings.
    void VisitWheel() {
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
    /// The gift box's video.
    void OpenGift() {
        SitOutAdBreak();
        const auto coins = Coins();
        Watch("btnGift");
        EXPECT_GT(Coins(), coins);
    }
    /// One turn of the roulette for a video.
    void VisitRoulette() {
        SitOutAdBreak();
        Settle("btnGacha");
        Watch("btnAdsSpin");
        game->Await("objShowReward");
        game->Wait(0.6f);
        Settle("UiLuckyGacha/btnClaim");
        Settle("UiLuckyGacha/btnBack");
    }
    /// Claims every tier that is due, once a row, scrolling down the list to the last row as a finger would. He
    /// scrolls as often at any shape of window, so that the visit takes as long and what comes after is the same.
    void VisitQuests() {
        SitOutAdBreak();
        game->Walk("NpcQuest");
        game->Await("UiQuest", 2);
        game->Wait(0.6f);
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

    void VisitStudio() {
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
    /// Stores the strip's one photo in the album, which opens on it.
    void KeepThePhoto() {
        game->Tap("btnStoreImage");
        game->Await("objBook", 1);
        EXPECT_TRUE(game->IsShown("imgSpriteBooks0"));
        EXPECT_FALSE(game->IsShown("imgSpriteBooks1"));
        Settle("objBook/btnClose");
        EXPECT_FALSE(game->IsShown("objBook"));
    }
    void VisitStoryline() {
        SitOutAdBreak();
        GoTo("btnStory", SceneIndex::Storyline);
        game->Await("btnContinue", 120);
        game->Wait(1);
        game->Tap("btnContinue");
        AwaitHub();
    }
    /// Builds the free plot and goes back.
    void VisitCity() {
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
    static std::vector<Content::Table> VillagePlots() {
        return Content::Table::Load("tables/city.json")["maps"].Rows()[0]["plots"].Rows();
    }
    /// Long enough to build any plot that he can pay for.
    void HoldPlot(int plot) { game->Press(game->PointOf(fmt::format("buildingPlots{}", plot)), 3); }
    /// Holds the next plots until his gems run out, and is told where to earn more.
    void BuildUntilTheGemsRunOut() {
        Count();
        // What the village costs beyond its free first plot, less what he pays now.
        villageCost = -Gems();
        for (int plot = 1; plot < int(VillagePlots().size()); ++plot) villageCost += VillagePlots()[plot]["cost"].Int();
        for (int plot = 1; plot < int(VillagePlots().size()) && !game->IsShown("objNotEnoughRuby"); ++plot)
            HoldPlot(plot);
        game->Await("objNotEnoughRuby", 1);
        EXPECT_EQ(Gems(), 0);
        EXPECT_THAT(game->TextOf("objNotEnoughRuby/Words"), testing::StartsWith("Earn more in matches"));
        Settle("objNotEnoughRuby/btnClose");
        EXPECT_FALSE(game->IsShown("objNotEnoughRuby"));
    }
    /// Watches the gym's gem videos for what the village still costs, builds the rest of it, and enters the town that
    /// it unlocks.
    void FinishTheVillage() {
        SitOutAdBreak();
        StartTraining("GymDumbbell");
        Count();
        while (Gems() < villageCost) Watch("btnAddGem");
        // Bought, not earned: the pace leaves them out.
        lastGems = Gems();
        LeaveMachine();
        SitOutAdBreak();
        game->Tap("btnBuilding");
        game->Await("BuildingUIControl");
        game->Wait(1.5f);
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
    /// A video buys the date; a kiss pays its gems and ends it.
    void VisitHouse() {
        SitOutAdBreak();
        EnterHouse();
        const int promised = std::stoi(game->TextOf("txtHug")), before = Gems();
        Watch("btnKiss");
        EXPECT_EQ(Gems(), before + promised);
        AwaitHub();
    }
    /// Through the settings popup.
    void GoHome() {
        Settle("btnSetting");
        game->Tap("UISetting/btnHome");
        if (game->IsShown("AdPlaceholder")) WatchAd();
        AwaitHub();
    }
    void AwaitHub() {
        game->AwaitScene(SceneIndex::MainHub);
        game->Wait(1);
        SitOutAdBreak();
        EXPECT_TRUE(game->CanTap("btnSetting"));
    }

    // The maps.

    /// A reward bubble that drifts over the button would take the tap, as it would a finger's; he waits until it has
    /// passed, and taps again if one took the tap all the same.
    void OpenMaps() {
        SitOutAdBreak();
        for (int tap = 0; tap < 5 && !game->IsShown("MapLobby"); ++tap) {
            game->AwaitThat([&] { return game->CanTap("btnSelectMap"); }, 10, "the maps button to be clear");
            Settle("btnSelectMap");
        }
        ASSERT_TRUE(game->IsShown("MapLobby"));
    }
    void GoToIsland() {
        OpenMaps();
        Swipe("UiSelectMap/Pages", {-0.45f, 0});
        game->Wait(1);
        Settle("MapIsland/btnEnter");
        game->AwaitScene(SceneIndex::Island);
        game->Wait(1);
    }
    void GoToTown() {
        OpenMaps();
        Swipe("UiSelectMap/Pages", {0.45f, 0});
        game->Wait(1);
        Settle("MapLobby/btnEnter");
        AwaitHub();
    }

    // The matches at the hosts.

    /// From a fight's result screen to the hub, through the interstitial that may come.
    void LeaveResult() {
        game->Tap("btnGotoGym");
        game->AwaitGone("AdPlaceholder");
        ExpectWorkingHub();
    }
    /// Slaps in the strongest band until the rival falls, rates the game and takes the win to the hub.
    void WinSlap() {
        AwaitBell();
        while (Rival()._hp > 0) {
            Slap(4);
            game->Wait(1.2f);
        }
        AwaitResult("UiGymWin");
        NoteResult("slap", "UiGymWin");
        RateTheGame();
        game->Tap("btnGotoGym");
        ExpectWorkingHub();
    }
    /// The first win asks for stars; five lead to the store's review, which the spinner covers until it has come.
    void RateTheGame() {
        game->Await("PopupRateGame", 1);
        game->Tap("listBtnStar4");
        game->Tap("btnConfirm");
        EXPECT_TRUE(game->IsShown("WaitingCanvas"));
        game->AwaitGone("WaitingCanvas", 15);
        EXPECT_THAT(EventNames("review"), testing::ElementsAre("request", "launch"));
        EXPECT_FALSE(game->IsShown("PopupRateGame"));
    }
    /// The first bout, with its free combo, at five taps a second; one rival in five is drawn well above him, and may
    /// be too strong.
    void PlayFirstBout() {
        SitOutAdBreak();
        Challenge("NpcBoxing");
        ASSERT_EQ(game->GetState().scene, SceneIndex::Boxing);
        AwaitBell();
        game->Await("btnComboBoxing", 3);
        game->Tap("btnComboBoxing");
        BoxUntil(IsSlowMotion);
        const std::string result = AwaitEitherResult();
        NoteResult("the first bout", result);
        const bool won = result == "UiGymWin";
        const int gems = Gems(), reward = won ? std::stoi(game->TextOf("txtReward")) : 0;
        LeaveResult();
        if (won) {
            EXPECT_EQ(Gems(), gems + reward);
        }
    }
    /// A bout lost by not trying; the rest that follows is skipped for a video.
    void LoseABout() {
        SitOutAdBreak();
        Challenge("NpcBoxing");
        AwaitBell();
        AwaitResult("UiGymLose", 400);
        NoteResult("boxing", "UiGymLose");
        LeaveResult();
        game->Walk("NpcBoxing");
        game->Wait(0.5f);
        SitOutAdBreak();
        Watch("btnCooldown");
        game->Await("btnBattle", 6);
        Settle("UiSearchOpponent/btnClose");
    }
    /// A slap match in which he lets his first turn pass, takes the shield for a video against the rival's slap, and
    /// leaves by Home.
    void LeaveASlapMatch() {
        SitOutAdBreak();
        Challenge("NpcSlap");
        AwaitBell();
        game->Await("btnShieldSlap", 14);
        game->Wait(0.1f);
        const int blow = Rival()._atk, full = Hero()._hp;
        Watch("btnShieldSlap");
        game->Await("btnFireSlap", 8);
        EXPECT_EQ(Hero()._hp, full - blow / 2) << "the shield halves the blow";
        game->Tap("btnSetting");
        game->Wait(0.5f);
        game->Tap("UISetting/btnHome");
        if (game->IsShown("AdPlaceholder")) WatchAd();
        ExpectWorkingHub();
    }

    /// Through the matchmaking into the stadium, and a sprint at five taps a second to the line or the time.
    void PlayRunningRace() {
        SitOutAdBreak();
        game->Walk("Runing");
        game->Await("UiMatching");
        game->AwaitGone("UiMatching", 20);
        game->AwaitScene(SceneIndex::Run);
        game->AwaitGone("UiStart", 6);
        TapAtFiveASecond("btnGym", [&] { return !IsDecided(); });
        NoteResult("the running race", AwaitEitherResult());
        LeaveResult();
    }
    /// Pushes at five taps a second until one of them is out of the ring.
    void PlaySumo() {
        SitOutAdBreak();
        Challenge("NpcSumo");
        AwaitBell();
        ASSERT_EQ(game->GetState().scene, SceneIndex::Sumo);
        const std::string forces =
            fmt::format("his strength {} against {}, force {:.2f} against {:.2f}", Hero().LevelSum(),
                        fmt::join(GameManager::Instance()->opponent.levelBodys, "+"), Hero().force, Rival().force);
        float worst = 1;
        TapAtFiveASecond("btnGym", [&] {
            worst = std::min(worst, BrawnexManager::Current()->distanceCharacterSumo);
            return !IsDecided();
        });
        NoteResult(fmt::format("sumo ({}, pushed back to {:.2f})", forces, worst), AwaitEitherResult());
        LeaveResult();
    }
    /// The guided first balloon match, from the matchmaking through the pump battle and the race to its result.
    void WinFirstBalloonMatch() {
        game->Await("UiMatching");
        game->AwaitScene(SceneIndex::Matching);
        game->AwaitGone("UiMatching", 20);
        AwaitOffer();
        game->Tap("btnNoTks");
        game->Await("btnTapToPump", 5);
        game->Wait(0.5f);
        game->Tap("btnTapToPump");
        EXPECT_TRUE(game->IsShown("UiBattleTime"));
        TapWhile("btnPush", 0.13f, [&] { return game->IsShown("txtTime"); });
        game->AwaitGone("UiBattleTime", 10);
        AwaitOffer();
        game->Tap("btnFight");
        EXPECT_TRUE(game->IsShown("UiRacing"));
        EXPECT_EQ(FlyToResult(), "UiGymWin");
        EXPECT_TRUE(game->IsShown("BxhEndGame"));
        NoteResult("the first balloon match", "UiGymWin");
        game->Tap("btnGotoGym");
        ExpectHubWithNoMatch();
    }
    /// A match at the hub's balloon host, with the race's first card taken for a video, to whichever result.
    void PlayBalloonMatch() {
        SitOutAdBreak();
        WalkToOffer();
        game->Tap("btnNoTks");
        PumpWell();
        TakeARaceBuff();
        const std::string result = RaceToHub(float(tapGap));
        NoteResult("the balloon match at the hub (" + standings + ")", result);
    }
    /// The card starts the race and leaves its buff on a button, which fires it and pays its gems.
    void TakeARaceBuff() {
        const TypeShowBuff buff = Screens().UiShowBuff->itemShowBuffs[0].typeShowBuff;
        Watch("btnBuffs0");
        EXPECT_TRUE(game->IsShown("UiRacing"));
        const int gems = Gems();
        TapSoon("btnBuffReward");
        game->Wait(0.5f);
        EXPECT_EQ(Gems(), gems + BalloonRules::BuffGems);
        EXPECT_TRUE(game->IsShown("txtTimeCooldownReward"));
        EXPECT_EQ(game->IsShown("txtNotify"), buff != TypeShowBuff::SpeedVIP) << int(buff);
    }

    /// Pumped until it bursts, the balloon loses the match; he turns down the revive.
    void BurstABalloon() {
        SitOutAdBreak();
        WalkToOffer();
        game->Tap("btnNoTks");
        PumpUntilItBursts();
        NoteResult("a burst balloon", "UiLose");
        game->Tap("btnNoTks");
        ExpectHubWithNoMatch();
    }

    // The park and the plaza.

    /// From the free draw of a pet to the first upgrade, as the park's lessons lead.
    void LearnThePark() {
        SitOutAdBreak();
        GoTo("btnPlaza", SceneIndex::Plaza);
        game->Walk("PetKeeper");
        EXPECT_EQ(game->TextOf("UiGacha/txtGem"), "FREE");
        TapWhenShown("btnGem");
        TapWhenShown("UiGachapon/btnClaim");
        EXPECT_NE(PlayerDataManager::GetIdItemGachaUse(TypeEquipment::Pet), -1);
        game->Walk("BoxGate");
        game->AwaitScene(SceneIndex::Lifting);
        game->Await("objTutLifting");
        StartLifting();
        Lift(1);
        game->Await("tutAction1");
        game->Tap("btnSellMuscle");
        game->Await("tutAction2");
        game->Tap("btnBuy");
        TapWhenShown("btnAccept");
        Lift(11);
        EXPECT_GT(OpenMap().player->idModel, 0) << "he has grown in the lifting";
        StopLifting();
        StartLifting();
        game->Await("objTutUpgrade");
        game->Tap("btnUpgrade");
        TapWhenShown("itemUpgrades0/btnBuyMoney");
        game->Tap("UiUpgrade/btnClose");
        StopLifting();
    }
    /// Wings for a video.
    void DrawWings() {
        DeclineOffers();
        game->Walk("WingKeeper");
        TapWhenShown("UiGacha/btnVideo");
        WatchAd();
        TapWhenShown("UiGachapon/btnClaim");
        EXPECT_EQ(OpenMap().player->idWing, PlayerDataManager::GetIdItemGachaUse(TypeEquipment::Wing));
    }
    /// The collection of pets and wings, opened from the park.
    void VisitCollection() {
        DeclineOffers();
        Settle("btnShopGacha");
        EXPECT_TRUE(game->IsShown("ShopGachaCharacter"));
        Settle("ShopGachaCharacter/btnClose");
    }
    /// The park's lesson after the first win: a walker's card, a letter, and the balloon match that he accepts.
    void ChallengeAWalker() {
        SitOutAdBreak();
        GoTo("btnLifting", SceneIndex::Lifting);
        game->Await("objTutBattle");
        game->Walk("Walker0");
        TapWhenShown("Walker0/objPk");
        game->Await("PopupInfoPk");
        TapWhenShown("btnSendLetter");
        EXPECT_EQ(game->TextOf("NotifyStatusPk").rfind("Sent a challenge letter to ", 0), 0);
        game->AwaitScene(SceneIndex::Matching);
        AwaitOffer();
        game->Tap("btnNoTks");
        NoteResult("the balloon match of a challenge", PlayOnToHub());
    }
    /// The lifting zone's offers, and the park's gems.
    void VisitThePark() {
        SitOutAdBreak();
        GoTo("btnLifting", SceneIndex::Lifting);
        LiftThroughTheOffers();
        TakeTheGemOffer();
        GoTo("btnHome", SceneIndex::MainHub);
        AwaitHub();
    }
    /// Lifts on while the lifting zone's offers come in turn: he says no to the doubled hands and the tripled taps,
    /// and takes the auto-lift and the doubled luck, whose draw he claims.
    void LiftThroughTheOffers() {
        StartLifting();
        LiftUntil("BuffClick0");
        Settle("BuffClick0/btnNoTks");
        SitOutAdBreak();
        LiftUntil("BuffClick1");
        Watch("BuffClick1/btnAccept");
        EXPECT_TRUE(OpenMap().player->isAutoClick);
        LiftUntil("BuffClick2");
        Settle("BuffClick2/btnNoTks");
        SitOutAdBreak();
        LiftUntil("BuffClick3");
        Watch("BuffClick3/btnAccept");
        TapWhenShown("UiGachapon/btnClaim");
        StopLifting();
    }
    /// Lifts at his pace until the offer comes, which covers the button.
    void LiftUntil(const std::string& offer) {
        TapAtFiveASecond(
            "btnWeightLifting", [&] { return !game->IsShown(offer); }, 1000);
        game->Await(offer, 0);
        game->Wait(1);
    }
    /// Walking in the park, he takes the gems that are offered.
    void TakeTheGemOffer() {
        game->Await("BuffClick4", 60);
        game->Wait(1);
        const int gems = Gems();
        Watch("BuffClick4/btnAccept");
        EXPECT_THAT(Gems() - gems, testing::AllOf(testing::Ge(55), testing::Le(104)));
    }
    /// The park's offers come in turn; a player says no.
    void DeclineOffers() {
        for (int offer = 0; offer < 5; ++offer)
            if (game->CanTap(fmt::format("BuffClick{}/btnNoTks", offer)))
                Settle(fmt::format("BuffClick{}/btnNoTks", offer));
    }
    // The island's champions.

    void PlayPunchingChampion() {
        PlayChampion("NpcBoxingGame", SceneIndex::PunchingChampion, "the punching champion");
    }
    void PlayKickChampion() { PlayChampion("NpcPunchingRagdoll", SceneIndex::KickChampion, "the kick champion"); }
    /// Declines the role, stops the needle, trains for as long as the clock gives and charges the blow.
    void PlayChampion(const std::string& host, int scene, const std::string& mode) {
        SitOutAdBreak();
        EnterChampion(host, scene);
        game->Tap("btnNoThanks");
        game->Await("UiBarSpeed/obj");
        game->Tap("UiBarSpeed/imgCanvas");
        TapAtFiveASecond("btnGym", [&] { return !game->IsShown("objPower"); });
        TapAtFiveASecond("UiBarSpeed/imgCanvas", [&] { return game->IsShown("objPower"); });
        AwaitResult("UiGymWin", 20);
        NoteResult(mode, "UiGymWin");
        game->Tap("btnGotoGym");
        game->AwaitScene(SceneIndex::Island);
        game->Wait(2);
        SitOutAdBreak();
        EXPECT_TRUE(game->CanTap("btnSetting"));
    }

    std::optional<testing::ScopedTrace> station;
    /// Seconds between his taps.
    double tapGap = 0.2;
    double earlierRuns = 0, trained = 0, trainingFrom = 0;
    int away = 0;
    int restarts = 0, prizeScreens = 0, questsClaimed = 0;
    /// Gems that the village's plots still ask.
    int villageCost = 0;
    std::vector<std::string> results;
    std::size_t nextMachine = 0;
    std::map<int, double> reachedAt, trainedAt;
    std::vector<std::pair<std::string, double>> unlockNotices;
    std::vector<std::int64_t> gemsByMinute;
    std::vector<double> levelsBoughtAt;
    std::int64_t lastGems = 0, earnedGems = 0;
};

TEST_F(WholeGame, FromAFreshSaveToEveryPlaceAndMode) {
    if (const char* seed = std::getenv("BRAWNEX_SEED")) options.seed = std::stoull(seed);
    if (const char* taps = std::getenv("BRAWNEX_TAPS")) tapGap = 1 / std::stod(taps);
    Reach("the gym's lessons and the first slap");
    LaunchToHub();
    reachedAt[1] = 0;
    EXPECT_EQ(game->TextOf("txtLv"), "1");
    LearnTheGym();
    game->Tap("btnBattle");
    game->AwaitScene(SceneIndex::Slap);
    WinSlap();

    Reach("the first restart");
    Restart();
    EXPECT_GT(Gems(), 0);
    EXPECT_EQ(game->Get("IdBadge"), PrefValue("10"));
    EXPECT_FALSE(game->IsShown("mBattle")) << "the lessons are over";

    Reach("the hub's screens");
    VisitSettings();
    VisitLeaderboard();
    VisitProgress();
    VisitShop();
    VisitWheel();
    VisitRoulette();
    Reach("the side scenes");
    VisitStudio();
    VisitStoryline();
    VisitCity();
    VisitHouse();
    Reach("level 2");
    TrainTo(2);
    VisitQuests();
    Reach("the park and the plaza");
    LearnThePark();
    DrawWings();
    VisitCollection();
    DeclineOffers();
    game->Walk("Pump");
    WinFirstBalloonMatch();
    ChallengeAWalker();
    OpenGift();
    Reach("the park's offers");
    VisitThePark();

    Reach("level 3: boxing");
    TrainTo(3);
    PlayFirstBout();
    LeaveASlapMatch();
    Reach("the privacy form");
    RestartWhereConsentIsAsked();
    EXPECT_EQ(Level(), 3);

    Reach("level 4: the running race and the island");
    TrainTo(4);
    LoseABout();
    PlayRunningRace();
    GoToIsland();
    Restart(2 * 24 * 60 * 60);
    EXPECT_EQ(game->GetState().scene, SceneIndex::Island) << "the game opens on the map it was left on";
    ClaimComeback();
    GoToTown();

    Reach("level 5: sumo");
    TrainTo(5);
    PlaySumo();
    Reach("level 6: the balloon race");
    TrainTo(6);
    PlayBalloonMatch();
    BurstABalloon();
    VisitQuests();
    Reach("the village's last plots");
    FinishTheVillage();

    Reach("level 7: the punching champion");
    TrainTo(7);
    GoToIsland();
    PlayPunchingChampion();
    Reach("level 8: the kick champion");
    TrainTo(8);
    PlayKickChampion();

    Reach("the last restart");
    Restart();
    EXPECT_EQ(Level(), 8);
    EXPECT_EQ(game->Get("NameYou"), PrefValue("Brawny"));
    EXPECT_EQ(results.size(), 11);
    EXPECT_EQ(restarts, 4);
    if (std::getenv("BRAWNEX_HOURS")) {
        Reach("the last growth stage");
        TrainTo(int(GameManager::Instance()->DataHuman->dataHumanUps.size()));
    }

    if (std::getenv("BRAWNEX_PACE")) {
        for (auto [level, seconds] : reachedAt)
            fmt::print("level {} at {:.0f} s, {:.0f} s of training for it\n", level, seconds,
                       trainedAt[level] - (trainedAt.contains(level - 1) ? trainedAt[level - 1] : 0));
        for (const auto& [notice, seconds] : unlockNotices) fmt::print("{} at {:.0f} s\n", notice, seconds);
        for (const auto& result : results) fmt::print("{}\n", result);
        fmt::print("{:.0f} s of play, {:.0f} s of it training; {} prize screens, {} quest tiers\n", Played(), trained,
                   prizeScreens, questsClaimed);
        fmt::print("at most {:.1f} min between two levels of the machines\n", LongestWaitForALevel());
        fmt::print("at most {:.1f} min to the next weight\n", LongestWaitForAWeight());
        fmt::print("at most {:.0f} min to earn a draw of a pet or wings\n", LongestWaitForADraw());
    }
}

}  // namespace
