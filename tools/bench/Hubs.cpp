/*
 * Times walks through two hubs and a spell of gym training.
 */
#include "Bench.h"

namespace Bench {

namespace {

void Stay(Drive::Driver& /*game*/) {}

void Stroll(Drive::Driver& game) {
    const Engine::Vec2 stick{240, 580};
    // Seven drags of 1.4 seconds make 9.8 seconds of walking.
    for (Engine::Vec2 way : {Engine::Vec2(0, 1), {1, 0}, {-1, 0}, {-1, 0}, {0, 1}, {1, 0}, {1, -0.3f}})
        game.Drag(stick, stick + way * 90.0f, 1.4f);
}

void EnterGym(Drive::Driver& game) {
    game.Walk("GymDumbbell");
    game.Await("btnGym");
}

const Scenario town("town", Veteran(1), Stay, Stroll);
const Scenario island("island", Veteran(1, {{"IDMapGame", 1}}), Stay, Stroll);
// Being just 4 experience short of the next level brings the level-up into the measured taps.
const Scenario gym("gym, with a level-up", Veteran(15, {}, 4), EnterGym,
                   [](Drive::Driver& game) { game.Tap("btnGym", 50, 0.2f); });

}  // namespace

}  // namespace Bench
