#pragma once

#include "content/tables/Table.h"
#include "support/BalloonTest.h"

#include <fmt/core.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// The whole game by finger, in steps that WholeGameTest.cpp plays in order; its top says what the BRAWNEX_ settings
/// change. The steps of the gym, the hub, its side scenes and the maps are in WholeGameHub.cpp, the matches and the
/// champions in WholeGameMatches.cpp, the park's in WholeGamePark.cpp, and the restarts and the pace in WholeGame.cpp.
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
    void Restart(int awaySeconds = 1, const std::function<void()>& whileLoading = {});
    /// As on a phone in a country whose law asks for consent to the ads: the privacy form comes once, before the hub,
    /// and he agrees.
    void RestartWhereConsentIsAsked();
    /// Takes what was put by while he was away.
    void ClaimComeback();
    /// Taps once the hub's ad break, if any, is over, and lets whatever it opens settle.
    void Settle(const std::string& button) {
        SitOutAdBreak();
        game->Tap(button);
        game->Wait(0.6f);
    }
    void TapSoon(const std::string& button) { TapWhenShown(button, 10); }
    /// Opens a screen with its button, finds it showing, and closes it.
    void Glance(const std::string& button, const std::string& screen) {
        Settle(button);
        EXPECT_TRUE(game->IsShown(screen)) << screen;
        Settle(screen + "/btnClose");
        EXPECT_FALSE(game->IsShown(screen)) << screen;
    }
    /// Taps it five times a second, or as often as BRAWNEX_TAPS says, whenever it can be tapped, for as long as `goOn`
    /// holds.
    void TapAtFiveASecond(const std::string& button, const std::function<bool()>& goOn, int limit = 1000);
    bool IsDecided() const { return game->IsShown("UiGymWin") || game->IsShown("UiGymLose"); }
    /// Returns the fight's result screen when it has settled.
    std::string AwaitEitherResult();
    /// A result screen has come; a balloon race's result has been tapped away already.
    void NoteResult(const std::string& mode, const std::string& screen) {
        results.push_back(fmt::format("{} ended on {} at {:.0f} s", mode, screen, Played()));
    }
    /// When each level came, in play and in the training that it took since the start.
    void NoteLevel() {
        if (!reachedAt.contains(Level())) reachedAt[Level()] = Played(), trainedAt[Level()] = Played() - trainingFrom;
    }

    // What he could buy.

    /// Adds what came into the wallet since the last look, and notes the gems earned by each minute as it passes.
    void Count();
    /// The longest he waited between two levels of the machines, which take all his coins.
    double LongestWaitForALevel() const;
    /// The longest that he played to earn the price of the cheapest draw of a pet or wings.
    double LongestWaitForADraw() const;
    /// How long a player who spent his gems on the weights, the cheapest first, would wait at worst for the next one,
    /// at what he has earned a minute since the first; gems come in lumps, with the wins, quests and dates.
    double LongestWaitForAWeight() const;

    // The gym.

    /// The gym's lessons, from the first step to the slap host's badge.
    void LearnTheGym();
    /// Trains round the three machines at five taps a second, buying each machine's next level as soon as it can be
    /// paid for, until he reaches this level.
    void TrainTo(int level);
    /// What the hub puts in the way of a player at a machine.
    void SitOutInterruptions();
    /// Steps off the machine, though the repetition under way may still bring a level whose notice takes the tap.
    void LeaveTraining();

    // The hub's own screens.

    void VisitSettings();
    void VisitLeaderboard();
    void VisitProgress();
    /// Buys a hat for a video and wears it.
    void VisitShop();
    /// The free spin, then spins for videos until the prize screen opens for a thing to wear, which the wheel stops
    /// on or the third spin's milestone brings.
    void VisitWheel();
    /// The gift box's video.
    void OpenGift();
    /// One turn of the roulette for a video.
    void VisitRoulette();
    /// Claims every tier that is due, once a row, scrolling down the list to the last row as a finger would. He
    /// scrolls as often at any shape of window, so that the visit takes as long and what comes after is the same.
    void VisitQuests();

    // The side scenes.

    void VisitStudio();
    /// Stores the strip's one photo in the album, which opens on it.
    void KeepThePhoto();
    void VisitStoryline();
    /// Builds the free plot and goes back.
    void VisitCity();
    static std::vector<Content::Table> VillagePlots();
    /// Long enough to build any plot that he can pay for.
    void HoldPlot(int plot);
    /// Holds the next plots until his gems run out, and is told where to earn more.
    void BuildUntilTheGemsRunOut();
    /// Watches the gym's gem videos for what the village still costs, builds the rest of it, and enters the town that
    /// it unlocks.
    void FinishTheVillage();
    /// A video buys the date; a kiss pays its gems and ends it.
    void VisitHouse();
    /// Through the settings popup.
    void GoHome();
    void AwaitHub();

    // The maps.

    /// A reward bubble that drifts over the button would take the tap, as it would a finger's; he waits until it has
    /// passed, and taps again if one took the tap all the same.
    void OpenMaps();
    void GoToIsland();
    void GoToTown();

    // The matches at the hosts.

    /// From a fight's result screen to the hub, through the interstitial that may come.
    void LeaveResult();
    /// Slaps in the strongest band until the rival falls, rates the game and takes the win to the hub.
    void WinSlap();
    /// The first win asks for stars; five lead to the store's review, which the spinner covers until it has come.
    void RateTheGame();
    /// The first bout, with its free combo, at five taps a second; one rival in five is drawn well above him, and may
    /// be too strong.
    void PlayFirstBout();
    /// A bout lost by not trying; the rest that follows is skipped for a video.
    void LoseABout();
    /// A slap match in which he lets his first turn pass, takes the shield for a video against the rival's slap, and
    /// leaves by Home.
    void LeaveASlapMatch();
    /// Through the matchmaking into the stadium, and a sprint at five taps a second to the line or the time.
    void PlayRunningRace();
    /// Pushes at five taps a second until one of them is out of the ring.
    void PlaySumo();
    /// The guided first balloon match, from the matchmaking through the pump battle and the race to its result.
    void WinFirstBalloonMatch();
    /// A match at the hub's balloon host, with the race's first card taken for a video, to whichever result.
    void PlayBalloonMatch();
    /// The card starts the race and leaves its buff on a button, which fires it and pays its gems.
    void TakeARaceBuff();
    /// Pumped until it bursts, the balloon loses the match; he turns down the revive.
    void BurstABalloon();

    // The park and the plaza.

    /// From the free draw of a pet to the first upgrade, as the park's lessons lead.
    void LearnThePark();
    /// Wings for a video.
    void DrawWings();
    /// The collection of pets and wings, opened from the park.
    void VisitCollection();
    /// The park's lesson after the first win: a walker's card, a letter, and the balloon match that he accepts.
    void ChallengeAWalker();
    /// The lifting zone's offers, and the park's gems.
    void VisitThePark();
    /// Lifts on while the lifting zone's offers come in turn: he says no to the doubled hands and the tripled taps,
    /// and takes the auto-lift and the doubled luck, whose draw he claims.
    void LiftThroughTheOffers();
    /// Lifts at his pace until the offer comes, which covers the button.
    void LiftUntil(const std::string& offer);
    /// Walking in the park, he takes the gems that are offered.
    void TakeTheGemOffer();
    /// The park's offers come in turn; a player says no.
    void DeclineOffers();

    // The island's champions.

    void PlayPunchingChampion();
    void PlayKickChampion();
    /// Declines the role, stops the needle, trains for as long as the clock gives and charges the blow.
    void PlayChampion(const std::string& host, int scene, const std::string& mode);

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
