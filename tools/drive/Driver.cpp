/*
 * Plays the game one simulated step at a time and gathers figures on the way. Waits, touches and
 * typed text all come down to Step(), which advances the world, times its logic and, when
 * rendering, draws. Touches by name or by pixel meet in Stroke(). The timings and events pile up
 * in the Run until TakeStats() and Events() take them away.
 */
#include "drive/Driver.h"

#include "app/Game.h"
#include "drive/Run.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Run.h"
#include "engine/input/Input.h"
#include "engine/ui/TextInput.h"

#include <chrono>
#include <fstream>

using namespace Engine;

namespace Drive {

namespace {

constexpr int StepsOfATap = 2;

/// Hears the sounds instead of playing them.
class SoundRecorder final : public IAudioOutput {
    void Start(int /*voice*/, const AudioClip& clip, bool loop, float volume) override {
        // A sound becomes an entry in the journal, so Events() hands it out along with the other
        // service events.
        PerRun<Platform::ServiceJournal>().recorded({"sound", clip.name, {{"loop", loop}, {"volume", double(volume)}}});
    }
    void SetVolume(int /*voice*/, float /*volume*/) override {}
    void Stop(int /*voice*/) override {}
};

/// Lets the game take pictures, and starts a renderer only if it does.
class FrameSource final : public Screen::IFrameSource {
public:
    explicit FrameSource(Driver& driver) : driver(driver) {}
    Bitmap CaptureFrame() override { return driver.Capture(); }

private:
    Driver& driver;
};

// The clock keeps a reference to secondsPaused and reads it at each call, so the double must
// outlive the world. Time spent paused thus moves the date on, though the world takes no steps.
WorldOptions WorldOptionsFor(const Options& options, const double& secondsPaused) {
    const auto start = DateTime::Parse(options.now, "%Y-%m-%d %H:%M:%S");
    if (!start) throw Failure("--now takes a time such as \"2026-03-01 12:00:00\", not " + options.now);
    WorldOptions world = Platform::DeviceOptions(options.dataFolder);
    world.seed = options.seed;
    world.screenPixels = options.size;
    world.clock = [start, &secondsPaused] { return *start + Time::UnscaledNow() + secondsPaused; };
    world.loadsWaitForWorkers = options.loadsWaitForWorkers;
    // On the simulated clock their building takes no time, so one script draws the same frames on any machine.
    world.workersKeepToSteps = true;
    return world;
}

template <class Action> double Milliseconds(Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void WritePng(const std::string& file, const Bitmap& picture) {
    // Flushed before the test, so a failed write is noticed here and not lost when the stream
    // closes.
    if (!(std::ofstream(file, std::ios::binary) << picture.EncodePng() << std::flush))
        throw Failure("cannot write " + file);
}

}  // namespace

// Pixels count down from the top and units up from the bottom, hence the flip: on a screen 720
// pixels high, y = 0 becomes 720 before the division.
Vec2 ToUnits(Vec2 pixels) { return Vec2(pixels.x, float(Screen::PixelSize().y) - pixels.y) / Screen::PixelsPerUnit(); }

Vec2 ToPixels(Vec2 units) { return Vec2(units.x, Screen::Size().y - units.y) * Screen::PixelsPerUnit(); }

int StepsIn(float seconds) { return std::max(RoundToInt(seconds / Time::Step), 1); }

// The folder is locked before the world is made on it. The monkey's dice get the inverted seed, so
// they are seeded apart from the world but repeat with it.
Driver::Run::Run(const Options& options)
    : options(options),
      lock(options.dataFolder),
      world(WorldOptionsFor(options, secondsPaused)),
      monkeyDice(~options.seed) {}

void Driver::Run::NoteFrame() {
    // Expects the draw's time to be in drawMs already. Two steps of 3 ms and a draw of 10 ms make
    // a frame of 16 ms, and the logic time then starts again from 0.
    longestFrameMs = std::max(longestFrameMs, drawMs.back() + std::exchange(logicMsSinceDraw, 0));
    // The two maxima are kept apart, so they may come from different frames.
    heaviestFrame.drawCalls = std::max(heaviestFrame.drawCalls, renderer->Stats().drawCalls);
    heaviestFrame.triangles = std::max(heaviestFrame.triangles, renderer->Stats().triangles);
}

Driver::Driver(Options options) : run(std::make_unique<Run>(options)) {
    // Subscribed before the game starts, so that events from its start are kept. The handler uses
    // this, which is why the destructor clears it while run still exists.
    PerRun<Platform::ServiceJournal>().recorded.Add(WholeRun(),
                                                    [this](const auto& event) { run->events.push_back(event); });
    Provide<IAudioOutput>(std::make_shared<SoundRecorder>());
    Provide<Screen::IFrameSource>(std::make_shared<FrameSource>(*this));
    // Makes the window and renderer now, or the first timed draw would include the making.
    if (options.render) Renderer();
    options.start ? options.start() : App::StartGame();
}

Driver::~Driver() {
    Pause();
    PerRun<Platform::ServiceJournal>().recorded.Clear();
}

void Driver::Step() {
    // A paused app stands still while the clock goes on.
    if (run->world.IsPaused()) {
        run->secondsPaused += Time::Step;
        return;
    }
    // Stays outside the timed part, so what it takes does not count as logic.
    run->world.CatchUpWorkers();
    run->logicMs.push_back(Milliseconds([&] { run->world.Step(); }));
    run->logicMsSinceDraw += run->logicMs.back();
    if (run->options.afterStep) run->options.afterStep();
    // With stepsPerDraw at 2, every second step draws. BeforeDraw() is left out of the draw's
    // time.
    if (!run->options.render || Time::FrameCount() % run->stepsPerDraw != 0) return;
    run->world.BeforeDraw();
    run->drawMs.push_back(Milliseconds([&] {
        Renderer().DrawFrame();
        Renderer().Finish();
    }));
    run->NoteFrame();
}

void Driver::Wait(float seconds) {
    // Zero or less takes no step at all, whereas StepsIn() alone would make it one.
    for (int i = seconds > 0 ? StepsIn(seconds) : 0; i > 0; --i) Step();
}

float Driver::Await(const std::string& name, float limit) {
    return AwaitThat([&] { return IsShown(name); }, limit, name);
}

float Driver::AwaitGone(const std::string& name, float limit) {
    return AwaitThat([&] { return !IsShown(name); }, limit, name + " to go");
}

float Driver::AwaitScene(int index, float limit) {
    const auto hasArrived = [&] { return GetState().scene == index && !GetState().loading; };
    return AwaitThat(hasArrived, limit, fmt::format("scene {}", index));
}

// Tests before it steps, so a condition that holds already returns 0 and the game does not move.
// The limit and the result are simulated seconds, counted in steps.
float Driver::AwaitThat(const std::function<bool()>& condition, float limit, const std::string& what) {
    for (int steps = 0;; ++steps, Step()) {
        if (condition()) return float(steps) * Time::Step;
        if (steps >= StepsIn(limit)) throw Failure(fmt::format("waited {} s in vain for {}", limit, what));
    }
}

// The finger is down for two steps and lifts in a third. The pause between taps is shorter by
// those three, so "every" runs from one touch to the next; if it is shorter than a tap, the taps
// simply follow each other.
void Driver::Tap(const std::string& name, int count, float every) {
    for (int i = 0; i < count; ++i) {
        // Lifting the finger takes a step too.
        if (i > 0) Wait(every - float(StepsOfATap + 1) * Time::Step);
        Hold(name, float(StepsOfATap) * Time::Step);
    }
}

void Driver::Hold(const std::string& name, float seconds) {
    // The point is found once, so the finger does not follow an object that moves.
    const Vec2 point = Reach(name);
    Stroke(point, point, seconds);
}

void Driver::Press(Vec2 point, float seconds) { Drag(point, point, seconds); }

void Driver::Drag(Vec2 from, Vec2 to, float seconds) { Stroke(ToUnits(from), ToUnits(to), seconds); }

void Driver::Stroke(Vec2 from, Vec2 to, float seconds) {
    // A paused world takes no steps, so it would not work through the touches.
    if (run->world.IsPaused()) throw Failure("the app is paused");
    Input::FeedTouch(0, TouchPhase::Began, from);
    Step();
    for (int i = 1, steps = StepsIn(seconds); i < steps; ++i) {
        // With five steps the moves go to 1/4, 2/4, 3/4 and all of the way, so the finger is at
        // its goal before it lifts. With one step the loop is skipped, which also avoids a
        // division by zero.
        if (from != to) Input::FeedTouch(0, TouchPhase::Moved, Lerp(from, to, float(i) / float(steps - 1)));
        Step();
    }
    Input::FeedTouch(0, TouchPhase::Ended, to);
    Step();
}

void Driver::Type(const std::string& text) {
    if (!TextInput::Focused()) throw Failure("no text field has the focus");
    // The newline goes in with the text, so even an empty text feeds something.
    Input::FeedText(text + "\n");
    Step();
}

void Driver::Pause() { run->world.SetPaused(true); }

void Driver::Resume() { run->world.SetPaused(false); }

std::vector<Platform::ServiceEvent> Driver::Events() { return std::exchange(run->events, {}); }

void Driver::DrawEvery(int steps) { run->stepsPerDraw = std::max(steps, 1); }

// Draws the game as it stands, without a step. It counts as a draw in the stats, also when
// rendering is off.
Bitmap Driver::Capture() {
    Bitmap frame;
    run->drawMs.push_back(Milliseconds([&] { frame = Renderer().CaptureFrame(); }));
    run->NoteFrame();
    return frame;
}

void Driver::Shot(const std::string& file) { WritePng(file, Capture()); }

void Driver::Strip(const std::string& file, int frames, float every) {
    constexpr int Columns = 4;
    const glm::ivec2 cell = Screen::PixelSize() / 2;
    // Rounded up: six frames take two rows.
    const int rows = (frames + Columns - 1) / Columns;
    Bitmap sheet(cell.x * std::min(frames, Columns), cell.y * rows, Black);
    for (int i = 0; i < frames; ++i) {
        if (i > 0) Wait(every);
        // The first row gets the highest y. Of six frames, number 5 lands in column 1 at y = 0.
        sheet.Draw(Capture().Resized(cell.x, cell.y), i % Columns * cell.x, (rows - 1 - i / Columns) * cell.y);
    }
    WritePng(file, sheet);
}

Renderer& Driver::Renderer() {
    if (!run->renderer) {
        // The window comes before the renderer and, by the order of Run's members, also outlives
        // it.
        run->window.emplace("Brawnex", run->options.size, Platform::Window::Mode::Offscreen);
        run->renderer = std::make_unique<Engine::Renderer>();
    }
    return *run->renderer;
}

}  // namespace Drive
