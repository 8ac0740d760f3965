#include "services/ads/AdPlaceholder.h"

#include "engine/base/Run.h"
#include "engine/scene/Scenes.h"

#include <cmath>

using namespace Engine;

void AdPlaceholder::Awake() {
    Scenes::KeepAcrossLoads(this);
    // The scene owns it, so the service slot only points at it.
    Provide(std::shared_ptr<IAdSurface>(this, [](IAdSurface*) {}));
    btnClose->onClick.Add(this, [this] { Close(false); });
}

// The slot does not own this object, so it must be emptied here or it would point at a destroyed
// one.
void AdPlaceholder::OnDestroy() { Provide<IAdSurface>(nullptr); }

void AdPlaceholder::ShowFullScreen(AdKind kind, float seconds, Callback<bool> closed) {
    bool isRewarded = kind == AdKind::Rewarded;
    txtMessage->text = isRewarded ? "Stay to the end for your reward!" : "Back in a moment!";
    // Other kinds have no way out before the time is up.
    btnClose->SetActive(isRewarded);
    fullScreen->SetActive(true);
    Time::SetFrozen(true);
    onClosed = std::move(closed);
    RestartRoutine(countdown, IECountDown(seconds));
}

Routine AdPlaceholder::IECountDown(float seconds) {
    // Counts in unscaled time, since the game is frozen. With 2.5 seconds the text starts at 3 and
    // the timer is full; with zero the loop is skipped and the ad counts as watched.
    for (float left = seconds; left > 0; left -= Time::UnscaledDelta()) {
        txtSeconds->text = std::to_string(int(std::ceil(left)));
        imgTimer->fillAmount = left / seconds;
        co_await NextFrame();
    }
    Close(true);
}

void AdPlaceholder::Close(bool wasWatched) {
    // At the natural end the countdown itself is calling, so it is stopped just for the button.
    if (!wasWatched) countdown.Stop();
    fullScreen->SetActive(false);
    Time::SetFrozen(false);
    // Emptied before the call, so a callback that starts another ad does not have its new onClosed
    // wiped.
    std::exchange(onClosed, {})(wasWatched);
}

void AdPlaceholder::ShowBanner(bool isVisible, Color background) {
    banner->SetActive(isVisible);
    banner->color = background;
}
