#pragma once

struct SoundData;

namespace Content {

/// Gives every sound of the game its clips.
void FillSoundData(SoundData& data);

}  // namespace Content
