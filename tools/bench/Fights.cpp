/*
 * Times three duels and a running race, each reached by walking to its place and sitting out the
 * start panel.
 */
#include "Bench.h"

namespace Bench {

namespace {

void Challenge(Drive::Driver& game, const char* host) {
    game.Walk(host);
    game.Await("btnBattle");
    game.Wait(0.5f);
    game.Tap("btnBattle");
    // The panel must be seen before its end is awaited, or the script could go on before it has
    // even opened.
    game.Await("UiStart");
    game.AwaitGone("UiStart");
}

void Fight(Drive::Driver& game) {
    for (int tap = 0; tap < 50; ++tap) {
        if (game.CanTap("btnGym")) game.Tap("btnGym");
        game.Wait(0.15f);
    }
}

void EnterRace(Drive::Driver& game) {
    game.Walk("Runing");
    game.Await("UiStart", 40);
    game.AwaitGone("UiStart");
}

/// Five taps a second, to the line.
void Sprint(Drive::Driver& game) {
    for (int tap = 0; tap < 70; ++tap) {
        // Pressing for 0.04 seconds and waiting 0.16 makes 0.2 a round, so 70 rounds take up to 14
        // seconds.
        if (game.CanTap("btnGym")) game.Press(game.PointOf("btnGym"), 0.04f);
        game.Wait(0.16f);
    }
}

const Scenario slap(
    "slap", Veteran(20, {{"IdBadge", "10"}}), [](Drive::Driver& game) { Challenge(game, "NpcSlap"); }, Fight);
const Scenario boxing(
    "boxing", Veteran(20), [](Drive::Driver& game) { Challenge(game, "NpcBoxing"); }, Fight);
const Scenario sumo(
    "sumo", Veteran(20), [](Drive::Driver& game) { Challenge(game, "NpcSumo"); }, Fight);
const Scenario race("running race", Veteran(6), EnterRace, Sprint);

}  // namespace

}  // namespace Bench
