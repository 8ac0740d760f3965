/*
 * Reads the shipped sound files as raw 16-bit samples to judge loudness and loop seams, and checks
 * through SoundData that the music tracks are long enough.
 */
#include "content/audio/Sounds.h"

#include "core/sound/SoundData.h"
#include "engine/storage/Files.h"
#include "support/WorldTest.h"

#include <cstring>
#include <filesystem>

using namespace Engine;

namespace {

constexpr int HeaderSize = 44;
constexpr int ChannelCountOffset = 22;

/// The first channel, from -1 to 1.
std::vector<float> SamplesOf(const AudioClip& clip) {
    const std::string bytes = Files::ReadAsset(clip.AssetPath());
    std::vector<float> samples;
    // A step covers one sample of 2 bytes for each channel: 2 bytes for mono, 4 for stereo, which
    // passes over the second channel.
    for (std::size_t at = HeaderSize; at < bytes.size(); at += 2 * std::size_t(bytes[ChannelCountOffset])) {
        std::int16_t sample = 0;
        // Copying the bytes avoids reading a 16-bit number through a character pointer.
        std::memcpy(&sample, &bytes[at], sizeof sample);
        samples.push_back(float(sample) / INT16_MAX);
    }
    return samples;
}

using SoundsTest = WorldTest;

}  // namespace

TEST_F(SoundsTest, NoneIsSilentClipsOrClicksWhereItEndsOrLoops) {
    for (const auto& file : std::filesystem::directory_iterator(Files::AssetPath("sounds"))) {
        SCOPED_TRACE(file.path().stem());
        const auto samples = SamplesOf(AudioClip::Load(file.path().stem()));
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The peak is the larger swing of the two signs. Below 0.1 counts as silent, and 0.95 or
        // more as clipping.
        EXPECT_THAT(std::max(-lowest, highest), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.95f)));
        // Close first and last samples keep the wave from jumping when the clip starts over.
        EXPECT_NEAR(samples.back(), samples.front(), 0.03f);
    }
}

TEST_F(SoundsTest, TheMusicLastsHalfAMinuteOrMore) {
    SoundData data;
    Content::FillSoundData(data);
    for (const auto& list : {data.AudiosLobby, data.AudiosPlay, data.AudioBgs}) {
        // An empty list would pass the duration loop unnoticed.
        EXPECT_FALSE(list.empty());
        for (const AudioClip& track : list) EXPECT_GE(track.seconds, 30) << track.name;
    }
}
