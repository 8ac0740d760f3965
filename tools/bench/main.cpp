/*
 * Measures the registered scenarios, then launch and growth, holds the figures to fixed budgets
 * and prints them. Each measure runs in a forked child, whose exit status is the only verdict that
 * comes back, because a flag set in the child is not seen by the parent. Inside a scenario's
 * child, a Sitting writes the save, starts the game and discards the loading figures before the
 * scripts run.
 */
#include "Bench.h"
#include "core/flow/GameManager.h"

#include <fmt/core.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace fs = std::filesystem;

namespace Bench {

Scenario::Scenario(std::string name, Save save, Script reach, Script play)
    : name(std::move(name)), save(std::move(save)), reach(reach), play(play) {
    // The list keeps bare pointers, so a Scenario has to stay alive and in place until main() has
    // gone through it.
    All().push_back(this);
}

std::vector<const Scenario*>& Scenario::All() {
    // Built on first use, so scenarios constructed at start-up in another source file find it
    // ready, whatever order the files are initialised in.
    static std::vector<const Scenario*> all;
    return all;
}

// The save counts levels from zero: Veteran(20) stores a _level of 19. The doubled braces are
// fmt's way to write single ones.
Save Veteran(int level, Save more, int experienceLacking) {
    for (int step = 0; step <= 4; ++step) more.emplace(fmt::format("TutorialId{}", step), 1);
    more.emplace(
        "DataInfo",
        fmt::format(
            R"({{"_gymStatus":0,"_level":{},"_exp":0,"_expMax":{},"_expUp":1,"_coinUp":3,"_hp":224,"_atk":27}})",
            level - 1, experienceLacking));
    return more;
}

namespace {

/// The budgets hold on a machine of this many cores; a larger one is held to as many, the rasteriser's threads too.
constexpr int BudgetCores = 8;

/// As at 30 frames a second.
constexpr int StepsPerFrame = 2;
constexpr int SceneChanges = 50;
/// Caches fill during the first few.
constexpr int WarmUpChanges = 10;

struct Column {
    const char* title;
    double budget;
    int decimals;
};

constexpr Column Columns[] = {{"logic mean", 0.5, 2},   {"logic p99", 2, 2},    {"draw calls", 150, 0},
                              {"triangles", 100000, 0}, {"draw median", 33, 1}, {"longest", 150, 0},
                              {"MiB", 400, 0}};

bool withinBudgets = true;

// Judges as well as formats: 0.73 against a budget of 0.5 ends in '!' and clears withinBudgets for
// the rest of the process. A value equal to its budget passes, and the blank in place of the mark
// keeps the columns aligned.
std::string Cell(double value, const Column& column) {
    withinBudgets &= value <= column.budget;
    return fmt::format("{:>12.{}f}{}", value, column.decimals, value <= column.budget ? ' ' : '!');
}

/// The game in its hub, drawing as the real window does.
class Sitting {
public:
    explicit Sitting(const Save& save) : folder(fs::temp_directory_path() / fmt::format("brawnex-bench-{}", getpid())) {
        {
            // The store goes out of scope before the game opens the same folder, so the game
            // starts from what was committed here.
            Engine::PrefStore store(folder);
            for (const auto& [key, value] : save) store.Set(key, value);
            store.Commit();
        }
        // Held in an optional because the save has to be on disk before the driver is made.
        game.emplace(Drive::Options{.dataFolder = folder, .render = true, .loadsWaitForWorkers = true});
        game->DrawEvery(StepsPerFrame);
        game->Await("LoadingStartManager");
        game->AwaitGone("LoadingStartManager", 600);
        game->AwaitGone("Loading", 600);
        // Drops the figures of start-up and loading, so the scenario's own begin at nothing.
        game->TakeStats();
    }
    ~Sitting() {
        // The game holds a lock on the folder while it lives, so it must end before the folder
        // goes.
        game.reset();
        fs::remove_all(folder);
    }

    Drive::Driver& Game() { return *game; }  // NOLINT(bugprone-unchecked-optional-access): made by the constructor

private:
    fs::path folder;
    std::optional<Drive::Driver> game;
};

void Measure(const Scenario& scenario) {
    Sitting sitting(scenario.save);
    Drive::Driver& game = sitting.Game();
    scenario.reach(game);
    // Taking the stats here splits the way from the play. The way counts only towards the longest
    // frame and the memory.
    const Drive::Stats way = game.TakeStats();
    scenario.play(game);
    const Drive::Stats play = game.TakeStats();

    // Matched to Columns by position, so a change of order there needs the same change here.
    const double values[] = {play.logicMs.mean,
                             play.logicMs.p99,
                             double(play.drawCalls),
                             double(play.triangles),
                             play.drawMs.median,
                             std::max(way.longestFrameMs, play.longestFrameMs),
                             std::max(way.residentMiB, play.residentMiB)};
    std::string row = fmt::format("{:<24}", scenario.name);
    for (std::size_t i = 0; i < std::size(Columns); ++i) row += Cell(values[i], Columns[i]);
    fmt::print("{}\n", row);
    // A fault reported by the game fails the measure too, though no mark in the row shows it.
    withinBudgets &= game.GetState().faults.empty();
}

void MeasureGrowth() {
    Sitting sitting(Veteran(1));
    Drive::Driver& game = sitting.Game();
    double before = 0;
    // Runs from -10 to 49: ten changes to warm up, then fifty that count. Negative odd numbers
    // leave -1, not 0, so the two scenes alternate all the way through.
    for (int change = -WarmUpChanges; change < SceneChanges; ++change) {
        if (change == 0) before = game.TakeStats().residentMiB;
        change % 2 == 0 ? GameManager::Instance()->LoadSceneIsland() : GameManager::Instance()->LoadSceneMain();
        game.AwaitGone("Loading", 600);
        game.Wait(0.1f);
    }
    // The allocator's own slack moves by a few MiB either way.
    fmt::print("MiB gained over {} scene changes (none, give or take 8):{}\n", SceneChanges,
               Cell(game.TakeStats().residentMiB - before, {"", 8, 1}));
}

void MeasureLaunch() {
    const fs::path folder = fs::temp_directory_path() / fmt::format("brawnex-bench-{}", getpid());
    const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("brawnex-drive");
    const auto start = std::chrono::steady_clock::now();
    // The first byte of the answer arrives once the awaited object is shown, so the clock stops
    // there and not at the program's exit. No byte at all fails the measure.
    FILE* answers = popen(
        fmt::format("echo await LoadingStartManager | '{}' --render --data-dir '{}'", program.string(), folder.string())
            .c_str(),
        "r");
    withinBudgets &= std::fgetc(answers) != EOF;
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    // Waits for the program to end, so that it no longer uses the folder removed next.
    pclose(answers);
    fs::remove_all(folder);
    fmt::print("seconds from launch to the first frame (0.5):{}\n", Cell(taken.count(), {"", 0.5, 2}));
}

/// In a process of its own, so that nothing is left built or allocated by the measure before.
bool Apart(const std::string& name, const std::function<void()>& measure) {
    // Text still in the buffer would be copied into the child and printed twice.
    std::fflush(stdout);
    if (const pid_t child = fork()) {
        int status = 0;
        waitpid(child, &status, 0);
        // Zero means a normal exit with success, so a child killed by a signal counts as failed as
        // well.
        return status == 0;
    }
    try {
        measure();
    } catch (const std::exception& error) {
        fmt::print("{:<24}failed: {}\n", name, error.what());
        withinBudgets = false;
    }
    // The child must end here; if it returned, it would go on through main()'s remaining measures
    // as well.
    std::exit(withinBudgets ? EXIT_SUCCESS : EXIT_FAILURE);
}

void HoldToBudgetCores() {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) <= BudgetCores) return;
    cpu_set_t kept;
    CPU_ZERO(&kept);
    // Takes the first eight cores that are allowed, which need not be 0 to 7: of 4 to 15 it keeps
    // 4 to 11.
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < BudgetCores; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &kept);
            ++taken;
        }
    sched_setaffinity(0, sizeof kept, &kept);
    // The final 0 leaves a value that is already set as it is.
    setenv("LP_NUM_THREADS", std::to_string(BudgetCores).c_str(), 0);
}

}  // namespace

}  // namespace Bench

/// Measures every scene, or those whose names contain an argument; "launch" and "growth" name the last two measures.
int main(int argc, char** argv) {
    using namespace Bench;
    // Comes before any fork, so the children inherit the cores and the environment.
    HoldToBudgetCores();
    std::string titles = fmt::format("{:<24}", "times in ms");
    std::string budgets = fmt::format("{:<24}", "budget");
    for (const Column& column : Columns) {
        titles += fmt::format("{:>12} ", column.title);
        // Each budget is held to itself, so it passes and gets no mark.
        budgets += Cell(column.budget, column);
    }
    fmt::print("{}\n{}\n", titles, budgets);

    bool passed = true;
    const auto run = [&](const std::string& name, const std::function<void()>& measure) {
        const auto isNamed = [&](const char* wanted) { return name.find(wanted) != name.npos; };
        // Any part of a name will do, and without arguments everything runs. The &= does not
        // short-circuit, so a failed measure does not keep later ones from running.
        if (argc == 1 || std::any_of(argv + 1, argv + argc, isNamed)) passed &= Apart(name, measure);
    };
    for (const Scenario* scenario : Scenario::All()) run(scenario->name, [=] { Measure(*scenario); });
    run("launch", MeasureLaunch);
    run("growth", MeasureGrowth);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
