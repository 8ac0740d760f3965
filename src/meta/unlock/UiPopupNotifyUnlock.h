#pragma once

#include "core/data/Types.h"
#include "core/ui/UICanvas.h"

#include <map>

/// Announces the mode that a new level has opened, and offers to lead the player to its host.
class UiPopupNotifyUnlock final : public UICanvas {
public:
    Engine::Ref<Engine::Label> txtNotify;
    Engine::Ref<Engine::Image> imgMode;
    std::map<::TypeMode, Engine::Sprite> icons;
    Engine::Ref<Engine::Button> btnClose, btnGo;

    /// Opens nothing for a mode that is not one to unlock.
    void SetNotifyMode(::TypeMode typeMode);
    void OnBackPressed() override;

private:
    void Start() override;
    void OnLetgo();
    void GoToModeUnlock();

    ::TypeMode TypeMode = ::TypeMode::Lobby;
};
