#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Sounds {

inline constexpr int SampleRate = 44100;

/// A frequency that slides evenly in pitch through its points over the length of a sound.
class Glide {
public:
    Glide(float hertz) : points{hertz} {}
    Glide(std::initializer_list<float> hertz) : points(hertz) {}

    float At(float progress) const;
    Glide Times(float factor) const;

private:
    std::vector<float> points;
};

/// One channel of sound. Every operation returns a new one, so that a recipe reads as a chain.
struct Wave {
    std::vector<float> samples;

    float Seconds() const { return float(samples.size()) / SampleRate; }
    /// Multiplied by a function of the time in seconds.
    Wave Shaped(const std::function<float(float)>& gain) const;
    /// Struck, then dying away to nothing.
    Wave Plucked(float sharpness = 3) const;
    /// Rising until `peak`, a share of its length, and falling after it.
    Wave Swelled(float peak) const;
    Wave Trembling(float hertz, float depth) const;
    Wave BandPassed(const Glide& center, float resonance) const;
    Wave LowPassed(const Glide& cutoff) const;
    Wave Overdriven(float drive) const;
    Wave Delayed(float seconds) const;
    Wave Echoing(float seconds, float feedback) const;
    /// Scaled so that its peak is this.
    Wave At(float peak) const;
    /// Exactly this long, with what rings on beyond it added to its start.
    Wave Looped(float seconds) const;

    Wave operator+(const Wave& other) const;
};

Wave Sine(float seconds, const Glide& pitch);
Wave Saw(float seconds, const Glide& pitch);
Wave Noise(float seconds);
/// A fresh number in the range, the same in every build.
float Chance(float low, float high);

/// A finished sound of one or two channels.
struct Recording {
    std::string name;
    std::vector<Wave> channels;
    float loudness = 1;  ///< Relative to the level that all sounds are brought to.
    bool loops = false;
};

/// Levels it, keeps its peaks below full scale, and writes 16-bit WAV.
void Write(Recording recording, const std::string& folder);

}  // namespace Sounds
