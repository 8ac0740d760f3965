#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Math.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

/// All that the engine takes from the outside: with the same options and input, a run is the same.
struct WorldOptions {
    std::string assetFolder;
    std::string dataFolder;  ///< Empty saves nothing.
    std::string textFont;
    std::string emojiFont;
    std::uint64_t seed = 1;
    glm::ivec2 screenPixels{1280, 720};
    std::function<DateTime()> clock;  ///< By default a fixed date that moves with the steps.
    /// A scene wakes only when the workers have built what it shows. Frames stay short, but the step in
    /// which it wakes then depends on the machine, unless the workers keep to the steps.
    bool loadsWaitForWorkers = false;
    /// For a run on a simulated clock: the workers build only in CatchUpWorkers(), which the host calls between
    /// steps, so that their pace never shows in what a step or a frame finds built.
    bool workersKeepToSteps = false;
};

/// One run of the engine; only one exists at a time. It needs no window, GL or sound.
class World {
public:
    explicit World(WorldOptions options = {});
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    /// Destroys every scene, saves, and ends all per-run state.
    ~World();

    /// Advances the game by Time::Step.
    void Step();
    /// Call before drawing a frame: what the next step needs is worked out beside the drawing.
    void BeforeDraw();
    /// Builds all that the workers were asked for so far, and returns when it is done.
    void CatchUpWorkers();
    /// Tells every live component that the app was put away or brought back, and saves.
    void SetPaused(bool paused);
    bool IsPaused() const { return isPaused; }
    int ObjectCount() const;

private:
    void Save();

    bool isPaused = false;
    int stepsUntilSaveRetry = 0;
};

}  // namespace Engine
