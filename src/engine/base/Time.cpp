/*
 * Keeps the run's game clock, which Advance moves on by one step a call, while the setters decide
 * what the coming steps are worth.
 */
#include "engine/base/Time.h"

#include "engine/base/Run.h"

#include <algorithm>

namespace Engine::Time {

namespace {

struct Timeline {
    std::int64_t frame = 0;
    double now = 0;
    float delta = 0;
    float scale = 1;
    bool frozen = false;
};

}  // namespace

float Delta() { return PerRun<Timeline>().delta; }
float Now() { return float(PerRun<Timeline>().now); }
// Counts frames, so neither the scale nor freezing touches it: frame 90 gives 1.5.
double UnscaledNow() { return double(FrameCount()) / 60; }
std::int64_t FrameCount() { return PerRun<Timeline>().frame; }
float Scale() { return PerRun<Timeline>().scale; }
void SetScale(float scale) { PerRun<Timeline>().scale = std::max(scale, 0.0f); }
void SetFrozen(bool frozen) { PerRun<Timeline>().frozen = frozen; }

void Advance() {
    Timeline& time = PerRun<Timeline>();
    ++time.frame;
    time.delta = time.frozen ? 0 : Step * time.scale;
    time.now += time.delta;
}

}  // namespace Engine::Time
