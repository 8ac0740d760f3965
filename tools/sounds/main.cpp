/*
 * Bakes the synthesised effects first, then the scores, which share one orchestra, and writes all
 * the recordings into one folder.
 */
#include "Effects.h"
#include "Orchestra.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: brawnex-bake-sounds INSTRUMENT_BANK FOLDER [SCORE...]\n";
        return EXIT_FAILURE;
    }
    try {
        const std::string folder = argv[2];
        std::filesystem::create_directories(folder);
        for (const auto& effect : Sounds::SynthesiseEffects()) Sounds::Write(effect, folder);
        // An exception from here on ends the run with a failure, but the effects already written
        // stay in the folder.
        Sounds::Orchestra orchestra(argv[1]);
        // Scores are optional: with argc at 3 this loop never runs.
        for (int i = 3; i < argc; ++i)
            for (const auto& score : Sounds::ReadScores(argv[i])) Sounds::Write(orchestra.Perform(score), folder);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "brawnex-bake-sounds: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
