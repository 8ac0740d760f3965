// The whole game from a fresh save, by finger only, with restarts on the way. It trains as a player at five taps a
// second would and goes to each place and mode when it opens. Set BRAWNEX_PACE to have it print the game time at which
// each level, each unlock and each result came; BRAWNEX_SEED plays another game, BRAWNEX_TAPS another player, who
// taps so many times a second, BRAWNEX_HOURS trains on to the last growth stage, and BRAWNEX_SIZE=1024x768 plays in a
// window of another shape, which changes nothing that is printed.

#include "core/data/GymData.h"
#include "core/flow/SceneIndex.h"
#include "playthrough/WholeGame.h"

#include <fmt/core.h>

#include <cstdlib>

using namespace Engine;

namespace {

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
