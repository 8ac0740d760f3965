/*
 * Plays a loop and a one-shot through one AudioSource and reads the volumes that reach the output,
 * where source volume, mute and time scale show their effect.
 */
#include "engine/audio/AudioSource.h"
#include "engine/base/Run.h"
#include "support/WorldTest.h"

using namespace Engine;

namespace {

struct Ear : IAudioOutput {
    void Start(int voice, const AudioClip&, bool, float volume) override { volumes[voice] = volume; }
    void SetVolume(int voice, float volume) override { volumes.at(voice) = volume; }
    // Stopping a voice that is not playing fails the test here, just as setting its volume throws
    // in at().
    void Stop(int voice) override { EXPECT_EQ(volumes.erase(voice), 1); }

    auto Heard() const {
        std::vector<float> heard;
        heard.reserve(volumes.size());
        for (const auto& [voice, volume] : volumes) heard.push_back(volume);
        return heard;
    }
    std::map<int, float> volumes;
};

using AudioTest = WorldTest;

}  // namespace

TEST_F(AudioTest, OneShotsOverlapALoopAndAllFollowTheSource) {
    using testing::ElementsAre;
    const auto ear = std::make_shared<Ear>();
    Provide<IAudioOutput>(ear);
    const auto source = root->AddChild<AudioSource>("source");
    source->clip = {"music", 1};
    source->loop = true;
    source->Play();
    source->Play();
    source->PlayOneShot({"bang", 0.5f}, 0.5f);
    source->volume = 0.5f;
    Step();
    // One loop despite two Play calls, at 1 * 0.5, and the one-shot at 0.5 * 0.5 = 0.25.
    EXPECT_THAT(ear->Heard(), ElementsAre(0.5f, 0.25f));

    source->mute = true;
    Time::SetScale(0);
    Run(3);
    // The half-second one-shot ends even with game time stopped, while the muted loop keeps its
    // voice at 0.
    EXPECT_THAT(ear->Heard(), ElementsAre(0));
    source->Owner().Destroy();
    Step();
    EXPECT_THAT(ear->Heard(), ElementsAre());
}
