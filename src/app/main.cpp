/*
 * Turns the command line into a running game and owns what lives as long as its window. main
 * catches whatever Run throws, Run fills Options and hands them to Play, and Play builds the
 * folder lock, World, window and renderer before RunFrames loops until the window closes. The
 * order of declarations in Play matters, because C++ destroys locals in reverse.
 */
#include "app/Game.h"
#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "platform/Device.h"
#include "platform/Speaker.h"
#include "platform/Window.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

using namespace Engine;

namespace {

/// A machine that falls further behind than this plays slower rather than in leaps.
constexpr int MostStepsPerFrame = 5;

struct Options {
    std::string dataFolder = Platform::DefaultDataFolder();
    std::string size = "1280x720";
    bool fullscreen = false;
    bool verbose = false;
};

// Game time advances in fixed steps while drawing happens once per pass. `due` is the moment of
// the next step: the loop sleeps until then, runs the steps that have fallen due and draws once,
// so a slow frame is made up by several steps before the next picture.
void RunFrames(Platform::Window& window, World& world, Renderer& renderer) {
    using Clock = std::chrono::steady_clock;
    constexpr auto Step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(Time::Step));

    for (auto due = Clock::now(); !window.WasClosed();) {
        std::this_thread::sleep_until(due);
        window.PumpEvents();
        world.SetPaused(window.IsMinimized());
        if (world.IsPaused()) {
            // Moving `due` past the present leaves no backlog to replay after the pause, and makes
            // a minimized window poll for events only once in five steps.
            due = Clock::now() + Step * MostStepsPerFrame;
            continue;
        }
        // Half a step of grace keeps a 60 Hz display from getting now two steps and now none.
        const auto now = Clock::now() + Step / 2;
        // The std::max drops old backlog: if `due` lies 20 steps before `now`, it moves up to 5
        // steps before, and the 15 in between are never played.
        for (due = std::max(due, now - Step * MostStepsPerFrame); due <= now; due += Step) world.Step();
        world.BeforeDraw();
        renderer.DrawFrame();
        window.Present();
    }
    world.SetPaused(true);
}

void Play(const Options& options) {
    using Mode = Platform::Window::Mode;
    Log::SetVerbosity(options.verbose ? Log::Verbosity::Verbose : Log::Verbosity::Normal);
    const glm::ivec2 size = Platform::ParseWindowSize(options.size);
    // Declared before the World, so the folder stays locked until the World has been destroyed.
    const Platform::FolderLock lock(options.dataFolder);

    WorldOptions device = Platform::DeviceOptions(options.dataFolder);
    device.seed = std::random_device()();
    device.loadsWaitForWorkers = true;
    // The World frees the renderer, so the window must outlive it; but bad settings should open no window.
    std::optional<Platform::Window> window;
    World world(device);
    window.emplace("Brawnex", size, options.fullscreen ? Mode::Fullscreen : Mode::Windowed);
    if (const auto icon = Bitmap::Decode(Files::ReadAsset("brawnex.png"))) window->SetIcon(*icon);
    Screen::SetPixelSize(window->PixelSize());

    const auto renderer = std::make_shared<Renderer>();
    Provide<Screen::IFrameSource>(renderer);
    Provide<IAudioOutput>(std::make_shared<Platform::Speaker>());
    App::StartGame();
    RunFrames(*window, world, *renderer);
}

int Run(int argc, char** argv) {
    Options options;
    CLI::App command("Brawnex: tap to train, grow huge, and take on the town.");
    command.set_version_flag("--version", "Brawnex " BRAWNEX_VERSION);
    command.add_option("--data-dir", options.dataFolder, "Where the save and settings.json live")
        ->capture_default_str();
    command.add_option("--size", options.size, "The window's size")->capture_default_str();
    command.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    command.add_flag("--verbose", options.verbose, "Show the game's log");
    try {
        command.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // --help and --version arrive here as CLI::Success; a real parsing error is another type
        // and goes on to main, which prints it and returns EXIT_FAILURE.
        return command.exit(request);
    }
    Play(options);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brawnex: %s\n", error.what());
    } catch (...) {
        std::fputs("brawnex: stopped by an unknown error\n", stderr);
    }
    return EXIT_FAILURE;
}
