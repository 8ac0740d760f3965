#pragma once

#include "engine/ui/Label.h"

namespace Engine {
class CanvasGroup;
}

/// A "+N" that drifts up the screen for two seconds, fading out at the end, or sooner when many are afloat.
class UiMuscleUp final : public Engine::Component {
public:
    Engine::Ref<Engine::Label> txtMuscleUp;

    /// Shows a big number, in its compact form, somewhere round `parent`.
    void SetUiMuscleUp(const std::string& txtScaleUp, Engine::ObjectRef parent);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// Where it stands on the screen and where it rises to over these seconds.
    Engine::Rect WayOnScreen(float seconds) const;
    /// Fades it out within so many seconds, from as faint as it is.
    void HurryOut(float seconds);

    Engine::Vec2 target{0};
    float timer = 0;
    float fading = 0;    ///< The seconds, at the end of its life, over which it fades out.
    float fadingIn = 0;  ///< The seconds left of its fading in, when it takes the place of others.
    Engine::Ref<Engine::CanvasGroup> look;
};
