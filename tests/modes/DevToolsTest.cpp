/*
 * Drives two placement tools in a bare world: fed touches must move a cell indicator in grid
 * steps, and a row begun by two objects must go on at the same spacing.
 */
#include "modes/devtools/DevTools.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "modes/devtools/GridPlacement.h"
#include "support/WorldTest.h"

using namespace Engine;

namespace {

using DevToolsTest = WorldTest;

TEST_F(DevToolsTest, TheCellIndicatorSnapsToTheGridAndStaysWhenTheFingerLeavesTheMap) {
    auto input = root->AddChild<InputManager>("Input");
    input->sceneCamera = root->AddChild<Camera>("Camera", {-2.5f, 10, 4.5f});
    input->sceneCamera->Owner().SetLocalEuler({90, 0, 0});
    Collider::AddBox(root->AddChild("Map", {-2.5f, 0, 4.5f}), {2, 1, 2});
    auto placement = root->AddChild<PlacementSystem>("Placement");
    placement->inputManager = input;
    placement->mouseIndicator = root->AddChild("Mouse");
    placement->cellIndicator = root->AddChild("Cell");
    placement->grid = root->AddChild("Grid");
    placement->grid->SetLocalScale(2);

    // The first touch meets the map at x -2.5, z 4.5. With cells of 2, rounding down gives -2 and
    // 2, so the corner is at -4, 4; rounding to nearest would give x = -2. The second misses the
    // map, so the cell must stay.
    for (auto [phase, finger] : {std::pair{TouchPhase::Began, Vec2(960, 540)}, {TouchPhase::Moved, Vec2(0)}}) {
        Input::FeedTouch(0, phase, finger);
        Step(2);
        EXPECT_EQ(placement->cellIndicator->Position(), Vec3(-4, 0, 4));
    }
}

TEST_F(DevToolsTest, ToolMapContinuesARow) {
    auto tool = root->AddChild<ToolMap>("Tool");
    tool->obj = Template("Post", [](ObjectRef) {}).Instantiate(root);
    tool->o1 = root->AddChild("First", {1, 0, 5});
    tool->o2 = root->AddChild("Second", {4, 0, 5});
    tool->Tool();
    // The gap is 4 - 1 = 3, so the last child stands ten gaps past o2: 4 + 10 * 3 = 34.
    EXPECT_EQ(root->Children().back()->Position(), Vec3(34, 0, 5));
}

}  // namespace
