/*
 * Registers four bench scenarios simply by constructing them at namespace scope. Each pairs a
 * starting save with one script that reaches the scene and another that plays in it, and the mean
 * timings and drawing counts come from the second alone.
 */
#include "Bench.h"

namespace Bench {

namespace {

void EnterHouse(Drive::Driver& game) {
    game.Walk("NpcGirl");
    game.Wait(0.5f);
    game.Tap("ShowPopupGirl/btnAds");
    game.Await("UiChatGirl");
}

void EnterStudio(Drive::Driver& game) {
    game.Tap("btnStudio");
    game.Await("btnTakePhoto");
}

void WaveArm(Drive::Driver& game) {
    for (float way : {1, -1, 1, -1}) {
        // Looked up again on each pass, so a drag starts where the handle is now.
        const Engine::Vec2 hand = game.PointOf("HandleLeftHand");
        game.Drag(hand, hand + Engine::Vec2(60, -100) * way, 1.5f);
    }
}

void EnterCity(Drive::Driver& game) {
    game.Tap("btnBuilding");
    game.Await("BuildingUIControl");
}

void PanAbout(Drive::Driver& game) {
    // Screen points count down from the top, so (0, 1) drags from (640, 360) to (640, 660).
    for (Engine::Vec2 way : {Engine::Vec2(0, 1), {1, 0}, {-1, -1}, {-1, 0}})
        game.Drag({640, 360}, Engine::Vec2(640, 360) + way * 300.0f, 1.5f);
}

const Scenario house("house", Veteran(20), EnterHouse, [](Drive::Driver& game) { game.Wait(6); });
const Scenario story(
    "storyline", Veteran(20),
    [](Drive::Driver& game) {
        game.Tap("btnStory");
        game.Await("Opening");
    },
    [](Drive::Driver& game) { game.Wait(8); });
const Scenario studio("studio", Veteran(20), EnterStudio, WaveArm);
const Scenario city("city", Veteran(1, {{"SunnyVillageSave", "[100,150,200,300,400,500]"}}), EnterCity, PanAbout);

}  // namespace

}  // namespace Bench
