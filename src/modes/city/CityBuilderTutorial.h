#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class TweenAnimation;

/// Shows a newcomer where to hold. It stays switched off until it starts, and ends with the first building.
class CityBuilderTutorial final : public Engine::Component {
public:
    Engine::ObjectRef worldFocusPoint;  ///< The spot of the screen that the plot is brought to.
    Engine::Ref<TweenAnimation> anim;   ///< Brings in the hand.
    std::vector<Engine::ObjectRef> hideElement;

    static bool IsOver();

    void StartTutorial(Engine::Vec3 targetPosition);
    void EndTutorial();
    void ShowInteraction(bool show);
    Engine::Tween FocusOnWorld(Engine::Vec3 target);
};
