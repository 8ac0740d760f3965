/*
 * Projects a height above the ground into screen space after each frame's updates and holds the
 * marker within its parent's gauge.
 */
#include "openmap/lifting/UiHighScore.h"

#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

using namespace Engine;

void UiHighScore::SetHighScore(ObjectRef top, float highTarget, float highTargetRecord) {
    highScore = top;
    // Heights of 2 now and 3 at best give 1.5, by which LateUpdate multiplies the head's y. The
    // present height must not be zero.
    recordRatio = highTargetRecord / highTarget;
}

void UiHighScore::LateUpdate() {
    if (!highScore) return;
    const Vec3 point = Camera::Main()->WorldToScreen(highScore->Position() * Vec3(1, isHighScore ? 1 : recordRatio, 1));
    const Rect gauge = RectTransform::Of(Owner().Parent()).ScreenRect();
    // A record far overhead may lie behind a camera that looks down.
    const float height = point.z > 0 ? std::clamp(point.y, gauge.min.y, gauge.max.y) : gauge.max.y;
    SetPosition({Position().x, height, 0});
}
