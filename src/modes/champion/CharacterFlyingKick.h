#pragma once

#include "engine/scene/Component.h"

class CharacterInheritanceState;

/// The kick champion's finish: a run-up, a flying kick, and the rival's flight through the walls.
class CharacterFlyingKick : public Engine::Component {
public:
    Engine::ObjectRef targetRun;      ///< The take-off point.
    Engine::ObjectRef followRagdoll;  ///< What the flight camera follows.
    Engine::Vec3 targetMax{0};        ///< The landing point.
    Engine::Ref<CharacterInheritanceState> character;

    void FlyingKick(Engine::Vec3 target);

private:
    Engine::Routine ActionFlyingKick();
};
