#pragma once

#include "engine/audio/AudioSource.h"

struct Mix_Chunk;

namespace Platform {

/// The sound device. Without one it stays silent and the game plays on.
class Speaker final : public Engine::IAudioOutput {
public:
    Speaker();
    ~Speaker() override;

    void Start(int voice, const Engine::AudioClip& clip, bool loop, float volume) override;
    void SetVolume(int voice, float volume) override;
    void Stop(int voice) override;

private:
    Mix_Chunk* Load(const Engine::AudioClip& clip);

    bool isOpen = false;
    std::map<std::string, Mix_Chunk*> chunks;
    std::vector<int> voiceOfChannel;
};

}  // namespace Platform
