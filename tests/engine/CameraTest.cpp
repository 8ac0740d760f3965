/*
 * Checks how a camera brain picks and blends virtual cameras, and how a camera maps between world
 * and screen. The brain is read through its position after the world has stepped.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Screen.h"
#include "support/Near.h"
#include "support/WorldTest.h"

using namespace Engine;

using CameraTest = WorldTest;

TEST_F(CameraTest, TheBrainBlendsToTheBestShotAndCutsWhenTheOldOneIsGone) {
    const auto brain = root->AddChild<Camera>("camera")->Owner().Add<CameraBrain>();
    const auto wide = root->AddChild<VirtualCamera>("wide", {0, 0, -10});
    root->AddChild<VirtualCamera>("lesser", {9, 9, 9})->priority = 1;
    Step();
    EXPECT_THAT(brain->Position(), IsNear({0, 0, -10}));

    const auto close = root->AddChild<VirtualCamera>("close");
    close->follow = close->lookAt = root->AddChild("hero", {4, 0, 0});
    close->followOffset = {0, 0, -2};
    brain->blendStyle = BlendStyle::Linear;
    brain->ignoresTimeScale = true;
    Time::SetScale(0.1f);
    Run(0.25f);
    // The close shot stands at (4, 0, 0) + (0, 0, -2) = (4, 0, -2). A quarter of the way there
    // from (0, 0, -10) is (1, 0, -8), reached although game time runs at a tenth.
    EXPECT_THAT(brain->Position(), IsNear({1, 0, -8}));

    close->Owner().Destroy();
    Step(2);
    // With the close shot destroyed there is nothing to blend from, so the brain must be back on
    // wide without a blend.
    EXPECT_EQ(brain->ActiveCamera(), wide);
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(CameraTest, ScreenAndWorldPointsConvertBothWaysAtAnyShapeOfScreen) {
    const auto camera = root->AddChild<Camera>("camera", {1, 5, 8});
    camera->Owner().LookAt(Vec3(0));
    for (glm::ivec2 pixels : {glm::ivec2(800, 600), glm::ivec2(2100, 900)}) {
        Screen::SetPixelSize(pixels);
        EXPECT_THAT(Vec3(Vec2(camera->WorldToScreen(Vec3(0))), 0), IsNear({Screen::Size() / 2.0f, 0}, 0.1f));
        EXPECT_THAT(camera->ScreenToWorld(camera->WorldToScreen({2, 1, -3})), IsNear({2, 1, -3}));
        // Seen from positive z, looking back to the origin, world +x lies to the left.
        EXPECT_LT(camera->WorldToScreen(AxisX).x, Screen::Size().x / 2);
    }
}
