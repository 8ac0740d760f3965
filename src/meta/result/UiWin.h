#pragma once

#include <string>
#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Label;
class RectTransform;
}  // namespace Engine

/// A handle that slides to and fro over equal zones, each worth a multiplier.
class ForceBar final : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> handle;  ///< Its x runs from 0 to the bar's length.
    float MinPosition = 0, MaxPosition = 500;
    std::vector<int> values{2, 3, 5, 3, 2};

    int GetValue() const;
    void StopRunning() { handleAnimation.Pause(); }

private:
    void OnEnable() override;
    void OnDisable() override { handleAnimation.Kill(); }

    Engine::Tween handleAnimation;
};

/// Pays a balloon race in money: collect it, or multiply it by the force bar for a video.
class UiWin : public UICanvas {
public:
    Engine::Ref<Engine::Button> btnCollectGold;
    Engine::Ref<Engine::Button> btnX3Coin;  ///< Child 0 is its look with a video, and child 1 its free one.
    Engine::Ref<Engine::Label> txtCoin;
    Engine::Ref<ForceBar> forceBar;
    Engine::ObjectRef objFx;
    int Gold = 0;
    std::string Money = "0";  ///< A big number.

    virtual void Init(int gold);
    virtual void CalculateGold(int gold) { Gold = gold; }
    virtual void CalculateMoney(const std::string& money) { Money = money; }

private:
    void Start() override;
    void Update() override;
    void AskForRatingOnce();
    void OnClickBtnNoThank();
    void OnClickBtnX3Coin();
    void OnRewardVideo();
    void Pay(const std::string& money, int gems, bool isShowInter);
    Engine::Routine IEGoLobby(bool isShowInter);

    std::string moneyy = "0";
    int valueTmp = 0;
    bool isShowAd = false;
    bool isTutWin = false;
    bool isPaid = false;
};
