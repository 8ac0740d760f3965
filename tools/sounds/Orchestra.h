#pragma once

#include "Score.h"
#include "Wave.h"

#include <fluidsynth.h>

#include <memory>

namespace Sounds {

/// Plays scores on the instruments of a sound font.
class Orchestra {
public:
    explicit Orchestra(const std::string& instrumentBank);

    Recording Perform(const Score& score);

private:
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings;
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth;
};

}  // namespace Sounds
