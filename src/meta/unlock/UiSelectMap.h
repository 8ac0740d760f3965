#pragma once

#include "core/data/Types.h"
#include "core/ui/UICanvas.h"

/// One hub's card: a pin if the player is there, and otherwise the button that takes him.
class ItemMapID final : public Engine::Component {
public:
    ::TypeMode TypeMode = ::TypeMode::Lobby;
    Engine::Ref<Engine::Button> btnEnter;
    Engine::ObjectRef objPin;
    Engine::ObjectRef objHands;  ///< Shown once ever.

private:
    void Awake() override { btnEnter->onClick.Add(this, &ItemMapID::OnBtnEnter); }
    void OnEnable() override;
    void OnBtnEnter();
    void LoadingMap() const;
};

/// The choice between the town and the island.
class UiSelectMap final : public UICanvas {
public:
    Engine::Ref<Engine::Button> btnBack;

    void PageChangeEvent();

private:
    void Awake() override { btnBack->onClick.Add(this, &UiSelectMap::OnBackPressed); }
    void OnEnable() override;
};
