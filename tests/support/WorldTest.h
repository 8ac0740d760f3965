/*
 * Sets up a bare world for each test, steps it on demand and compares the number of faults at the
 * end.
 */
#pragma once

#include "engine/scene/Scenes.h"
#include "platform/Device.h"

#include <gmock/gmock.h>

/// An engine with one empty scene and nothing saved. Any fault fails the test.
class WorldTest : public testing::Test {
protected:
    WorldTest() : world(Options()) {
        Engine::Scenes::Register("Empty", [this](Engine::ObjectRef made) { root = made; });
        Engine::Scenes::Load("Empty", Engine::LoadMode::Single);
        Step();
    }
    // A test that provokes faults sets expectedFaults to their exact number, as too few fail it
    // just like too many.
    void TearDown() override { EXPECT_THAT(Engine::Faults::All(), testing::SizeIs(expectedFaults)); }

    void Step(int count = 1) {
        while (count-- > 0) world.Step();
    }
    void Run(float seconds) { Step(Engine::RoundToInt(seconds / Engine::Time::Step)); }

    Engine::World world;
    Engine::ObjectRef root;
    int expectedFaults = 0;

private:
    static Engine::WorldOptions Options() {
        auto options = Platform::DeviceOptions("");
        options.clock = {};
        return options;
    }
};
