#pragma once

#include "core/ui/UICanvas.h"

/// The settings, which pause the game. Outside the hubs they are also the way home.
class UISetting final : public UICanvas {
public:
    Engine::Ref<Engine::Button> btnMusic, btnSound, btnVibration, btnRateUs, btnClose, btnHome, btnResume;
    Engine::Ref<Engine::Button> btnSetting;           ///< The one outside that opens it.
    Engine::ObjectRef musicOn, soundOn, vibrationOn;  ///< Each is active while its switch is on.

    void Open();
    void Close();
    void OnClickHome();
    void OnClickResume();
    void ToggleMusic();
    void ToggleSound();
    void ToggleVibration();
    /// Opens the game's page in the store.
    void Rate();

private:
    void Awake() override;
    void OnEnable() override;
    void RestoreSettings();
    /// Puts away the screens of the mode that is being left.
    static void OnExitState();
};
