// The shape of the window changes where things are shown, never what the rules draw: the same taps at 4:3, 16:9 and
// 21:9 make the same game.

#include "engine/base/Random.h"
#include "support/HubTest.h"

#include <climits>

namespace {

class WindowShape : public HubTest {
protected:
    /// From the same save, trains at a machine at five taps a second, where the numbers that rise over the screen
    /// keep clear of its buttons, and waits as the hub's bubbles drift by; returns what the rules draw next.
    std::vector<int> PlayAt(glm::ivec2 size) {
        Quit();
        folder.Empty();
        options.size = size;
        WriteVeteran(3, {{"NoAds", 1}, {"DataComeback", "null"}});
        LaunchToHub();
        StartTraining("GymDumbbell");
        for (int tap = 0; tap < 150; ++tap) {
            const double next = game->GetState().time + 0.2;
            if (game->CanTap("btnGym")) game->Tap("btnGym");
            game->Wait(float(next - game->GetState().time));
        }
        LeaveMachine();
        game->Wait(20);
        std::vector<int> next(4);
        for (int& draw : next) draw = Engine::Random::Range(0, INT_MAX);
        return next;
    }
};

TEST_F(WindowShape, TheSameTapsDrawTheSameNumbersAtEveryShapeOfWindow) {
    const auto drawn = PlayAt({1280, 720});
    for (const glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1680, 720)})
        EXPECT_EQ(PlayAt(size), drawn) << size.x << "x" << size.y;
}

}  // namespace
