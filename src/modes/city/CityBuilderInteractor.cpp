/*
 * Tells a hold from a drag for each finger, and lets one finger at a time build one plot. Pointers
 * are listed from press to release; Update ages them and, past holdDuration, looks for a plot
 * under the touch. currentPlot acts as the lock: TryBuild sets it, and LeavePlot clears it and
 * saves.
 */
#include "modes/city/CityBuilderInteractor.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "modes/city/BuildingPlot.h"
#include "modes/city/CityBuilderCamera.h"
#include "modes/city/CityBuilderManager.h"

using namespace Engine;

void CityBuilderInteractor::OnDrag(const PointerEvent& event) {
    CityBuilderManager::Instance()->cityBuilderCamera->Move({event.delta.x, 0, event.delta.y});
    // The mark lasts until release, so a finger that has panned cannot start a build by resting
    // afterwards.
    for (PointerData& pointer : activePointers) pointer.isDrag |= pointer.id == event.finger;
}

void CityBuilderInteractor::OnPointerUp(const PointerEvent& event) {
    std::erase_if(activePointers, [&](const PointerData& pointer) { return pointer.id == event.finger; });
    if (event.finger != buildingPointerID || !currentPlot) return;
    currentPlot->StopBuild();
    LeavePlot();
}

void CityBuilderInteractor::Update() {
    if (currentPlot && currentPlot->finished()) LeavePlot();
    for (PointerData& pointer : activePointers) {
        pointer.activeDuration += Time::Delta();
        // A plot that stopped for want of gems still holds currentPlot, so it is not tried again
        // until the finger lifts.
        if (!currentPlot && !pointer.isDrag && pointer.activeDuration > holdDuration) TryBuild(pointer.id);
    }
}

void CityBuilderInteractor::TryBuild(int pointer) {
    constexpr float Reach = 500;
    const Ray ray = CityBuilderManager::Instance()->cityBuilderCamera->cam->ScreenRay(Input::Position());
    const auto hit = Physics::Raycast(ray, Reach);
    if (!hit || hit->collider->HasTag("Floor")) return;
    const auto plot = hit->collider->Get<BuildingPlot>();
    if (!plot || plot->finished()) return;
    currentPlot = plot;
    buildingPointerID = pointer;
    plot->StartBuild();
}

void CityBuilderInteractor::LeavePlot() {
    currentPlot = nullptr;
    CityBuilderManager::Instance()->SaveData();
}
