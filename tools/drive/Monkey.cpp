/*
 * Plays at random until the time is up, with one weighted move and a short wait per round. All
 * chance comes from the run's own dice, so the same seed and calls roll the same numbers. Time is
 * read from GetState(), which also counts pauses.
 */
#include "drive/Run.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/TextInput.h"

using namespace Engine;

namespace Drive {

void Driver::Monkey(float seconds) {
    Rng& dice = run->monkeyDice;
    const double end = GetState().time + seconds;
    // Cut to the time that is left, so a long move does not run far past the end.
    const auto upTo = [&](float longest) { return std::min(dice.Range(0.0f, longest), float(end - GetState().time)); };
    const auto anywhere = [&] { return Vec2{dice.Value(), dice.Value()} * Vec2(run->options.size); };
    // The list must not be empty; where it could be, the callers check first.
    const auto pick = [&](const auto& list) { return list[dice.Range(0, int(list.size()))]; };
    const auto anyControl = [&] {
        auto controls = Ui().controls;
        std::erase_if(controls, [](const auto& control) { return !control.reachable; });
        if (controls.empty()) return anywhere();
        const Vec4 rect(pick(controls).rect);
        // The middle: a control at (100, 40) of 60 by 20 is pressed at (130, 50).
        return Vec2(rect.x + rect.z / 2, rect.y + rect.w / 2);
    };

    const auto tap = [&] { Press(anyControl(), Time::Step); };
    const auto drum = [&] {
        const Vec2 point = anyControl();
        for (int taps = dice.Range(2, 20); taps > 0 && GetState().time < end; --taps) Press(point, 0.1f);
    };
    const auto hold = [&] {
        const Vec2 point = dice.Value() < 0.5f ? anyControl() : anywhere();
        Press(point, upTo(2));
    };
    const auto drag = [&] {
        const Vec2 from = anyControl();
        const Vec2 to = anywhere();
        Drag(from, to, upTo(1.5f));
    };
    const auto walk = [&] {
        auto zones = Scenes::FindAll<Collider>();
        // Walk() is given a tag, so a trigger without one is no use as a goal.
        std::erase_if(zones, [](Ref<Collider> zone) { return !zone->isTrigger || zone->Owner().tag.empty(); });
        try {
            if (!zones.empty()) Walk(pick(zones)->Owner().tag, std::min(8.0f, float(end - GetState().time)));
        } catch (const Failure&) {  // NOLINT(bugprone-empty-catch): not getting there is no fault of the game's
        }
    };
    const auto pause = [&] {
        Pause();
        Wait(upTo(1));
        Resume();
    };

    // The weights add up to 100. A roll of 50 less 45 leaves 5, and less 15 falls below zero, so
    // it drums.
    const std::pair<int, std::function<void()>> moves[] = {{45, tap},  {15, drum}, {10, hold},
                                                           {12, drag}, {15, walk}, {3, pause}};
    // A stroke on a paused app throws, so the app has to be running first.
    Resume();
    while (GetState().time < end) {
        if (TextInput::Focused())
            Type(pick(std::vector<std::string>{"", "Max", "<size=900>é", "-99999999999999999999", "1234"}));
        int roll = dice.Range(0, 100);
        for (const auto& [percent, move] : moves) {
            roll -= percent;
            if (roll < 0) {
                move();
                break;
            }
        }
        // At least one step, so the time moves on and the loop ends.
        Wait(std::max(upTo(0.5f), Time::Step));
    }
}

}  // namespace Drive
