/*
 * Renders a score to a stereo recording with FluidSynth. The constructor sets up one synthesiser
 * and loads the instrument bank; Perform then gives each track a channel, turns the notes into key
 * events sorted by time, and lets the synthesiser write audio up to each event before applying it.
 * The end is faded out and, for a loop, folded over the beginning. The synthesiser is kept from
 * one score to the next, so Perform sets up the channels it uses anew and silences them when done.
 */
#include "Orchestra.h"

#include <algorithm>
#include <cmath>

namespace Sounds {

namespace {

// Channels count from 0 here, so this is channel 10 of General MIDI, which is reserved for
// percussion. The three controller numbers below are also MIDI standard.
constexpr int DrumChannel = 9;
constexpr int VolumeControl = 7;
constexpr int PanControl = 10;
constexpr int ReverbControl = 91;
constexpr int ReverbAmount = 45;
/// The share of its written length for which a note is held.
constexpr float Legato = 0.88f;
constexpr float RingOutSeconds = 1.2f;
/// Music lies under the effects.
constexpr float MusicLoudness = 0.6f;

struct KeyEvent {
    std::size_t frame;
    int channel;
    int key;
    int velocity;  ///< 0 lets the key go.
};

}  // namespace

Orchestra::Orchestra(const std::string& instrumentBank)
    : settings(new_fluid_settings(), delete_fluid_settings), synth(nullptr, delete_fluid_synth) {
    // The settings have to be in place before the synthesiser is created from them.
    fluid_settings_setnum(settings.get(), "synth.sample-rate", SampleRate);
    // The bank is compressed, and only a few of its instruments are played.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    synth.reset(new_fluid_synth(settings.get()));
    if (fluid_synth_sfload(synth.get(), instrumentBank.c_str(), 1) == FLUID_FAILED)
        throw std::runtime_error("cannot read the instrument bank " + instrumentBank);
}

Recording Orchestra::Perform(const Score& score) {
    const auto frameAt = [](float seconds) { return std::size_t(seconds * SampleRate); };
    std::vector<KeyEvent> events;
    int nextChannel = 0;
    for (const Score::Track& track : score.tracks) {
        // Drum tracks share one channel, and the others take 0 to 8 in turn. The tenth melodic
        // track would land on the drum channel, and that is when the check below throws.
        const int channel = track.program == Score::Drums ? DrumChannel : nextChannel++;
        if (nextChannel > DrumChannel) throw std::runtime_error(score.name + " has too many tracks");
        if (channel != DrumChannel) fluid_synth_program_change(synth.get(), channel, track.program);
        fluid_synth_cc(synth.get(), channel, VolumeControl, track.volume);
        fluid_synth_cc(synth.get(), channel, PanControl, track.pan);
        fluid_synth_cc(synth.get(), channel, ReverbControl, ReverbAmount);
        for (const Score::Note& note : track.notes) {
            const float start = score.SecondsOf(note.start);
            events.push_back({frameAt(start), channel, note.key, note.velocity});
            events.push_back({frameAt(start + score.SecondsOf(note.length) * Legato), channel, note.key, 0});
        }
    }
    // Playback needs rising frames. Stability keeps events of the same frame in the order they
    // were added, so a very short note is still struck before it is released.
    std::ranges::stable_sort(events, {}, &KeyEvent::frame);

    const float seconds = score.SecondsOf(score.Length());
    const std::size_t frames = frameAt(seconds + RingOutSeconds);
    std::vector<Wave> stereo(2, Wave{std::vector<float>(frames)});
    std::size_t played = 0;
    // Appends to both channels from where the last call stopped. The frame must not lie before
    // that point, since the unsigned difference would wrap around.
    const auto playUntil = [&](std::size_t frame) {
        fluid_synth_write_float(synth.get(), int(frame - played), stereo[0].samples.data(), int(played), 1,
                                stereo[1].samples.data(), int(played), 1);
        played = frame;
    };
    for (const KeyEvent& event : events) {
        playUntil(event.frame);
        fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
    }
    playUntil(frames);
    fluid_synth_all_sounds_off(synth.get(), -1);

    // The gain stays at 1 up to the written end and then falls in a line to 0. With 64 sixteenths
    // at tempo 120 the music lasts 8 seconds and the buffer 9.2, so at 8.6 the gain is 0.5; in a
    // loop that moment sounds at 0.6, over the start of the next round.
    for (Wave& channel : stereo) {
        channel =
            channel.Shaped([=](float t) { return std::min((seconds + RingOutSeconds - t) / RingOutSeconds, 1.0f); });
        if (score.loops) channel = channel.Looped(seconds);
    }
    return {score.name, stereo, score.loops ? MusicLoudness : 1, score.loops};
}

}  // namespace Sounds
