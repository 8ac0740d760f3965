#pragma once

#include "core/ui/UICanvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

class RoomManager;

/// The offer of a date, which the girl in the hub makes.
class ShowPopupGirl final : public UICanvas {
public:
    Engine::Ref<Engine::Button> btnAds, btnNoThanks;

    void OnClickAds();
    void OnBackPressed() override;

private:
    void Start() override;
    /// Her host switches the object on directly.
    void OnEnable() override { isShow = true; }
};

/// The choices of the date. All but goodbye cost a video and pay gems.
class UiChatGirl final : public UICanvas {
public:
    Engine::Ref<Engine::Button> btnBye, btnKiss, btnHug, btnPiano;
    Engine::Ref<Engine::Label> txtKiss, txtHug, txtPiano;
    int diamondBons = 0;

    void OnClickKiss();
    void OnClickHug();
    void OnClickPiano();
    void OnClickBye();

private:
    void Start() override;
    void Choose(const char* placement, void (RoomManager::*scene)());
};
