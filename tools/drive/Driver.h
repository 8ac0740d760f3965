#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Bitmap.h"
#include "engine/storage/PrefStore.h"
#include "platform/ServiceJournal.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Renderer;
}

namespace Drive {

/// Something that the driver was asked to do could not be done; the text says why.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    std::string dataFolder;  ///< Empty saves nothing.
    std::uint64_t seed = 1;
    std::string now = "2026-03-01 12:00:00";
    glm::ivec2 size{1280, 720};
    bool render = false;               ///< Draws every frame, not only those of Shot().
    bool loadsWaitForWorkers = false;  ///< As in the real window: a scene wakes with what it shows built.
    std::function<void()> start;       ///< Sets up the fresh World; by default it starts the game.
    std::function<void()> afterStep;   ///< Called after each step of logic, as for taking pictures on the way.
};

/// x, y, width and height in pixels, from the top left.
using PixelRect = glm::ivec4;

struct UiListing {
    struct Text {
        std::string path;
        std::string text;
        PixelRect rect;
        bool overflows;
    };
    struct Control {
        std::string path;
        PixelRect rect;
        bool reachable;
    };

    std::vector<Text> labels;
    std::vector<Control> controls;
};

struct State {
    int scene = -1;       ///< The index of the newest loaded scene; -1 when it has only an address.
    std::string address;  ///< Its address or name.
    bool loading = false;
    double time = 0;
    float timeScale = 1;
    std::vector<std::string> faults;
};

struct Stats {
    struct Timing {
        double mean = 0;
        double median = 0;
        double p99 = 0;
        double max = 0;
    };

    int steps = 0;
    Timing logicMs;
    Timing drawMs;
    double longestFrameMs = 0;  ///< A draw with the steps that led to it.
    int drawCalls = 0;
    int triangles = 0;
    int objects = 0;
    double residentMiB = 0;
};

/// Runs the real game on a simulated clock, as fast as it can, and acts only as a finger can.
///
/// A name is an object's name, or several joined by '/', each somewhere below the one before; the first active
/// match is taken. Seconds are unscaled, and points are pixels of a screenshot. What cannot be done throws Failure.
class Driver {
public:
    explicit Driver(Options options = {});
    /// Closes the app as closing its window does.
    ~Driver();

    void Step();
    void Wait(float seconds);
    /// Each returns the seconds that it took.
    float Await(const std::string& name, float limit = 30);
    float AwaitGone(const std::string& name, float limit = 30);
    /// Until the scene is the newest one and nothing is loading.
    float AwaitScene(int index, float limit = 30);
    float AwaitThat(const std::function<bool()>& condition, float limit = 30, const std::string& what = "it");

    void Tap(const std::string& name, int count = 1, float every = 0.15f);
    void Hold(const std::string& name, float seconds);
    void Press(Engine::Vec2 point, float seconds);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, float seconds);
    void Type(const std::string& text);
    /// Steers the object tagged "Player" with the joystick, whose up must be the camera's forward, to the
    /// object with this tag or name.
    float Walk(const std::string& target, float limit = 60);
    void Pause();
    void Resume();
    void Monkey(float seconds);

    /// Empty when nothing active matches.
    Engine::ObjectRef Find(const std::string& name) const;
    bool IsShown(const std::string& name) const { return bool(Find(name)); }
    /// Whether Tap() would succeed.
    bool CanTap(const std::string& name) const;
    /// The first active label at or below the object.
    std::string TextOf(const std::string& name) const;
    /// The middle of an object of the interface or the world.
    Engine::Vec2 PointOf(const std::string& name) const;
    UiListing Ui() const;
    State GetState() const;
    std::optional<Engine::PrefValue> Get(const std::string& key) const;
    /// Both since last asked.
    std::vector<Platform::ServiceEvent> Events();
    Stats TakeStats();

    /// While rendering, draws only every so many steps, as a slower machine would.
    void DrawEvery(int steps);
    Engine::Bitmap Capture();
    void Shot(const std::string& file);
    /// Frames this far apart, at half size, in rows of four.
    void Strip(const std::string& file, int frames, float every);
    /// Made on first use; it needs no display.
    Engine::Renderer& Renderer();

private:
    struct Run;
    Engine::ObjectRef Require(const std::string& name) const;
    /// The screen point at which a finger reaches the object.
    Engine::Vec2 Reach(const std::string& name) const;
    void Stroke(Engine::Vec2 from, Engine::Vec2 to, float seconds);

    std::unique_ptr<Run> run;
};

}  // namespace Drive
