#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

class BuildingPlot;

/// The surface over a map: a finger that rests on a plot builds it, and one that drags pans the camera.
class CityBuilderInteractor final : public Engine::Widget, public Engine::IPointerHandler, public Engine::IDragHandler {
public:
    float holdDuration = 0.1f;

private:
    struct PointerData {
        int id = 0;
        bool isDrag = false;
        float activeDuration = 0;
    };

    void Update() override;
    void OnPointerDown(const Engine::PointerEvent& event) override { activePointers.push_back({event.finger}); }
    void OnPointerUp(const Engine::PointerEvent& event) override;
    bool PassesToWorld() const override { return true; }
    void OnDrag(const Engine::PointerEvent& event) override;
    void TryBuild(int pointer);
    void LeavePlot();

    std::vector<PointerData> activePointers;
    Engine::Ref<BuildingPlot> currentPlot;
    int buildingPointerID = 0;
};
