#pragma once

#include "content/art/clips/Pose.h"
#include "engine/animation/Clip.h"
#include "engine/tween/Ease.h"

namespace Clips {

using Engine::Ease;

/// Writes a clip as key poses. Times are shares of its length, from 0 to 1, in rising order.
///
///     Motion jab = Once("Punch.Jab", 0.5f, guard).Key(0.2f, windUp).Key(0.45f, strike, Ease::InQuad).Event("Hit");
///     return {jab.Key(1, guard), jab.Mirrored("Punch.LeftJab")};
class Motion {
public:
    /// Changes a pose as a function of the time, for what keys say badly: a stride, a tremble, breath.
    using Touch = std::function<void(Pose& pose, float time)>;

    Motion(std::string name, float seconds, bool loops, const Pose& start);

    /// Arrives at `pose` at `time`.
    Motion& Key(float time, const Pose& pose, Ease ease = Ease::InOutSine);
    /// Stays in the last pose until `time`.
    Motion& Hold(float time);
    /// Raised at the last key so far.
    Motion& Event(std::string name, int number = 0, std::string text = {});
    Motion& EventAt(float time, std::string name, int number = 0, std::string text = {});
    Motion& Also(Touch touch);
    /// Shakes the chest and head, `beats` times in the clip.
    Motion& Tremble(float degrees, int beats);

    /// Copies under a new name: left for right, at another length, or with every key changed.
    [[nodiscard]] Motion Mirrored(std::string name) const;
    [[nodiscard]] Motion Lasting(std::string name, float seconds) const;
    [[nodiscard]] Motion Varied(std::string name, const std::function<Pose(const Pose&)>& change) const;

    operator Engine::ClipRef() const;

private:
    struct KeyPose {
        float time;
        Pose pose;
        Ease ease;
    };

    void Sample(const People::Body& body, float time, Engine::Pose& bones) const;

    std::string name;
    float seconds;
    bool loops;
    std::vector<KeyPose> keys;
    std::vector<Engine::ClipEvent> events;  ///< Timed in shares, like the keys.
    std::vector<Touch> touches;
};

/// Ends in its last key.
inline Motion Once(std::string name, float seconds, const Pose& start) {
    return {std::move(name), seconds, false, start};
}
/// Returns from its last key to `start` by itself.
inline Motion Loop(std::string name, float seconds, const Pose& start) {
    return {std::move(name), seconds, true, start};
}

/// A sine that goes round `beats` times while `time` goes from 0 to 1.
float Wave(float time, float beats = 1);

}  // namespace Clips
