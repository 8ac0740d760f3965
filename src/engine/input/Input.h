#pragma once

#include "engine/base/Math.h"

#include <string>
#include <vector>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger during one step, in screen units. The mouse is finger 0.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};
};

/// This step's raw input, whatever it lands on. Even the briefest tap begins in one step and ends in a later one.
namespace Input {

/// Oldest finger first.
const std::vector<Touch>& Touches();
// Of the first finger.
bool WasPressed();
bool IsHeld();
bool WasReleased();
/// Where the first finger is, or last was.
Vec2 Position();

/// The arrow keys and WASD; each axis is -1, 0 or 1.
Vec2 KeyAxis();
/// What was typed in this step; '\b' is Backspace and '\n' is Enter.
const std::u32string& Typed();

// The device, or a script, feeds these; they show from the next step on.
void FeedTouch(int finger, TouchPhase phase, Vec2 position);
void FeedKeyAxis(Vec2 axis);
void FeedText(std::string_view utf8);
/// Takes in what was fed; the World calls it once a step.
void Advance();

}  // namespace Input

}  // namespace Engine
