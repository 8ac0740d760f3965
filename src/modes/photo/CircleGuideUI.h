#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

/// A handle on a bone. Dragging it moves the bone's effector; let go near its goal, it snaps there for good.
class CircleGuideUI final : public Engine::Widget, public Engine::IDragHandler {
public:
    Engine::Ref<Engine::Image> imgCircle;
    Engine::ObjectRef ikTransform;        ///< The effector, which the handle moves.
    Engine::ObjectRef effectorTransform;  ///< What the effector rests on: the bone or, once done, the goal.
    Engine::ObjectRef followTransform;    ///< The goal.
    bool isDrag = false;                  ///< Also during the glide that follows a drag.
    bool isDone = false;
    bool isUpdateBelongToEffector = true;

    void CircleFollowIK();
    /// Snaps without a drag.
    void AutoMerge();

private:
    void Start() override;
    void Update() override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    void ComebackToEffector();
    void CheckNearEffector();
    void CheckChangeColorFade();
    void Snap();
    /// From the bone to the goal, leaving depth aside.
    float Miss() const;

    Engine::Tween glide;
    float depth = 0;
};
