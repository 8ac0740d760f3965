#include "platform/Speaker.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/error.h>

#include <algorithm>

namespace Platform {

namespace {

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int ChannelCount = 48;
constexpr int Vacant = 0;
/// Long enough to avoid a click, too short to hear.
constexpr int StopFadeMs = 40;
/// Leaves room for several loud sounds at once.
constexpr float Headroom = 0.7f;

/// Where the machine has no sound device, the sound system would print a screenful of its own errors on the way.
void SayNothing(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                ...) {}

}  // namespace

Speaker::Speaker() : voiceOfChannel(ChannelCount, Vacant) {
    snd_lib_error_set_handler(SayNothing);
    isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, BufferSamples) == 0;
    if (isOpen)
        Mix_AllocateChannels(ChannelCount);
    else
        Engine::Log::Notice(fmt::format("playing without sound ({})", SDL_GetError()));
}

Speaker::~Speaker() {
    for (const auto& [name, chunk] : chunks) Mix_FreeChunk(chunk);
    if (isOpen) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Start(int voice, const Engine::AudioClip& clip, bool loop, float volume) {
    Mix_Chunk* chunk = isOpen ? Load(clip) : nullptr;
    const int channel = chunk ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0) return;
    voiceOfChannel[channel] = voice;
    SetVolume(voice, volume);
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void Speaker::SetVolume(int voice, float volume) {
    const auto channel = std::ranges::find(voiceOfChannel, voice);
    if (channel != voiceOfChannel.end())
        Mix_Volume(int(channel - voiceOfChannel.begin()), Engine::RoundToInt(volume * Headroom * MIX_MAX_VOLUME));
}

void Speaker::Stop(int voice) {
    const auto found = std::ranges::find(voiceOfChannel, voice);
    if (found == voiceOfChannel.end()) return;
    *found = Vacant;
    // The mixer does not fade, and so would never stop, a channel that is already silent.
    const int channel = int(found - voiceOfChannel.begin());
    if (Mix_FadeOutChannel(channel, StopFadeMs) == 0) Mix_HaltChannel(channel);
}

Mix_Chunk* Speaker::Load(const Engine::AudioClip& clip) {
    const auto [entry, isNew] = chunks.try_emplace(clip.name);
    if (isNew) entry->second = Mix_LoadWAV(Engine::Files::AssetPath(clip.AssetPath()).c_str());
    return entry->second;
}

}  // namespace Platform
