/*
 * Drives a SoundManager with a recording audio output and checks what a listener would hear as
 * loops fade, restart and are switched off. The manager's calls end up in the speaker's map, Run
 * lets simulated time pass, and Heard reads the map back, so the lengths given to Run matter as
 * much as the calls.
 */
#include "core/sound/SoundManager.h"

#include "engine/base/Run.h"
#include "support/WorldTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Speaker : IAudioOutput {
    void Start(int voice, const AudioClip& clip, bool, float volume) override { voices[voice] = {clip.name, volume}; }
    // Indexing adds a missing entry, so a volume set after Stop would leave a nameless voice and
    // fail the final IsEmpty check.
    void SetVolume(int voice, float volume) override { voices[voice].second = volume; }
    void Stop(int voice) override { voices.erase(voice); }

    std::map<int, std::pair<std::string, float>> voices;
};

struct SoundManagerTest : WorldTest {
    SoundManagerTest() {
        Provide<IAudioOutput>(speaker);
        SoundData& data = sound->soundData;
        data.AudioBgs = {{"match", 30}};
        data.AudiosLobby = {{"lobby", 30}};
        data.AudioBalloonRacing = {"wind", 30};
        data.AudioWarning = {"alarm", 30};
        data.AudioClickBtn = {"click", 1};
        data.AudioWin = {"win", 1};
    }

    /// What is playing at full volume.
    std::vector<std::string> Heard() const {
        std::vector<std::string> names;
        for (const auto& [id, voice] : speaker->voices)
            if (voice.second > 0.99f) names.push_back(voice.first);
        return names;
    }

    std::shared_ptr<Speaker> speaker = std::make_shared<Speaker>();
    Ref<SoundManager> sound = root->AddChild<SoundManager>("SoundManager");
};

}  // namespace

TEST_F(SoundManagerTest, AFadeOutStopsOnlyTheLoopThatItBeganWith) {
    sound->PlayFxSound(GameSound::BGM);
    sound->PlayBalloonFly();
    Run(2);
    sound->StopSound(GameSound::BGM);
    sound->StopBalloonFly();
    Run(0.3f);
    sound->PlayFxSound(GameSound::Lobby);
    sound->PlayBalloonFly();
    // Two seconds let a fade-out begun before the restart run its course; if it stopped the newer
    // loop, a name would be missing below.
    Run(2);
    EXPECT_THAT(Heard(), ElementsAre("lobby", "wind"));

    sound->StopSound(GameSound::Lobby);
    sound->StopBalloonFly();
    Run(1.1f);
    EXPECT_THAT(speaker->voices, IsEmpty());
}

TEST_F(SoundManagerTest, TheSwitchesSilenceAllButTheButtonClick) {
    sound->SettingMusic(false);
    sound->SettingFxSound(false);
    sound->PlayFxSound(GameSound::Lobby);
    sound->PlayFxSound(LevelResult::Win);
    sound->SettingWarning(true);
    sound->SetVolumeWarning(1);
    sound->PlaySoundButton();
    Run(0.5f);
    EXPECT_THAT(Heard(), ElementsAre("click"));

    sound->SettingMusic(true);
    // The lobby loop asked for while music was off must now come up to full volume, and the
    // one-shot click has ended.
    Run(2);
    EXPECT_THAT(Heard(), ElementsAre("lobby"));
}
