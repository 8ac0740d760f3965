#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

// The screens by which the player and the walkers challenge each other.

class AiMove;

/// A walker's challenge button. It answers the release of a press wherever that ends, and of all such buttons only
/// one works until the card that it opens has closed.
class ButtonHandler final : public Engine::Component, public Engine::IPointerHandler {
public:
    std::vector<Engine::Ref<Engine::Image>> imgFade;
    Engine::Color cFade;
    Engine::Event<> OnClick;

private:
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnDisable() override;
    void Tint(Engine::Color color);
};

/// A walker's card, from which he is sent a letter.
class PopupInfoPk final : public Engine::Component {
public:
    Engine::Ref<Engine::Label> txtName, txtCp;
    Engine::Ref<Engine::Button> btnClose;

    void SetInfo(Engine::Ref<AiMove> info);
    void OnClickBattle();

private:
    void OnDisable() override;

    Engine::Ref<AiMove> aiMove;
};

/// A banner that tells for two seconds what has become of a letter.
class NotifyStatusPk final : public Engine::Component {
public:
    Engine::Ref<Engine::Label> txtContent;

    void ShowContent(const std::string& content);

private:
    void Update() override;
    void Display(const std::string& content);

    float timer = 0;
    Engine::RoutineHandle IEtime;
};

/// A walker's request, which lapses after `timer` seconds.
class UiNotifyPk final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> btnAccept, btnClose;
    Engine::Ref<Engine::Label> txtNotify;
    float timer = 10;

    void SetInfoPk(const std::string& challenger, const std::string& power, Engine::Ref<AiMove> ai);
    void OnClickLoadLevel();
    void OnClickClose() { SetActive(false); }

private:
    void Start() override;
    void Update() override;

    std::string player, cp;
    float timeCheck = 0;
};
