#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace Engine {

/// A sound: the asset "sounds/NAME.wav".
struct AudioClip {
    std::string name;
    float seconds = 0;

    /// Reads only the length. Throws when there is no such sound.
    static AudioClip Load(std::string name);
    std::string AssetPath() const { return "sounds/" + name + ".wav"; }

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;
};

/// The loudspeaker, provided by the platform. Without one, sources keep time in silence.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    /// `voice` is new each time, and is stopped exactly once, also when it has played to its end.
    virtual void Start(int voice, const AudioClip& clip, bool loop, float volume) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void Stop(int voice) = 0;
};

/// Levels by name, in decibels, that groups of sources share.
class AudioMixer {
public:
    void SetLevel(const std::string& group, float decibels) { levels[group] = decibels; }
    float Level(const std::string& group) const;

private:
    std::map<std::string, float> levels;
};

/// Plays one clip, and any number of one-shots over it, in real time. It falls silent when disabled.
class AudioSource final : public Component {
public:
    AudioClip clip;
    bool loop = false;
    bool mute = false;
    bool playsOnEnable = false;
    float volume = 1;
    std::shared_ptr<AudioMixer> mixer;  ///< Optional.
    std::string mixerGroup;

    /// Starts `clip` from its beginning.
    void Play();
    void PlayOneShot(const AudioClip& shot, float shotVolume = 1);
    /// Stops the one-shots too.
    void Stop();
    bool IsPlaying() const { return !voices.empty(); }

private:
    struct Voice {
        int id;
        float gain;
        float sentLoudness;
        double endsAt;
        bool isOneShot;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void LateUpdate() override;
    void Begin(const AudioClip& sound, float gain, bool isOneShot);
    void End(const std::function<bool(const Voice&)>& which);
    float Loudness() const;

    std::vector<Voice> voices;
};

}  // namespace Engine
