#pragma once

#include "Wave.h"

namespace Sounds {

/// Every sound that is made from oscillators and noise rather than from a score.
std::vector<Recording> SynthesiseEffects();

}  // namespace Sounds
