#pragma once

#include "content/scenes/Master.h"
#include "engine/scene/Template.h"

class BuildingUIControl;
class CircleGuideUI;

namespace Content {

/// The hub's offer of a date, and the choices in the house.
void AddDateScreens(const Master& master);

/// The studio's controls, and the layer of its handles.
void AddStudioScreens(const Master& master);
Engine::TemplateOf<CircleGuideUI> PoseHandle();

struct CityHud {
    Engine::Ref<BuildingUIControl> control;
    Engine::ObjectRef notEnoughGems;
};

/// Each map of the city builder has a HUD of its own.
CityHud AddCityHud(Engine::ObjectRef sceneRoot);

}  // namespace Content
