#pragma once

#include <cstdint>
#include <vector>

/// The device's vibrator.
namespace Vibra {

/// Does nothing while vibration is off in the settings.
void Vibrate(std::int64_t milliseconds);

// These ignore the settings.
void Vibrate();
void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
void Cancel();

}  // namespace Vibra
