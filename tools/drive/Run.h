#pragma once

#include "drive/Driver.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "platform/Device.h"
#include "platform/Window.h"

namespace Drive {

/// One life of the app under the driver. Members end in the reverse of this order.
struct Driver::Run {
    explicit Run(const Options& options);

    void NoteFrame();

    Options options;
    double secondsPaused = 0;
    Platform::FolderLock lock;
    std::optional<Platform::Window> window;
    Engine::World world;
    std::unique_ptr<Engine::Renderer> renderer;

    Engine::Rng monkeyDice;
    std::vector<Platform::ServiceEvent> events;
    std::vector<double> logicMs;
    std::vector<double> drawMs;
    Engine::FrameStats heaviestFrame;
    double longestFrameMs = 0;
    double logicMsSinceDraw = 0;
    int stepsPerDraw = 1;
};

/// Between screenshot pixels and screen units.
Engine::Vec2 ToUnits(Engine::Vec2 pixels);
Engine::Vec2 ToPixels(Engine::Vec2 units);
/// At least one.
int StepsIn(float seconds);

}  // namespace Drive
