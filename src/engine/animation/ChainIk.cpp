/*
 * Bends a chain of bones toward a target in two stages: it first works out where the joints should
 * lie as plain points, then turns the bones to match. Three joints are solved directly by
 * SolveElbow, and any other number by repeated passes in Reach. Bones are only ever rotated, so
 * the pose's own bone lengths carry through.
 */
#include "engine/animation/ChainIk.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr int ReachIterations = 12;

/// Pulls the joints to the goal and back to the root in turn, keeping the lengths between them.
void Reach(std::vector<Vec3>& joints, const std::vector<float>& lengths, Vec3 goal) {
    // The pass from the goal drags the root away, so its place is saved. Ending on the pass from
    // the root keeps the root and the lengths right, and leaves any remaining error at the tip.
    const Vec3 root = joints.front();
    for (int iteration = 0; iteration < ReachIterations; ++iteration) {
        joints.back() = goal;
        for (std::size_t i = lengths.size(); i-- > 0;)
            joints[i] = joints[i + 1] + Normalized(joints[i] - joints[i + 1]) * lengths[i];
        joints.front() = root;
        for (std::size_t i = 0; i < lengths.size(); ++i)
            joints[i + 1] = joints[i] + Normalized(joints[i + 1] - joints[i]) * lengths[i];
    }
}

}  // namespace

Vec3 SolveElbow(Vec3 root, Vec3 target, float upperLength, float lowerLength, Vec3 hint) {
    const Vec3 along = Normalized(target - root);
    // The lower bound keeps the span above zero when both lengths are equal, since the next line
    // divides by it.
    const float span =
        std::clamp(glm::distance(root, target), std::abs(upperLength - lowerLength) + 1e-4f, upperLength + lowerLength);
    // Law of cosines: lengths 3 and 4 with a span of 5 put the elbow (25 + 9 - 16) / 10 = 1.8
    // along the line and sqrt(9 - 3.24) = 2.4 aside.
    const float ahead = (span * span + upperLength * upperLength - lowerLength * lowerLength) / (2 * span);
    Vec3 aside = Normalized(hint - along * glm::dot(hint, along));
    // A hint that runs along the limb has no sideways part left.
    if (aside == Vec3(0)) aside = LookRotation(along) * AxisY;
    return root + along * ahead + aside * std::sqrt(std::max(upperLength * upperLength - ahead * ahead, 0.0f));
}

void ChainIk::Solve() {
    if (!target || chain.size() < 2 || weight <= 0) return;
    std::vector<Vec3> joints;
    std::vector<float> lengths;
    joints.reserve(chain.size());
    lengths.reserve(chain.size() - 1);
    for (ObjectRef bone : chain) joints.push_back(bone->Position());
    for (std::size_t i = 1; i < joints.size(); ++i) lengths.push_back(glm::distance(joints[i - 1], joints[i]));

    // The weight moves the goal, not the finished rotations: 0.5 aims halfway between the animated
    // tip and the target.
    const Vec3 goal = Lerp(joints.back(), target->Position(), weight);
    if (joints.size() == 3) {
        const Vec3 bendToward = pole ? pole->Position() : joints[1];
        joints = {joints[0], SolveElbow(joints[0], goal, lengths[0], lengths[1], bendToward - joints[0]), goal};
    } else {
        // The pole only sets where the inner joints start; Reach then restores their spacing.
        for (std::size_t i = 1; pole && i + 1 < joints.size(); ++i) joints[i] = pole->Position();
        Reach(joints, lengths, goal);
    }

    // Goes from root to tip because each turn also moves the bones below, so positions are read
    // afresh for each bone.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        const Vec3 pivot = chain[i]->Position();
        const Quat turn = FromToRotation(chain[i + 1]->Position() - pivot, joints[i + 1] - pivot);
        chain[i]->SetRotation(turn * chain[i]->Rotation());
    }
}

}  // namespace Engine
