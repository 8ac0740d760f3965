/*
 * Answers questions about a bone hierarchy and turns clips into poses. Sample bakes a clip's
 * frames on demand, starting each from the rest pose, and blends the two nearest. Branch and
 * ToModelSpace need only one pass because a parent comes before its children in the list.
 */
#include "engine/animation/Skeleton.h"

#include "engine/animation/Clip.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float BakedFramesPerSecond = 60;

}  // namespace

BonePose Blend(const BonePose& from, const BonePose& to, float t) {
    // A quaternion and its negative are the same rotation; flipping the sign when the dot product
    // is negative avoids the long way round.
    const float toward = glm::dot(from.rotation, to.rotation) < 0 ? -t : t;
    return {from.position + (to.position - from.position) * t,
            glm::normalize(from.rotation * (1 - t) + to.rotation * toward)};
}

int Skeleton::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? -1 : int(found - bones.begin());
}

BoneMask Skeleton::Branch(int bone) const {
    BoneMask mask = BoneMask(1) << bone;
    // With parents -1, 0, 0, 1, the branch of bone 1 is bits 1 and 3.
    for (int i = bone + 1; i < int(bones.size()); ++i)
        if (bones[i].parent >= 0 && (mask >> bones[i].parent & 1)) mask |= BoneMask(1) << i;
    return mask;
}

Pose Skeleton::RestPose() const {
    Pose pose;
    pose.reserve(bones.size());
    for (const Bone& bone : bones) pose.push_back(bone.rest);
    return pose;
}

Pose Skeleton::ToModelSpace(Pose pose) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].parent < 0) continue;
        // The parent's entry has already been converted in place, so it holds its full model
        // transform.
        const BonePose& parent = pose[bones[i].parent];
        pose[i] = {parent.position + parent.rotation * pose[i].position, parent.rotation * pose[i].rotation};
    }
    return pose;
}

void Skeleton::Sample(const ClipRef& clip, float seconds, Pose& pose) const {
    // Half a second gives 30 spans and 31 frames; a clip of zero length still gets one span.
    const int spans = std::max(RoundToInt(clip->duration * BakedFramesPerSecond), 1);
    std::vector<Pose>& frames = baked[clip];
    // Sized before any frame is handed out, so the reference to the first frame survives the
    // baking of the second.
    frames.resize(spans + 1);
    const auto frame = [&](int index) -> const Pose& {
        if (frames[index].empty()) {
            frames[index] = RestPose();
            if (clip->pose) clip->pose(*this, clip->duration * float(index) / float(spans), frames[index]);
        }
        return frames[index];
    };

    const float position = InverseLerp(0, clip->duration, seconds) * float(spans);
    // Position 15.6 blends frames 15 and 16 by 0.6. At the very end the last span is used with a
    // blend of 1, so no frame past the end is read.
    const int before = std::min(int(position), spans - 1);
    const Pose& from = frame(before);
    const Pose& to = frame(before + 1);
    pose.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) pose[i] = Blend(from[i], to[i], position - float(before));
}

}  // namespace Engine
