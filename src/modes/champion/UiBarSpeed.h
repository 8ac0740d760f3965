#pragma once

#include "core/ui/UICanvas.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Pointer.h"

namespace Engine {
class Image;
}
class CharacterState;

enum class TypeSpeed { nor, medium, high };

/// A zone of the needle's arc, in degrees; `from` is the larger.
struct BarAngle {
    float from = 0;
    float to = 0;
};

struct FillAngle {
    float fill = 0;
    TypeSpeed typeSpeed = TypeSpeed::nor;
};

/// One layout of the speed bar's zones.
class ItemBarSpeed : public Engine::Component {
public:
    std::vector<Engine::ObjectRef> trans;
    std::vector<BarAngle> barAngles;
    std::vector<FillAngle> fillAngles;
    std::vector<float> fills;
    std::vector<TypeSpeed> typeSpeeds;  ///< One for each zone.

    /// The first zone that holds the angle, or -1.
    int GetFill(float angle) const;
};

/// The champions' control screen: a needle that the first tap stops, to pick the training speed, and then the
/// power bar that ten seconds of taps charge.
class UiBarSpeed : public UICanvas {
public:
    static constexpr int MAX_FORCE = 20;
    static constexpr float SwingFrom = 60, SwingTo = -60;

    Engine::Ref<Engine::Image> imgCanvas;
    Engine::Ref<ItemBarSpeed> itemBar;
    std::vector<Engine::TemplateOf<ItemBarSpeed>> itemBarSpeeds;
    Engine::ObjectRef obj;  ///< The needle.
    Engine::ObjectRef objInitBar;
    Engine::Ref<Engine::Image> imgValue;
    Engine::ObjectRef objPower;
    Engine::ObjectRef transDotween;
    float angle = SwingFrom;
    bool isInit = false;  ///< The speed is picked, or the training was skipped.
    Engine::Ref<CharacterState> character;
    int indexForce = 0;
    bool isTap = false;    ///< The second count of the last power tap is due.
    bool isDelay = false;  ///< Power taps are locked.
    float timeDelayTap = 0.2f;
    float timeTap = 0.1f;
    bool isPowerUp = false;
    bool isCooldown = false;  ///< The ten seconds of tapping.
    float timeCooldown = 0;
    bool isDelayCourotine = false;
    Engine::Tween tween;
    Engine::Tween tweenAngle;

    float GetSpeed() const;
    void TapTap();
    void SetPowerUp();
    float GetPower() const { return 1 + float(indexForce) / float(MAX_FORCE); }
    void OnPointerDown();
    void OnPointerUp();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void CountForce();
    Engine::Routine DelayChangeCam();
};

/// On the bar's full-screen panel, which is switched off while it lets taps through to the buttons below.
class BarSpeedTaps : public Engine::Component, public Engine::IPointerHandler {
public:
    Engine::Ref<UiBarSpeed> bar;

private:
    void OnPointerDown(const Engine::PointerEvent& /*event*/) override { bar->OnPointerDown(); }
    void OnPointerUp(const Engine::PointerEvent& /*event*/) override { bar->OnPointerUp(); }
};
