/*
 * Drives four system popups: a notice, a waiting overlay, a star rating and a network check. The
 * rating popup depends on the waiting overlay, which it shows before asking the review service and
 * hides in EndReview, whether the flow worked or failed. The network check instead runs off a
 * timer that its caller advances through CheckInternet, and it freezes game time while offline.
 */
#include "core/ui/SystemPopups.h"

#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "services/analytics/TorvikRemoteConfig.h"
#include "services/ports/Device.h"

using namespace Engine;

void PopupDialogCanvas::Show(Panel panel) {
    for (Panel each : {NoAd, NoInternet}) imgIconText[each]->SetActive(each == panel);
    SetActive(true);
}

void PopupDialogCanvas::Hide() {
    SetActive(false);
    SoundManager::Instance()->PlaySoundButton();
}

void WaitingCanvas::Show(const std::string& message, Callback<> timeoutAction, float time) {
    text->text = message;
    SetActive(true);
    // Drops the countdown of an earlier wait, which could otherwise hide this newer one early and
    // run the older action.
    timeout.Stop();
    timeout = AfterRealtime(time, [this, timeoutAction] {
        Hide();
        timeoutAction();
    });
}

void PopupRateGame::Init() {
    btnConfirm->onClick.Add(this, &PopupRateGame::Confirm);
    btnNoThanks->onClick.Add(this, &PopupRateGame::Hide);
    for (int i = 0; i < MaxStars; ++i) listBtnStar[i]->onClick.Add(this, [this, i] { OnClickStar(i + 1); });
    SetStars(0);
}

void PopupRateGame::Show() {
    SetActive(true);
    btnConfirm->SetActive(false);
    btnNoThanks->SetActive(true);
}

void PopupRateGame::Hide() {
    SetActive(false);
    SoundManager::Instance()->PlaySoundButton();
}

void PopupRateGame::SetStars(int count) {
    star = count;
    // The comparison picks the sprite: a count of 3 gives stars 0 to 2 the full one and stars 3
    // and 4 the empty one.
    for (int i = 0; i < MaxStars; ++i) listImgStar[i]->sprite = listSprStar[i < count];
}

void PopupRateGame::OnClickStar(int count) {
    SetStars(count);
    SoundManager::Instance()->PlaySoundButton();
    btnConfirm->SetActive(true);
    btnNoThanks->SetActive(false);
}

void PopupRateGame::Confirm() {
    if (star < MaxStars) return Hide();
    RequestForReview();
    SoundManager::Instance()->PlaySoundButton();
}

void PopupRateGame::RequestForReview() {
    constexpr float TimeoutSeconds = 15;
    WaitingCanvas::Instance()->Show("", {}, TimeoutSeconds);
    Service<IReview>().RequestFlow({this, [this](const std::string& error) {
                                        // An empty error means success, so only then is the second
                                        // step launched.
                                        if (!error.empty()) return EndReview(error);
                                        Service<IReview>().LaunchFlow({this, &PopupRateGame::EndReview});
                                    }});
}

void PopupRateGame::EndReview(const std::string& error) {
    if (!error.empty()) Log::Info(error);
    WaitingCanvas::Instance()->Hide();
    SetActive(false);
}

void PopupNoInternet::CheckInternet() {
    // Unscaled time keeps this counting while the scale is 0; otherwise a lost connection would
    // never be checked again.
    timeCheckInternet += Time::UnscaledDelta();
    if (timeCheckInternet < timeToCheckInternet) return;
    timeCheckInternet = 0;
    if (!TorvikRemoteConfig::GetBoolConfig("config_check_internet", true)) return;

    bool isReachable = Service<INetwork>().IsReachable();
    timeToCheckInternet = isReachable ? interval : 1;
    Owner().Child(0)->SetActive(!isReachable);
    Time::SetScale(isReachable ? 1 : 0);
}
