#pragma once

#include "core/data/LookData.h"

namespace Content {

/// The model is this tall in the studio whatever his stage, so that snapping is as easy for a small man as for a giant.
inline constexpr float PosedHeight = 4;

/// The studio's rigs. Each is the player's present body, with a handle on each hand and foot.
std::shared_ptr<DataIKPose> PoseTable();

}  // namespace Content
