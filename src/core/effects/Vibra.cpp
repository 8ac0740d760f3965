/*
 * Passes vibration requests to the device's vibrator service. Only the overload that takes a
 * single duration asks GameManager for the player's setting, so that one needs a GameManager
 * instance.
 */
#include "core/effects/Vibra.h"

#include "core/flow/GameManager.h"
#include "engine/base/Run.h"
#include "services/ports/Device.h"

using Engine::Service;

void Vibra::Vibrate(std::int64_t milliseconds) {
    if (GameManager::Instance()->isVibration) Service<IVibrator>().Vibrate(milliseconds);
}

void Vibra::Vibrate() {
    constexpr std::int64_t DefaultMilliseconds = 400;
    Service<IVibrator>().Vibrate(DefaultMilliseconds);
}

void Vibra::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    Service<IVibrator>().Vibrate(pattern, repeat);
}

void Vibra::Cancel() { Service<IVibrator>().Cancel(); }
