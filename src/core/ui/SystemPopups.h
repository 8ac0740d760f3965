#pragma once

#include "core/base/Singleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

/// A popup that is built on first use, lies over every screen and outlives the scenes.
template <class T> class SystemPopup : public Singleton<T> {
public:
    bool IsShow() const { return this->Owner().IsActiveSelf(); }

protected:
    virtual void Init() {}

private:
    SystemPopup() = default;
    friend T;

    void OnAwake() final {
        Init();
        this->SetActive(false);
    }
};

/// Says why there is no video.
class PopupDialogCanvas final : public SystemPopup<PopupDialogCanvas> {
public:
    static constexpr SingletonAttribute Attribute{"Popup/PopupDialogCanvas", true};
    enum Panel { NoAd, NoInternet };

    Engine::Ref<Engine::Button> btnClose;
    std::array<Engine::ObjectRef, 2> imgIconText;  ///< By Panel.

    void Show(Panel panel);
    void Hide();

private:
    void Init() override { btnClose->onClick.Add(this, &PopupDialogCanvas::Hide); }
};

/// Blocks the screen while something is awaited.
class WaitingCanvas final : public SystemPopup<WaitingCanvas> {
public:
    static constexpr SingletonAttribute Attribute{"Popup/WaitingCanvas", true};

    Engine::Ref<Engine::Label> text;

    /// Unless hidden within `time` real seconds, it hides itself and runs `timeoutAction`.
    void Show(const std::string& message, Engine::Callback<> timeoutAction, float time);
    void Hide() { SetActive(false); }

private:
    Engine::RoutineHandle timeout;
};

/// Asks for stars; five lead on to the store's review.
class PopupRateGame final : public SystemPopup<PopupRateGame> {
public:
    static constexpr SingletonAttribute Attribute{"Popup/PopupRateGame", true};
    static constexpr int MaxStars = 5;

    Engine::Ref<Engine::Button> btnConfirm, btnNoThanks;
    std::array<Engine::Ref<Engine::Button>, MaxStars> listBtnStar;
    std::array<Engine::Ref<Engine::Image>, MaxStars> listImgStar;
    std::array<Engine::Sprite, 2> listSprStar;  ///< Empty, then full.

    void Show();
    void Hide();
    void OnClickStar(int count);
    void Confirm();

private:
    void Init() override;
    void SetStars(int count);
    void RequestForReview();
    void EndReview(const std::string& error);

    int star = 0;
};

/// Stops the game behind its first child while there is no network.
class PopupNoInternet final : public Engine::Component {
public:
    float interval = 10;

    /// Call it each frame; it looks every `interval` seconds, and every second while cut off.
    void CheckInternet();

private:
    void Awake() override { timeCheckInternet = interval; }

    float timeCheckInternet = 0;
    float timeToCheckInternet = 0;
};
