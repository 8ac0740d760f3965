/*
 * Turns the command line into driver options, runs the script from standard input against one
 * Driver and gives the outcome as the exit status. Failures travel as exceptions up to main, which
 * prints them on standard error, so standard output is left to the answers.
 */
#include "drive/Script.h"
#include "engine/base/Log.h"
#include "platform/Window.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

namespace {

int Run(int argc, char** argv) {
    Drive::Options options;
    std::string size = "1280x720";
    bool verbose = false;
    CLI::App command("Plays Brawnex by the script on standard input; docs/driver.md lists the commands.");
    command.add_option("--data-dir", options.dataFolder, "Where the save lives")->required();
    command.add_option("--seed", options.seed, "One seed and one script give one result")->capture_default_str();
    command.add_option("--now", options.now, "Where the wall clock starts")->capture_default_str();
    command.add_option("--size", size, "The screen's size")->capture_default_str();
    command.add_flag("--render", options.render, "Draw every frame");
    command.add_flag("--verbose", verbose, "Show the game's log");
    try {
        command.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // A request such as --help arrives as an exception too; exit prints its text and returns
        // 0. Real parse errors are not caught here and go on to main.
        return command.exit(request);
    }
    if (verbose) Engine::Log::SetVerbosity(Engine::Log::Verbosity::Verbose);
    options.size = Platform::ParseWindowSize(size);
    Drive::Driver driver(options);
    return Drive::RunScript(driver, std::cin, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Catching here also makes sure that the stack unwinds, so the Driver inside Run is
        // destroyed after a failure.
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brawnex-drive: %s\n", error.what());
    } catch (...) {
        std::fputs("brawnex-drive: stopped by an unknown error\n", stderr);
    }
    return EXIT_FAILURE;
}
