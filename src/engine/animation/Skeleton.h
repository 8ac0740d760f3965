#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct Clip;

/// A bone's place relative to its parent.
struct BonePose {
    Vec3 position{0};
    Quat rotation = NoRotation;
};

/// One entry for each bone of a skeleton.
using Pose = std::vector<BonePose>;

/// A set of bones, one bit for each index.
using BoneMask = std::uint64_t;
inline constexpr BoneMask AllBones = ~BoneMask(0);

struct Bone {
    std::string name;
    int parent = -1;  ///< Always lower than the bone's own index; -1 hangs it from the model.
    BonePose rest;
};

/// The bones (64 at most) of a model. Derive from it to hand a body's measurements to its clips.
class Skeleton {
public:
    virtual ~Skeleton() = default;

    std::vector<Bone> bones;

    /// -1 when there is no such bone.
    int IndexOf(std::string_view name) const;
    /// The bone and all below it.
    BoneMask Branch(int bone) const;
    Pose RestPose() const;
    /// Turns a pose relative to parents into one relative to the model.
    Pose ToModelSpace(Pose pose) const;

    /// The clip's pose at a time. Each frame of a clip is worked out once for a skeleton and then kept.
    void Sample(const std::shared_ptr<const Clip>& clip, float seconds, Pose& pose) const;

private:
    mutable std::map<std::shared_ptr<const Clip>, std::vector<Pose>> baked;
};

using SkeletonRef = std::shared_ptr<const Skeleton>;

/// Blends along the shorter arc; cheap rather than even-paced.
BonePose Blend(const BonePose& from, const BonePose& to, float t);

}  // namespace Engine
