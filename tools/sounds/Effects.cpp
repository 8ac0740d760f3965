/*
 * Synthesises the sound effects from sines, saws and noise. Small functions shape waves into
 * building blocks such as voices, thumps and bells, the Recipes table mixes these into named
 * sounds, and SynthesiseEffects runs each recipe once per take and packs the results as
 * recordings. Operations return a new wave, so the order in a chain matters, above all for At,
 * which sets the peak to a given height and does not multiply by it. Noise and Chance share one
 * random generator, so adding or moving a recipe that uses them changes the random detail of those
 * after it.
 */
#include "Effects.h"

namespace Sounds {

namespace {

/// The two resonances that tell one vowel from another.
struct Vowel {
    float low;
    float high;
};

constexpr Vowel Ah{730, 1090}, Eh{560, 1800}, Ee{300, 2200}, Oh{480, 850}, Oo{320, 780}, Uh{600, 1200};

// Imitates a voice: a buzzing source is sent through three narrow filters, two of which glide from
// the resonances of one vowel to those of the other. The third stays at 2600 Hz whatever the
// vowel. Since At(1) comes last, callers get a peak of 1 and can mix voices by plain factors.
Wave Voice(float seconds, const Glide& pitch, Vowel from, Vowel to, float breath = 0.15f) {
    // The second saw runs 0.8 percent higher, so the two drift in and out of phase; at 250 Hz they
    // beat twice a second. The breath is the peak of the noise beside a saw of peak 1.
    const Wave throat =
        (Saw(seconds, pitch) + Saw(seconds, pitch.Times(1.008f)).At(0.4f) + Noise(seconds).At(breath)).LowPassed(3500);
    return (throat.BandPassed({from.low, to.low}, 7) + throat.BandPassed({from.high, to.high}, 9) +
            throat.BandPassed(2600, 12))
        .Swelled(0.15f)
        .At(1);
}

// The pitch rises by a quarter and then drops below its start, for example 105, 131 and 84 Hz.
// Much breath, a fast tremble and the overdrive roughen the voice, which ends on the same vowel
// whatever it began with.
Wave Grunt(float seconds, float pitch, Vowel vowel) {
    return Voice(seconds, {pitch, pitch * 1.25f, pitch * 0.8f}, vowel, Uh, 0.9f).Trembling(38, 0.45f).Overdriven(2);
}

/// `count` of something, each at a chance moment within `seconds`.
Wave Scatter(int count, float seconds, const std::function<Wave()>& make) {
    Wave all;
    for (int i = 0; i < count; ++i) {
        // The delay is drawn before the sound is made. Both may take numbers from the same
        // generator, so swapping the two steps would change the result.
        const float delay = Chance(0, seconds);
        all = all + make().Delayed(delay);
    }
    return all.At(1);
}

/// `count` of something, one after another; `make` takes the progress from 0 to 1.
Wave Series(int count, float firstGap, float lastGap, const std::function<Wave(float)>& make) {
    Wave all;
    float time = 0;
    for (int i = 0; i < count; ++i) {
        const float progress = float(i) / float(count);
        all = all + make(progress).Delayed(time);
        // The square holds the gaps near the first value for long and stretches them towards the
        // end, like a wheel running down. From 0.045 to 0.26 seconds, the gap halfway is still
        // only about 0.099.
        time += firstGap + (lastGap - firstGap) * progress * progress;
    }
    return all;
}

// Twenty-four voices sing the same tune within 0.2 seconds of each other, each shifted to between
// 0.6 and 1.6 times its pitch, and the echo blurs them further.
Wave Crowd(float seconds, const Glide& tune, Vowel from, Vowel to) {
    return Scatter(24, 0.2f, [&] { return Voice(seconds, tune.Times(Chance(0.6f, 1.6f)), from, to, 0.6f); })
        .Echoing(0.07f, 0.35f);
}

// The steep decay makes the noise a short crack: halfway through, the envelope is down to 1/64.
// Levelling comes last because filter and decay both change the peak.
Wave Snap(float seconds, float pitch) { return Noise(seconds).BandPassed(pitch, 1.2f).Plucked(6).At(1); }
// The pitch falls quickly from 2.4 times the given one to 0.6 times, so 60 Hz starts at 144 and
// ends at 36.
Wave Thump(float seconds, float pitch) {
    return Sine(seconds, {pitch * 2.4f, pitch, pitch * 0.7f, pitch * 0.6f}).Plucked().Overdriven(2);
}
Wave Whoosh(float seconds, const Glide& pitch, float peak = 0.5f) {
    return Noise(seconds).BandPassed(pitch, 2.5f).Swelled(peak).At(1);
}
// The falling cutoff turns bright noise into a rumble while a thump of half the length gives the
// impact. The sum is not levelled and may pass a peak of 1.
Wave Boom(float seconds) {
    return Noise(seconds).LowPassed({3000, 400, 150, 80}).Plucked().At(1) + Thump(seconds / 2, 60);
}
// The overtone lies at 2.76 times the pitch, which is no whole multiple and therefore sounds
// metallic. It lasts half as long and has a decay of its own, so the ring grows purer as it fades.
Wave Bell(float seconds, float pitch) {
    return (Sine(seconds, pitch) + Sine(seconds / 2, pitch * 2.76f).Plucked().At(0.35f)).Plucked();
}
Wave Beep(float seconds, const Glide& pitch) { return Sine(seconds, pitch).Overdriven(2.5f).Plucked(0.5f); }
// The second note is a fourth higher, 1760 Hz after 1320, and starts 0.02 seconds before the first
// ends. Multiplying by 4 before dividing by 3 keeps the sum in floating point; 4 / 3 alone would
// be 1.
Wave Coin(float pitch) { return Bell(0.09f, pitch) + Bell(0.35f, pitch * 4 / 3).Delayed(0.07f); }

Wave Sparkle(int count, float seconds) {
    return Scatter(count, seconds, [] { return Bell(0.25f, Chance(2200, 5200)); });
}

// The final decay spans the whole cluster, so later snaps are quieter than early ones.
Wave Crackle(int count, float seconds, float pitch) {
    return Scatter(count, seconds, [=] { return Snap(0.04f, pitch * Chance(0.5f, 1.6f)); }).Plucked(0.7f);
}

/// How a sound of a numbered set differs from the others.
struct Take {
    int index;
    float pitch;
};

// One row of the table. The function is a plain pointer, so the lambdas cannot capture anything
// and learn about their take from the argument alone. Loudness is relative to the common level
// that Write gives each recording, and loopSeconds above 0 makes the sound a loop of that length.
struct Recipe {
    const char* name;
    Wave (*make)(Take);
    float loudness = 1;
    int takes = 1;
    float loopSeconds = 0;
};

// Levels inside a recipe only set the balance between its parts, because the finished sound is
// brought to a standard level when written; the loudness column is the place to make a sound
// louder. For a loop made with Series, the length equals count times gap, as in 4 times 0.3 for
// 1.2 seconds, so the repeat falls in with the rhythm.
const Recipe Recipes[] = {
    // The interface
    {"click",
     [](Take) {
         return Sine(0.07f, {950, 520}).Plucked() + Snap(0.02f, 3000).At(0.3f);
     },
     0.45f},
    {"popup",
     [](Take) {
         return Sine(0.16f, {300, 520, 980}).Swelled(0.3f);
     },
     0.6f},
    {"bubble",
     [](Take) {
         return Sine(0.09f, {420, 1500}).Plucked(1) + Sine(0.07f, {700, 2100}).Plucked(1).Delayed(0.06f).At(0.5f);
     },
     0.7f},
    {"tick", [](Take) { return Bell(0.05f, 1900) + Snap(0.02f, 4000).At(0.5f); }, 0.4f},
    {"coin", [](Take) { return Coin(1320); }, 0.6f},
    {"collect-speed",
     [](Take) {
         return Beep(0.22f, {500, 1800}).Trembling(30, 0.6f);
     },
     0.6f},
    {"claim", [](Take) { return Series(5, 0.06f, 0.06f, [](float t) { return Coin(1100 + 900 * t); }); }, 0.8f},
    {"sell",
     [](Take) {
         return Snap(0.08f, 900) + Bell(0.8f, 2100).Delayed(0.09f) + Sparkle(10, 0.4f).At(0.5f).Delayed(0.12f);
     }},
    {"wheel",
     [](Take) { return Series(44, 0.045f, 0.26f, [](float) { return Bell(0.04f, 1150) + Snap(0.02f, 2500); }); }, 0.6f},
    {"gacha", [](Take) { return Series(46, 0.055f, 0.24f, [](float t) { return Beep(0.05f, 620 + 700 * t); }); }, 0.6f},
    {"fireworks",
     [](Take) {
         // The burst starts at 0.28 seconds, just before the rising tone of 0.3 seconds is over,
         // so no gap opens between them.
         return Sine(0.3f, {900, 2400}).Swelled(0.6f).At(0.15f) +
                (Boom(0.7f) + Crackle(60, 0.9f, 3500).At(0.6f)).Delayed(0.28f);
     }},

    // Training
    {"lift", [](Take) { return Bell(0.22f, 610).At(0.6f) + Bell(0.16f, 1470).At(0.4f) + Thump(0.1f, 130); }, 0.55f},
    {"grunt", [](Take t) { return Grunt(0.34f, 105 * t.pitch, t.index % 2 ? Ah : Eh); }, 0.8f, 3},
    {"strain", [](Take) { return Series(4, 0.75f, 0.75f, [](float t) { return Grunt(0.6f, 92 + 30 * t, Uh); }); }, 0.6f,
     1, 3},
    {"footsteps",
     [](Take) { return Series(4, 0.3f, 0.3f, [](float t) { return Snap(0.09f, 500 + 200 * t) + Thump(0.07f, 110); }); },
     0.3f, 1, 1.2f},
    {"stomp", [](Take t) { return Thump(0.3f, 62 * t.pitch) + Snap(0.12f, 420).At(0.6f); }, 0.9f, 2},

    // Fights
    {"slap",
     [](Take t) {
         return (Snap(0.14f, 2300 * t.pitch) + Snap(0.09f, 1100).Delayed(0.008f) + Thump(0.1f, 170).At(0.4f))
             .Overdriven(3)
             .Echoing(0.045f, 0.22f);
     },
     1.2f, 3},
    {"punch", [](Take t) { return (Thump(0.2f, 88 * t.pitch) + Snap(0.09f, 950 * t.pitch)).Overdriven(2.5f); }, 1.2f,
     3},
    {"ouch",
     [](Take t) {
         return Voice(0.34f, Glide{210, 250, 150}.Times(t.pitch), Ah, Oo);
     },
     0.8f, 3},
    {"hooray",
     [](Take t) {
         // Two syllables: the second sets in at 0.17 seconds, while the first is still fading out
         // at 0.18.
         return Voice(0.18f, Glide{200, 240}.Times(t.pitch), Oo, Oo) +
                Voice(0.55f, Glide{300, 380, 250}.Times(t.pitch), Ee, Ah).Delayed(0.17f);
     },
     0.9f, 2},
    {"wail",
     [](Take t) {
         return Voice(1.1f, Glide{290, 320, 200, 110}.Times(t.pitch), Ah, Oh).Trembling(7, 0.3f);
     },
     0.9f, 2},
    {"crowd-oh",
     [](Take t) {
         return Crowd(0.9f, Glide{210, 230, 160}.Times(t.pitch), Oh, Oo);
     },
     0.7f, 2},
    {"crowd-awe",
     [](Take t) {
         return Crowd(1.4f, Glide{170, 260, 200}.Times(t.pitch), Oo, Ah);
     },
     0.8f, 2},
    {"crowd-cheer",
     [](Take t) {
         // The crowd is levelled again because its echoes were added after the last levelling.
         // Only then does 0.9 fix the share of the crackle.
         return Crowd(1.6f, Glide{260, 340, 320, 270}.Times(t.pitch), Eh, Ah).At(1) + Crackle(260, 2, 1700).At(0.9f);
     },
     0.8f, 2},
    {"whistle",
     [](Take) {
         return (Sine(0.55f, {2600, 2750, 2700}) + Whoosh(0.55f, 2700).At(0.3f)).Trembling(34, 0.7f).Swelled(0.1f);
     },
     0.6f},
    {"countdown", [](Take) { return Beep(0.2f, 660); }, 0.7f},
    {"go", [](Take) { return Beep(0.6f, 1320) + Beep(0.6f, 660).At(0.6f); }, 0.8f},
    {"time-up", [](Take) { return (Saw(0.8f, 147) + Saw(0.8f, 156)).LowPassed(1600).Plucked(0.3f); }, 0.8f},
    {"power-up",
     [](Take) {
         // The cutoff opens from 500 to 5000 Hz while the pitch climbs two octaves, so the tone
         // grows brighter faster than it rises.
         return Saw(0.6f, {160, 640}).LowPassed({500, 5000}).Trembling(18, 0.5f).Swelled(0.7f) +
                Sparkle(6, 0.2f).At(0.4f).Delayed(0.45f);
     }},
    {"shove",
     [](Take) {
         return Whoosh(0.12f, {400, 900}).At(0.5f) + Thump(0.12f, 120).Delayed(0.04f);
     },
     0.6f},
    {"tumble",
     [](Take) {
         return Sine(0.5f, {1300, 350}).Swelled(0.2f).At(0.35f) + Boom(0.5f).Delayed(0.45f);
     },
     1.1f},
    {"wall-break", [](Take) { return Boom(0.6f) + Crackle(45, 0.7f, 900); }, 1.2f},
    {"charge",
     [](Take) {
         return (Saw(1.8f, {70, 420}).LowPassed({300, 4000}).At(1) + Whoosh(1.8f, {300, 3500}, 0.9f))
             .Trembling(14, 0.4f)
             .Swelled(0.9f);
     }},
    {"score-counter",
     [](Take) { return Series(60, 0.045f, 0.14f, [](float t) { return Beep(0.04f, 440 + 1300 * t); }); }, 0.6f},

    // Balloons
    {"pump",
     [](Take) {
         return Whoosh(0.22f, {900, 2600}, 0.35f) + Sine(0.12f, {520, 760}).Swelled(0.5f).At(0.2f);
     },
     0.55f},
    {"pop", [](Take) { return (Snap(0.12f, 1500) + Thump(0.12f, 190)).Overdriven(4).Echoing(0.06f, 0.25f); }, 1.2f},
    {"wind", [](Take) { return Series(4, 1, 1, [](float t) {
                            // Each gust lasts 2.4 seconds but the next begins after 1, so they
                            // overlap. The last runs until 5.4 seconds, and the 1.4 seconds beyond
                            // the loop are folded over its start.
                            return Whoosh(2.4f, {380, 700 + 500 * t, 420});
                        }); },
     0.45f, 1, 4},
    {"warning", [](Take) { return Beep(0.2f, 880) + Beep(0.2f, 700).Delayed(0.25f); }, 0.6f, 1, 0.5f},
    {"boost-slow",
     [](Take) {
         return Saw(0.9f, {520, 260, 70}).LowPassed({2500, 300}).Trembling(9, 0.6f).Swelled(0.1f);
     }},
    {"boost-speed",
     [](Take) {
         return Whoosh(0.7f, {400, 4500}, 0.3f) + Saw(0.5f, {200, 1200}).LowPassed(2500).Swelled(0.4f).At(0.4f);
     }},
    {"boost-lightning",
     [](Take) {
         // A tremble of depth 1 takes the tone down to silence 70 times a second, which chops it
         // into a buzz.
         return Saw(0.25f, {1800, 120}).Trembling(70, 1).Plucked(1).At(0.6f) + Crackle(40, 0.25f, 3000) +
                Boom(1.3f).Delayed(0.12f);
     },
     1.2f},
    {"boost-meteorite",
     [](Take) {
         return Whoosh(0.55f, {3500, 350}, 0.8f) + Boom(1.1f).Delayed(0.5f);
     },
     1.2f},
    {"boost-ice", [](Take) { return Sparkle(22, 0.6f) + Crackle(35, 0.5f, 5500).At(0.7f); }, 0.8f},

    // The city builder
    {"construction",
     [](Take) {
         constexpr int Blows = 14;
         Wave work = Crackle(30, 2.2f, 700).At(0.2f);
         for (int blow = 0; blow < Blows; ++blow) {
             // Every third blow is higher, which gives the hammering a rhythm: blows 2, 5, 8 and
             // 11 start at 620 Hz, the others at 380, and each falls by an octave.
             const float pitch = blow % 3 == 2 ? 620 : 380;
             work = work + (Sine(0.09f, {pitch, pitch / 2}).Plucked() + Snap(0.03f, 2200)).Delayed(0.15f * float(blow));
         }
         return work;
     },
     0.7f},

    // The date
    {"kiss",
     [](Take) {
         return Voice(0.22f, {240, 290}, Oo, Oo).At(0.4f) +
                (Sine(0.07f, {1400, 3400}).Plucked(1) + Snap(0.04f, 3200)).Delayed(0.22f);
     },
     0.7f},
};

/// Between one take and the next.
constexpr float TakePitchStep = 0.13f;

}  // namespace

// Returns the recordings in the order of the table, each with a single channel.
std::vector<Recording> SynthesiseEffects() {
    std::vector<Recording> recordings;
    for (const Recipe& recipe : Recipes)
        for (int index = 0; index < recipe.takes; ++index) {
            // The first take keeps the pitch as written; the second and third get 1.13 and 1.26
            // times it. A recipe that ignores its argument would differ between takes only by
            // chance.
            const Wave wave = recipe.make({index, 1 + TakePitchStep * float(index)});
            const bool loops = recipe.loopSeconds > 0;
            // The number is added only where there are several takes and counts from 1, so the
            // grunts become grunt-1 to grunt-3 while click stays as it is.
            const std::string name = recipe.name + (recipe.takes > 1 ? "-" + std::to_string(index + 1) : "");
            recordings.push_back({name, {loops ? wave.Looped(recipe.loopSeconds) : wave}, recipe.loudness, loops});
        }
    return recordings;
}

}  // namespace Sounds
