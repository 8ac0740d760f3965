/*
 * Swings the needle back and forth and turns its position into a multiplier for the power shown on
 * the label.
 */
#include "modes/slap/PowerATK.h"

#include "characters/BuffController.h"
#include "characters/CharacterState.h"
#include "core/base/Calculation.h"

#include <algorithm>

using namespace Engine;

// Counts the edges that enclose x: 100 lies within 193 and 138 only, which gives band 2 and a
// multiplier of 2. At exactly -26 the needle is in the top band, at 26 it is not.
int PowerATK::BandAt(float x) {
    return int(std::ranges::count_if(BandEdges, [x](float edge) { return -edge <= x && x < edge; }));
}

void PowerATK::OnEnable() {
    constexpr float SwingSeconds = 2;
    const Vec3 end = objTargetTween->LocalPosition();
    objKim->Owner().SetLocalPosition({-end.x, end.y, end.z});
    tween = Tweens::LocalMoveAxis(objKim, 0, end.x, SwingSeconds)
                .SetEase(Ease::InOutCubic)
                .SetLoops(Tween::Forever, LoopMode::Yoyo);
}

void PowerATK::LateUpdate() {
    auto player = CharacterState::Current();
    if (!player) return;
    const float buff = player->BuffController->IsX2Dame ? 2 : 1;
    txtATK->text = Calculation::FormatNumber(RoundToInt(values[GetValue()] * float(atk) * buff));
}
