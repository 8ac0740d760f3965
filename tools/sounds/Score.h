#pragma once

#include <string>
#include <vector>

namespace Sounds {

/// A piece of music, timed in sixteenth notes.
struct Score {
    static constexpr int Drums = -1;

    struct Note {
        int start;
        int length;
        int key;  ///< 60 is middle C.
        int velocity;
    };
    struct Track {
        int program = Drums;  ///< A General MIDI instrument, counted from 0.
        int volume = 100;
        int pan = 64;
        std::vector<Note> notes;
        int length = 0;
    };

    std::string name;
    float tempo = 120;
    bool loops = false;
    std::vector<Track> tracks;

    int Length() const;
    float SecondsOf(int sixteenths) const { return float(sixteenths) * 15 / tempo; }
};

/// Reads every score of a file, whose notation docs/content.md explains. Throws, naming the line, on a mistake.
std::vector<Score> ReadScores(const std::string& path);

}  // namespace Sounds
