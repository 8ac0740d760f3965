/*
 * Restarts the game on a clock that runs on, taps at a steady pace, and works out from the gems
 * and levels noted in play how long a player waits for what he wants to buy. Count must be called
 * often while he plays, since two of the three waits are read from the totals that it keeps by the
 * minute. The waits themselves are computed afterwards and change nothing.
 */
#include "playthrough/WholeGame.h"

#include <algorithm>
#include <ctime>
#include <limits>

using namespace Engine;

void WholeGame::Restart(int awaySeconds, const std::function<void()>& whileLoading) {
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
    // A key that is not set is kept as an empty optional, so it must still be unset after the
    // restart.
    std::map<std::string, std::optional<PrefValue>> progress;
    for (const char* key : kept) progress[key] = game->Get(key);
    // Read before Quit, while the run's own time can still be asked. Played already includes the
    // earlier runs, so this replaces the sum rather than adds to it.
    earlierRuns = Played();
    Quit();
    away += awaySeconds;
    // The month counts from 0 and the year from 1900. Both conversions are in UTC, so the
    // machine's time zone shifts nothing: 90.7 s played and 1 s away give 12:01:31.
    std::tm start{.tm_min = 0, .tm_hour = 12, .tm_mday = 1, .tm_mon = 2, .tm_year = 126};
    const std::time_t now = timegm(&start) + std::time_t(earlierRuns) + away;
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::gmtime(&now));
    options.now = text;
    LaunchToHub(whileLoading);
    ++restarts;
    for (const auto& [key, value] : progress) EXPECT_EQ(game->Get(key), value) << key << " across a restart";
}

void WholeGame::RestartWhereConsentIsAsked() {
    WriteSettings(R"({"consent": {"required": true}})");
    // The form stands before the hub, so it has to be answered while the launch is still waiting.
    Restart(1, [&] {
        TapSoon("PopupGDPR/btnAgree");
        EXPECT_FALSE(game->IsShown("PopupGDPR"));
    });
    EXPECT_EQ(game->Get("agreeGDPR"), PrefValue(std::int64_t(1)));
}

void WholeGame::ClaimComeback() {
    ASSERT_TRUE(game->IsShown("UiComeback"));
    const auto coins = Coins();
    Settle("UiComeback/btnClaim");
    game->AwaitGone("UiComeback");
    EXPECT_GT(Coins(), coins);
}

void WholeGame::TapAtFiveASecond(const std::string& button, const std::function<bool()>& goOn, int limit) {
    for (int tap = 0; tap < limit && goOn(); ++tap) {
        Count();
        // Taken before the tap, so that the time the tap itself uses comes off the wait: at a gap
        // of 0.2 s, a tap of 0.05 s leaves 0.15 s.
        const double next = game->GetState().time + tapGap;
        if (game->CanTap(button)) game->Tap(button);
        game->Wait(float(next - game->GetState().time));
    }
}

std::string WholeGame::AwaitEitherResult() {
    game->AwaitThat([&] { return IsDecided(); }, 10, "a result");
    game->Wait(0.7f);
    return game->IsShown("UiGymWin") ? "UiGymWin" : "UiGymLose";
}

// What he could buy.

void WholeGame::Count() {
    // Only rises count as earned: from 10 to 30 adds 20, and a purchase down to 5 adds nothing. A
    // gain and a purchase between two looks would blur into one difference.
    const std::int64_t gems = Gems();
    earnedGems += std::max<std::int64_t>(gems - lastGems, 0);
    lastGems = gems;
    while (Played() >= 60.0 * double(gemsByMinute.size())) gemsByMinute.push_back(earnedGems);
}

double WholeGame::LongestWaitForALevel() const {
    double longest = 0;
    for (std::size_t at = 1; at < levelsBoughtAt.size(); ++at)
        longest = std::max(longest, levelsBoughtAt[at] - levelsBoughtAt[at - 1]);
    return longest / 60;
}

double WholeGame::LongestWaitForADraw() const {
    std::int64_t price = std::numeric_limits<std::int64_t>::max();
    for (const auto& keeper : Content::Table::Load("tables/gacha.json")["keepers"].Rows())
        price = std::min(price, keeper["gems"].Long());
    std::size_t longest = 0;
    // Totals never fall, so `to` never has to go back. At a price of 50 and totals of 0, 0, 20,
    // 60, minute 1 waits until minute 3, which is 2 minutes.
    for (std::size_t from = 1, to = 1; from < gemsByMinute.size(); ++from) {
        while (to < gemsByMinute.size() && gemsByMinute[to] - gemsByMinute[from] < price) ++to;
        // Later starts have earned at least as much, so they cannot reach the price either.
        if (to == gemsByMinute.size()) break;
        longest = std::max(longest, to - from);
    }
    return double(longest);
}

double WholeGame::LongestWaitForAWeight() const {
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
        // With 10 earned by minute 1 and 50 by minute 5, the rate is 10 a minute; after 30 spent,
        // a weight for 40 lacks 20 and takes 2 minutes.
        const double wait = rate > 0 ? double(ladder[next] - (gemsByMinute[at] - spent)) / rate : Infinity;
        if (at % 5 == 0)
            fmt::print("minute {}: {} weights bought, the next for {} gems in {:.1f} min\n", at, next, ladder[next],
                       wait);
        longest = std::max(longest, wait);
    }
    return longest;
}
