/*
 * Reads a text notation line by line into scores. ReadScores splits each line into words and hands
 * them to a Reader, which either obeys the first word as a command or plays the whole line on the
 * latest track of the latest score. Playing expands repeats and phrases recursively until notes,
 * rests and drum hits remain, and each of these moves the track's length, which doubles as the
 * writing position. Errors thrown on the way gain the file and line number in ReadScores.
 */
#include "Score.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <sstream>

namespace Sounds {

namespace {

constexpr int SixteenthsPerBar = 16;
constexpr int OnBeatVelocity = 104;
constexpr int OffBeatVelocity = 90;
constexpr int GhostVelocity = 58;

using Words = std::vector<std::string>;

// The place of the letter in the string is its distance from C in semitones, with the blanks
// standing for the black keys. F#3 gives 12 * (3 + 1) + 5 + 1 = 54 and C4 gives 60. A letter
// without an octave throws.
int KeyOf(const std::string& pitch) {
    const std::size_t step = std::string_view("C D EF G A B").find(pitch.at(0));
    if (step == std::string_view::npos) throw std::runtime_error(pitch + " is no note");
    const int accidental = pitch.at(1) == '#' ? 1 : pitch[1] == 'b' ? -1 : 0;
    return 12 * (std::stoi(pitch.substr(accidental ? 2 : 1)) + 1) + int(step) + accidental;
}

// Holds what carries over between lines. Phrases and the last note length belong to the reader and
// not to a score, so they remain valid in later tracks and scores of the file.
class Reader {
public:
    std::vector<Score> scores;

    void Read(const Words& words) {
        const std::string& verb = words.front();
        if (verb == "song" || verb == "loop")
            scores.push_back({words.at(1), std::stof(words.at(2)), verb == "loop"});
        else if (verb == "phrase")
            phrases[words.at(1)] = {words.begin() + 2, words.end()};
        else if (verb == "track")
            AddTrack({std::stoi(words.at(1)), std::stoi(words.at(2)), std::stoi(words.at(3))});
        else if (verb == "drum")
            AddDrum(words);
        else
            Play(words, 0);
    }

private:
    // Without a score, size() - 1 wraps around to a huge index and at() throws, which reports a
    // track that comes too early as an error of its line. Current relies on the same effect.
    void AddTrack(Score::Track track) { scores.at(scores.size() - 1).tracks.push_back(std::move(track)); }

    // A default track is a drum track. It plays one key throughout, so each drum of a kit needs a
    // line of its own.
    void AddDrum(const Words& words) {
        AddTrack({});
        drumKey = std::stoi(words.at(1));
        Play(std::span(words).subspan(2), 0);
    }

    Score::Track& Current() {
        auto& tracks = scores.at(scores.size() - 1).tracks;
        return tracks.at(tracks.size() - 1);
    }

    // The number after the star repeats the whole word, be it a chord, a grid or a phrase. The
    // star is cut off first, so $riff+5*2 plays the shifted phrase twice.
    void Play(std::span<const std::string> words, int transpose) {
        for (const std::string& word : words) {
            const std::size_t star = word.find('*');
            const int repeats = star == word.npos ? 1 : std::stoi(word.substr(star + 1));
            for (int i = 0; i < repeats; ++i) PlayWord(word.substr(0, star), transpose);
        }
    }

    void PlayWord(const std::string& word, int transpose) {
        if (word == "|") {
            // A bar line takes no time. It tests the length of the track so far, so the bars
            // before it must add up to a multiple of 16.
            if (Current().length % SixteenthsPerBar != 0) throw std::runtime_error("a bar does not add up");
        } else if (word.starts_with('$')) {
            // In $riff+5 the sign is at index 5, which leaves riff as the name and +5 as the shift
            // in semitones. Shifts of nested phrases add up. Names cannot contain a plus or minus,
            // and drum grids ignore the shift.
            const std::size_t shift = word.find_first_of("+-");
            const auto phrase = phrases.find(word.substr(1, shift - 1));
            if (phrase == phrases.end()) throw std::runtime_error(word + " is no phrase");
            Play(phrase->second, transpose + (shift == word.npos ? 0 : std::stoi(word.substr(shift))));
        } else if (Current().program == Score::Drums) {
            PlayHits(word);
        } else {
            PlayChord(word, transpose);
        }
    }

    void PlayHits(const std::string& grid) {
        Score::Track& track = Current();
        // Each character lasts one sixteenth: a dot rests, an x is a full hit and anything else a
        // soft one. So x..o puts hits at 0 and 3 and moves the track on by 4.
        for (char hit : grid) {
            if (hit != '.')
                track.notes.push_back({track.length, 1, drumKey, hit == 'x' ? OnBeatVelocity : GhostVelocity});
            ++track.length;
        }
    }

    void PlayChord(const std::string& word, int transpose) {
        Score::Track& track = Current();
        const std::size_t colon = word.find(':');
        // A length holds until another is given, so C4:2 D4 E4 makes three notes of two sixteenths
        // each.
        if (colon != word.npos) noteLength = std::stoi(word.substr(colon + 1));
        // Notes that start on a quarter are struck harder. All notes of a chord share the start
        // and so the velocity.
        const int velocity = track.length % 4 == 0 ? OnBeatVelocity : OffBeatVelocity;
        std::istringstream pitches(word.substr(0, colon));
        // A rest adds no note, but the length below still moves the track on by its duration.
        for (std::string pitch; std::getline(pitches, pitch, ',');)
            if (pitch != "r") track.notes.push_back({track.length, noteLength, KeyOf(pitch) + transpose, velocity});
        track.length += noteLength;
    }

    std::map<std::string, Words> phrases;
    int noteLength = 4;
    int drumKey = 0;
};

}  // namespace

// The longest track decides. The score must have at least one track.
int Score::Length() const { return std::ranges::max(tracks, {}, &Track::length).length; }

std::vector<Score> ReadScores(const std::string& path) {
    std::ifstream file(path);
    Reader reader;
    int lineNumber = 0;
    // The number goes up before the line is read, so the first line is 1, and blank lines and
    // remarks count too.
    for (std::string line; ++lineNumber, std::getline(file, line);) {
        std::istringstream stream(line);
        const Words words(std::istream_iterator<std::string>{stream}, {});
        try {
            // A remark needs the hash as a word of its own, followed by a blank.
            if (!words.empty() && words.front() != "#") reader.Read(words);
        } catch (const std::exception& error) {
            throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": " + error.what());
        }
    }
    // A loop is folded at the length of its longest track, so a shorter one would leave a hole in
    // each round. Songs that play once may have tracks of different lengths.
    for (const Score& score : reader.scores)
        for (const Score::Track& track : score.tracks)
            if (score.loops && track.length != score.Length())
                throw std::runtime_error(path + ": the tracks of " + score.name + " differ in length");
    return reader.scores;
}

}  // namespace Sounds
