/*
 * Keeps a list of sounding voices, each with its own end time, and mirrors it to the audio output
 * if there is one. Begin adds a voice and End removes those that match a test; playing, stopping
 * and expiry all go through these two. LateUpdate drops finished voices first, then sends changed
 * volumes for the rest. Times are unscaled, so the game's time scale does not affect them.
 */
#include "engine/audio/AudioSource.h"

#include "engine/base/Run.h"
#include "engine/storage/Files.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace Engine {

namespace {

constexpr int WavHeaderSize = 44;
constexpr int WavByteRateOffset = 28;
constexpr float SilentDecibels = -80;

struct VoiceCounter {
    int last = 0;
};

}  // namespace

AudioClip AudioClip::Load(std::string name) {
    AudioClip clip{std::move(name)};
    const std::string path = Files::AssetPath(clip.AssetPath());
    char header[WavHeaderSize];
    std::uint32_t bytesPerSecond = 0;
    if (std::ifstream(path, std::ios::binary).read(header, sizeof header))
        std::memcpy(&bytesPerSecond, header + WavByteRateOffset, sizeof bytesPerSecond);
    // A failed open or a short read leaves the rate at zero, so this one test also covers those
    // and guards the division below.
    if (bytesPerSecond == 0) throw std::runtime_error("cannot read the sound " + path);
    // With 88200 bytes per second, a file of 176444 bytes lasts (176444 - 44) / 88200 = 2 seconds.
    clip.seconds = float(std::filesystem::file_size(path) - WavHeaderSize) / float(bytesPerSecond);
    return clip;
}

float AudioMixer::Level(const std::string& group) const {
    const auto found = levels.find(group);
    // A group with no level set counts as 0 decibels, which leaves the volume unchanged.
    return found == levels.end() ? 0 : found->second;
}

void AudioSource::Play() {
    // Restarting replaces the main voice but lets one-shots ring on.
    End([](const Voice& voice) { return !voice.isOneShot; });
    Begin(clip, 1, false);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float shotVolume) { Begin(shot, shotVolume, true); }

void AudioSource::Stop() {
    End([](const Voice&) { return true; });
}

void AudioSource::OnEnable() {
    if (playsOnEnable) Play();
}

void AudioSource::LateUpdate() {
    if (voices.empty()) return;
    End([](const Voice& voice) { return voice.endsAt <= Time::UnscaledNow(); });
    auto* output = FindService<IAudioOutput>();
    if (!output) return;
    for (Voice& voice : voices) {
        const float loudness = Loudness() * voice.gain;
        // Stores the new loudness and calls the output only if it differs from the last one sent.
        if (std::exchange(voice.sentLoudness, loudness) != loudness) output->SetVolume(voice.id, loudness);
    }
}

void AudioSource::Begin(const AudioClip& sound, float gain, bool isOneShot) {
    if (!sound || !IsEnabled() || !IsActive()) return;
    const bool loops = loop && !isOneShot;
    // A looping voice never expires; only Play or Stop ends it.
    const double endsAt = loops ? Infinity : Time::UnscaledNow() + sound.seconds;
    const Voice voice{++PerRun<VoiceCounter>().last, gain, Loudness() * gain, endsAt, isOneShot};
    voices.push_back(voice);
    if (auto* output = FindService<IAudioOutput>()) output->Start(voice.id, sound, loops, voice.sentLoudness);
}

void AudioSource::End(const std::function<bool(const Voice&)>& which) {
    // Stops voices before erasing them, while their ids are still known. The test runs twice per
    // voice and must answer the same both times.
    if (auto* output = FindService<IAudioOutput>())
        for (const Voice& voice : voices)
            if (which(voice)) output->Stop(voice.id);
    std::erase_if(voices, which);
}

float AudioSource::Loudness() const {
    const float decibels = mixer ? mixer->Level(mixerGroup) : 0;
    // -20 decibels multiplies the volume by 0.1, so 0.5 becomes 0.05. Only the volume is clamped;
    // a level above 0 can raise the result past 1.
    return mute || decibels <= SilentDecibels ? 0 : Clamp01(volume) * std::pow(10.0f, decibels / 20);
}

}  // namespace Engine
