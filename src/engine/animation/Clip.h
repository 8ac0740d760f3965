#pragma once

#include "engine/animation/Skeleton.h"

#include <functional>

namespace Engine {

/// A named moment of a clip, with a number or a text if its receiver wants one.
struct ClipEvent {
    float time = 0;  ///< Seconds into the clip, up to and including its duration.
    std::string name;
    int number = 0;
    std::string text;
};

/// A movement. It is a function of the skeleton, so one clip fits bodies of any proportions.
struct Clip {
    std::string name;
    float duration = 1;
    bool loops = false;
    std::vector<ClipEvent> events;
    /// Changes `pose`, which arrives as the rest pose, into the pose at `seconds`. Must be pure.
    std::function<void(const Skeleton& skeleton, float seconds, Pose& pose)> pose;
};

using ClipRef = std::shared_ptr<const Clip>;

}  // namespace Engine
