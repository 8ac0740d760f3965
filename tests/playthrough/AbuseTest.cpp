// Random play, sudden death and spoilt saves. Each test takes a few cases by default; set BRAWNEX_ABUSE to a number
// to run that many seeds, kills or keys instead. ctest keeps the list of tests it found, so run the program itself,
// in shards 0 to 5 side by side, each with GTEST_TOTAL_SHARDS=6 and its GTEST_SHARD_INDEX:
//     BRAWNEX_ABUSE=50 build/release/brawnex-tests --gtest_filter='*Abuse*:SuddenDeath*'

#include "core/flow/SceneIndex.h"
#include "support/HubTest.h"

#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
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

class Abuse : public HubTest {
protected:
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

/// Runs the real game on random fingers in another process and kills it without warning.
class SuddenDeath : public Abuse {
protected:
    void KillWhilePlaying(std::uint64_t seed, std::chrono::milliseconds after) const {
        const std::string driver = std::filesystem::read_symlink("/proc/self/exe").replace_filename("brawnex-drive");
        const std::string script = folder / "script", seedText = std::to_string(seed);
        folder.Write("script", "monkey 600\n");
        const pid_t child = fork();
        if (child == 0) {
            freopen(script.c_str(), "r", stdin);
            freopen("/dev/null", "w", stdout);
            execl(driver.c_str(), driver.c_str(), "--data-dir", folder.Path().c_str(), "--seed", seedText.c_str(),
                  nullptr);
            _exit(127);
        }
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(after);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
    }
};

TEST_F(SuddenDeath, AGameKilledAtAnyMomentBootsAgainWithItsWalletWhole) {
    std::mt19937 dice(7);
    for (int death = 0; death < Cases(8); ++death) {
        if (death % 3 == 0) WriteProgress(Progress(death / 3 % 3));
        KillWhilePlaying(dice(), std::chrono::milliseconds(std::uniform_int_distribution(20, 2500)(dice)));
        LaunchToHub();
        ExpectNoDebt();
        game->Monkey(5);
        Quit();
    }
}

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
