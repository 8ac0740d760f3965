#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

/// Dresses the big tap button for the scene's mode, and works its gauges in sumo and the running race.
class ButtonTapTap final : public Engine::Component, public Engine::IPointerHandler {
public:
    Engine::Ref<Engine::Label> txtTapTap;
    Engine::ObjectRef objTxt;  ///< The usual picture.

    Engine::ObjectRef objBtnPush;
    Engine::Ref<Engine::Image> imgPower;

    Engine::ObjectRef objPowerSpeed;  ///< The speedometer.
    Engine::ObjectRef objKimSpeed;    ///< Its needle.
    Engine::ObjectRef objClick;
    std::array<Engine::Ref<Engine::Label>, 6> txtSpeedRuns;
    Engine::Ref<Engine::Label> txtSpeedRun;

    void SetText();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

    void Dress(const char* words, Engine::ObjectRef picture, float pressed = 1, float swollen = 1.2f);
    void ModeRun();
    void Pulse();

    Engine::ObjectRef transDotween;  ///< The picture that pulses.
    float scaleMin = 1;
    float scaleMax = 1;
    float speedPower = 0;
    Engine::Tween tween;
};
