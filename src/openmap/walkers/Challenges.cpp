#include "openmap/walkers/Challenges.h"

#include "openmap/OpenMap.h"
#include "openmap/avatar/PlayerController.h"
#include "openmap/lifting/Tutorial.h"
#include "openmap/walkers/AiMove.h"
#include "openmap/walkers/MobManager.h"

#include <cmath>

#include <fmt/core.h>

using namespace Engine;

void ButtonHandler::OnPointerDown(const PointerEvent& /*event*/) {
    ObjectRef& pressed = Manager().objAiPk;
    if (!pressed) pressed = this;
    if (pressed == ObjectRef(this)) Tint(cFade);
}

void ButtonHandler::OnPointerUp(const PointerEvent& /*event*/) {
    if (Manager().objAiPk == ObjectRef(this)) OnClick();
    Tint(White);
}

void ButtonHandler::OnDisable() {
    Tint(White);
    // A press that opened no card would otherwise lock every other walker's button.
    if (GameManager::Instance() && Manager().objAiPk == ObjectRef(this)) Manager().objAiPk = nullptr;
}

void ButtonHandler::Tint(Color color) {
    for (auto image : imgFade) image->color = color;
}

void PopupInfoPk::SetInfo(Ref<AiMove> info) {
    aiMove = info;
    txtName->text = info->name;
    txtCp->text = "CP: " + info->cp;
    if (!IsDone(LiftingStep::Challenged)) MobManager::Instance()->DoneTutBattle();

    // The tutorial holds the avatar still, so the letter is his only way on.
    auto avatar = MobManager::Instance()->character;
    const bool isHeld = avatar && avatar->isOpenZone;
    btnClose->SetActive(!isHeld);
    Screens().tutorial->objTutHandBattle->SetActive(isHeld);
}

void PopupInfoPk::OnClickBattle() {
    aiMove->SendPk();
    SetActive(false);
    Screens().ShowNotifyPk("Sent a challenge letter to <color=#00C1FF>" + aiMove->name + "</color>");
    PlaySound(GameSound::PkSend);
}

void PopupInfoPk::OnDisable() {
    if (GameManager::Instance()) Manager().objAiPk = nullptr;
}

void NotifyStatusPk::ShowContent(const std::string& content) {
    if (!IsActive()) return Display(content);
    IEtime.Stop();
    IEtime = After(0.2f, [this, content] { Display(content); });
}

void NotifyStatusPk::Display(const std::string& content) {
    txtContent->text = content;
    timer = 2;
    // Off and on, so that a new text springs in too.
    SetActive(false);
    SetActive(true);
}

void NotifyStatusPk::Update() {
    if (Time::CountDownPast0(timer)) SetActive(false);
}

void UiNotifyPk::Start() {
    btnAccept->onClick.Add(this, &UiNotifyPk::OnClickLoadLevel);
    btnClose->onClick.Add(this, &UiNotifyPk::OnClickClose);
}

void UiNotifyPk::SetInfoPk(const std::string& challenger, const std::string& power, Ref<AiMove> /*ai*/) {
    player = challenger;
    cp = power;
    timeCheck = timer;
}

void UiNotifyPk::Update() {
    if (Time::CountDownTo0(timeCheck)) return OnClickClose();
    txtNotify->text = fmt::format(
        "<color=#1EAB25>{}</color> <color=#1EAB25>(CP:{})</color> has sent you a battle "
        "request.\n<size=50><color=red>({}s)</color></size>",
        player, cp, std::lround(timeCheck));
}

void UiNotifyPk::OnClickLoadLevel() {
    // The pump button is left to the pumping, which shows it: shown now, it would stand over the lobby's search.
    SwitchAll(false, {this, Screens().notifyStatusPk});
    BalloonRacingController::LeaveForMatch();
}
