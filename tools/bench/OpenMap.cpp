/*
 * Times the park, weight lifting and a pet draw in the plaza, all from one save and each entered
 * by its button in the hub.
 */
#include "Bench.h"

namespace Bench {

namespace {

Engine::PrefStore::Values Lifter() {
    Engine::PrefStore::Values save{
        {"IdItemWeight", 7}, {"IdItemWeightUse", 7}, {"ItemGachaPet", 7}, {"ItemGachaWing", 4}};
    // Marks these lifting tutorial steps as done, under keys from IdTutLifting0 to IdTutLifting9,
    // with 7 and 8 left out.
    for (int step : {0, 1, 2, 3, 4, 5, 6, 9}) save.emplace("IdTutLifting" + std::to_string(step), 1);
    return Veteran(3, save);
}

void Visit(Drive::Driver& game, const char* button) {
    game.Tap(button);
    game.Await("objWalking");
}

void ToPark(Drive::Driver& game) { Visit(game, "btnLifting"); }
void ToPlaza(Drive::Driver& game) { Visit(game, "btnPlaza"); }

const Scenario park("park", Lifter(), ToPark, [](Drive::Driver& game) {
    for (const char* place : {"Chest", "WingKeeper"}) game.Walk(place);
});
const Scenario lifting("lifting, to a giant", Lifter(), ToPark, [](Drive::Driver& game) {
    game.Walk("Gym");
    game.Await("btnWeightLifting");
    // Forty taps 0.2 seconds apart give about 8 seconds, on top of the walk.
    game.Tap("btnWeightLifting", 40, 0.2f);
});
const Scenario plaza("plaza, with a draw", Lifter(), ToPlaza, [](Drive::Driver& game) {
    game.Walk("PetKeeper");
    game.Wait(1);
    game.Tap("UiGacha/btnVideo");
    game.Await("UiGachapon/btnClaim");
});

}  // namespace

}  // namespace Bench
