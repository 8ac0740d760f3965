#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

class PunchingBag;

/// Keeps a decorative figure busy without making a whole human of him. With no role set he holds idle number `id`.
class AiPose final : public Engine::Component {
public:
    int id = 0;
    bool IsNpcPunching = false;
    bool IsNpcKick = false;
    bool IsSumo = false;
    Engine::ObjectRef ai1, ai2;  ///< The sumo pair; the first stands on the -x side.

private:
    void Start() override;
    Engine::Routine Shadowbox();
    Engine::Routine KickBag();
    Engine::Routine Wrestle();
};

/// Receives the clip events of a decorative puncher.
class ActionIdle final : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<::PunchingBag> PunchingBag;  ///< Optional.

private:
    void Awake() override;
};
