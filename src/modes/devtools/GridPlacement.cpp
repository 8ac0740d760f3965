/*
 * Casts a ray from the finger each frame, then puts one indicator on the point found and another
 * on the corner of its cell.
 */
#include "modes/devtools/GridPlacement.h"

#include "engine/input/Input.h"

using namespace Engine;

Vec3 InputManager::GetSelectedMapPosition() {
    constexpr float Reach = 100;
    if (const auto hit = Physics::Raycast(sceneCamera->ScreenRay(Input::Position()), Reach, placementLayermask))
        lastPosition = hit->point;
    return lastPosition;
}

void PlacementSystem::Update() {
    const Vec3 point = inputManager->GetSelectedMapPosition();
    mouseIndicator->SetPosition(point);
    // Rounding down in grid space puts a local x of -0.3 in cell -1, not 0.
    cellIndicator->SetPosition(grid->ToWorld(glm::floor(grid->ToLocal(point))));
}
