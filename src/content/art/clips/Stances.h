#pragma once

#include "content/art/clips/Motion.h"

/// Poses and touches that many clips start from.
namespace Clips {

/// Feet apart and knees soft, ready for a load.
Pose Braced();
Pose HandsOnHips();
/// The double biceps.
Pose Flexing();

/// A way of walking or running on the spot. Lengths are leg lengths.
struct Gait {
    float stride;   ///< How far a foot goes ahead of the hips, and behind them.
    float lift;     ///< Of the foot on its way forward.
    float contact;  ///< The share of the cycle that a foot is down: above a half walks, below runs.
    float bounce;
    float armSwing;  ///< Degrees; 0 leaves the arms to the keys.
    float elbow;     ///< Degrees of bend.
};

/// Two steps to a loop; the right foot lands at 0 and the left at a half.
Motion::Touch Striding(const Gait& gait);
Motion::Touch Breathing(float depth, int breaths);

}  // namespace Clips
