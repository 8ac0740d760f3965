// Random play, sudden death and spoilt saves. Each test takes a few cases by default; set BRAWNEX_ABUSE to a number
// to run that many seeds, kills or keys instead. ctest keeps the list of tests it found, so run the program itself,
// in shards 0 to 5 side by side, each with GTEST_TOTAL_SHARDS=6 and its GTEST_SHARD_INDEX:
//     BRAWNEX_ABUSE=50 build/release/brawnex-tests --gtest_filter='*Abuse*:*Death*'

#include "core/flow/SceneIndex.h"
#include "drive/Script.h"
#include "engine/base/Run.h"
#include "support/DriverProcess.h"
#include "support/ParkTest.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <numeric>
#include <random>
#include <set>
#include <sstream>
#include <string_view>
#include <thread>

using namespace Engine;

namespace {

int Cases(int usual) {
    const char* wanted = std::getenv("BRAWNEX_ABUSE");
    return wanted ? std::max(1, std::atoi(wanted)) : usual;
}

enum class Progress { Fresh, Middle, Finished };

const char* Name(Progress progress) {
    return progress == Progress::Fresh ? "Fresh" : progress == Progress::Middle ? "Middle" : "Finished";
}

class Abuse : public ParkTest {
protected:
    /// As if the game had never been played here.
    void ForgetSave() const {
        for (const char* part : {"", "-wal", "-shm", ".good"})
            std::filesystem::remove(folder / ("prefs.db" + std::string(part)));
    }
    void WriteProgress(Progress progress) const {
        if (progress == Progress::Middle)
            WriteVeteran(6, {{"GOLD", "25000"}, {"GEM", std::int64_t(300)}, {"LevelUpgradeGym_Dumbbell", 12}});
        if (progress == Progress::Finished)
            WriteVeteran(20, {{"GOLD", "900000000"},
                              {"GEM", std::int64_t(90000)},
                              {"MONEY", "5000000"},
                              {"KEY", std::int64_t(3)},
                              {"LevelUpgradeGym_Dumbbell", 99},
                              {"LevelUpgradeGym_Barbell", 99},
                              {"LevelUpgradeGym_Treadmill", 99}});
    }

    /// No wallet of the save has gone below nothing.
    void ExpectNoDebt() const {
        for (const char* key : {"GOLD", "MONEY", "GEM", "KEY"}) {
            const auto value = game->Get(key);
            if (!value) continue;
            if (const auto* text = std::get_if<std::string>(&*value)) {
                EXPECT_FALSE(text->starts_with('-')) << key << " " << *text;
            } else if (const auto* number = std::get_if<std::int64_t>(&*value)) {
                EXPECT_GE(*number, 0) << key;
            }
        }
    }

    static bool InHub(const Drive::State& state) {
        return !state.loading && (state.scene == SceneIndex::MainHub || state.scene == SceneIndex::Island);
    }

    /// Finds the way back to a hub as a player would: claiming or closing what is open, leaving a machine or a map,
    /// going home.
    void ReturnToHub() {
        const char* ways[] = {"UISetting/btnHome", "btnClaim",    "btnAccept", "btnClose",   "btnNoThanks", "btnNoTks",
                              "btnContinue",       "btnBackHome", "btnBack",   "backButton", "btnSetting"};
        for (int attempt = 0; attempt < 60; ++attempt) {
            if (game->IsShown("AdPlaceholder")) game->AwaitGone("AdPlaceholder", 60);
            const Drive::State state = game->GetState();
            if (InHub(state) && game->CanTap("btnSetting") && !game->CanTap("btnBack") && !game->CanTap("btnClose"))
                return;
            if (state.loading) {
                game->Wait(1);
                continue;
            }
            for (const char* way : ways)
                if (game->CanTap(way)) {
                    game->Tap(way);
                    break;
                }
            game->Wait(1.5f);
        }
        ADD_FAILURE() << "no way back to the hub from scene " << game->GetState().scene;
    }
};

class AbuseByHand : public Abuse, public testing::WithParamInterface<std::tuple<Progress, int>> {};

TEST_P(AbuseByHand, TenMinutesOfRandomFingersBreakNothing) {
    const auto [progress, seed] = GetParam();
    WriteProgress(progress);
    options.seed = std::uint64_t(seed);
    LaunchToHub();
    game->Monkey(600);
    ExpectNoDebt();
    ReturnToHub();
    LaunchToHub();
    ExpectNoDebt();
}

INSTANTIATE_TEST_SUITE_P(Seeds, AbuseByHand,
                         testing::Combine(testing::Values(Progress::Fresh, Progress::Middle, Progress::Finished),
                                          testing::Range(1, Cases(2) + 1)),
                         [](const auto& info) {
                             return fmt::format("{}{}", Name(std::get<0>(info.param)), std::get<1>(info.param));
                         });

/// Plays the real game on random fingers in another process and kills it without warning.
class SuddenDeath : public Abuse {
protected:
    static constexpr float PlayedSeconds = 600;

    /// A save as a player of that progress leaves it, and nothing else.
    void StartAfresh(Progress progress) const {
        ForgetSave();
        WriteProgress(progress);
    }

    /// Plays `seconds` of the game's time, then a few milliseconds more, and kills it.
    void KillAfter(std::uint64_t seed, float seconds, std::chrono::milliseconds more) const {
        folder.Write("script", fmt::format("monkey {}\nmonkey {}\n", seconds, PlayedSeconds));
        DriverProcess driver(folder.Path(), folder / "script", seed);
        ASSERT_TRUE(driver.Started());
        EXPECT_THAT(driver.NextAnswer(), testing::StartsWith(R"({"ok":true)")) << "it did not play " << seconds << " s";
        std::this_thread::sleep_for(more);
    }
};

TEST_F(SuddenDeath, AGameKilledAtAnyMomentBootsAgainWithItsWalletWhole) {
    const int deaths = Cases(3);
    std::mt19937 dice(7);
    // Each death falls in a slice of the ten minutes of its own, and each kind of save gets slices from all over them.
    std::vector<int> slices(std::size_t(deaths), 0);
    std::iota(slices.begin(), slices.end(), 0);
    std::ranges::shuffle(slices, dice);
    std::string moments;
    for (int death = 0; death < deaths; ++death) {
        // Three games start afresh, one from each kind of save, then three boot from the save that the kill before
        // left.
        const bool afresh = death / 3 % 2 == 0;
        if (afresh) StartAfresh(Progress(death % 3));
        const float moment = (float(slices[std::size_t(death)]) + std::uniform_real_distribution(0.0f, 1.0f)(dice)) *
                             PlayedSeconds / float(deaths);
        SCOPED_TRACE(fmt::format(
            "killed after {:.1f} s, {}", moment,
            afresh ? fmt::format("from a {} save", Name(Progress(death % 3))) : "from the last kill's save"));
        KillAfter(dice(), moment, std::chrono::milliseconds(std::uniform_int_distribution(0, 20)(dice)));
        moments += fmt::format("{}{:.0f}", moments.empty() ? "" : " ", moment);
        LaunchToHub();
        ExpectNoDebt();
        game->Monkey(5);
        Quit();
    }
    RecordProperty("killedAtSeconds", moments);
}

/// A kind of purchase, played by a script in two parts: the way to the shop, then buying again and again.
struct Purchase {
    const char* name;
    PrefStore::Values save;
    bool inPark;  ///< The player knows the park.
    std::string way;
    std::string buying;
    std::vector<std::string> wallet;  ///< The keys that pay.
    std::vector<std::string> goods;   ///< The keys, or the beginnings of keys, of what is bought.
};

void PrintTo(const Purchase& purchase, std::ostream* out) { *out << purchase.name; }

/// Kills the game while it buys, and expects the save that it boots from to be one that the same script leaves after
/// some step when nobody kills it, where every step that paid got goods and every step that got goods paid.
class PurchaseDeath : public Abuse, public testing::WithParamInterface<Purchase> {
protected:
    static std::string Text(const PrefValue& value) {
        return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    }
    static std::string Joined(const PrefStore::Values& save, const std::vector<std::string>& beginnings) {
        std::string joined;
        for (const auto& [key, value] : save)
            if (std::ranges::any_of(beginnings, [&](const std::string& start) { return key.starts_with(start); }))
                joined += fmt::format("{}={} ", key, Text(value));
        return joined;
    }
    /// What the save holds, goods first.
    static std::string Holding(const PrefStore::Values& save) {
        return Joined(save, GetParam().goods) + "| " + Joined(save, GetParam().wallet);
    }
    /// Whether some key of the wallet holds less than before. Amounts are whole and the large ones are kept as digits;
    /// a token, such as the roulette's reward waiting to be claimed, is spent by setting it to -1.
    static bool Paid(const PrefStore::Values& before, const PrefStore::Values& after) {
        const auto amount = [](const PrefStore::Values& save, const std::string& key) {
            const auto found = save.find(key);
            return found == save.end() ? std::string("0") : Text(found->second);
        };
        const auto below = [](std::string_view is, std::string_view was) {
            const bool isNegative = is.starts_with('-'), wasNegative = was.starts_with('-');
            if (isNegative != wasNegative) return isNegative;
            if (isNegative) {
                is.remove_prefix(1);
                was.remove_prefix(1);
                std::swap(is, was);
            }
            return is.size() != was.size() ? is.size() < was.size() : is < was;
        };
        return std::ranges::any_of(
            GetParam().wallet, [&](const std::string& key) { return below(amount(after, key), amount(before, key)); });
    }

    void WritePurchaseSave() const {
        ForgetSave();
        PrefStore::Values save = GetParam().save;
        if (GetParam().inPark) return WriteLifter(save);
        save.emplace("NoAds", 1);
        WriteVeteran(3, save);
    }
    std::int64_t WaysLines() const { return std::ranges::count(GetParam().way, '\n'); }

    /// Plays the whole script in this process and notes what the save holds after each step of the buying, checking
    /// each step as it goes. Returns how long the buying took.
    std::chrono::nanoseconds NoteWhatEachStepLeaves() {
        WritePurchaseSave();
        std::ostringstream answers;
        std::optional<std::chrono::steady_clock::time_point> buyingSince;
        PrefStore::Values before;
        options.afterStep = [&] {
            if (std::ranges::count(answers.view(), '\n') < WaysLines()) return;
            const PrefStore::Values& save = Service<PrefStore>().All();
            if (buyingSince) {
                const bool paid = Paid(before, save),
                           got = Joined(before, GetParam().goods) != Joined(save, GetParam().goods);
                purchases += paid;
                EXPECT_EQ(paid, got) << "from " << Holding(before) << "to " << Holding(save);
            }
            if (!buyingSince) buyingSince = std::chrono::steady_clock::now();
            left.insert(Holding(save));
            before = save;
        };
        Launch();
        std::istringstream script(GetParam().way + GetParam().buying);
        Drive::RunScript(*game, script, answers);
        answered = answers.str();
        const auto took = std::chrono::steady_clock::now() - buyingSince.value_or(std::chrono::steady_clock::now());
        Quit();
        options.afterStep = {};
        return took;
    }

    std::set<std::string> left;
    int purchases = 0;
    std::string answered;
};

TEST_P(PurchaseDeath, AGameKilledWhileBuyingHasPaidForAllItHoldsAndForNothingElse) {
    const auto buying = NoteWhatEachStepLeaves();
    ASSERT_GE(purchases, 1) << "the script bought nothing:\n" << answered;
    if (HasFailure()) return;

    std::mt19937 dice(11);
    folder.Write("script", GetParam().way + GetParam().buying);
    for (int death = 0; death < Cases(2); ++death) {
        WritePurchaseSave();
        const auto after = std::chrono::duration_cast<std::chrono::microseconds>(
            buying * std::uniform_real_distribution(0.0, 1.1)(dice));
        SCOPED_TRACE(fmt::format("killed {} us into the buying", after.count()));
        {
            DriverProcess driver(folder.Path(), folder / "script", options.seed, options.size);
            for (auto line = WaysLines(); line > 0; --line)
                ASSERT_THAT(driver.NextAnswer(), testing::StartsWith(R"({"ok":true)"));
            std::this_thread::sleep_for(after);
        }
        EXPECT_THAT(left, testing::Contains(Holding(PrefStore(folder.Path()).All())));
        LaunchToHub();
        ExpectNoDebt();
        Quit();
    }
}

const std::string Hub = "await btnSetting 60\nwait 6\n";
const std::string Gym = Hub + "walk GymDumbbell\nawait btnGym\nwait 0.5\n";
const std::string Shop = Hub + "tap btnShop\nwait 0.6\n";
const std::string Park =
    Hub + "tap btnLifting\nawait Joystick 30\nwait 1\nwalk Gym\nawait btnWeightLifting\nwait 0.5\n";
const std::string PetDraw =
    "await btnGem 10\nwait 0.6\ntap btnGem\nawait UiGachapon/btnClaim 10\nwait 0.6\ntap UiGachapon/btnClaim\n";

const Purchase Purchases[] = {
    {"GymLevel", {{"GOLD", "100000000"}}, false, Gym, "tap btnUpgrade 60 0.25\n", {"GOLD"}, {"LevelUpgradeGym_"}},
    {"GymWeight", {{"GEM", std::int64_t(100000)}}, false, Gym, "tap btnBuyItem 6 0.5\n", {"GEM"}, {"IdItemGym"}},
    {"ShopGems",
     {{"GOLD", "100000000"}},
     false,
     Shop + "tap btnTabGem\nwait 0.6\n",
     "tap ContentGem/Item_0/btnBuy 30 0.25\ntap ContentGem/Item_1/btnBuy 30 0.25\n",
     {"GOLD"},
     {"GEM"}},
    {"ShopHats",
     {{"GOLD", "100000000"}},
     false,
     Shop,
     "tap ContentHat/Item_1/btnBuy\nwait 0.5\ntap ContentHat/Item_3/btnBuy\nwait 0.5\ntap ContentHat/Item_4/btnBuy\n"
     "wait 0.5\ntap ContentHat/Item_6/btnBuy\n",
     {"GOLD"},
     {"DataTypeSkin"}},
    {"Roulette",
     {{"GEM", std::int64_t(3000)}},
     false,
     Hub + "tap btnGacha\nwait 0.6\n",
     "tap UiLuckyGacha/btnStart\nawait objShowReward 10\nwait 0.6\n",
     {"GEM"},
     {"PendingGacha"}},
    // The roulette's reward, waiting from a spin before the game was closed, is claimed on opening it again.
    {"RouletteClaim",
     {{"GOLD", "1000"}, {"PendingGacha", std::int64_t(0)}},
     false,
     Hub + "tap btnGacha\nawait objShowReward 10\nwait 0.6\n",
     "tap btnClaim\nwait 0.5\n",
     {"PendingGacha"},
     {"GOLD", "GEM", "DataTypeSkin"}},
    {"Pet",
     {{"GEM", std::int64_t(1000)}},
     true,
     Hub + "tap btnPlaza\nawait PetKeeper 30\nwalk PetKeeper\n",
     PetDraw + PetDraw + PetDraw,
     {"GEM"},
     {"DataSkinGamePet"}},
    // A plot is paid for gem by gem while it is held.
    {"CityPlots",
     {{"GEM", std::int64_t(100000)}, {"CityBuilderTut", std::int64_t(1)}},
     false,
     Hub + "tap btnBuilding\nawait BuildingUIControl 30\nwait 0.5\n",
     "hold buildingPlots0 2\nhold buildingPlots1 2\nhold buildingPlots2 2\n",
     {"GEM"},
     {"SunnyVillageSave"}},
    {"ParkWeight", {{"MONEY", "1000000000000000"}}, true, Park, "tap btnBuy 8 0.5\n", {"MONEY"}, {"IdItemWeight"}},
    {"ParkUpgrade",
     {{"MONEY", "1000000000000000"}},
     true,
     Park + "tap btnUpgrade\nawait itemUpgrades0/btnBuyMoney\nwait 0.6\n",
     "tap itemUpgrades0/btnBuyMoney 10 0.4\ntap itemUpgrades1/btnBuyMoney 10 0.4\n",
     {"MONEY"},
     {"Upgrade"}},
};

INSTANTIATE_TEST_SUITE_P(Kinds, PurchaseDeath, testing::ValuesIn(Purchases),
                         [](const auto& info) { return std::string(info.param.name); });

/// Every key that a well-played save holds, spoilt in turn with each kind of rubbish.
TEST_F(Abuse, RubbishInAnyOneKeyStillBootsAndPlays) {
    WriteProgress(Progress::Middle);
    LaunchToHub();
    game->Monkey(120);
    Quit();
    std::vector<std::string> keys;
    const PrefStore::Values played = PrefStore(folder.Path()).All();
    for (const auto& [key, value] : played) keys.push_back(key);
    ASSERT_GT(keys.size(), 20u);
    const std::size_t limit = std::min(keys.size(), std::size_t(Cases(int(keys.size()))));

    const PrefValue rubbish[] = {PrefValue("{\"x\xff"), PrefValue(-2.5), PrefValue(std::int64_t(-7)),
                                 PrefValue(std::string(5000, '9'))};
    for (std::size_t index = 0; index < limit; ++index) {
        const std::string& key = keys[index];
        const PrefValue& kept = played.find(key)->second;
        WriteSave({{key, rubbish[index % std::size(rubbish)]}});
        LaunchToHub();
        game->Monkey(10);
        ReturnToHub();
        Quit();
        WriteSave({{key, kept}});
        if (HasFailure()) FAIL() << "with rubbish in " << key;
    }
}

}  // namespace
