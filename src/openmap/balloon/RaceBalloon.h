#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}
class RagdollScripts;

/// A simpler flyer than Balloon, outside the race: it meanders toward -z while its balloon runs out of air.
class RaceBalloon final : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<RagdollScripts> ragdollScripts;
    Engine::ObjectRef obj;  ///< The balloon.
    Engine::Vec3 goc{0};    ///< It keeps near this point's x and y.
    float speed = 1;
    bool isMove = false;

    void SetSizeBalloon(float size) { obj->SetLocalScale(size); }
    /// Lets the rider go limp and the air out.
    void SetRacingBalloon();

private:
    void Start() override { target = Position(); }
    void Update() override;
    void RandomBay();

    Engine::Vec3 target{0};
    Engine::Vec3 trungdiem{0};  ///< What it chases: a point on its way to the target, which bends the path.
    float startValue = 1;
    float duration = 1;
    float timer = 0;
    bool isScale = false;
};
