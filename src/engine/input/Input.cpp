/*
 * Collects fed touches and text, and turns them into one step's input when Advance runs. Events
 * that would hide a touch's beginning or end stay queued for the next step. The key axis skips the
 * queue: feeding it writes the value that is read.
 */
#include "engine/input/Input.h"

#include "engine/base/Run.h"
#include "engine/base/Utf8.h"

#include <algorithm>

namespace Engine::Input {

namespace {

struct Devices {
    // New fingers go to the back and the order is kept, which is what makes the front one the
    // oldest.
    std::vector<Touch> touches;
    std::vector<Touch> fed;
    Vec2 position{0};
    Vec2 keyAxis{0};
    std::u32string typed;
    std::u32string fedText;
};

bool FirstIs(TouchPhase phase) { return !Touches().empty() && Touches().front().phase == phase; }

/// False when the finger has already begun or ended in this step, so that the event must wait for the next.
bool Take(std::vector<Touch>& touches, const Touch& event) {
    const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    if (touch == touches.end()) {
        // Moves and ends of a finger that is not down, such as a hovering mouse, are used up
        // without effect.
        if (event.phase == TouchPhase::Began) touches.push_back(event);
        return true;
    }
    // A press and release fed together thus show as Began in this step and Ended in the next.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
    // Several moves in one step add up: from x = 0 to 3 and then 5 gives a delta of 5.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
    return true;
}

}  // namespace

const std::vector<Touch>& Touches() { return PerRun<Devices>().touches; }
bool WasPressed() { return FirstIs(TouchPhase::Began); }
bool IsHeld() { return !Touches().empty() && !WasReleased(); }
bool WasReleased() { return FirstIs(TouchPhase::Ended); }
Vec2 Position() { return PerRun<Devices>().position; }
Vec2 KeyAxis() { return PerRun<Devices>().keyAxis; }
const std::u32string& Typed() { return PerRun<Devices>().typed; }

void FeedTouch(int finger, TouchPhase phase, Vec2 position) {
    PerRun<Devices>().fed.push_back({finger, phase, position});
}
void FeedKeyAxis(Vec2 axis) { PerRun<Devices>().keyAxis = axis; }
void FeedText(std::string_view utf8) { PerRun<Devices>().fedText += Utf8::Decode(utf8); }

void Advance() {
    Devices& devices = PerRun<Devices>();
    devices.typed = std::exchange(devices.fedText, {});

    // An ended touch has been visible for one step by now. It must go before the events are taken,
    // or the same finger could not begin again.
    std::erase_if(devices.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : devices.touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};
    // Once one event of a finger is put back, its later ones are too, as the phase no longer
    // changes in this loop; their order survives.
    for (const Touch& event : std::exchange(devices.fed, {}))
        if (!Take(devices.touches, event)) devices.fed.push_back(event);
    if (!devices.touches.empty()) devices.position = devices.touches.front().position;
}

}  // namespace Engine::Input
