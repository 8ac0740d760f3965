/*
 * Collects key poses, events and touches under times given as shares, then turns them into an
 * engine clip that runs in seconds. The clip holds its own copy of the motion and calls Sample()
 * to pose the bones.
 */
#include "content/art/clips/Motion.h"

#include <cmath>
#include <stdexcept>

namespace Clips {

// The start pose is the key at 0, so `keys` is never empty and keys.back() can be used everywhere.
Motion::Motion(std::string name, float seconds, bool loops, const Pose& start)
    : name(std::move(name)), seconds(seconds), loops(loops), keys{{0, start, Ease::Linear}} {}

Motion& Motion::Key(float time, const Pose& pose, Ease ease) {
    // Equal times are refused too, so no stretch between two keys has zero length for Sample() to
    // divide by.
    if (time <= keys.back().time || time > 1) throw std::invalid_argument(name + ": key times must rise from 0 to 1");
    keys.push_back({time, pose, ease});
    return *this;
}

Motion& Motion::Hold(float time) { return Key(time, keys.back().pose); }

Motion& Motion::Event(std::string event, int number, std::string text) {
    return EventAt(keys.back().time, std::move(event), number, std::move(text));
}

Motion& Motion::EventAt(float time, std::string event, int number, std::string text) {
    events.push_back({time, std::move(event), number, std::move(text)});
    return *this;
}

Motion& Motion::Also(Touch touch) {
    touches.push_back(std::move(touch));
    return *this;
}

Motion& Motion::Tremble(float degrees, int beats) {
    return Also([=](Pose& pose, float time) {
        pose.chestTurn.z += degrees * Wave(time, float(beats));
        pose.headTurn.y += degrees * Wave(time + 0.3f, float(beats));
    });
}

Motion Motion::Lasting(std::string newName, float newSeconds) const {
    Motion copy = *this;
    copy.name = std::move(newName);
    copy.seconds = newSeconds;
    return copy;
}

Motion Motion::Mirrored(std::string newName) const {
    // Runs after the touches already present, so these are mirrored as well; one added to the copy
    // later is not.
    return Lasting(std::move(newName), seconds).Also([](Pose& pose, float) { pose = pose.Mirrored(); });
}

Motion Motion::Varied(std::string newName, const std::function<Pose(const Pose&)>& change) const {
    return Lasting(std::move(newName), seconds).Also([change](Pose& pose, float) { pose = change(pose); });
}

void Motion::Sample(const People::Body& body, float time, Engine::Pose& bones) const {
    // Needs two keys, which the conversion below ensures. With keys at 0, 0.3 and 0.5, a time of
    // 0.4 gives `next` 2 and halfway between the last two.
    std::size_t next = 1;
    while (next + 1 < keys.size() && keys[next].time < time) ++next;
    Pose from = keys[next - 1].pose, to = keys[next].pose;
    // Touches change copies of both ends at the current time, so their effect does not fade with
    // the blend or pile up in the keys.
    for (const Touch& touch : touches) {
        touch(from, time);
        touch(to, time);
    }
    Solve(body, from, to, Evaluate(keys[next].ease, Engine::InverseLerp(keys[next - 1].time, keys[next].time, time)),
          bones);
}

Motion::operator Engine::ClipRef() const {
    Motion whole = *this;
    if (keys.back().time < 1) whole.Key(1, loops ? keys.front().pose : keys.back().pose);
    Engine::Clip clip{name, seconds, loops, events,
                      [whole](const Engine::Skeleton& skeleton, float at, Engine::Pose& bones) {
                          // Throws std::bad_cast if the skeleton is not a People::Body.
                          whole.Sample(dynamic_cast<const People::Body&>(skeleton), at / whole.seconds, bones);
                      }};
    // Only the clip's copies go to seconds, so a motion can be converted again: 0.48 of 1.2 s
    // becomes 0.576 s.
    for (auto& event : clip.events) event.time *= seconds;
    return std::make_shared<const Engine::Clip>(std::move(clip));
}

float Wave(float time, float beats) { return std::sin(time * beats * 2 * Engine::Pi); }

}  // namespace Clips
