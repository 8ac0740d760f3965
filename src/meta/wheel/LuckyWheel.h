#pragma once

#include "core/data/RewardData.h"
#include "core/ui/UICanvas.h"

/// One slot of the wheel; it stays upright as the wheel turns.
class RewardLuckyWheel final : public Engine::Component {
public:
    Engine::Ref<Engine::Image> iconReward;
    Engine::Ref<Engine::Label> txtNumberCoin;

    void Init(const DataRewardLuckyWheel& data);

private:
    void LateUpdate() override { Owner().SetRotation(Engine::NoRotation); }
};

/// An item on the bar of spins, which is won when the count reaches it.
class ItemFreeReward final : public Engine::Component {
public:
    Engine::Ref<Engine::Image> icon, imgBg;
    Engine::Ref<Engine::Label> txtNumberSpin;
    std::array<Engine::Sprite, 2> listSprBg;  ///< Won, then waiting.

    void Init(const RewardEndGame& data);
};

/// A wheel of eight prizes, with a free spin every half hour and a few more each day for a video.
class LuckyWheel final : public UICanvas {
public:
    static constexpr int NUMBER_PIECE_OF_WHEEL = 8;
    static constexpr float WidthBar = 755;
    static constexpr int SpinsOnTheBar = 10;

    Engine::ObjectRef wheel;  ///< Its slots run clockwise from the pointer.
    Engine::Ref<Engine::Button> btnFreeSpin, btnVideoSpin;
    std::vector<Engine::Ref<RewardLuckyWheel>> listItemRewards;
    std::vector<Engine::Ref<ItemFreeReward>> listItemFreeSpin;
    Engine::Ref<Engine::Label> txtNumberDaily, txtNumberWatchVideo, txtClockFreeSpin;
    Engine::Ref<Engine::RectTransform> rectPointNumberWatchVideoSpin;
    Engine::Ref<Engine::Image> imgBarProcessWatchVideo;
    Engine::ObjectRef objClockFreeSpin;

    void Show(bool isShown) override;
    void OnBackPressed() override;

private:
    void Start() override;
    void Update() override;
    void Init();
    void SetupFreeRewards();
    void ShowSpinButtons();
    void OnClickBtnFreeSpin();
    void OnClickBtnVideoSpin();
    void OnRewardVideo();
    void StartRotateWheel(bool isFree);
    void OnCompleteRotate();

    int slotWheel = 0;
    bool isTurning = false;
};
