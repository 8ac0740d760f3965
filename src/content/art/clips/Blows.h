#pragma once

#include "content/art/clips/Motion.h"

/// How a clip tells its scene that a hand is about to meet an opponent, whose size the clip cannot know.
namespace Clips {

/// Its number is the People::Side of the hand, and its text the Mark.
inline constexpr auto AimEvent = "Aim";
inline constexpr float AimSeconds = 0.12f;  ///< From that event to the contact.

namespace Mark {
inline constexpr auto Cheek = "Cheek", Chin = "Chin", Chest = "Chest", Belly = "Belly";
}

/// Adds the key of a contact, announced, to a clip that lasts `seconds`.
inline Motion& Blow(Motion& motion, float seconds, float time, const Pose& contact, Limbs hand, const char* mark) {
    return motion.EventAt(time - AimSeconds / seconds, AimEvent, hand == Left ? People::Left : People::Right, mark)
        .Key(time, contact, Ease::InQuad);
}

// What the bouts share with the sparring in the hub.
Pose BoxingGuard();
/// `rise` is the height of the fist above the shoulder, in arm lengths.
Pose Punch(Limbs arm, float rise);
Pose Floored();

}  // namespace Clips
