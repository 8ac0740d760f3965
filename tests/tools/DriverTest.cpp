/*
 * Drives the yard scene through the script interpreter and checks the answers, the picture and the
 * repeatability of runs. Each run launches the app afresh, feeds it a script and parses one JSON
 * answer per command, so the tests pick answers by the position of the command. The app stays open
 * after a run, which lets a test look at objects directly. Options must be set before the launch,
 * as that is when they are copied.
 */
#include "drive/Script.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "support/Playthrough.h"
#include "tools/YardScene.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

using namespace Engine;
using nlohmann::json;
using testing::HasSubstr;

namespace {

class DriverTest : public Playthrough {
protected:
    DriverTest() { options.start = StartYard; }

    // Comments and blank lines in the script give no answer, so answers[1] is the second real
    // command. The overall result lands in `succeeded`.
    std::vector<json> Run(const std::string& script) {
        Launch();
        std::istringstream commands(script);
        std::stringstream output;
        succeeded = Drive::RunScript(*game, commands, output);
        std::vector<json> answers;
        for (std::string line; std::getline(output, line);) answers.push_back(json::parse(line));
        return answers;
    }

    bool succeeded = false;
};

}  // namespace

// The wall spans x from -3 to 3 between the walker at z = 2 and the goal at z = -8, with a trap
// beyond each end. At 7 units a second the straight 10 units would take about 1.4 seconds, so more
// than 2 shows that he went round.
TEST_F(DriverTest, WalksRoundAWallAndOtherZonesIntoItsTrigger) {
    const auto answers = Run("await Hud/btnDrop  # the scene\n\nwalk Goal\nget EnteredGoal\nget 'EnteredTrap'\nstate");
    EXPECT_TRUE(succeeded);
    EXPECT_GT(answers[1]["seconds"], 2);
    EXPECT_EQ(answers[2]["value"], 1);
    EXPECT_EQ(answers[3]["value"], nullptr);
    EXPECT_EQ(answers[4]["scene"], "Yard");
}

TEST_F(DriverTest, SaysWhyACommandFailsAndGoesOn) {
    const std::pair<std::string, std::string> cases[] = {{"tap btnCovered", "covered by Hud/Cover"},
                                                         {"tap btnNone", "inactive"},
                                                         {"await btnNone 1", "in vain"},
                                                         {"wait soon", "not a number"},
                                                         {"hold btnDrop", "usage"},
                                                         {"cheat", "unknown"},
                                                         {"type Max", "no text field"},
                                                         {"walk Goal 0.1", "did not reach"}};
    for (const auto& [command, reason] : cases) {
        const auto answers = Run("wait 0.1\n" + command + "\ntap btnDrop");
        EXPECT_FALSE(succeeded);
        // The default of an empty string turns a missing error into a failed match rather than an
        // exception.
        EXPECT_THAT(answers[1].value("error", ""), HasSubstr(reason));
        EXPECT_EQ(answers[2]["ok"], true);
    }
}

// The yard's panels are laid out in units that are 2/3 of a pixel at 1280 by 720. The button's 420
// by 130 becomes 280 by 87, and its margin of 40 becomes 27, so its left edge is at 1280 - 27 -
// 280 = 973. The text is listed without its color tags.
TEST_F(DriverTest, ListsWhatIsOnScreen) {
    const json ui = Run("wait 0.1\nui")[1];
    EXPECT_EQ(
        ui["labels"][0],
        json({{"path", "Hud/btnDrop/Text"}, {"text", "💪 DROP"}, {"rect", {973, 27, 280, 87}}, {"overflows", false}}));
    EXPECT_EQ(ui["labels"][2]["overflows"], true);
    EXPECT_EQ(ui["controls"][1]["reachable"], true);
    EXPECT_EQ(ui["controls"][2]["reachable"], false);
}

TEST_F(DriverTest, TheRagdollFallsInOnePieceAndOneSeedGivesOneResult) {
    const auto drop = [this](int seed) {
        options.seed = seed;
        Run("wait 0.1\ntap btnDrop\nmonkey 10\nwait 4");
        const Vec3 head = game->Find("Head")->Position();
        // The head starts 3.65 up, so this shows that it fell. It starts 0.65 from the torso, so
        // the bound of 0.7 below shows that the joint held.
        EXPECT_LT(head.y, 0.6f);
        EXPECT_LT(glm::distance(head, game->Find("Torso")->Position()), 0.7f);
        return std::pair(head, game->Find("Walker")->Position());
    };
    const auto first = drop(5);
    // Positions are compared exactly, with no tolerance, so any step that depends on something
    // besides the seed shows up here.
    EXPECT_EQ(drop(5), first);
    EXPECT_NE(drop(6), first);
}

TEST_F(DriverTest, DrawsAScreenshotWithNoDisplay) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    const json stats = Run("wait 1\nshot " + folder / "yard.png" + "\nstats")[2];
    std::ostringstream bytes;
    bytes << std::ifstream(folder / "yard.png").rdbuf();
    const Bitmap picture = Bitmap::Decode(bytes.str()).value();
    // Points count down from the top of the window but the bitmap's rows count up from the bottom,
    // hence the flip.
    const auto colorOf = [&](Vec2 point) { return picture.At(int(point.x), picture.height - 1 - int(point.y)); };

    EXPECT_EQ(picture.Size(), Vec2(1280, 720));
    // This lies 7 pixels in and 5 down from the corner of btnDrop, on its plain color and away
    // from the text.
    EXPECT_EQ(colorOf({980, 32}), Color32(Rgb(0xffae1f)));
    const Color32 sky = colorOf({20, 5}), ground = colorOf({20, 700}),
                  wall = colorOf(game->PointOf("Wall") + Vec2(80, 0));
    EXPECT_GT(sky.b, sky.r);
    EXPECT_GT(ground.g, ground.r + 50);
    EXPECT_GT(wall.r, wall.g + 50);
    EXPECT_GT(stats["triangles"], 100);
}

// Plays the same 20 steps with an instant and with a slow mesh build, and compares frame by frame
// whether the statue is shown and how many triangles are drawn.
TEST_F(DriverTest, HoweverLongTheWorkersTakeAScriptWakesItsScenesAndDrawsItsFramesAlike) {
    // As on a slower machine: a scene that waits for the workers has a mesh that takes them a while.
    std::chrono::milliseconds buildTime{};
    options.render = true;
    options.loadsWaitForWorkers = true;
    options.start = [&] {
        StartYard();
        Scenes::Register("Statue", [&](ObjectRef root) {
            // The delay is copied into the builder, which may run on a worker thread, so it
            // doesn't read the variable that the test changes.
            const MeshRef slow = Mesh::Make([time = buildTime] {
                std::this_thread::sleep_for(time);
                return MeshData{{{{0, 0, 0}, AxisZ}, {{1, 0, 0}, AxisZ}, {{0, 1, 0}, AxisZ}}, {0, 1, 2}};
            });
            root->AddChild("Statue", {0, 1, 0})->Add<MeshRenderer>(slow);
        });
        Scenes::Load("Statue", LoadMode::Additive);
    };
    const auto play = [&](int milliseconds) {
        buildTime = std::chrono::milliseconds(milliseconds);
        Launch();
        std::vector<std::pair<bool, int>> frames;
        for (int step = 0; step < 20; ++step) {
            game->Step();
            frames.emplace_back(game->IsShown("Statue"), game->Renderer().Stats().triangles);
        }
        return frames;
    };
    const auto quick = play(0);
    // Without this, two runs in which the statue never appeared would also count as alike.
    EXPECT_TRUE(quick.back().first);
    EXPECT_EQ(play(100), quick);
}
