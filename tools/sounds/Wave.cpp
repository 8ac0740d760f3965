/*
 * Provides the sound processing beneath the effects and the music: oscillators and noise make
 * waves, the methods of Wave return changed copies, and Write turns a finished recording into a
 * 16-bit WAV file. Nearly all of it goes through Generate, which computes samples strictly in
 * order, so oscillators and filters can carry state from one to the next. Peaks may pass 1 while
 * sounds are being mixed, because Write sets the final level and limits what is still too high.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <random>

namespace Sounds {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
/// The root mean square of a sound's loudest stretch.
constexpr float StandardLevel = 0.2f;
constexpr float LevelWindowSeconds = 0.15f;
constexpr float Ceiling = 0.92f;
constexpr float EdgeSeconds = 0.002f;

std::size_t SamplesIn(float seconds) { return std::size_t(std::lround(double(seconds) * SampleRate)); }

/// `next` takes the progress from 0 to 1, sample by sample.
template <class Next> Wave Generate(std::size_t count, Next next) {
    Wave wave;
    for (std::size_t i = 0; i < count; ++i) wave.samples.push_back(next(i, float(i) / float(count)));
    return wave;
}

// The phase is summed up step by step instead of being computed from the time, so a gliding pitch
// bends the tone without jumps. It wraps at 1, which stands for one full cycle.
Wave Oscillate(float seconds, const Glide& pitch, float (*shape)(float phase)) {
    float phase = 0;
    return Generate(SamplesIn(seconds), [&](std::size_t, float progress) {
        phase = std::fmod(phase + pitch.At(progress) / SampleRate, 1.0f);
        return shape(phase);
    });
}

/// A state-variable filter, which stays stable while its frequency moves.
Wave Filter(const Wave& input, const Glide& frequency, float resonance, bool keepsBand) {
    float bandState = 0;
    float lowState = 0;
    return Generate(input.samples.size(), [&](std::size_t i, float progress) {
        // The frequency has to stay below half the sample rate, where the tangent runs off to
        // infinity.
        const float g = std::tan(Pi * frequency.At(progress) / SampleRate);
        const float band = (bandState + g * (input.samples[i] - lowState)) / (1 + g * (g + 1 / resonance));
        const float low = lowState + g * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        // At its center the band output is as many times louder as the resonance, so the division
        // brings the gain there back to 1. A higher resonance then narrows the band without
        // raising it.
        return keepsBand ? band / resonance : low;
    });
}

// Slides a window of 0.15 seconds over the wave by adding the newest square and dropping the one
// that leaves. A shorter sound is still divided by the full window: a steady one a quarter as long
// measures half its true level and is therefore raised more.
float LoudestLevel(const Wave& wave) {
    const std::size_t window = SamplesIn(LevelWindowSeconds);
    double energy = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        energy += std::pow(wave.samples[i], 2) - (i >= window ? std::pow(wave.samples[i - window], 2) : 0);
        loudest = std::max(loudest, energy);
    }
    return float(std::sqrt(loudest / double(window)));
}

template <class Number> void Put(std::ostream& out, Number value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

// Interpolates by ratio, as the ear hears pitch, so halfway from 160 to 640 is 320 and not 400.
// With three points, a progress of 0.75 lies midway between the last two. A single point gives a
// constant; points must not be 0, as they are divided by one another.
float Glide::At(float progress) const {
    const float position = progress * float(points.size() - 1);
    const auto before = std::size_t(position);
    if (before + 1 >= points.size()) return points.back();
    return points[before] * std::pow(points[before + 1] / points[before], position - float(before));
}

Glide Glide::Times(float factor) const {
    Glide scaled = *this;
    for (float& point : scaled.points) point *= factor;
    return scaled;
}

Wave Wave::Shaped(const std::function<float(float)>& gain) const {
    return Generate(samples.size(), [&](std::size_t i, float) { return samples[i] * gain(float(i) / SampleRate); });
}

// Rises over 2 milliseconds, as a start at full height would click, and then falls to 0 at the
// end. A higher sharpness drops faster at first.
Wave Wave::Plucked(float sharpness) const {
    return Shaped([&](float t) { return std::min(t / EdgeSeconds, 1.0f) * std::pow(1 - t / Seconds(), sharpness); });
}

// Climbs along a quarter sine to full gain at the given share of the length and returns to 0 at
// the end. The peak must lie strictly between 0 and 1, since both it and its remainder are
// divisors.
Wave Wave::Swelled(float peak) const {
    return Shaped([&](float t) {
        const float progress = t / Seconds();
        return std::sin(std::min(progress / peak, (1 - progress) / (1 - peak)) * Pi / 2);
    });
}

// The gain swings between 1 - depth and 1 and starts at its lowest.
Wave Wave::Trembling(float hertz, float depth) const {
    return Shaped([=](float t) { return 1 - depth * (0.5f + 0.5f * std::cos(2 * Pi * hertz * t)); });
}

Wave Wave::BandPassed(const Glide& center, float resonance) const { return Filter(*this, center, resonance, true); }

Wave Wave::LowPassed(const Glide& cutoff) const { return Filter(*this, cutoff, 0.7f, false); }

// Levelling first makes the distortion depend on the drive alone and not on how loud the input
// was. The new peak is tanh(drive), about 0.96 for 2.
Wave Wave::Overdriven(float drive) const {
    const Wave loud = At(drive);
    return Generate(samples.size(), [&](std::size_t i, float) { return std::tanh(loud.samples[i]); });
}

Wave Wave::Delayed(float seconds) const {
    Wave later = *this;
    later.samples.insert(later.samples.begin(), SamplesIn(seconds), 0);
    return later;
}

Wave Wave::Echoing(float seconds, float feedback) const {
    Wave sum = *this;
    for (int echo = 1; echo <= 4; ++echo)
        sum = sum + Shaped([=](float) { return std::pow(feedback, float(echo)); }).Delayed(seconds * float(echo));
    return sum;
}

Wave Wave::At(float peak) const {
    // The projection finds the sample furthest from 0 but returns it with its sign, hence the
    // outer abs. The wave needs at least one sample that is not 0, as its peak is the divisor.
    const float present = std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
    return Shaped([=](float) { return peak / present; });
}

Wave Wave::Looped(float seconds) const {
    Wave loop{std::vector<float>(SamplesIn(seconds))};
    // What runs past the end is added to the beginning, so a tail rings on across the seam. A
    // shorter wave is followed by silence up to the loop length.
    for (std::size_t i = 0; i < samples.size(); ++i) loop.samples[i % loop.samples.size()] += samples[i];
    return loop;
}

// The result is as long as the longer wave, and an empty one changes nothing, so sums can start
// from it.
Wave Wave::operator+(const Wave& other) const {
    Wave sum = *this;
    sum.samples.resize(std::max(samples.size(), other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) sum.samples[i] += other.samples[i];
    return sum;
}

Wave Sine(float seconds, const Glide& pitch) {
    return Oscillate(seconds, pitch, [](float phase) { return std::sin(2 * Pi * phase); });
}

Wave Saw(float seconds, const Glide& pitch) {
    return Oscillate(seconds, pitch, [](float phase) { return 2 * phase - 1; });
}

Wave Noise(float seconds) {
    return Generate(SamplesIn(seconds), [](std::size_t, float) { return Chance(-1, 1); });
}

float Chance(float low, float high) {
    // The generator is shared by all callers and starts from its default seed, so each run draws
    // the same sequence of numbers.
    static std::mt19937 dice;
    return low + (high - low) * float(double(dice()) / std::mt19937::max());
}

void Write(Recording recording, const std::string& folder) {
    float level = 0;
    for (const Wave& channel : recording.channels) level = std::max(level, LoudestLevel(channel));
    // Written as a negation so that a level that is not a number fails as well.
    if (!(level > 1e-4f)) throw std::runtime_error(recording.name + " is silent");
    // All channels share one gain, taken from the loudest, which preserves the balance between
    // left and right.
    const float gain = StandardLevel * recording.loudness / level;

    // The length of the first channel stands for all, so the channels must be equally long.
    const auto frames = std::uint32_t(recording.channels.front().samples.size());
    const auto frameSize = std::uint16_t(recording.channels.size() * sizeof(std::int16_t));
    std::ofstream out(folder + "/" + recording.name + ".wav", std::ios::binary);
    out << "RIFF";
    // This size leaves out the 8 bytes before it ends: 36 bytes of header follow, and then the
    // samples.
    Put<std::uint32_t>(out, 36 + frames * frameSize);
    out << "WAVEfmt ";
    Put<std::uint32_t>(out, 16);
    Put<std::uint16_t>(out, 1);
    Put<std::uint16_t>(out, std::uint16_t(recording.channels.size()));
    Put<std::uint32_t>(out, SampleRate);
    Put<std::uint32_t>(out, SampleRate * frameSize);
    Put<std::uint16_t>(out, frameSize);
    Put<std::uint16_t>(out, 16);
    out << "data";
    Put<std::uint32_t>(out, frames * frameSize);

    // Sounds that play once are faded over 2 milliseconds at both ends against clicks; a loop is
    // not, as the fade would be heard at each seam. The tanh leaves quiet samples nearly alone and
    // bends loud ones below the ceiling of 0.92: 0.2 becomes 0.197 and 1.5 becomes 0.85.
    for (std::uint32_t i = 0; i < frames; ++i) {
        const float edge =
            recording.loops ? 1 : std::min(float(std::min(i, frames - 1 - i)) / (EdgeSeconds * SampleRate), 1.0f);
        for (const Wave& channel : recording.channels)
            Put(out, std::int16_t(INT16_MAX * Ceiling * edge * std::tanh(channel.samples[i] * gain / Ceiling)));
    }
    // A file that could not be opened is noticed here too, since a failed stream ignores all
    // writes before this.
    if (!out.flush()) throw std::runtime_error("cannot write " + recording.name + " into " + folder);
}

}  // namespace Sounds
