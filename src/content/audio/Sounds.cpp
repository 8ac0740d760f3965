#include "content/audio/Sounds.h"

namespace Content {

// TODO(sound): name the clips.
void FillSoundData(SoundData& /*data*/) {}

}  // namespace Content
