#pragma once

#include "core/ui/UICanvas.h"
#include "engine/ui/Button.h"

namespace Engine {
class ParticleSystem;
}

// Small behaviours that any screen may put on its parts.

/// Makes a button hop every few seconds, to catch the eye.
class AnimationUI final : public Engine::Component {
public:
    bool isStop = false;

    void AnimatorUpgrade() { RestartRoutine(IEamimation, Bounce()); }
    void StopAnimationUpgrade();

private:
    static constexpr float PeriodSeconds = 3;

    void OnEnable() override { posY = Owner().LocalPosition().y; }
    void OnDisable() override { StopAnimationUpgrade(); }
    void Update() override;
    Engine::Routine Bounce();
    Engine::Routine Squash(float holdSeconds);

    Engine::RoutineHandle IEamimation;
    bool hasBounced = false;
    float posY = 0;
    float timer = PeriodSeconds;
};

/// Tints some images while a finger is down on a rectangle.
class ButtonFade final : public Engine::Component, public Engine::IPointerHandler {
public:
    std::vector<Engine::Ref<Engine::Image>> imgFade;
    Engine::Color cFade;
    Engine::Ref<Engine::RectTransform> uiRect;

    void OnFade() { Tint(cFade); }
    void UnFade() { Tint(Engine::White); }

private:
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& /*event*/) override { UnFade(); }
    void Tint(Engine::Color color);
};

/// Turns a previewed model as a finger drags across it.
class PreviewShopRotate final : public Engine::Component, public Engine::IDragHandler {
public:
    float rotationSensitivity = 3;
    Engine::ObjectRef objRotate;

private:
    void OnDrag(const Engine::PointerEvent& event) override;

    float x = 0;
};

/// A cell of the gacha's reveal strip.
class GachaItemMono final : public Engine::Component {
public:
    Engine::Ref<Engine::Image> image;

    void SetFillAmount(float value) { image->fillAmount = value; }
};

/// Sparkles under the finger, in the main hub only.
class UiParticleTap final : public Engine::Component, public Engine::IPointerHandler {
public:
    std::vector<Engine::Ref<Engine::ParticleSystem>> fxTaps;  ///< Used in turn.

private:
    void OnPointerDown(const Engine::PointerEvent& event) override;

    std::size_t indexFx = 0;
};

/// Keeps something in the world facing the screen.
class UiLookAtCamera final : public Engine::Component {
public:
    Engine::Ref<Engine::Image> icon;

private:
    void LateUpdate() override;
};

/// The frame of a shop with tabs.
class UiShopController final : public UICanvas {
public:
    Engine::Ref<Engine::Button> btnClose;
    std::vector<Engine::Ref<Engine::Button>> btnTabs;
    std::vector<Engine::Sprite> bgTabs;

    void ChangeTab(int index);
};
