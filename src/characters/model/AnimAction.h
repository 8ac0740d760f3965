#pragma once

#include "engine/scene/Component.h"

namespace Engine {
struct ClipEvent;
}

class Human;
class HumanState;

/// Beside a model's animator, turns the events of its clips into the game: this is the only way by which a
/// repetition pays or a blow does damage. A model that belongs to nobody ignores them.
class AnimAction final : public Engine::Component {
public:
    Engine::Ref<Human> human;            ///< The open map's character that wears this model.
    Engine::Ref<HumanState> humanState;  ///< Or the level scene's.

    /// Blends a slap fighter between his ready stance (0) and his waiting one (1).
    static void SetValue(Engine::Ref<HumanState> fighter, float value, float valueTarget);

private:
    void Awake() override;
    void Receive(const Engine::ClipEvent& event);

    void GymHandClick();
    void BoxingHit(int id);
    /// The digit of the effect, then '1' for the last hit.
    void ActionCombo(const std::string& code);
    void SlapHit(bool isMega);
    void Piano();
};
