#include "content/art/balloons/Pumps.h"
#include "content/art/clips/Clips.h"
#include "content/art/clips/Stances.h"
#include "openmap/balloon/PumpBalloon.h"

namespace Clips {

namespace {

using namespace Content::PumpPlace;

/// Short enough for the quickest tapper to get a stroke for every tap.
constexpr float DownSeconds = 0.08f;
constexpr float UpSeconds = 0.16f;

/// `raised` is 0 at the bottom of the stroke and 1 at its top.
Pose AtHandle(float raised) {
    const float down = 1 - raised;
    const float height = HandleAboveRod + PumpBalloon::HandleLow + raised * PumpBalloon::HandleTravel;
    return Braced()
        .Foot(Both, {0.12f, 0, 0}, 0, 22)
        .Shift({0, -0.04f - 0.16f * down, -0.04f - 0.1f * down})
        .Hips(10 + 18 * down)
        .Lean(6 + 12 * down)
        .Head(-14 - 20 * down)
        .Fist(Both)
        .Wrist(Both, -90)
        .Reach(Both, From::Ground, {0.16f, height, HandleAhead}, {1, 0.1f, -0.4f});
}

Pose OnBellows(float raised) {
    constexpr float Leg = 0.73f;
    const float down = 1 - raised;
    const float top = BellowsHeight * (PumpBalloon::BellowsLow + raised * PumpBalloon::BellowsTravel);
    return HandsOnHips()
        .Foot(Right, {0.1f, top / Leg, (Bellows.z - 0.06f) / Leg}, 0, 5)
        .Foot(Left, {0.04f, 0, -0.05f}, 10 * down, 20)
        .Shift({0.05f * down - 0.03f, -0.02f - 0.08f * down, 0.14f * down})
        .Lean(-6 + 22 * down, 0, 3 - 6 * down)
        .Head(8 - 14 * down);
}

// The rules move the pump evenly, so the body must keep the same pace.
void AddStroke(List& clips, const std::string& pump, const Pose& top, const Pose& bottom) {
    clips.push_back(Loop(pump + ".Ready", 2, top));
    clips.push_back(Once(pump + ".Down", DownSeconds, top).Key(1, bottom, Ease::Linear).Event("ScalePump"));
    clips.push_back(Once(pump + ".Up", UpSeconds, bottom).Key(1, top, Ease::Linear));
}

}  // namespace

List Pumping() {
    const Pose holding = Pose().Fist(Right).Arm(Right, {0.7f, 1, 0.2f}, {0.2f, 1, 0.1f});
    List clips{Loop("HandPump.Steady", 0.7f, AtHandle(1)).Key(0.45f, AtHandle(0)),
               Loop("Carry", 1.9f, holding).Key(0.5f, holding.Arm(Right, {0.6f, 1, 0.3f}, {0.3f, 1, 0}))};
    AddStroke(clips, "HandPump", AtHandle(1), AtHandle(0));
    AddStroke(clips, "FootPump", OnBellows(1), OnBellows(0));
    return clips;
}

}  // namespace Clips
